#pragma once
// What the lower layers may ask of the fishing fight, landing and results (subsystem 7).
// Installed in Subsystems by that subsystem; changed only by it.
#include "core/records/eFightingFishState.h"

namespace engine {
class GameObject;
}

class IFight {
 public:
  static constexpr const char* kName = "IFight";
  virtual ~IFight() = default;

  /// The state of the fighting-fish component on `fightingFish`; eFightingFishState_Normal when
  /// unavailable.
  virtual eFightingFishState GetFishState(engine::GameObject& fightingFish) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IFight& StandIn();
};
