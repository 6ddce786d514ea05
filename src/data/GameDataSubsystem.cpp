#include "data/GameDataSubsystem.h"

#include <vector>

#include "core/records/TotalInfo.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "data/LoadingTipTable.h"
#include "data/xml/XmlDatabase.h"

namespace {

/// The model file of the first summary row of `itemId`; "" when none has it.
std::string ModelOf(const std::vector<TotalInfo>& rows, const std::string& itemId) {
  for (const TotalInfo& row : rows) {
    if (row.ItemId == itemId) return row.m3DRandering.value_or("");
  }
  return {};
}

}  // namespace

void GameDataSubsystem::LoadFishInfoXml() { XmlDatabase::GetInstance()->LoadFishInfoXml(); }

std::string GameDataSubsystem::FishFileName(int fishIndex) {
  const auto fish = XmlDatabase::GetInstance()->GetFishInfo(fishIndex);
  return fish ? engine::TextOrEmpty(fish->m_sFileName) : std::string();
}

std::string GameDataSubsystem::NumberedText(const std::string& number) {
  return CConvertKorean::GetText(number);
}

std::string GameDataSubsystem::Get3DEquip(const std::string& itemId) {
  return ModelOf(SharedObject2::GetInstance()->equipListEx, itemId);
}

std::string GameDataSubsystem::Get3DCostume(const std::string& itemId) {
  return ModelOf(SharedObject2::GetInstance()->costumeListEx, itemId);
}

std::string GameDataSubsystem::LoadingTip(const std::string& index) {
  return LoadingTipTable::GetLoadingTip(index);
}

int GameDataSubsystem::LoadingTipCount() { return LoadingTipTable::GetLoadingTipSize(); }
