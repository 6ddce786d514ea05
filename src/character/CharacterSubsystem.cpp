#include "character/CharacterSubsystem.h"

#include "character/basic/CharacterInfoEx.h"
#include "character/requests/CharacterPackets.h"
#include "character/stats/CCharacterStatusInfo.h"

void CharacterSubsystem::SendMainInfo(eScene scene) { CharacterPackets::SendMainInfo(scene); }

void CharacterSubsystem::SendInventoryInfo(eScene scene, const std::string& ctg) {
  CharacterPackets::SendInventoryInfo(scene, ctg);
}

void CharacterSubsystem::InitRevisionPenal() { CCharacterStatusInfo::InitRevisionPenal(); }

CharacterBasicInfo CharacterSubsystem::BasicInfo() {
  const CharacterInfoEx* info = CharacterInfoEx::Find();
  return info ? info->Basic() : CharacterBasicInfo{};
}
