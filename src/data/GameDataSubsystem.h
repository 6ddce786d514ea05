/*
 * Implements IGameData over the loaded tables. It has no fields of its own, so one instance can
 * replace another without losing data; InstallData() creates and installs it.
 */
#pragma once
// What the game data tables offer the lower layers (IGameData).
#include <string>

#include "core/interfaces/IGameData.h"

class GameDataSubsystem final : public IGameData {
 public:
  void LoadFishInfoXml() override;
  std::string FishFileName(int fishIndex) override;
  std::string NumberedText(const std::string& number) override;
  std::string Get3DEquip(const std::string& itemId) override;
  std::string Get3DCostume(const std::string& itemId) override;
  std::string LoadingTip(const std::string& index) override;
  int LoadingTipCount() override;
};
