#pragma once
// The perfect hold on "Ingame": while the player keeps a finger still on the reel, a gauge fills
// over a standard time set by the fish's strength against the player's attack. The release is
// judged by the gauge against "perfecthold": a grade recovers tension and starts a cool time,
// and perfects in a row from the second to the twentieth hit the fish with combo damage. The
// reel drives it frame by frame; the fishing scene resets it between fights.
#include "platform/GameObject.h"

class ComBoDamageTable;
class GlobalTable;
class Ingame;
class IngameFightUI;
class PerfectHold;

class PerpectHoldingSystem : public engine::Component {
 public:
  /// The component on "Ingame", or null outside the fishing scene.
  static PerpectHoldingSystem* Find();

  /// Finds the tables and the scene objects, zeroes the counter, hides the cool-time label and
  /// the combo label and sprite, and reads the guide bounds.
  void Start() override;
  /// The cool time's countdown and its label.
  void Update() override;

  /// Empties the gauge and re-arms the hold guide (the first hold frame after a release).
  void InitHoldGage();
  /// One hold frame: fills the gauge over the standard time, with the guide and the hold sound.
  void PerfectHolding();
  /// Whether the hold has outlasted the standard time (strictly).
  bool IsHoldingOver() const;
  /// The over-time tension penalty, once per hold.
  void PerfectHoldingOverTension();
  /// The release check: judges a hold unless the cool time runs, then empties the gauge.
  void CheckPerfectHolding();
  /// Combo hit `count` with damage factor `factor`.
  void PerfectHoldingComboCounter(int count, bool combo, float factor);
  /// The end of a fight: empties the gauge, ends holding and the cool time, hides the guide.
  void InitProgressBar();
  /// Hides the four judgement effects.
  void InitHoldingEffect();
  float GetPerfectHoldingProgressValue() const;

  /// The standard time of a hold with the fish at `strength` (Atk, E from the player's stats).
  float StandardTime(float strength);

  float m_PerpectHoldCompareValue = 0;
  float m_PerpectHoldingStandardTime = 0;
  float m_PerfectMaxValue = 0;
  float m_PerfectMinValue = 0;
  float m_PerfectHoldingTimeValue = 0;
  float m_PerfectHoldingCoolTimeValue = 0;
  bool m_PerfectHolding = false;
  bool m_PerfectHoldingShowCoolTime = false;
  bool m_PerfectHoldingGuideStart = true;
  bool m_PerfectHoldingGuideEnd = true;
  engine::Weak<engine::GameObject> m_PerfectHoldProgress1;  ///< the gauge, set in the scene
  engine::Weak<engine::GameObject> m_PerfectHoldProgress2;  ///< its second bar, set in the scene
  engine::Weak<engine::GameObject> m_PerfectHoldingPerfect, m_PerfectHoldingGreat, m_PerfectHoldingGood,
      m_PerfectHoldingBad;
  engine::Weak<engine::GameObject> m_PerfectHoldingCoolTime;
  engine::Weak<ComBoDamageTable> m_comBoDamageTable;
  engine::Weak<engine::GameObject> m_PerfectHoldingPerfect_Combo_Label, m_PerfectHoldingPerfect_Combo_Sprite;
  float m_GuideMax = 0;
  float m_GuideMin = 0;
  engine::Weak<PerfectHold> m_PerfectHoldTable;
  engine::Weak<GlobalTable> m_GlobalTable;
  engine::Weak<Ingame> m_Ingame;
  int counter_perfect_holding = 0;

  /// The delayed emptying of a judged gauge ("Gage_reset" seconds). Nothing raises the flag, so
  /// the gauge empties at the release check.
  float m_GageResetTime = 0;
  bool m_GageReset = false;

 private:
  float Gauge() const;
  void SetGauge(float value);
  void ShowGuide(bool shown);
  void ShowJudgements(bool shown);
  /// The combo damage factors of hits 2 to 20, from rows "1" to "19".
  void ReadComboFactors(float (&factors)[19]);
  void StartCoolTime(float seconds);
  void ResetGageResetCountdown();

  float gaugeWithoutBar_ = 0;  // the gauge while the scene gives no bar
  bool badFactorLogged_ = false;
  bool noReelLogged_ = false;
};
