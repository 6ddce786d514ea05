#pragma once
// The reel on "Reel_BG": turns the player's touch on the reel into degrees of forward rotation,
// tells turning, holding, turning backwards and letting go apart, and from that drives the line
// tension, the angler's pose, the pull on the fish, its hits, the perfect hold and the end of
// the fight. Runs one step per frame while the reel widget is shown. It fills the reel's role
// (IReel) from its wake to its destroy.
#include <string>
#include <vector>

#include "core/interfaces/IReel.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

class Ingame;
class PerpectHoldingSystem;
class RageSystem;
class TensionDownValue;
namespace engine {
class Camera;
class Animation;
class UIProgressBar;
}  // namespace engine

/// A perfect-hold effect alive on screen and the game time it was made.
struct PerfectHoldingEffect {
  engine::Weak<engine::GameObject> m_EffectObj;
  float m_Time = 0;
};

/// The angler's pose class.
enum class Tension { smalltension = 0, bigtension = 1 };

class cReel2 : public engine::Component, public IReel {
 public:
  static constexpr const char* kObjectPath = "UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Reel_BG";
  static constexpr float kBrokenLine = -1000.0f;
  static constexpr float kUiRayLength = 200.0f;
  static constexpr float kEffectLife = 1.0f;

  /// The reel of the running fishing scene, or null when its widget (or component) is absent.
  static cReel2* Find();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // IReel
  void InitializeReel() override { Initialize(); }
  void SetReelStartTension(float tension) override { SetStartTension(tension); }
  void ResetPerpectOverHoldingEffect() override;
  void ReelFishingRelease() override { FishingRelease(); }

  // Pointer and fight steps.
  void InputRotate(engine::GameObject* fish);
  void FishingRelease();
  void InitDamageValue();
  void Initialize();

  // Tension.
  void SetStartTension(float tensionValue) { m_fAccumTension = tensionValue; }
  void SetCurTension(float tensionValue, bool flage);
  float GetCurTension() const { return m_fAccumTension; }
  void SetTensionDown(float DownValue);
  void ResetSubTension() { m_bStartSubTension = false; }
  float CalculationTension(bool bRotate, float fRotate, float ratio);
  void OverHoldingTensionGrow();
  void CalculationAnimation(bool bRotate);
  void TensionStateUpdate(bool bRotate);
  void SmallTension(bool bRotate);
  void BigTension(bool bRotate);

  // Line distance and hits.
  /// The pull, swim and end of the fight on distance; `frot` is not used.
  void CalculationDistance(bool bRotate, float frot, bool bLock);
  /// One hit: the life taken, or on a hiding fish the life restored; `flag` is not used.
  float CalculationDamage(bool flag);
  /// The release step's bonus hit from the leftover degrees of short drags.
  void SetShortDamageValue();
  /// The distance warning icon near the break line.
  void FishDist();
  /// The fish's steady healing, once a second in every state.
  void AllWaysRecorveryHelth();
  /// A hiding fish's extra healing, once a second while the pointer is up.
  void FishHideRecorveryHelthNoHold();

  // Auto reeling: reels up to the upper tension mark, releases down to the lower one.
  void AutoRotate(engine::GameObject* fish);
  void AutoTensionUpState(engine::GameObject* fish);

  // Perfect-hold effects.
  void CreatePerfectHoldingStartEffect();
  void CreatePerfectHoldingFailEffect();
  void CreatePerfectHoldingSucessEffect();
  void PerfectHoldingSucessEffect();
  void PerfectHoldingPenalty();
  bool GetOverFlage() const { return m_PerfectHoldOverEffect; }
  void CreatePerfectHoldingOverFailEffect() {}

  /// The angler's animation for a pose step of class `cls`: x is the fish's world x, `current`
  /// the animation now playing; -1 when it stays.
  static int PoseAnimation(Tension cls, bool turning, float x, int current);
  /// The "gage_down" key of a tension: the whole number, halves away from zero.
  static std::string GageDownKey(float tension);

