/*
 * Loads two static lists of size bands and maps a measured size to a model scale by linear
 * interpolation inside the band that holds it. Both public lookups go through ScaleOf and differ
 * only in the list they pass and the name they log. The cells stay text after loading and are
 * parsed during each lookup.
 */
#include "data/fish/FishSizeTable.h"

#include <optional>

#include "data/csv/GameTable.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

namespace {

// Appends to `out` without emptying it, so Start has to clear both lists first.
void ReadBands(CSVReader& reader, const std::string& document, std::vector<FishSize>& out) {
  gametable::Read(reader, document);
  gametable::ForEachRow(reader, 1, [&](const CSVRow& c) { out.push_back({c[0], c[1], c[2], c[3]}); });
}

std::optional<float> Number(const engine::OptString& cell) {
  if (!cell) return std::nullopt;
  return engine::TryParseFloat(*cell);
}

float ScaleOf(const std::vector<FishSize>& bands, float h, const char* what) {
  for (const FishSize& band : bands) {
    const auto min = Number(band.min);
    const auto max = Number(band.max);
    const auto renderMin = Number(band.render_min);
    const auto renderMax = Number(band.render_max);
    // A band that cannot be read holds no size: the next one is tried.
    if (!min || !max || !renderMin || !renderMax) continue;
    // Both ends belong to the band, so a shared border goes to the earlier row: with bands 0 to 10
    // and 10 to 20, h = 10 uses the first.
    if (*min <= h && h <= *max) {
      // Here h equals both bounds, and the formula below would divide zero by zero.
      if (*max == *min) return *renderMin;
      // For a band 10 to 20 rendered 1 to 2, h = 15 gives 1 + 5 / 10 * 1 = 1.5.
      return *renderMin + (h - *min) / (*max - *min) * (*renderMax - *renderMin);
    }
  }
  engine::Log::Debug(std::string(what) + " - not fish range : " + engine::NumberText(h));
  return 1;
}

}  // namespace

void FishSizeTable::Start() {
  FishSizelist.clear();
  m_FishSizeAquaList.clear();
  m_Script = &fishsize_script;
  ReadBands(fishsize_script, "fish_size", FishSizelist);
  m_Script = &fishsizeAqua_script;
  ReadBands(fishsizeAqua_script, "fish_size_Aqua", m_FishSizeAquaList);
}

float FishSizeTable::GetFishScale(float h) { return ScaleOf(FishSizelist, h, "GetFishScale"); }

float FishSizeTable::GetFishAquaScale(float h) { return ScaleOf(m_FishSizeAquaList, h, "GetFishAquaScale"); }
