#pragma once
// Fills IAquarium: keeping the catch, the cast for a friend's fish, placing the fish models in
// the open aquarium (the friend's while SharedObject2::IsFriendAqurium) and the fish-info popup's
// model slots.
#include "core/interfaces/IAquarium.h"

class AquariumServices final : public IAquarium {
 public:
  void SendFishToAquarium() override;
  void SendFriendAquaCasting(int fishSeq) override;
  void SetAquaFish(engine::GameObject& fish, int index, const std::string& seq, const std::string& height,
                   const std::string& fileName, int pattern) override;
  engine::GameObject* FishInfoPanel(bool mission) override;
};
