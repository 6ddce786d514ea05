#pragma once
// The product-content and item-detail answers: for the shop scene, the auto-bait shop, the
// level-up shop, the package shop's item info panel and the item information popup elsewhere.
#include <nlohmann/json_fwd.hpp>

struct PacketReply;

namespace shopdetailanswers {

/// "prod_item_info_ok": for the level-up shop its product's items, the first one's stats asked
/// for and its detail popup; for the auto-bait shop the first item's stats and its buy popup;
/// else the product's items into the shop's content rows, then the package list, or the single
/// item's detail (asked for, or at once for a coupon), and the stat differences. A product with
/// no items clears the rows and shows nothing.
void RecvShopItemDetailOK(const PacketReply& r);
/// Every "stat_diff" key into CCharacterStatusInfo::GapInfo in its order of reading (three keys
/// fill two differences each); "fish_move_jam" above the dispatcher's limit is stored as the
/// limit; a missing or unreadable difference is logged and counts as 0.
void ReadStatGaps(const nlohmann::json& diff);
/// "item_detail_before_issued_ok": the item's stats into the package shop's item panel when a
/// content row asked, else the shop's detail, the level-up popup or the item information popup.
void RecvItemDetailInfo(const PacketReply& r);
/// "item_detail_before_issued_fail": the package shop's flag is lowered; nothing is shown.
void RecvItemDetailFail(const PacketReply& r);

void Bind();

}  // namespace shopdetailanswers
