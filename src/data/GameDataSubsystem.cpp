/*
 * Forwards each request to the table class that owns the data and returns its answer by value.
 * Fish data comes from the XmlDatabase instance, the rest from static lookups, so results depend
 * on what those tables have loaded.
 */
#include "data/GameDataSubsystem.h"

#include "data/CConvertKorean.h"
#include "data/items/CTotalLoad.h"
#include "data/tables/LoadingTipTable.h"
#include "data/xml/XmlDatabase.h"

void GameDataSubsystem::LoadFishInfoXml() { XmlDatabase::GetInstance()->LoadFishInfoXml(); }

std::string GameDataSubsystem::FishFileName(int fishIndex) {
  const auto fish = XmlDatabase::GetInstance()->GetFishInfo(fishIndex);
  // A fish without an entry and an entry without a file name both give "", so callers cannot tell
  // them apart.
  return fish ? fish->m_sFileName.value_or("") : std::string();
}

std::string GameDataSubsystem::NumberedText(const std::string& number) {
  return CConvertKorean::GetText(number);
}

std::string GameDataSubsystem::Get3DEquip(const std::string& itemId) {
  return CTotalLoad::Get3DEquip(itemId);
}

std::string GameDataSubsystem::Get3DCostume(const std::string& itemId) {
  return CTotalLoad::Get3DCostume(itemId);
}

std::string GameDataSubsystem::LoadingTip(const std::string& index) {
  return LoadingTipTable::GetLoadingTip(index);
}

int GameDataSubsystem::LoadingTipCount() { return LoadingTipTable::GetLoadingTipSize(); }
