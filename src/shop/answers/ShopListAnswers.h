#pragma once
// The product-list answer as far as the shop scene goes: the rows go into the shop's list, which
// is rebuilt on the next frame. The other screens that ask for product lists (gold and coupon
// popups, level-up shop) are not built; their answers are logged once and skipped.
#include <nlohmann/json.hpp>

struct PacketReply;
class CMyShopManager;

namespace shoplistanswers {

/// "prod_list_ok".
void RecvShopItemListOK(const PacketReply& r);
/// The shop scene's part: clears the lists, adds one row per element of `list` in its order and
/// marks the blocks for building.
void FillShopList(CMyShopManager& shop, const nlohmann::json& list);

void Bind();

}  // namespace shoplistanswers
