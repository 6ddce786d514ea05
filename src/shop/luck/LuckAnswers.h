#pragma once
// The lucky machine's answers: the prize list of a pool, the player's draw coupons and the won
// prizes of a draw, which start the ball machine.
#include <nlohmann/json.hpp>
#include <vector>

#include "shop/luck/LuckItemInfoData.h"
#include "shop/luck/LuckRecords.h"

struct PacketReply;

namespace luckanswers {

/// "gacha_prize_list_ok": the pool's price and prizes, then the screen redrawn from them.
void RecvLuckListOK(const PacketReply& r);
/// "gacha_coupon_list_ok": the coupon counts into whichever coupon panel is shown.
void RecvGachaCouponlistOK(const PacketReply& r);
/// "gacha_exec_ok": the won prizes by kind, the offer of one more draw, the ball machine started
/// with one ball per prize and, after a single draw, the shown gold brought up to date.
void RecvLuckExecOK(const PacketReply& r);

/// One prize of a "prize_list" entry of the pool answer; the name is the server text of "k_name".
LuckItemData PrizeOf(const nlohmann::json& entry);
/// Replaces `prizes` with the entries of `list` in order; anything but an array leaves it empty.
void ReadPrizeList(const nlohmann::json& list, std::vector<LuckItemData>& prizes);
/// Replaces the three won lists of `data` with the entries of a draw's `list` by their "prize":
/// "item", "supply", and gold for any other kind.
void ReadWonPrizes(const nlohmann::json& list, LuckItemInfoData& data);

void Bind();

}  // namespace luckanswers
