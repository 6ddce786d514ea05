#pragma once
// The shop's detail popups: the product detail (one item, or the stats of a package's item in the
// single-item panel) and the package detail with one row per item of the package.
#include <string>
#include <string_view>

#include "shop/scene/MyShopDetailInfo.h"

class CMyShopManager;
namespace engine {
class GameObject;
}

namespace shopdetail {

inline constexpr const char* kPackageRowTemplate = "2D/Prefebs/Shop_itemblock";

/// Whether category `parts` counts pieces (line, bait, ground bait) instead of wearing down.
bool IsSupply(const engine::OptString& parts);
/// The stats, ability and description of `info` into the status panel's operand.
void CopyStats(const MyShopDetailInfo& info);
/// The sprite of the object at `path` under `root`; a missing object or sprite is logged.
void SetSprite(engine::GameObject& root, std::string_view path, const std::string& sprite);

/// Fills the product detail popup from row 0 of the shop's product content and the stats of
/// `info`, previews the item and shows the popup (for a package's item, the stats go to the
/// single-item panel, which is open already).
void ShowShopItemDetail(CMyShopManager& shop, const MyShopDetailInfo& info);
/// Builds the package detail popup: one row per item of the product content.
void ShowPackageDetailList(CMyShopManager& shop);

}  // namespace shopdetail
