#pragma once
// One owned item, supply or coupon as the owned-list answers send it; every field is text.
#include <string>

struct MyItemData {
  std::string m_IssueSeq;
  std::string m_ItemID;
  std::string m_Parts;
  std::string m_CurEquiped;  ///< "Y" when worn
  std::string m_CanEquip;
  std::string m_CurDur;
  std::string m_MaxDur;
  std::string m_Gender;
  std::string m_ReqLev;
  std::string m_ItemGrade;
  std::string m_EnchantLev;  ///< "0" unless "grow_or_ench" is "E"
  std::string m_Bind;
  std::string m_BindType;
  std::string m_GrowOrEnch;  ///< as sent
  std::string m_Growth;      ///< "0" unless "grow_or_ench" is "G"
  std::string m_MaxGrowth;
  std::string m_Synth_lvl;
  std::string m_Max_Synth;
};

struct MyItemSupplyData {
  std::string m_ItemID;
  std::string m_ItemParts;  ///< "1", "2" or "3"
  std::string m_ItemQty;    ///< "-1" unlimited
  std::string m_CanEquip;
  std::string m_CurEquiped;
  std::string m_ReqLev;
  std::string m_ItemGrade;
};

struct MyItemCouponData {
  std::string m_CouponID;
  std::string m_CouponName;  ///< the server text of "coupon_nm"
  std::string m_CouponQty;
  std::string m_CouponDesc;  ///< the server text of "desc"
};
