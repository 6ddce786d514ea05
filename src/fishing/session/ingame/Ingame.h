#pragma once
// The fishing scene's controller on "Ingame": the HUD references, every timer of a fishing round
// and the one per-frame step that fires what is due; the round itself (ready, the catch grade,
// the fight's start and its two ends). Every delay is a flag plus a start time compared with the
// clock once a frame; nothing waits. While it lives it fills the scene's display, the cast's, the
// scene popups' and the scene objects' roles.
#include <string>
#include <vector>

#include "core/interfaces/ICasting.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/records/eIngameState.h"
#include "fishing/session/ingame/IngameRecords.h"
#include "platform/GameObject.h"

class CheckFishingState;

class Ingame : public engine::Component,
               public IFishingScene,
               public ICasting,
               public IFishingPopups,
               public IFishingSceneObjects {
 public:
  static constexpr float DELAY_WATER_ACTIVATE = 0.1f;
  static constexpr float kDamageLife = 0.3f;
  static constexpr float kPerfectDamageLife = 1.5f;
  static constexpr float k321Step = 0.8f;

  /// The controller of the running fishing scene, or null.
  static Ingame* Current();

  // HUD records, filled by InitIngameUI.
  stIngameUI m_UIIngame;
  stFishInfoUI m_UIFish;
  stSkillUI m_UISkill;
  stCatchUI m_UICatch;
  stCastingObject m_CastingObject;

  // Set in the scene.
  ObjectRef m_MainCamera, m_FightingCamera, m_LandingCamera;
  ObjectRef m_LandingFishDummy, m_IngamePopup, ResultUI, UIRoot, _321, TopUI, fishtabbox, m_PanelCatch;
  ObjectRef m_FishLandingX, m_TrashLandingX, m_Catch_Bar, m_LuckCatch_Bar, m_PerfectHoldingGage;
  ObjectRef m_LuckyCastingEffect, m_TimeLimitObj, m_RaidAlarmObj, m_Reel_BG, CatchBtn, eventBtn;
  ObjectRef RepairPopup;  ///< shown when the worn kit has been repaired
  ObjectRef questButton, sprOn, sprOff, questList, itemSlot, progressBar, labelExp, labelExper, labelLv,
      userData;
  ObjectRef m_UICamera, Camera_TutorialTextBox, waterObj, m_MyChar;
  ObjectRef m_DamageEffectParent, m_DamageEffectParent_Perfect;
  engine::Weak<CheckFishingState> m_CheckFishingStage;
  ObjectRef m_AutoBanner;  ///< the auto-fishing banner, found under UIRoot on the first ready frame

  // Timers and flags.
  float limit_starttime = 0, limit_time = 0, m_MaxLimitTime = 0;
  bool limit_warning = false;
  bool b321 = false;
  float f321Time = 0;
  int i321Count = 1;
  bool m_bStartLanding = false;
  float m_fStartLanding = 0, m_LandingTime = 0;
  bool m_bStartCasting = false;
  float m_fStartCasting = 0;
  bool bFightingFail = false;
  float fStartFightingFailTime = 0, fFightingFailTimeLength = 0;
  bool OpeningAni = false;
  float OpeningAniTime = 0, OpeningAniStartTime = 0;
  bool AutoFishingRestart = false;
  float AutoFishingRestartTime = 0;
  bool m_IngameUIResetFlage = false, m_CastingWaitTimeFlage = true;
  float m_CastingWaitTime = 0;
  bool m_SceneLoadDone = false;
  float m_LoadingStaticTime = 0, m_LoadingTime = 0;
  float waterActvateCnt = 0;
  float autoBtnCheckCnt = 0;
  float AUTOBUTTON_CHECK_TIME = 0.8f;
  float m_WaitTime = 0;
  int Per = 0;  ///< start bonus of the coming fight; -1 once the scene has started and no fight is due
  bool waitresetcharpos = false;
  bool castingbarshow = false;
  bool isHide = false;            ///< the quest list is slid away
  float m_NextQuestShowTime = 0;  ///< seconds summed towards the next-quest popup
  bool IsCharacterIdleTouch = true;
  std::vector<DamageEffect> m_DamageEffectList;
  std::vector<DamageEffect_Perfect> m_DamageEffectList_Perfect;

  Ingame();
  ~Ingame() override;

  void Awake() override;
  void OnDestroy() override;
  void OnLevelWasLoaded(int buildIndex) override;
  void Start() override;
  void Update() override;
  /// The application paused (true) or resumed (false).
  void OnApplicationPause(bool pause);

  void InitIngameUI();
  void SetButton();
  void HideIngamePopup();
  void ResetIngame() override;
  void StopReelSound();
  void DeleteDamageEffect();
  void DeleteDamagePerfectholding();
  // Kept without a caller.
  std::string GetItemSeqWithId(const std::string&) { return ""; }
  bool CheckQuestReward() { return false; }
  void Initialize() {}
  void SetTensionDown(float) {}

  // The round.
  void FishingReady(bool startFlage);
  void ReTryFising();
  /// Grades a catch: levels 0 (best) to 3 hook the fish, 4 is a miss.
  void CatchResult(int level);
  void StartFighting(int iPer);
  void FightingSuccess();
  void FightingFail();
  void CatchFail() override;
  void ShowCatchButton();
  /// Both catch bars back to their rest height, hidden.
  void RestCatchBars();
  void SetStartTension() override;
  void ResetIngameObject();
  void ReSetPerfectHolding();
  void SetPerfectHoldingAlpa(bool plus);

  // The cast (the bodies are the casting folder's CastingSteps).
  void StartCasting() override;
  void SetCastingEffect() override;
  void CheckCastingArea();

  /// The fight's damage to a raid fish: the fish's remaining strength `remain` against its life
  /// at the fight's start `startLife`, never negative.
  static int RaidDeal(bool won, float remain, float startLife);

  // The HUD's resets, one per phase of a round.
  void ResetIngameUI();
  /// `iCastingArea` 1 to 6: the area the cast drew.
  void ResetCastingUI(int iCastingArea);
  void ResetFightingUI();
  void ResetLandingUI();

  // After a won fight: the shop offers' counters and the landed fish.
  void SetBossLandingPopup();
  void SetGreadeFishPopup();
  void CreateLandingFishInAssetBundle();
  void CreateLandingFish();
  /// Has no effect: the landing stage's art plays its own animation.
  void PlayLandingFishAniAssetBundle(const std::string&) {}
  static void SetLayerRecursively(engine::GameObject* obj, int newLayer);

  // The worn-kit panel, the skill levels and the scene's popups.
  /// Redraws the worn kit; `autoBtnCheck` does not change what is drawn.
  void SetInventory(bool autoBtnCheck) override;
  /// The skill levels as the skill answer stored them.
  void SetSkillLev();
  void SetSkillLev(const std::string& upSkillLev, const std::string& downSkillLev,
                   const std::string& lefRigSkillLev) override;
  void ShowFishPopup(const std::string& popUpType) override;
  void CloseFishPopup(const std::string& popUpType) override;
  void SetSupplyPupupData(const std::string& text1, const std::string& text2, const std::string& itemName,
                          const std::string& itemIcon, const std::string& price) override;
  void SetNoLastSupplyItem(const std::string& text1, const std::string& text2) override;
  /// Shows "RepairPopup", set in the scene.
  void ShowRepairPopup() override;
  void SetInventoryPopupData(const std::string& ctg, const std::string& nextPrice,
                             const std::string& nextCurrency);
  ObjectRef m_SkillUpLevTex, m_SkillDownLevTex, m_SkillLefRigLevTex;  ///< set in the scene

  // Auto fishing.
  /// After a supply report while auto fishing runs: saves the worn bait, redraws the switch and
  /// the banner, and arms the 3 s restart.
  void ResetAutoFishingUI() override;
  /// The release screen is up: the auto-fishing checker stands still and shows its release button.
  void ReleaseAutoBtn() override;
  /// The saved bait is an auto bait with a quantity.
  bool GetAutoBaitEquip();
  /// The switch's face from the saved bait; auto fishing stops without an auto bait (outside a
  /// nibble visit). The argument changes nothing.
  void AutoBaitCheck(bool check);
  void LandingSuccessAutoBtn();
  void HideLandingAutoBtn();
  /// Starts one auto round through the AutoOn on `button`.
  void AutoStart(engine::GameObject& button);
  /// The character's float record takes the current float model.
  void SetCharacterFloat();

  // The scene's objects by what they are.
  engine::GameObject* IngameObject() override { return gameObject(); }
  engine::GameObject* MainCamera() override { return m_MainCamera.get(); }
  engine::GameObject* FightingCamera() override { return m_FightingCamera.get(); }
  engine::GameObject* ReelBackground() override { return m_Reel_BG.get(); }
  // Not built yet: each says so once and answers null.
  engine::GameObject* Paddle(bool female) override;
  engine::GameObject* GroundBaitEffect() override;
  engine::GameObject* GroundBaitLight(int grade) override;

 private:
  float Now() const;
  eIngameState Phase() const;
  void SetPhase(eIngameState state);
  void PlayCharacterAnimation(int index);
  void DestroyFloat();
  void StopLoopSoundPairs();
  void StopAutoFishing(bool showCastingButton);
  void SendFishingDone(bool won);
  void ReportRaidDeal(bool won);
  void EndOfFight();
  void ResetTimeLimitPanel();

  void StepWater();
  void StepTutorialTextBox();
  void StepAutoButtons();
  void StepCastLock();
  void StepRaidStart();
  void StepLoadingCover();
  void StepCharacterPlacement();
  void StepAutoRestart();
  void StepCastingButton();
  void StepFishTypeText();
  void StepOpeningCamera();
  void StepTimeLimit();
  void Step321();
  void StepLandingWait();
  void StepCastingSplash();
  void StepIdleAfterMiss();
  void StepFailedLanding();
  void StepCastingCamera();
  void StepCatchToFight();
};
