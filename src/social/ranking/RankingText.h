#pragma once
// The texts every ranking list writes the same way.
#include <string>

namespace rankingtext {

/// The rank followed by the rank suffix (UI text "120").
std::string Suffixed(const std::string& rank);
/// Rank points as a list shows them: "0" for none, comma-grouped with two digits at least
/// ("5" -> "05"), and text that is no 32-bit integer as received.
std::string Points(const std::string& points);
/// A band label as shown: every two characters backslash-n become a line break.
std::string BandLabel(std::string rank);
/// "Rank_medal_1" to "Rank_medal_3" for the ranks "1" to "3"; "" for any other.
std::string Medal(const std::string& rank);

}  // namespace rankingtext
