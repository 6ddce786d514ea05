/*
 * Builds the lucky machine's requests and hands them to PacketSender. Two of them also store what
 * was asked in the session, which later steps read back: the pool when a draw button is clicked,
 * the draw count when a prize is shown.
 */
#include "shop/luck/LuckPackets.h"

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

const std::string& CharId() { return GameDataObject::GetInstance()->m_sLastPlayID; }

}  // namespace

std::string LuckPackets::GachaType(eLuckTapNum tapNum) {
  switch (tapNum) {
    case eLuckTapNum::TAP_WEAR:
      return "C1";
    case eLuckTapNum::TAP_EQUIP:
      return "E";
    case eLuckTapNum::TAP_ACCESSORY:
      return "C2";
    // No pool gives an empty name, which LuckDrawButton takes as the sign not to send a draw.
    case eLuckTapNum::TAP_DEFULT:
      break;
  }
  return {};
}

void LuckPackets::SendLuckType(eLuckTapNum tapNum, bool reCoupon, const std::string& premium) {
  SharedObject2& so = Session();
  // The choice is kept because a draw button reads TapNum to name the pool it draws from, so the
  // draw follows the pool last asked for.
  so.TapNum = tapNum;
  so.m_reCoupon = reCoupon;
  PacketSender::Send(PacketBuilder::ForCharacter("gacha_prize_list")
                         .Add("premium", premium)
                         .Add("gacha_type", GachaType(tapNum)));
}

void LuckPackets::SendLuckExecution(const std::string& luckType, const std::string& premium,
                                    const std::string& executionCnt, const std::string& coupon,
                                    const std::string& nextcost) {
  // ShowNewItemPopUp compares this count with the reveal index to find the last prize.
  Session().m_LuckCnt = executionCnt;
  // This one request names the character before its id.
  PacketSender::Send(PacketBuilder("gacha_exec", {{"char_id", CharId()}})
                         .Add("gacha_type", luckType)
                         .Add("use_coupon_yn", coupon)
                         .Add("premium", premium)
                         .Add("exec_cnt", executionCnt)
                         .Add("sale_yn", nextcost));
}

void LuckPackets::SendGachaCouponList() {
  PacketSender::Send(PacketBuilder::ForCharacter("gacha_coupon_list"));
}

void LuckPackets::SendTreasureOpen(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("open_treasure").Add("fishing_seq", seq));
}
