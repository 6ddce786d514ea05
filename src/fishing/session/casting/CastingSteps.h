#pragma once
// The fishing scene's side of a cast: the bar's start with its lucky and area rolls, the judging
// of the stopped bar, and the cast's display once the server has answered.
class CastingPoint;
class Ingame;

class CastingSteps {
 public:
  /// Hides the aquarium buttons, rolls the lucky cast and the area, lays the bar out and starts it.
  static void StartCasting(Ingame& ingame);
  /// Shows the cast whose answer has arrived.
  static void SetCastingEffect(Ingame& ingame);
  /// Judges the stopped bar, puts the float out and plays the cast's sounds.
  static void CheckCastingArea(Ingame& ingame);

  /// The marker of the bar of this cast (lucky or ordinary), or null.
  static CastingPoint* CurrentCastingPoint(Ingame& ingame);
  /// Stops the current bar's marker and judges it; true on a hit (always under auto fishing).
  static bool JudgeCastingBar(Ingame& ingame);
  /// Whether a roll of `draw` (0 to 99) against the chance `percent` is lucky.
  static bool IsLucky(int percent, int draw) { return percent >= draw; }
};
