#pragma once
// The fight's part of the fishing scene's HUD, a component on "Ingame" beside the scene's
// controller: the tension gauge with its shake, band vibrations and alert, the fish's health
// gauge with its floating damage numbers, the distance label with the spool sound and the turning
// inner reel, the fish's mood icons and the fish-type help line. The widgets themselves are the
// controller's; the state of these effects lives here for one visit of the scene.
#include <string>

#include "core/records/eFightingFishState.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Scenes.h"

class IngameFightUI : public engine::Component {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  /// The component on "Ingame", or null outside the fishing scene.
  static IngameFightUI* Find();

  // Set in the scene.
  ObjectRef InnerReel;
  ObjectRef FishFeel_nomal, FishFeel_angry, FishFeel_dead, FishFeel_heal, FishFeel_rage;

  // The skills' banners (each with a text whose child "Label2" shows the value) and touch hints.
  ObjectRef SkillEffectUp, SkillEffectSide, SkillEffectDown;
  ObjectRef SkillEffectUpTxt, SkillEffectSideTxt, SkillEffectDownTxt;
  ObjectRef SkillTouchUI;
  bool bUpSkillEffect = false, bSideSkillEffect = false, bDownSkillEffect = false;
  float fUpSkillEffectTime = 0, fSideSkillEffectTime = 0, fDownSkillEffectTime = 0;
  float fStartUpSkillEffectTime = 0, fStartSideSkillEffectTime = 0, fStartDownSkillEffectTime = 0;

  // Tension: band vibrations armed, the alert, the shake phase, the tutorial's hints.
  bool m_Tension0_40 = true, m_Tension41_70 = true, m_Tension71_85 = true, m_Tension86_100 = true;
  bool bTensionWarning = false;
  int m_iTensionAniDir = 0;
  bool m_bDir = false;
  bool m_TensionHigh = true, m_TensionLow = true;
  // Distance: the last value and the spool sound.
  float prevFishDistance = 0;
  bool fishMove = false;
  std::string prevSoundNum = "-1";
  // Tutorial steps not yet shown in this visit.
  bool m_FishStateRage = true, m_FishStateHide = true, m_FishTypeTutorialFlage = true;

  /// Sets the tension gauge to `fTension` over the fish's maximum tension, plays the band
  /// vibrations, the tutorial hints and the alert, shakes the gauge; returns the unshaken ratio.
  float SetTensionUI(float fTension);
  /// One step of the gauge's four-call shake cycle around the value just set.
  void CalcuationTensionAnimation();
  /// The tension gauge as shown, shake included.
  float GetCurTensionPer() const;
  void SetTensionGageMax();

  /// The health gauge at `health` over the fish's full strength and, for a damage, its number.
  void SetFishHealthUI(eFightingFishState fishstate, float health, float damage, bool bCritical,
                       bool isSkill);
  void SetPerfectHoldingDamageEffect(float damage);
  /// The gauge after healing to `fullHp`, with a "+" number of `damage`.
  void SetFishHealthAllWays(float fullHp, float damage);
  void SetBossFishHealthUI(float bossFishLife, float bossFishFullLife);
  float GetCurFishHelth() const;

  /// The distance label, the spool sound and the inner reel, during a fight only.
  void SetFishDistance(const std::string& sDist);
  void SetFishDistanceLabel(const std::string& sDist);
  /// Places the fish info panel over the fish's world position on an 800 x 480 virtual screen.
  void UpdateFishUI(const engine::Vector3& pos);
  /// The mood icons, the state vibrations and the fish-type help.
  void SetFishPatternUI(eFightingFishState eState);

  /// The banner of a skill shown for `v` seconds from now.
  void SetUpSkillEffectTime(float v);
  void SetSideSkillEffectTime(float v);
  void SetDownSkillEffectTime(float v);
  /// Per frame: hides each banner, with its text, whose time has passed.
  void CheckSkillEffectTime();
  bool GetUpSkillEffect() const { return bUpSkillEffect; }
  bool GetSideSkillEffect() const { return bSideSkillEffect; }
  bool GetDownSkillEffect() const { return bDownSkillEffect; }
  void ShowUpSkillTouchUI(bool show);
  void ShowDownSkillTouchUI(bool show);
  /// Shows the left (or right) arrow with the label; hiding hides both arrows and the label.
  void ShowLeftRightSkillTouchUI(bool show, bool Left);

  /// The band a tension ratio falls in: 0 for "8" (up to 0.40) ... 3 for "11".
  static int TensionBand(float ratio);
  /// A damage amount as a number shows it: the sign and the nearest whole number, halves to even.
  static std::string DamageText(char sign, float amount);

 private:
  // The number templates, each read once per visit; a missing one is logged once and shows nothing.
  struct TemplateCache {
    struct Entry {
      const char* path = nullptr;
      engine::Template tmpl;
    };
    Entry entries[6];
    const engine::Template& For(const char* path);
  };
  TemplateCache templates_;
  bool helpMissingLogged_ = false;

  void ShowNumber(const char* templatePath, bool labelChild, const std::string& text);
  void ShowIcons(eFightingFishState shown);
  void StateVibration(const char* index);
  void CheckTypeHelp();
  void SetFishPatternTutorial(eFightingFishState eState);
  void TutorialTip(const std::string& text, const char* popup);
};
