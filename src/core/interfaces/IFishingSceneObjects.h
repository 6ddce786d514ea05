#pragma once
// What the lower layers may ask of the fishing scene's own objects, each by what it is.
// Filled by subsystem 6; changed only by it.
#include "platform/GameObject.h"

class IFishingSceneObjects {
 public:
  static constexpr const char* kName = "IFishingSceneObjects";
  static constexpr int kSubsystem = 6;
  virtual ~IFishingSceneObjects() = default;

  /// The fishing scene's controller object "Ingame"; null when unavailable and outside the scene.
  virtual engine::GameObject* IngameObject() = 0;
  /// The fishing scene's own camera object; null when unavailable.
  virtual engine::GameObject* MainCamera() = 0;
  /// The camera that follows the fight ("m_FightingCamera"); null when unavailable.
  virtual engine::GameObject* FightingCamera() = 0;
  /// The fight reel's backing panel ("m_Reel_BG"); null when unavailable.
  virtual engine::GameObject* ReelBackground() = 0;
  /// The paddle the character holds while the ground bait is thrown (the woman's when
  /// `female`); null when unavailable.
  virtual engine::GameObject* Paddle(bool female) = 0;
  /// The splash of a ground-bait throw; null when unavailable.
  virtual engine::GameObject* GroundBaitEffect() = 0;
  /// The light a ground bait of grade `grade` (1-5) leaves on the water; null when unavailable
  /// and for another grade.
  virtual engine::GameObject* GroundBaitLight(int grade) = 0;

  /// What an empty slot answers while subsystem 6 is not installed: logs each operation once
  /// and returns its default.
  static IFishingSceneObjects& StandIn();
};
