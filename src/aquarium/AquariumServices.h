#pragma once
// Fills IAquarium: keeping the catch, placing the aquarium's fish models and the fish-info
// popup's model slots are built; the friend's aquarium is not, and answers as the stand-in does
// (logged once, nothing done).
#include "core/interfaces/IAquarium.h"

class AquariumServices final : public IAquarium {
 public:
  void SendFishToAquarium() override;
  void SendFriendAquaCasting(int fishSeq) override;
  void SetAquaFish(engine::GameObject& fish, int index, const std::string& seq, const std::string& height,
                   const std::string& fileName, int pattern) override;
  engine::GameObject* FishInfoPanel(bool mission) override;
};
