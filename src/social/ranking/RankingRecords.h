#pragma once
// The records of the ranking scene's answers, all texts as the server sends them.
#include <string>
#include <vector>

/// One row of a term ranking.
struct NewRankingDataInfo {
  std::string m_Rank;
  std::string m_CharID;  ///< shown as the player's name
  std::string m_CharLev;
  std::string m_RankPoint;
  std::string m_FriendFlag;  ///< "X" none, "K" messenger friend, "F" game friend
};

/// One prize of a rank band.
struct RewardItem {
  std::string m_RewardType;  ///< "cash", "gold", "coupon", "item" or "supply"
  std::string m_RewardID;
  std::string m_RewardQty;
  std::string m_RewardGrade;
};

/// One rank band of the prize table.
struct RewardItemInfo {
  std::string m_Rank;  ///< the band's label, "\n" pairs already turned into line breaks
  std::vector<RewardItem> m_RewardItem;
};

/// One row of a record ranking: only the value of the ranking's type is filled.
struct RankingListData {
  std::string m_UserRank;
  std::string m_CharID;
  std::string m_Height;
  std::string m_Weight;
  std::string m_Cnt;
  std::string m_Rarity;
  std::string m_MyRank;
};

struct BossFishData {
  std::string m_StageName;  ///< in the current language
  std::string m_BossFishID;
};

/// One row of the previous term's final standings.
struct BeforRanData {
  std::string m_Rank;
  std::string m_CharID;
  std::string m_CharLv;
  std::string m_RankPoint;
  std::string m_FriendFlag;  ///< kept, not shown
};

/// The player's own final rank and points of the previous term.
struct BeforMyRanData {
  std::string m_Rank;
  std::string m_RankPoint;
};

/// One row of the event aquarium's ranking.
struct CurrRankingData {
  std::string m_Rank;
  std::string m_CharID;
  std::string m_CharLv;
  std::string m_RankPoint;
  std::string m_FriendFlag;  ///< kept, not shown
};

/// One prize of the event aquarium's ranking with its band.
struct RewardItemData {
  std::string m_RewardType;
  std::string m_RewardID;
  std::string m_RewardQty;
  std::string m_RewardGrade;
  std::string m_Rank;  ///< the band's label as received
};
