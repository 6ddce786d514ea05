#pragma once
// The fishing HUD's four resets, one per phase of a round: back to ready, the cast, the fight
// and the landing. Each shows and hides the controller's HUD groups and puts back what the
// coming phase starts from.
class Ingame;

class HudResets {
 public:
  static void Ready(Ingame& ingame);
  /// `area` is the casting area 1 to 6 that the cast drew.
  static void Casting(Ingame& ingame, int area);
  static void Fighting(Ingame& ingame);
  static void Landing(Ingame& ingame);

  /// The shown casting bar's height, under auto fishing and otherwise.
  static constexpr float kAutoBarY = 500.4f;
  static constexpr float kBarY = 91.4f;
};
