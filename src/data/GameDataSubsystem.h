#pragma once
// What the game data tables offer the lower layers (IGameData).
#include "core/interfaces/IGameData.h"

class GameDataSubsystem final : public IGameData {
 public:
  void LoadFishInfoXml() override;
  std::string FishFileName(int fishIndex) override;
};
