/*
 * Carries the selected item's current and maximum count from SharedObject2 to two labels of one
 * panel slot, going from category code to slot name to the slot's member pointers.
 */
#include "character/ingame/ItemCharge.h"

#include <array>
#include <string_view>

#include "character/ingame/Inventory.h"
#include "character/ui/Widgets.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"

using engine::GameObject;

namespace {

struct Row {
  std::string_view ctg;
  std::string_view slot;
};

constexpr std::array<Row, 9> kRows = {{
    {"0", "rod"},
    {"1", "gut"},
    {"2", "bait"},
    {"3", "Gbait"},
    {"4", "Float"},
    {"5", "hair"},
    {"6", "upper"},
    {"7", "pants"},
    {"8", "accessary"},
}};

}  // namespace

void ItemCharge() {
  const SharedObject2& so = *SharedObject2::GetInstance();
  const Row* row = nullptr;
  for (const Row& r : kRows) {
    if (r.ctg == so.SelectItemCtg) row = &r;
  }
  // An unknown category leaves row null, which skips the scene lookup and ends at the return
  // below.
  GameObject* panel = row ? GameObject::Find("PanelItem") : nullptr;
  auto* inventory = panel ? panel->GetComponent<Inventory>() : nullptr;
  const Inventory::Slot* slot = row ? Inventory::FindSlot(row->slot) : nullptr;
  if (!inventory || !slot) return;
  // -> binds tighter than ->*, so slot->count picks the member first and the component then
  // supplies its reference.
  kitui::SetText((inventory->*slot->count).get(), so.selectItemNowCount);
  kitui::SetText((inventory->*slot->max).get(), so.selectItemMaxCount);
}
