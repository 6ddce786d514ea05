#pragma once
// The my-info screen's item grid: one block per listed item, then the free slots, then the
// extension offer. Block names sort in that order in a name-sorted grid: "100".."999" by list
// index, "yy"+count for free slots, "zzz9" for the offer. Every rebuild starts from an empty grid.
#include <optional>
#include <string>

#include "core/records/InventorySlots.h"

namespace engine {
class GameObject;
}

namespace itemgrid {

inline constexpr const char* kItemBlock = "2D/Prefebs/Myinfo_itemblock_equip";
inline constexpr const char* kEmptyBlock = "2D/Prefebs/Myinfo_itemblock_empty";
inline constexpr const char* kPlusBlock = "2D/Prefebs/Myinfo_itemblock_Plus";

/// A copy of the template at `path` under the grid at the origin with unit scale, named `name`
/// when given; null (logged by the loader) when the template is missing.
engine::GameObject* AddBlock(engine::GameObject& grid, const char* path,
                             const std::optional<std::string>& name = std::nullopt);

/// The owned equipment and costume items that are not worn, the free slots and the offer.
void CreateItemPenal(engine::GameObject* grid, const CurSlotInfo& emptySlot, const NextSlotData& nextSlot);
/// The same for the owned supplies.
void CreateSupplyItem(engine::GameObject* grid, const CurSlotInfo& emptySlot, const NextSlotData& nextSlot);
/// The coupons, padded with empty blocks to five.
void CreateCuponItem(engine::GameObject* grid);
/// Capacity minus occupied empty blocks, when that is 1 or more.
void CreateEmptySlot(engine::GameObject* grid, const CurSlotInfo& data);
/// The extension offer block when the answer names a next slot level; then lays the grid out.
void CreateExtendInven(engine::GameObject* grid, const NextSlotData& data);

/// Texts "48".."56" for part codes "0".."8"; "" otherwise.
std::string GetItemPartsName(const std::string& parts);
/// The display name of `itemId` in the table of part code `parts`; "" for any other part code.
std::string GetItemName(const std::string& itemId, const std::string& parts);

}  // namespace itemgrid
