/*
 * Passes the two document names of a fish record to the two rage tables, each found and handled
 * separately, so one missing component does not stop the other.
 */
#include "data/fishing/tuning/FishRageTables.h"

#include "data/fishing/tuning/RageTable.h"
#include "data/fishing/tuning/RageValueTable.h"
#include "data/xml/XmlRecords.h"
#include "platform/Log.h"

void ReadFishRageTables(const cFishInfo& fish) {
  if (RageTable* table = RageTable::Find()) {
    // An absent name still goes through ReadTable, which drops the previous fish's rows.
    table->ReadTable(fish.m_RageTable.value_or(""));
  } else {
    engine::Log::Warning("no RageTable on \"SceneManager\"; the fish's rage table is not read");
  }
  if (RageValueTable* table = RageValueTable::Find()) {
    table->ReadTable(fish.m_RageValueTable.value_or(""));
  } else {
    engine::Log::Warning("no RageValueTable on \"SceneManager\"; the fish's rage value table is not read");
  }
}
