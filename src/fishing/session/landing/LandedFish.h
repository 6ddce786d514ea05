#pragma once
// What follows a won fight on screen: the landed fish's model on the landing stage, scaled by
// its length, and the two counters that decide the catch-result screen's shop offers.
#include <string>

namespace engine {
class GameObject;
}
class Ingame;

class LandedFish {
 public:
  /// Every fifth grade-1 catch raises the bait-shop offer.
  static void CountBossLanding();
  /// A grade-0 or grade-1 catch without a ground bait raises the ground-bait-shop offer.
  static void CheckGroundBaitOffer();
  /// Asks the asset loader for the hooked fish's model (category "fish").
  static void LoadFromAssets();
  /// Places the hooked fish's model kept with the application on the landing stage at once.
  static void PlaceBuiltIn(Ingame& ingame);
  /// Poses a landed model under its stage: turned when it is one of the three turned models, at
  /// the stage's origin, scaled by the fish's length cut to a whole number.
  static void Pose(engine::GameObject& fish, const std::string& name, float length);
  /// Gives `obj` and every object below it `layer`, the parent before its children.
  static void SetLayerRecursively(engine::GameObject* obj, int layer);

  /// The hooked fish's model name from the fish record; "" (logged) when there is none or the
  /// name is not a single path segment.
  static std::string ModelName();
  /// The landing voice's effect sound for a gender ("M", "F") and fish rarity; -1 for none.
  static int LandingVoice(const std::string& gender, int rarity);
};
