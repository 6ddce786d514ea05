#pragma once
// What the lower layers may ask of aquariums (subsystem 11).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

class IAquarium {
 public:
  static constexpr const char* kName = "IAquarium";
  static constexpr int kSubsystem = 11;
  virtual ~IAquarium() = default;

  /// Keeps the current catch (SharedObject2::curFishSeq) in the aquarium ("add_to_aquarium").
  /// Nothing when unavailable.
  virtual void SendFishToAquarium() { Subsystems::Skipped(this, "IAquarium.SendFishToAquarium"); }
  /// Casts into the friend's aquarium fish `fishSeq`. Nothing when unavailable.
  virtual void SendFriendAquaCasting(int fishSeq) {
    Subsystems::Skipped(this, "IAquarium.SendFriendAquaCasting", fishSeq);
  }
  /// Places a loaded fish in the aquarium on "AquaManager" (the friend's while
  /// SharedObject2::IsFriendAqurium is set) as its `index`-th arrival. Nothing when unavailable.
  virtual void SetAquaFish(engine::GameObject& fish, int index, const std::string& seq,
                           const std::string& height, const std::string& fileName, int pattern) {
    Subsystems::Skipped(this, "IAquarium.SetAquaFish", fish, index, seq, height, fileName, pattern);
  }
  /// The fish panel of the fish-info popup "Fish_info" (the mission panel when `mission`); null
  /// when unavailable.
  virtual engine::GameObject* FishInfoPanel(bool mission) {
    Subsystems::Skipped(this, "IAquarium.FishInfoPanel", mission);
    return nullptr;
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IAquarium& StandIn() { return Subsystems::StandIn<IAquarium>(); }
};
