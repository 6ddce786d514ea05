#pragma once
// Fills IAquarium for the fishing scene: keeping the catch is built; the friend's aquarium and the
// aquarium's fish models are not, and answer as the stand-in does (logged once, nothing done).
#include "core/interfaces/IAquarium.h"

class AquariumServices final : public IAquarium {
 public:
  void SendFishToAquarium() override;
  void SendFriendAquaCasting(int fishSeq) override;
  void SetAquaFish(engine::GameObject& fish, int index, const std::string& seq, const std::string& height,
                   const std::string& fileName, int pattern) override;
  engine::GameObject* FishInfoPanel(bool mission) override;
};
