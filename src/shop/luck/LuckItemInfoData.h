#pragma once
// The lucky machine's screen data on "LuckData": the shown pool's prizes, the price of the shown
// machine, the won prizes of the last draw and the offer of one more discounted draw. The answers
// fill it; the screen controller reads it.
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "shop/luck/LuckRecords.h"

class LuckItemInfoData : public engine::Component {
 public:
  std::vector<LuckItemData> m_LuckItemList;
  std::vector<std::string> m_LuckCouponList;  ///< emptied with each pool; its coupons are not read
  std::vector<LuckTakeItemData> m_LuckTakeItemList;
  std::vector<LuckTakeMoneyData> m_LuckTakeMoneyList;
  std::vector<LuckTakeSupplyItem> m_LuckTakeSupplyItem;
  std::vector<LuckTakeTotalData> m_LuckTakeTotalItem;  ///< rebuilt from the three won lists
  LuckPrice m_LuckPrice;
  std::string cost;      ///< price of the discounted one-more draw
  std::string sale_per;  ///< its discount in percent

  /// The component on "LuckData"; null outside the lucky machine.
  static LuckItemInfoData* Find();

  /// Orders the prizes by category, then grade (best first), then required level (highest first).
  /// Prizes equal in all three keep the answer's order; a category, grade or level that is no
  /// known value sorts after every known one.
  void SortLuckItem();
  /// Below zero when `i1` lists before `i2`, above zero when after, zero when equal.
  static int LuckItemSort(const LuckItemData& i1, const LuckItemData& i2);
};
