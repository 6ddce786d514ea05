#pragma once
// One worn costume part's growth from a released fish, as the release answer's "growth_info"
// lists it: all text, as the server sent it. Filled by the item upgrades, drawn by the fight's
// release scene.
#include <string>

struct GrowCostumeData {
  std::string m_Parts;       ///< "parts": "5" hair, "6" top, "7" pants, "8" accessory
  std::string m_IssueSeq;    ///< "issue_seq" of the worn item
  std::string m_ItemID;      ///< "item_id", key of the costume table
  std::string m_ItemName;    ///< "item_nm" (not shown)
  std::string m_PrevGrowth;  ///< "prev_growth": level before the release
  std::string m_CurrGrowth;  ///< "curr_growth": level after
  std::string m_NextGrowth;  ///< "next_growth" (not shown)
  std::string m_MaxGrowth;   ///< "max_growth": the top level
  std::string m_PrevExp;     ///< "prev_exp": experience before, whole
  std::string m_CurrExp;     ///< "curr_exp": experience after, whole
  std::string m_CurrMaxExp;  ///< "curr_max_exp": a full bar at the current level, whole
  std::string m_PrevMaxExp;  ///< "prev_max_exp": a full bar at the previous level, decimal
};
