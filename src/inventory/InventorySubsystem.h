#pragma once
// What the my-info screen offers the lower layers: one object fills subsystem 8's five roles and
// is the my-info screen that asked. The operations reach the screen's controller on
// "MyInfoManager" and do nothing while that screen is not open; the fishing scene's item popup
// is reached through the item panel the answer names.
#include "core/interfaces/IIngameItemPopup.h"
#include "core/interfaces/IInventoryGrid.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/IMyItemReplies.h"
#include "inventory/answers/MyInfoAskingScreen.h"

class InventorySubsystem final : public IMyInfoScreen,
                                 public IMyItemReplies,
                                 public IInventoryGrid,
                                 public IItemDetailPopup,
                                 public IIngameItemPopup,
                                 public MyInfoAskingScreen {
 public:
  void SetMyItemEquip() override;
  void SetMyItemSupply() override;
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
