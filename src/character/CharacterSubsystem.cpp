#include "character/CharacterSubsystem.h"

#include "character/requests/CharacterPackets.h"
#include "character/stats/CCharacterStatusInfo.h"

void CharacterSubsystem::SendMainInfo(eScene scene) { CharacterPackets::SendMainInfo(scene); }

void CharacterSubsystem::SendInventoryInfo(eScene scene, const std::string& ctg) {
  CharacterPackets::SendInventoryInfo(scene, ctg);
}

void CharacterSubsystem::InitRevisionPenal() { CCharacterStatusInfo::InitRevisionPenal(); }

// The model's parts and the character's basic values come with later steps of this layer.
void CharacterSubsystem::SetParts() { ICharacter::StandIn().SetParts(); }

void CharacterSubsystem::SendStatInfo() { CharacterPackets::SendStatInfo(); }

std::string CharacterSubsystem::CharacterLevel() { return ICharacter::StandIn().CharacterLevel(); }
