#pragma once
// Fills IAquarium: keeping the catch and placing the aquarium's fish models are built; the
// friend's aquarium and the fish-info popup are not, and answer as the stand-in does (logged
// once, nothing done).
#include "core/interfaces/IAquarium.h"

class AquariumServices final : public IAquarium {
 public:
  void SendFishToAquarium() override;
  void SendFriendAquaCasting(int fishSeq) override;
  void SetAquaFish(engine::GameObject& fish, int index, const std::string& seq, const std::string& height,
                   const std::string& fileName, int pattern) override;
  engine::GameObject* FishInfoPanel(bool mission) override;
};
