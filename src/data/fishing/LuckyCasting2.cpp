/*
 * Uses the shared lucky-cast helpers on a reader, rows and document of its own, "Lucky_Casting2".
 */
#include "data/fishing/LuckyCasting2.h"

#include "data/csv/GameTable.h"
#include "data/fishing/LuckyRows.h"
#include "platform/NetNumber.h"

void LuckyCasting2::Start() { lucky::LoadLucky(reader, rows_, "Lucky_Casting2"); }

int LuckyCasting2::GetLuckyProbabilityByItemID(const std::string& itemID) {
  return lucky::ProbabilityOf(rows_, itemID);
}
