#pragma once
// What the lower layers may ask of aquariums (subsystem 11).
// Installed in Subsystems by that subsystem; changed only by it.
#include <string>

#include "platform/GameObject.h"

class IAquarium {
 public:
  static constexpr const char* kName = "IAquarium";
  static constexpr int kSubsystem = 11;
  virtual ~IAquarium() = default;

  /// Keeps the current catch (SharedObject2::curFishSeq) in the aquarium ("add_to_aquarium").
  /// Nothing when unavailable.
  virtual void SendFishToAquarium() = 0;
  /// Casts into the friend's aquarium fish `fishSeq`. Nothing when unavailable.
  virtual void SendFriendAquaCasting(int fishSeq) = 0;
  /// Places a loaded fish in the aquarium on "AquaManager" (the friend's while
  /// SharedObject2::IsFriendAqurium is set) as its `index`-th arrival. Nothing when unavailable.
  virtual void SetAquaFish(engine::GameObject& fish, int index, const std::string& seq,
                           const std::string& height, const std::string& fileName, int pattern) = 0;
  /// The fish panel of the fish-info popup "Fish_info" (the mission panel when `mission`); null
  /// when unavailable.
  virtual engine::GameObject* FishInfoPanel(bool mission) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IAquarium& StandIn();
};
