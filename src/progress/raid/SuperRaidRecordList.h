#pragma once
// The raid record window ("Window Root_Fish"): the raid fish with its owner, ground bait, size,
// grade and model, the hit points and the time left, the damage ranking and the rewards, built one
// rank row and one reward row per pass.
#include <deque>
#include <string>

#include "platform/GameObject.h"
#include "platform/Routine.h"
#include "platform/Scenes.h"

/// One participant of the ranking.
struct SuperRaidInfoData {
  std::string m_Rank;  ///< not shown
  std::string m_Deal;
  std::string m_CharID;
  std::string m_CharLev;     ///< not shown
  std::string m_FriendFlag;  ///< not shown
  std::string m_DealCnt;
};

/// One reward of the raid.
struct SuperRaidRewardInfoData {
  std::string m_RewardType;  ///< "supply" for a supply
  std::string m_RewardID;
  std::string m_RewardQty;
  std::string m_Parts;  ///< not shown
  std::string m_ReqLev;
  std::string m_ItemGrade;
};

class SuperRaidRecordList : public engine::Component {
 public:
  using Ref = engine::Weak<engine::GameObject>;
  static constexpr const char* kRankTemplate = "2D/Prefebs/SuperRaid_Rank";
  static constexpr const char* kRewardTemplate = "2D/Prefebs/SuperRaid_Item";

  std::deque<SuperRaidInfoData> m_SuperRaidInfoList;
  std::deque<SuperRaidRewardInfoData> m_SuperRaidRewardList;
  engine::Template m_RankObj;
  engine::Template m_RewardObj;
  Ref m_RaidTime;
  Ref m_RankObjParent;    ///< set in the scene
  Ref m_RewardObjParent;  ///< set in the scene
  Ref m_TimeObj;
  std::string m_MaxSec;
  std::string m_CurSec;
  std::string m_RewardYN;
  std::string m_CastingType;  ///< kept, not shown
  std::string m_ChumID;
  std::string m_ChumGrade;  ///< kept, not shown
  std::string m_OwnerID;
  std::string m_FishHeight;
  std::string m_FishID;
  bool m_CreateFlage = false;
  bool m_TimeSettingFlage = false;
  float m_RemainTime = 0;

  /// The window's lookup under "UI"; null when the scene has none.
  static SuperRaidRecordList* Find();

  /// Loads both row templates and finds the time bar, the first time the window is shown.
  void Awake() override;
  void Update() override;

  void SetSuperRaidInfoData(SuperRaidInfoData data) { m_SuperRaidInfoList.push_back(std::move(data)); }
  void SetSuperRaidRewardData(SuperRaidRewardInfoData data) {
    m_SuperRaidRewardList.push_back(std::move(data));
  }
  /// Drops the entries still waiting and stops a pass under way, so that rows of one raid are
  /// never built into another's ranking.
  void ClearEntries();
  void SetRaidFishInfo();
  void InitList();
  void CreateStart();
  /// Writes `m_CurSec` into the time label.
  void TimeSetting();

  engine::Routine CheckList();
  engine::Routine CreateRaidInfoData();
  engine::Routine CreateInfoData();
  engine::Routine CreateRaidRewardData();
  engine::Routine CreateRewardData();

 private:
  engine::GameObject* TimeBar();
  void SetTimeBar(float seconds);
  engine::Routine ResetRewardScroll();
};
