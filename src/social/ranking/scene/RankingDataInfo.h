#pragma once
// The record rankings (on "RankingManager", beside the term rankings): by count, rarity, or the
// size of one boss fish, this week or all time, and the list of boss fish to choose from.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "social/ranking/RankingRecords.h"

class RankingDataInfo : public engine::Component {
 public:
  static constexpr const char* kRankRow = "2D/Prefebs/Rank_User";
  static constexpr const char* kFishRow = "2D/Prefebs/Rank_Fish";
  /// The name of the rows that fill a short list up to three.
  static constexpr const char* kNoRank = "순위 없음";
  static constexpr const char* kMyRow = "Rank_My";
  static constexpr const char* kMyRowHolder = "UIPanel (Window)";
  static constexpr const char* kRankScroll = "Rank/Window Root/UIPanel (Clipped View)";
  using Ref = engine::Weak<engine::GameObject>;

  std::vector<RankingListData> m_RankingList;
  std::vector<BossFishData> m_BossFishList;
  std::string m_MyRank;
  std::string m_MyHeight;
  std::string m_MyWeight;
  std::string m_MyCnt;
  std::string m_MyRarity;
  Ref m_RankCharInfo;  ///< the profile equipment holder; not used by the record lists
  Ref m_UIFishParent;
  Ref m_UIRankParent;
  Ref m_StageParent;

  static RankingDataInfo* Find();

  /// Sets the navigation button for the ranking scene.
  void Start() override;
  void ShowBossFishList();
  void ShowUserRankList(const std::string& rankType);
  void SetPenalInfo(const std::string& charID, const std::string& lv, const std::string& score,
                    const std::string& rank, const std::string& rankType);
  void ShowMyRank(const std::string& rankType);

 private:
  // Shows `shown` and hides the other of the two groups "fishList" and "Rank".
  void ShowGroup(const char* shown);
};
