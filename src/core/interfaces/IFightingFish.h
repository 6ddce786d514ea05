#pragma once
// What the lower layers may ask of the fish being fought (GameDataObject::m_Fish and its
// fighting object). Filled by subsystem 7; changed only by it.
#include "core/interfaces/Subsystems.h"
#include "core/records/eFightingFishState.h"
#include "platform/GameObject.h"

class IFightingFish {
 public:
  static constexpr const char* kName = "IFightingFish";
  static constexpr int kSubsystem = 7;
  virtual ~IFightingFish() = default;

  /// Builds the fish of a new fight with start bonus `iPer` and makes it the hooked fish.
  /// Nothing when unavailable.
  virtual void CreateFish(int iPer) { Subsystems::Skipped(this, "IFightingFish.CreateFish", iPer); }
  /// Sets the hooked fish's remaining and full strength. Nothing when unavailable, or without a fish.
  virtual void SetFishStrength(float remainStrength, float strength) {
    Subsystems::Skipped(this, "IFightingFish.SetFishStrength", remainStrength, strength);
  }
  /// Destroys the fighting-fish object of the hooked fish. Nothing when unavailable.
  virtual void DestroyFightingFish() { Subsystems::Skipped(this, "IFightingFish.DestroyFightingFish"); }
  /// The Normal-state strength of the hooked fish's type data; 0 when unavailable.
  virtual float NormalFishStrength() {
    Subsystems::Skipped(this, "IFightingFish.NormalFishStrength");
    return 0;
  }
  /// The hooked fish's remaining strength; 0 when unavailable and without a fish.
  virtual float FishRemainStrength() {
    Subsystems::Skipped(this, "IFightingFish.FishRemainStrength");
    return 0;
  }
  /// The state of the fighting-fish component on `fightingFish`; eFightingFishState_Normal when
  /// unavailable.
  virtual eFightingFishState GetFishState(engine::GameObject& fightingFish) {
    Subsystems::Skipped(this, "IFightingFish.GetFishState", fightingFish);
    return eFightingFishState::eFightingFishState_Normal;
  }
  /// Gives the landed fish's model to the fish on the line, when there is one. Nothing when
  /// unavailable.
  virtual void SetLandingFish(engine::GameObject& fish) {
    Subsystems::Skipped(this, "IFightingFish.SetLandingFish", fish);
  }
  /// The world position the hooked fish fights at; zero when unavailable or without a fish.
  virtual engine::Vector3 FightingFishPos() {
    Subsystems::Skipped(this, "IFightingFish.FightingFishPos");
    return {};
  }
  /// Sets the hooked fish's full strength alone. Nothing when unavailable, or without a fish.
  virtual void SetFishFullStrength(float strength) {
    Subsystems::Skipped(this, "IFightingFish.SetFishFullStrength", strength);
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFightingFish& StandIn() { return Subsystems::StandIn<IFightingFish>(); }
};
