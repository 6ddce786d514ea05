#pragma once
// The ranking scene's controller (on "RankingManager"): the term ranking of the tab on show
// ("week" for friends, "month" for all players), page by page, the player's own row and the
// term's prizes, one row a prize.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UIScrollView.h"
#include "social/ranking/RankingRecords.h"

class RankingManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "RankingManager";
  static constexpr const char* kRankRow = "2D/Prefebs/Rank_User";
  static constexpr const char* kRewardRow = "2D/Prefebs/Rank_Reward";
  using Ref = engine::Weak<engine::GameObject>;

  Ref m_RankingGrid;
  Ref m_MyRankingInfo;
  Ref m_RankingRewardItemGrid;
  std::vector<NewRankingDataInfo> m_NewRankingDataList;
  std::vector<RewardItemInfo> m_RankingRewardItemList;
  int m_PageCnt = 1;
  engine::Weak<engine::UIScrollView> m_DragPanel;
  /// The term of the tab on show; paging asks for it.
  std::string m_Term = "week";

  static RankingManager* Find();

  /// Refreshes the user panel and opens the friends' term.
  void Start() override;
  /// Shows the term `term`: asks for its first page, its prizes and the previous term's reward,
  /// and starts paging again from page 1.
  void ShowTerm(const std::string& term);
  void Reset() { m_PageCnt = 1; }
  /// The end of a drag of the term list: the next page when the list was pulled past its end,
  /// the previous one (not below 1) when pulled before its start.
  void FinishedPanel();
  /// What FinishedPanel does with the vertical correction `y` of the list's content.
  void PageBy(float y);

  void SetRankingPenal();
  void SetMyRankingPenal(const std::string& myRank, const std::string& myRankPoint);
  void SetRankingRewardItemPenal();
};
