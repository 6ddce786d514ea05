/*
 * Turns ranking values into display text and sprite names, working on strings.
 */
#include "social/ranking/RankingText.h"

#include "core/ui/MoneyComma.h"
#include "data/CConvertKorean.h"
#include "platform/Log.h"

namespace rankingtext {

std::string Suffixed(const std::string& rank) { return rank + CConvertKorean::Text("120"); }

std::string Points(const std::string& points) {
  if (points.empty()) return "0";
  if (auto grouped = MoneyComma::Regroup(points)) return *grouped;
  engine::Log::Debug("ranking: points \"" + points + "\" are no whole number; shown as received");
  return points;
}

std::string BandLabel(std::string rank) {
  // Backslash and "n" become one line break, so those two characters shrink to one and the search
  // resumes just past it.
  for (std::size_t at = rank.find("\\n"); at != std::string::npos; at = rank.find("\\n", at + 1))
    rank.replace(at, 2, "\n");
  return rank;
}

std::string Medal(const std::string& rank) {
  // "2" gives "Rank_medal_2", while "4" or "02" gives "", which ShowMedal() hides.
  if (rank == "1" || rank == "2" || rank == "3") return "Rank_medal_" + rank;
  return {};
}

}  // namespace rankingtext
