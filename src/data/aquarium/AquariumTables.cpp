// The loaders of the aquarium tables: each reads its document of the current language, skips
// the header row and appends its records by column position.
#include "data/GameTable.h"
#include "data/aquarium/AquaBackTable.h"
#include "data/aquarium/AquaFishMoveParse.h"
#include "data/aquarium/AquaIconTable.h"

void AquaBackTable::Start() {
  gametable::Read(reader, "Aqua_Back_panel");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { AquaBacklist.push_back({c[0], c[1]}); });
}

void AquaFishMoveParse::Awake() {
  gametable::Read(reader, "Aqua_pattern");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) {
    fishmovelist.push_back({c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7]});
  });
}

void AquaIconTable::Start() {
  gametable::Read(reader, "aqualium_Icon");
  gametable::ForEachRow(reader, 1, [](const CSVRow& c) { rows_.Add({c[0], c[1]}); });
}

std::string AquaIconTable::GetAquaIcon(const std::string& aquaID) {
  const auto row = rows_.Find(aquaID);
  return row ? engine::TextOrEmpty(row->m_AquaIcon) : std::string();
}
