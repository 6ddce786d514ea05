#pragma once
// What the lower layers may ask of the fish being fought (GameDataObject::m_Fish and its
// fighting object). Filled by subsystem 7; changed only by it.
#include "core/records/eFightingFishState.h"
#include "platform/GameObject.h"

class IFightingFish {
 public:
  static constexpr const char* kName = "IFightingFish";
  static constexpr int kSubsystem = 7;
  virtual ~IFightingFish() = default;

  /// Builds the fish of a new fight with start bonus `iPer` and makes it the hooked fish.
  /// Nothing when unavailable.
  virtual void CreateFish(int iPer) = 0;
  /// Sets the hooked fish's remaining and full strength. Nothing when unavailable, or without a fish.
  virtual void SetFishStrength(float remainStrength, float strength) = 0;
  /// Destroys the fighting-fish object of the hooked fish. Nothing when unavailable.
  virtual void DestroyFightingFish() = 0;
  /// The Normal-state strength of the hooked fish's type data; 0 when unavailable.
  virtual float NormalFishStrength() = 0;
  /// The hooked fish's remaining strength; 0 when unavailable and without a fish.
  virtual float FishRemainStrength() = 0;
  /// The state of the fighting-fish component on `fightingFish`; eFightingFishState_Normal when
  /// unavailable.
  virtual eFightingFishState GetFishState(engine::GameObject& fightingFish) = 0;
  /// Gives the landed fish's model to the fish on the line, when there is one. Nothing when
  /// unavailable.
  virtual void SetLandingFish(engine::GameObject& fish) = 0;
  /// The world position the hooked fish fights at; zero when unavailable or without a fish.
  virtual engine::Vector3 FightingFishPos() = 0;
  /// Sets the hooked fish's full strength alone. Nothing when unavailable, or without a fish.
  virtual void SetFishFullStrength(float strength) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IFightingFish& StandIn();
};
