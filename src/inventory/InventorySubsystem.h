#pragma once
// What the my-info screen offers the lower layers (IInventory). The operations reach the screen's
// controller on "MyInfoManager" and do nothing while that screen is not open; those whose screens
// are not built yet answer as the stand-in does.
#include "core/interfaces/IInventory.h"

class InventorySubsystem final : public IInventory {
 public:
  void SetMyItemEquip() override;
  void SetMyItemSupply() override;
  void SetWornSkillName(const std::string& category, const std::string& itemID) override;
  void SellMyItem() override;
  void BuyInventory() override;
  void RepairOk() override;
  void ResetItemTap() override;
  void CreateItemPenal(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) override;
  void CreateSupplyItem(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) override;
  void CreateCuponItem() override;
  void CreateIngameItemPenal(engine::GameObject& panel) override;
  void CreateIngameSupplyPenal(engine::GameObject& panel) override;
  std::string SelectedCategory() override;
  void SetSelectedCategory(const std::string& category) override;
  void SetEquipNoEquip(bool fromGrid) override;
  void ShowEquipDetail() override;
  void ShowCosDetail() override;
  void ShowSkillDetail() override;
  void ShowUseDetail() override;
  void StatusDiaplay(engine::GameObject& popup) override;
  bool EquipNoEquip() override;
  void HideDetailPopup() override;
  void IngameUnWearAcc(engine::GameObject& panel) override;
  void IngameUnWearGbait(engine::GameObject& panel) override;
  void GBaitUnWear(engine::GameObject& panel) override;
};
