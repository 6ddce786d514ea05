#pragma once
// The quest panel "PanelQuest" of the main menu and the fishing scene: the main tab's world list
// (one row per stage) and stage list (one row per quest of the chosen stage), the daily tab's
// three rows, and the quest popup "popup_mainbasic" every screen that shows a quest fills.
#include <string>

#include "core/records/QuestInfo.h"
#include "platform/GameObject.h"
#include "platform/Scenes.h"

class Quest : public engine::Component {
 public:
  /// The daily tab's rows, the first three daily quests in progress in order.
  static constexpr const char* kDailyRows[] = {"Button_DailyQuest1", "Button_DailyQuest3",
                                               "Button_DailyQuest5"};

  engine::Weak<engine::GameObject> BG;
  engine::Weak<engine::GameObject> WorldQuestList;
  engine::Weak<engine::GameObject> WorldQuestGrid;
  engine::Weak<engine::GameObject> StageQuestList;
  engine::Weak<engine::GameObject> StageQuestGrid;
  engine::Weak<engine::GameObject> DailyQuest;
  engine::Weak<engine::GameObject> questpopup;
  engine::Weak<engine::GameObject> StageQuestName;
  engine::Weak<engine::GameObject> Panel_money;

  bool reset = false;   ///< the world grid lays out its rows on the next frame
  bool reset2 = false;  ///< a stage was chosen: the next frame hides the list and starts waiting
  bool reset3 = false;  ///< waiting for the server's quest list of the chosen stage
  int m_worldidx = 0;
  int m_stageidx = 0;

  /// The panel found by name, or null (nothing logged: the panel may not be up).
  static Quest* Find();

  /// Back to the main tab's world list.
  void Reset();
  /// Rebuilds the world list: one row per stage of the table, paired in order with the server's
  /// stage counts.
  void SetWorldQuestList();
  /// Empties the stage list and waits for the quest list of that stage.
  void SetStageQuestList(int worldidx, int stageidx);
  void SetStageQuestList2(int worldidx, int stageidx);
  /// Redraws the panel's daily rows from the daily quests in progress.
  void SetDailyQuest();
  /// Shows the quest popup.
  void SelectQuestPopup();
  /// Fills the popup with `info`: texts, portrait and name, buttons by the quest's state and the
  /// scene, rewards and story. The opener shows the popup first.
  void SetQuestInfo(bool mainQ, const QuestInfo& info);
  /// Shows the coupon `couponID` (its own sprite name) with its count in a reward slot, or hides
  /// both when there is no coupon.
  static void SetRewardCoupon(engine::GameObject* slot, const std::string& couponID,
                              const std::string& couponCnt);
  /// Whether a main quest in progress of that region and stage has its region reward waiting.
  bool GetRegionReward(int stageID, int regionID);

  void Update() override;

 private:
  void BuildStageRows();
  engine::Template worldRow_;
  engine::Template stageRow_;
};
