#pragma once
// The lucky machine's requests. Each is recorded as pending, as every request of the game server is.
#include <string>

#include "shop/luck/LuckRecords.h"

class LuckPackets {
 public:
  /// The wire's name of a pool: "C1" wear, "E" equipment, "C2" accessories, "" for no pool.
  static std::string GachaType(eLuckTapNum tapNum);
  /// "gacha_prize_list": the prizes of pool `tapNum` on machine `premium` ("0" premium, "1"
  /// normal). The pool and `reCoupon` are stored first.
  static void SendLuckType(eLuckTapNum tapNum, bool reCoupon, const std::string& premium);
  /// "gacha_exec": `executionCnt` draws of pool `luckType`; the count is stored first.
  static void SendLuckExecution(const std::string& luckType, const std::string& premium,
                                const std::string& executionCnt, const std::string& coupon,
                                const std::string& nextcost);
  /// "gacha_coupon_list": the player's draw coupons.
  static void SendGachaCouponList();
  /// "open_treasure": opens the chest caught on fishing round `seq`.
  static void SendTreasureOpen(const std::string& seq);
};
