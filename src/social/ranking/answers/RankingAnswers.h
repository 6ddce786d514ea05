#pragma once
// The ranking answers: the term ranking, its prizes and the previous term's reward for the
// ranking scene or the event aquarium's popup (by the screen that asked), the previous term's
// final standings, the record rankings and the boss fish list.
namespace rankinganswers {

void Bind();

}  // namespace rankinganswers
