#include "character/CharacterSubsystem.h"

#include "character/requests/CharacterPackets.h"
#include "character/stats/CCharacterStatusInfo.h"

void CharacterSubsystem::SendMainInfo(eScene scene) { CharacterPackets::SendMainInfo(scene); }

void CharacterSubsystem::SendInventoryInfo(eScene scene, const std::string& ctg) {
  CharacterPackets::SendInventoryInfo(scene, ctg);
}

void CharacterSubsystem::InitRevisionPenal() { CCharacterStatusInfo::InitRevisionPenal(); }

// The model's parts come with a later step of this layer.
void CharacterSubsystem::SetParts() { ICharacter::StandIn().SetParts(); }

void CharacterSubsystem::SendStatInfo() { CharacterPackets::SendStatInfo(); }

// The character information arrives with the basic-information answer, not built yet.
CharacterBasicInfo CharacterSubsystem::BasicInfo() { return ICharacter::StandIn().BasicInfo(); }
