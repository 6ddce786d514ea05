#pragma once
// The catch-result screen on the fishing controller's result object: the fish's name coloured by
// rarity, the size rolled out digit by digit, stars, the grade and stamp reveal, the new-record
// mark, prices, the best catch and the experience block. The opening arms two reveals: the size
// on summed frame time, the grade on real time; the per-frame step plays them.
#include <string>
#include <string_view>
#include <vector>

#include "data/xml/XmlRecords.h"
#include "fishing/fight/results/ResultSound.h"
#include "platform/GameObject.h"

class IngameResult : public engine::Component {
 public:
  using ObjectRef = engine::Weak<engine::GameObject>;

  /// Seconds of frame time before the digits start rolling, and how long they roll.
  static constexpr float kSizeRollStart = 0.7f;
  static constexpr float kSizeRollLength = 1.0f;
  /// Seconds of real time before the grade shows.
  static constexpr double kGradeDelay = 1.5;
  /// Local x of the new-record mark for a boss or raid catch, and for any other.
  static constexpr float kNewRecordStampX = -129.0f;
  static constexpr float kNewRecordX = -182.0f;
  static constexpr unsigned kRollSound = resultsound::kRollSound;

  // Set in the scene, in declared order.
  ObjectRef fishsize1, fishsize2, fishsize3, fishsize4, fishsize5;
  ObjectRef m_GoldPerHour;
  ObjectRef m_Panel_DotAndCm1, m_Panel_DotAndCm2, m_Panel_DotAndCm3, m_Panel_DotAndCm4;
  ObjectRef m_StarMakEmpty1, m_StarMakEmpty2, m_StarMakEmpty3, m_StarMakEmpty4, m_StarMakEmpty5;
  ObjectRef m_StarMak1, m_StarMak2, m_StarMak3, m_StarMak4, m_StarMak5;
  ObjectRef m_ExpPlusMark;
  ObjectRef m_PanelBoss, m_PanelRaid, m_PanelSuperRaid;
  ObjectRef fishname;
  ObjectRef Lv, GainExp, NumericExp, TotalExp, m_ResultExpProgress;
  ObjectRef Medal;
  ObjectRef Grade;
  ObjectRef m_FishReleaseBtn, m_AquaBtn, m_EventBtn;
  ObjectRef m_FishSelectBtn;
  ObjectRef m_ItemTakeBtn, m_ItemBtnOK, m_ReleaseBtn, m_ReleaseOffBtn, m_SellBtn;
  ObjectRef m_CharNameObj;

  bool bResultShow = false;
  bool m_InitFlage = true;
  bool m_ExpAniFlage = true;
  double fResultStartTime = 0;  ///< real time of the opening
  float m_ExpSizeAniStartTime = 0;
  float m_ShowSizeTime = 0;
  float m_ShowPopupTime = 0;
  float m_CurExpAni = 0, m_CurExpBase = 0, m_CurExpProgress = 0, m_CurExpProgreesBase = 0, m_ExpAniValue = 0;
  float m_ExpProgressValue = 0;
  int m_MoveUiIndex = 0;
  bool m_ShowFishSizeFlage = true;
  bool m_ShowExpSizeFlage = false;
  bool m_ShowPopupFlage = false;
  bool m_LevUp = false;
  bool m_ExpAni = false;
  bool m_LevFlage = false;
  bool m_StempFlage = false;

  ObjectRef SellCost, FirstUserID, FirstUserFishHeight;
  float m_ShopPopUpTime = 0;
  ObjectRef NewRecord;
  std::vector<std::string> m_FishHeightList;
  std::vector<ObjectRef> m_FishSizeList;
  std::vector<ObjectRef> m_StarMakList, m_StarEmptyMakList;

  void Start() override;
  void Update() override;

  /// Fills and opens the screen from the current catch.
  void SetLandingInfo();
  /// Shows the result buttons that the kind of catch allows (the landing answer).
  void SetReleaseBtn();
  /// Hides the stamps and the new-record mark (back to the ready state).
  void StempInit();
  /// Resets the display for a new opening.
  void InitData();
  /// Gives each size digit its own random digit 1..9.
  void SizeAni();
  /// Shows the real size `strHeight` in the digit places, the last one for the first decimal.
  void ShowFishSize();

  /// Fills the experience block from the character's totals and the catch's gain.
  void SetExpInfo();
  /// One step of the experience animation: the gain counter and the bar.
  void StartExpAni();

  /// The landing's main-quest checks: one "quest_exec" per met quest.
  void FishLandingQuest(const cFishInfo& fish, int grade);
  /// The landing's daily-quest checks: one "quest_exec" per met quest not yet done.
  void FishLandingSubQuest(const cFishInfo& fish, int grade);
  /// The friend's-aquarium checks of main and daily quests; the grade is not used.
  void FriendFishLandingQuest(const cFishInfo& fish, int grade);

  /// The grade sprite for a record grade 1..5, or null for any other.
  static const char* GradeSprite(int grade);
  /// Whether the opening starts the auto-sell countdown.
  static bool StartsCountdown(bool autoBaitEquip, std::string_view type, bool currentAuto);
  /// The sprite names of the digit places for a height text, left to right, at most five.
  static std::vector<std::string> SizeSprites(std::string_view height);

 private:
  void SetResultButtons();
  void StepCountdown();
  /// Settles the catch once the countdown has run out; false leaves the countdown armed.
  bool SettleCountdown();
  /// The quest, level-up and shop popups, opened or queued once the size has settled.
  void StepPopups();
  /// The tutorial and guide texts after the grade reveal.
  void ShowGuidePrompts();
  /// Hides the result's blocker "Sprite (blank)", which makes the buttons usable.
  static void HideBlocker();
  void StepSizeReveal();
  void StepGradeReveal();
  void ShowBar(float value);
  void ShowBonusMarks();

  std::string m_ShownGoldPerHour;  ///< last text written to m_GoldPerHour
};