  engine::Weak<engine::GameObject> m_WarningDist;
  std::vector<PerfectHoldingEffect> m_HoldingEffectList;
  bool m_bEnableRoll = false;
  bool m_ClickFlage = false;
  bool m_CriFlage = false;
  float m_CriTime = 0;
  engine::Vector3 m_vOldPos, m_vNewPos;
  engine::Vector3 m_ClickPos;
  engine::Vector3 m_vReel2Pos, m_vReel3Pos;
  engine::Weak<engine::GameObject> m_UICamera;
  float m_fDegree = 0;
  float m_fprevDegree = 360.0f;
  float m_fAccumTension = 0;
  bool m_bStartSubTension = false;
  bool m_bHitReel = false;
  bool m_bFightingSuccess = false;
  Tension tension = Tension::smalltension;
  bool bReelHit = false;
  bool bReelMove = false;
  bool bSmallDegree = true;
  bool bSurfaceLock = false;
  float m_BeforDegree = 0;
  float m_TensionDegree = 1.0f;
  float m_DistensDegree = 0;
  float m_DamageDegree = 0;
  float m_SoundDegree = 0;
  float m_ShortDamageDegree = 1.0f;
  bool m_OverDistancePopup = true;
  float m_Skill1Time = 0, m_Skill2Time = 0;
  float m_AllWaysRecoveryLifeTime = 0;
  float m_HoldRecoveryLifeTime = 0;
  float m_HoldRageTime = 0;
  engine::Vector3 m_BeforMousePosHold{0, 1, 0};
  engine::Weak<RageSystem> m_RageSystem;
  engine::Weak<PerpectHoldingSystem> m_PerfectHold;
  engine::Weak<engine::GameObject> m_HoldingSucess, m_HoldingFail;
  bool m_HoldingStartFlage = true;
  engine::Weak<engine::GameObject> m_EffectParent;
  float m_LowTensionTime = 0;
  bool m_LowTensionFlage = false;
  bool m_LowTensionSoundFlage = true;
  engine::Weak<engine::GameObject> m_PerfectHoldingOverEffect;
  bool m_PerfectHoldOverEffect = false;
  bool m_PerfectOverFlage = true;
  engine::Weak<Ingame> m_Ingame;
  float m_PerfectGameAlpaTime = 0;
  engine::Weak<engine::GameObject> m_TensionAniObj;
  bool m_TensionAniFlage = true;
  engine::Weak<engine::GameObject> m_PerfectHoldingAniObj;
  bool m_PerfectHoldingAniFlage = true;
  bool m_PumpingSkill = false;
  engine::Weak<TensionDownValue> m_TensionDownValue;
  float m_TensionMaxPer = 0;
  float m_PumpingDistanceValue = 0;
  bool m_HoldGageInitFlage = true;
  float AutoUpTentionLimit = 0.9f, AutoDownTentionLimit = 0.1f;
  bool AutoTensionUp = false;

 private:
  bool m_GageDownMissingLogged = false;

  enum class Half { Level, Upper, Lower };
  struct DragMove {
    Half half = Half::Level;
    bool enteredUpper = false;  ///< the pointer has just come into the upper half
    bool enteredLower = false;
  };

  engine::Vector3 PointerOnScreen() const;
  engine::GameObject* FightingFishObject() const;
  /// Sets the reel angle from the new pointer and moves the half flag.
  DragMove ReelAngle();
  void MeasureTurn(engine::Vector3 c, engine::Vector3 u);
  /// The reverse lock and the widget's rotation; true when the reel turns this frame.
  bool ReverseLock(const DragMove& move);
  void RotateWidget(float degree);
  void HoldTest();
  void TouchDown(engine::Vector3 pointer);
  void DragFrame(engine::GameObject* fish, engine::Vector3 c, engine::Vector3 u);
  void TutorialSkillTimers();
  void TutorialSkillTimer(bool& active, float& time, const char* page, bool pauseAlways);
  void TensionRelease();
  void AutoRelease(engine::GameObject* fish);
  void TutorialHpTip();
  void FadePerfectHold();
  /// The slack line: its reason, timer, alarm (with its sound when asked) and the loss.
  void SlackLine(bool alarmSound);
  /// The rest of a decaying release frame; the phase ends below 1 % of the reference.
  void DecayedFrame(float phaseEndReference);
  void SlackLineRecovery();
  void SkillAnimationFrame(engine::GameObject& fish);
  void HoldEffects();
  void GaugeQuake();
  void TutorialGuides();

  /// The fight distance D of the fish, floored at 0, and the warning's measure without the offset.
  float FishDistance(bool withOffset) const;
  /// The raid and super-raid factor of a heal.
  float HealFactor(bool hiding) const;
  void Heal(float amount);
  float GaugeFill() const;
  void ShowTension();
  void FillGauge();
  /// Reports a lost fight unless a guide holds failures back.
  void ReportFailure();
  void Win();
  void PlayAngler(int animation);
  int AnglerAnimation() const;
  engine::GameObject* MakeEffect(const char* resource);
  void PlayOn(engine::GameObject* obj, const char* clip);
  void StopOn(engine::GameObject* obj, const char* clip);
  bool IsPlayingOn(engine::GameObject* obj, const char* clip) const;
  void ShowTutorialObject(const char* path, bool shown);
};
