/*
 * Passes each role call on to the component that does the work, found anew on every call, so the
 * class keeps no state of its own. Detail calls look up "MyInfoDetail" and ask one of its
 * components to draw; fishing-scene calls use the item panel the caller hands in; the equip flag
 * and the popup hiding go through the my-info screen's controller. A missing holder, component or
 * screen ends the call quietly or with a log line, so callers are not told that nothing was drawn.
 */
#include "inventory/InventorySubsystem.h"

#include "character/ui/Widgets.h"
#include "core/ui/SceneLookup.h"
#include "inventory/detail/CCosDetailInfo.h"
#include "inventory/detail/CEquipDetailInfo.h"
#include "inventory/detail/CSkillDetailInfo.h"
#include "inventory/detail/CUseDetailInfo.h"
#include "inventory/detail/ItemDetailStatus.h"
#include "inventory/ingame/SelectInventoryItem.h"
#include "inventory/myinfo/cMyRoomPanel.h"

namespace {

// The detail popup component `C` on "MyInfoDetail" draws the detail that has just arrived; the
// my-info scene carries all four.
template <class C>
void ShowDetailOf(const char* component) {
  engine::GameObject* holder = scenelookup::Required("MyInfoDetail");
  if (!holder) return;
  // The component type picks the popup; the text argument serves the log line alone, so the two
  // must be kept in step by hand.
  if (C* popup = holder->GetComponent<C>()) {
    popup->ShowDetail();
  } else {
    scenelookup::ErrorOnce(std::string("MyInfoDetail has no ") + component +
                           "; the item detail is not shown");
  }
}

// The item panel's component, when `panel` carries one.
SelectInventoryItem* ItemPanel(engine::GameObject& panel) {
  auto* item = panel.GetComponent<SelectInventoryItem>();
  if (!item) kitui::WarnOnce(panel.Path() + " is no fishing-scene item panel; its popup is not redrawn");
  return item;
}

}  // namespace

void InventorySubsystem::CreateIngameItemPenal(engine::GameObject& panel) {
  if (SelectInventoryItem* item = ItemPanel(panel)) item->CreateIngameItemPenal();
}

void InventorySubsystem::CreateIngameSupplyPenal(engine::GameObject& panel) {
  if (SelectInventoryItem* item = ItemPanel(panel)) item->CreateIngameSupplyPenal();
}

void InventorySubsystem::SetEquipNoEquip(bool fromGrid) {
  // With no screen open the value is dropped; nothing here holds it for a screen opened later.
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->bEquipNoEquip = fromGrid;
}

void InventorySubsystem::ShowEquipDetail() { ShowDetailOf<CEquipDetailInfo>("CEquipDetailInfo"); }
void InventorySubsystem::ShowCosDetail() { ShowDetailOf<CCosDetailInfo>("CCosDetailInfo"); }
void InventorySubsystem::ShowSkillDetail() { ShowDetailOf<CSkillDetailInfo>("CSkillDetailInfo"); }
void InventorySubsystem::ShowUseDetail() { ShowDetailOf<CUseDetailInfo>("CUseDetailInfo"); }

void InventorySubsystem::StatusDiaplay(engine::GameObject& popup) { ItemDetailStatus::StatusDiaplay(popup); }

bool InventorySubsystem::EquipNoEquip() {
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  // No screen reads as true, the same answer as a flag set from the grid, so a caller cannot tell
  // the two cases apart.
  return panel ? panel->bEquipNoEquip : true;
}

void InventorySubsystem::HideDetailPopup() {
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  // An absent screen and an unbound popup both end as null here, and then nothing is hidden.
  if (engine::GameObject* popup = panel ? panel->oPanelPopup1.get() : nullptr) popup->SetActive(false);
}

void InventorySubsystem::IngameUnWearAcc(engine::GameObject& panel) {
  if (SelectInventoryItem* item = ItemPanel(panel)) item->IngameUnWearAcc();
}
void InventorySubsystem::IngameUnWearGbait(engine::GameObject& panel) {
  if (SelectInventoryItem* item = ItemPanel(panel)) item->IngameUnWearGbait();
}
void InventorySubsystem::GBaitUnWear(engine::GameObject& panel) {
  if (SelectInventoryItem* item = ItemPanel(panel)) item->GBaitUnWear();
}
