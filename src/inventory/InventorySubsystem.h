#pragma once
// Subsystem 8's roles that span several components: the item detail popup (four detail components
// on "MyInfoDetail" and the controller on "MyInfoManager") and the fishing scene's item popup,
// reached through the item panel each call names. It is also the my-info screen that asked. The
// screen's controller cMyRoomPanel fills the other three roles itself.
#include "core/interfaces/IIngameItemPopup.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "inventory/answers/MyInfoAskingScreen.h"

class InventorySubsystem final : public IItemDetailPopup, public IIngameItemPopup, public MyInfoAskingScreen {
 public:
  void CreateIngameItemPenal(engine::GameObject& panel) override;
  void CreateIngameSupplyPenal(engine::GameObject& panel) override;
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
