#pragma once
// The event aquarium's ranking popup (on "AquaEventRanking"): the players ranked by event points,
// the player's own rank and points, and one row a prize. The term-ranking answers that the
// popup asked for fill it.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Scenes.h"
#include "social/ranking/RankingRecords.h"

class AquaEventRanking : public engine::Component {
 public:
  static constexpr const char* kObjectName = "AquaEventRanking";
  static constexpr const char* kUserRow = "2D/Prefebs/Aqua_Rank_User";
  static constexpr const char* kRewardRow = "2D/Prefebs/Aqua_Rank_Reward";
  using Ref = engine::Weak<engine::GameObject>;

  std::vector<CurrRankingData> m_CurrRankingDataList;
  std::vector<RewardItemData> m_CurrRewardItemList;  ///< one entry a prize, in answer order
  Ref m_MyRank;
  Ref m_MyRankLvObj;
  Ref m_MyRankName;
  Ref m_MyRankPoint;
  Ref m_UserRankParent;
  Ref m_RankRewardParent;
  engine::Template m_UserRankObj;
  engine::Template m_RewardItemObj;

  /// The popup of the shown scene, or null.
  static AquaEventRanking* Find();

  /// Loads the two row templates.
  void Start() override;
  void InitRankingData() { m_CurrRankingDataList.clear(); }
  void InitRewardItemData() { m_CurrRewardItemList.clear(); }
  void AddCurrRankingData(CurrRankingData data) { m_CurrRankingDataList.push_back(std::move(data)); }
  void AddRankingRewardData(RewardItemData data) { m_CurrRewardItemList.push_back(std::move(data)); }
  /// The ranking rows: rank with the suffix, level, id and points as received; no medals.
  void SetRankingPenal();
  /// The own row: "-" and "0" while the player has no rank, whatever the points.
  void SetMyRankingPenal(const std::string& myRank, const std::string& rankPoint);
  /// The prize rows, each with its band, its text and icon by type, and its grade frame.
  void SetRewardItemPenal();
};
