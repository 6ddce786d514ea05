#pragma once
// What the character and kit offer the lower layers (ICharacter).
#include "core/interfaces/ICharacter.h"

class CharacterSubsystem final : public ICharacter {
 public:
  void SendMainInfo(eScene scene) override;
  void SendInventoryInfo(eScene scene, const std::string& ctg) override;
  void InitRevisionPenal() override;
  void SetParts() override;
  void SendStatInfo() override;
  CharacterBasicInfo BasicInfo() override;
};
