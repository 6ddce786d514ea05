#pragma once
// The older store of owned items, supplies and coupons. Screens still read and clear it, but
// nothing ever adds to it, so every reader sees empty lists. Its label and patch operations
// answer without touching anything for an absent sequence or an index past the end. Two records
// are the same record when every field is equal.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/GameObject.h"

struct MyInfoRecvItemInfo {
  std::string IssueSeq, ItemID, m_Parts, IsEquip, CanEquip, durability, MaxDurability, Gender, RequireLV,
      ItemGrade, EnchantLV, Bind, BindType;
  bool operator==(const MyInfoRecvItemInfo&) const = default;
};

struct MyInfoRecvSupplyItemInfo {
  std::string m_ItemID, m_Parts, m_Qty, m_CanEquip, m_CurrEquiped, m_ReqLev, m_ItemGrade;
  bool operator==(const MyInfoRecvSupplyItemInfo&) const = default;
};

struct MyCoupon {
  std::string m_CouponID, m_CouponName, m_CouponQty, m_CouponDesc;
};

class MyInfoRecvItemList : public engine::Component {
 public:
  static inline std::vector<MyInfoRecvItemInfo> LMyInfoRecvItemList;
  static inline std::vector<MyInfoRecvSupplyItemInfo> m_MyInfoRecvSupplyItemList;
  static inline std::vector<MyCoupon> m_MyCouponList;
  /// Issue sequence -> list index, as decimal text.
  static inline std::unordered_map<std::string, std::string> mHtMyItemList;
  static inline int hashIndex = 0;  ///< the index's entry counter

  /// Empties the item and supply lists and the index; the coupons stay.
  static void Init();
  /// Whether the item's durability differs from its maximum; false for an unknown sequence.
  static bool IsCanRepair(const std::string& aSeq);
  static void InputDurablilty(engine::GameObject& panel, int itemListIndex);
  static void InputDurabliltyPanel(engine::GameObject& panel, int itemListIndex);
  static void InputSupplyItemCnt(engine::GameObject& panel, int itemIndex);
  /// A bind type "2" becomes bound ("1", "1"); anything else stays.
  static void ChangeGuisok(int Index);
  /// Shows the item as fully repaired.
  static void InputRefairMaxValue(int Index);

  /// Every list empty, coupons included.
  static void Reset();
};
