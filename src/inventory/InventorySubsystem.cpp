#include "inventory/InventorySubsystem.h"

#include "inventory/myinfo/cMyRoomPanel.h"

namespace {

// Operations whose screens are not built yet: logged once, as by their role's stand-in.
template <class I>
I& NotYet() {
  return I::StandIn();
}

}  // namespace

void InventorySubsystem::SetMyItemEquip() {
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->SetMyItemEquip();
}

void InventorySubsystem::SetMyItemSupply() {
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->SetMyItemSupply();
}

void InventorySubsystem::SellMyItem() {
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->SellMyItem();
}

void InventorySubsystem::BuyInventory() {
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->BuyInventory();
}

void InventorySubsystem::RepairOk() {
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->RepairOk();
}

void InventorySubsystem::ResetItemTap() { NotYet<IMyInfoScreen>().ResetItemTap(); }

void InventorySubsystem::CreateItemPenal(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) {
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->CreateItemPenal(emptySlot, nextSlot);
}

void InventorySubsystem::CreateSupplyItem(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) {
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->CreateSupplyItem(emptySlot, nextSlot);
}

void InventorySubsystem::CreateCuponItem() {
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->CreateCuponItem();
}

void InventorySubsystem::CreateIngameItemPenal(engine::GameObject& panel) {
  NotYet<IIngameItemPopup>().CreateIngameItemPenal(panel);
}

void InventorySubsystem::CreateIngameSupplyPenal(engine::GameObject& panel) {
  NotYet<IIngameItemPopup>().CreateIngameSupplyPenal(panel);
}

std::string InventorySubsystem::SelectedCategory() {
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  return panel ? panel->mSelectedCategory : std::string();
}

void InventorySubsystem::SetSelectedCategory(const std::string& category) {
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->mSelectedCategory = category;
}

void InventorySubsystem::SetEquipNoEquip(bool fromGrid) {
  if (cMyRoomPanel* panel = cMyRoomPanel::Find()) panel->bEquipNoEquip = fromGrid;
}

void InventorySubsystem::ShowEquipDetail() { NotYet<IItemDetailPopup>().ShowEquipDetail(); }
void InventorySubsystem::ShowCosDetail() { NotYet<IItemDetailPopup>().ShowCosDetail(); }
void InventorySubsystem::ShowSkillDetail() { NotYet<IItemDetailPopup>().ShowSkillDetail(); }
void InventorySubsystem::ShowUseDetail() { NotYet<IItemDetailPopup>().ShowUseDetail(); }

void InventorySubsystem::StatusDiaplay(engine::GameObject& popup) {
  NotYet<IItemDetailPopup>().StatusDiaplay(popup);
}

bool InventorySubsystem::EquipNoEquip() {
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  return panel ? panel->bEquipNoEquip : true;
}

void InventorySubsystem::HideDetailPopup() {
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  if (engine::GameObject* popup = panel ? panel->oPanelPopup1.get() : nullptr) popup->SetActive(false);
}

void InventorySubsystem::IngameUnWearAcc(engine::GameObject& panel) {
  NotYet<IIngameItemPopup>().IngameUnWearAcc(panel);
}
void InventorySubsystem::IngameUnWearGbait(engine::GameObject& panel) {
  NotYet<IIngameItemPopup>().IngameUnWearGbait(panel);
}
void InventorySubsystem::GBaitUnWear(engine::GameObject& panel) {
  NotYet<IIngameItemPopup>().GBaitUnWear(panel);
}
