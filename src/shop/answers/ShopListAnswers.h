#pragma once
// The product-list answer, for the screen that asked: the gold and coupon popups' rows,
// the fishing scene's auto-bait shop, the level-up shop, else the shop scene, whose rows go into
// its list, rebuilt on the next frame.
#include <nlohmann/json.hpp>

struct PacketReply;
class CMyShopManager;

namespace shoplistanswers {

/// "prod_list_ok".
void RecvShopItemListOK(const PacketReply& r);
/// The shop scene's part: clears the lists, adds one row per element of `list` in its order, marks
/// the blocks for building and raises SharedObject2::m_ItemListLoading.
void FillShopList(CMyShopManager& shop, const nlohmann::json& list);

void Bind();

}  // namespace shoplistanswers
