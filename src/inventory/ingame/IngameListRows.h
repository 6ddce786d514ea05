#pragma once
// The rows of the fishing scene's owned-item list: one copy of the row template per owned item
// that is not worn, filled from its record and tagged for the row's tap.
#include <string>

struct MyItemData;
struct MyItemSupplyData;

namespace engine {
class GameObject;
}

namespace ingamelist {

inline constexpr const char* kRowTemplate = "2D/Prefebs/Ingame_Item";

/// An equipment or costume row: enchant, grade box, repair mark, durability, growth, icon and
/// synthesis star; its tap data carries `ctg`, the issue seq and the durability.
void FillItemRow(engine::GameObject& row, const MyItemData& d, const std::string& ctg);
/// A supply row: grade box and mark, the quantity ("14"'s text when unlimited) and the icon; its
/// tap data carries `ctg`, the item id and the quantity.
void FillSupplyRow(engine::GameObject& row, const MyItemSupplyData& d, const std::string& ctg);

/// The grade box sprite of a record's grade "0".."3"; "" for any other value.
std::string GradeBox(const std::string& grade);

}  // namespace ingamelist
