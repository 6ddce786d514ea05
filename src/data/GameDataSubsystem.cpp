#include "data/GameDataSubsystem.h"

#include "data/xml/XmlDatabase.h"

void GameDataSubsystem::LoadFishInfoXml() { XmlDatabase::GetInstance()->LoadFishInfoXml(); }

std::string GameDataSubsystem::FishFileName(int fishIndex) {
  const auto fish = XmlDatabase::GetInstance()->GetFishInfo(fishIndex);
  return fish ? engine::TextOrEmpty(fish->m_sFileName) : std::string();
}
