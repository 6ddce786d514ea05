#pragma once
// The ranking answers: the term ranking, its prizes and the previous term's reward for the
// ranking scene or the event aquarium's popup (by the screen that asked), the record rankings
// and the boss fish list.
#include <string>

namespace rankinganswers {

/// The band label as shown: every two characters backslash-n become a line break.
std::string BandLabel(std::string rank);

void Bind();

}  // namespace rankinganswers
