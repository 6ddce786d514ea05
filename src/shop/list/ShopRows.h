#pragma once
// The product list's blocks: the name a block sorts by and what one block shows of its product.
#include <string>

#include "platform/GameObject.h"
#include "shop/scene/MyShopListInfo.h"

namespace shoprows {

inline constexpr const char* kBlockTemplate = "2D/Prefebs/Shop_Packageblock";

/// Rods ("0") and floats ("4") sort by level (two digits below 10), category and grade: "0502"
/// for a level-5 rod of grade "2". Every other product is named by its product id. A level that
/// is not a whole number is kept as it is.
std::string SortKey(const MyShopListInfo& row);

/// Fills the block of `row`: tab labels, level labels against `playerLevel`, grade sprites,
/// currency, category picture and name, texts and the two click components.
void FillBlock(engine::GameObject& block, const MyShopListInfo& row, bool tabLabels, int playerLevel);

/// Forgets which faults were logged (between test cases).
void ResetLog();

}  // namespace shoprows
