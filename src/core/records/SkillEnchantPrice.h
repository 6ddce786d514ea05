#pragma once
// The price of the selected skill's next enchant as the cost answer last reported it, as text.
// Kept here because the item upgrades write it and the my-info screen below them reads it.
// Static for the whole process; never saved.
#include <string>

class SkillEnchantPrice {
 public:
  static inline std::string m_CurEnchantLev;
  static inline std::string m_NextEnchantLev;
  static inline std::string m_CostGold;
  static inline std::string m_CostEnchantCoupon;
  static inline std::string m_CurEnchantCouponCnt;  ///< the coupons the player holds

  /// Everything back to the empty text.
  static void Reset() {
    for (std::string* s :
         {&m_CurEnchantLev, &m_NextEnchantLev, &m_CostGold, &m_CostEnchantCoupon, &m_CurEnchantCouponCnt})
      s->clear();
  }
};
