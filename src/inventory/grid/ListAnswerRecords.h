#pragma once
// The field lists of the owned-list answers the my-info grid is built from, in the answers' own
// order. Every wire value is text.
#include <string>
#include <vector>

/// "next_slot_info" of "myitem_list_ok".
struct NextSlotInfo {
  std::string price;
  std::string desc;      ///< a server-text key
  std::string slot_lvl;  ///< present only while another extension can be bought
  std::string capacity;
  std::string ctg;       ///< the category "myitem_slot_purchase" sends
  std::string currency;  ///< "0" cash, otherwise gold
};

/// "next_slot_info" of "myitem_supply_list_ok".
struct NextSupplySlotInfo {
  std::string price;
  std::string desc;
  std::string slot_lvl;
  std::string capacity;
  std::string ctg;
  std::string currency;
};

/// One coupon of "coupon_list".
struct CouponList {
  std::string desc;       ///< a server-text key
  std::string coupon_id;  ///< opaque, compared whole
  std::string qty;
  std::string coupon_nm;  ///< a server-text key
};

/// The answer "myitem_coupon_list_ok".
struct CouponListOK {
  std::string category;
  std::string res_id;
  std::vector<CouponList> coupon_list;
};
