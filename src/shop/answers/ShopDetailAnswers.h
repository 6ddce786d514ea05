#pragma once
// The product-content and item-detail answers as far as the shop scene goes. The level-up shop,
// the auto-bait shop and the screens outside the shop are not built; their answers are logged
// once and skipped.
struct PacketReply;

namespace shopdetailanswers {

/// "prod_item_info_ok": the product's items into the shop's content rows, then the package list,
/// or the single item's detail (asked for, or at once for a coupon), and the stat differences.
void RecvShopItemDetailOK(const PacketReply& r);
/// "item_detail_before_issued_ok": the item's stats into the shop's detail.
void RecvItemDetailInfo(const PacketReply& r);

void Bind();

}  // namespace shopdetailanswers
