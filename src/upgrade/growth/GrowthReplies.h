#pragma once
// The growth answers: an owned item's growth into its popup, a shop item's highest growth into
// the shop's popup, and a release's costume growth into the release scene.
struct PacketReply;

namespace growthreplies {

/// "myitem_growth_info_ok": the growth popup of the open scene's item popup.
void ShowMyitemGrowthItemInfoOK(const PacketReply& r);
/// "prod_item_growth_info_ok": the maximum-growth popup through the shop's growth button.
void ShopItemGrowInfoOK(const PacketReply& r);
/// "exec_grow_costume_ok": the release scene with the answer's growth entries, in its order.
void RecvExecGroCostumeOK(const PacketReply& r);

/// Binds the three to their dispatch rows.
void Bind();

}  // namespace growthreplies
