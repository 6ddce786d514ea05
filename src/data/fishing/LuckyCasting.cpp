/*
 * Passes its own reader, rows and document name to the shared lucky-cast helpers, which do the
 * loading and the lookup.
 */
#include "data/fishing/LuckyCasting.h"

#include "data/csv/GameTable.h"
#include "data/fishing/LuckyRows.h"
#include "platform/NetNumber.h"

void LuckyCasting::Start() { lucky::LoadLucky(reader, rows_, "Lucky_Casting"); }

int LuckyCasting::GetLuckyProbabilityByItemID(const std::string& itemID) {
  return lucky::ProbabilityOf(rows_, itemID);
}
