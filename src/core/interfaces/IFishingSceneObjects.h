#pragma once
// What the lower layers may ask of the fishing scene's own objects, each by what it is.
// Filled by subsystem 6: the fishing scene's controller (Ingame) while it lives; changed only by it.
#include "core/interfaces/Subsystems.h"
#include "platform/GameObject.h"

class IFishingSceneObjects {
 public:
  static constexpr const char* kName = "IFishingSceneObjects";
  static constexpr int kSubsystem = 6;
  virtual ~IFishingSceneObjects() = default;

  /// The fishing scene's controller object "Ingame"; null when unavailable and outside the scene.
  virtual engine::GameObject* IngameObject() {
    Subsystems::Skipped(this, "IFishingSceneObjects.IngameObject");
    return nullptr;
  }
  /// The fishing scene's own camera object; null when unavailable.
  virtual engine::GameObject* MainCamera() {
    Subsystems::Skipped(this, "IFishingSceneObjects.MainCamera");
    return nullptr;
  }
  /// The camera that follows the fight ("m_FightingCamera"); null when unavailable.
  virtual engine::GameObject* FightingCamera() {
    Subsystems::Skipped(this, "IFishingSceneObjects.FightingCamera");
    return nullptr;
  }
  /// The fight reel's backing panel ("m_Reel_BG"); null when unavailable.
  virtual engine::GameObject* ReelBackground() {
    Subsystems::Skipped(this, "IFishingSceneObjects.ReelBackground");
    return nullptr;
  }
  /// The paddle the character holds while the ground bait is thrown (the woman's when
  /// `female`); null when unavailable.
  virtual engine::GameObject* Paddle(bool female) {
    Subsystems::Skipped(this, "IFishingSceneObjects.Paddle", female);
    return nullptr;
  }
  /// The splash of a ground-bait throw; null when unavailable.
  virtual engine::GameObject* GroundBaitEffect() {
    Subsystems::Skipped(this, "IFishingSceneObjects.GroundBaitEffect");
    return nullptr;
  }
  /// The light a ground bait of grade `grade` (1-5) leaves on the water; null when unavailable
  /// and for another grade.
  virtual engine::GameObject* GroundBaitLight(int grade) {
    Subsystems::Skipped(this, "IFishingSceneObjects.GroundBaitLight", grade);
    return nullptr;
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IFishingSceneObjects& StandIn() { return Subsystems::StandIn<IFishingSceneObjects>(); }
};
