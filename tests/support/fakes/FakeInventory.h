/*
 * Stands in for the inventory screens, the item grid and the item popups. Most operations add
 * their name to one ordered list, so a test can check which panels were built or shown, and in
 * what order. The sell, buy and repair actions go to function fields instead. The selected
 * category and the equip flag are real state: the setters write them and the getters read them
 * back.
 */
#pragma once
// The test fake of IMyInfoScreen, IMyItemReplies, IInventoryGrid, IItemDetailPopup, IIngameItemPopup.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/IIngameItemPopup.h"
#include "core/interfaces/IInventoryGrid.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/IMyItemReplies.h"
#include "inventory/answers/MyInfoAskingScreen.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeInventory final : IMyInfoScreen,
                             IMyItemReplies,
                             IInventoryGrid,
                             IItemDetailPopup,
                             IIngameItemPopup {
  using Interfaces = Fills<IMyInfoScreen, IMyItemReplies, IInventoryGrid, IItemDetailPopup, IIngameItemPopup>;
  /// The my-info screen's own screen, passing on to this fake.
  void RegisterScreens() {
    // One MyInfoAskingScreen object is shared by the two scenes.
    AskingScreens::Register({eScene::SCENE_MY_ROOM_INFO, eScene::SCENE_MYITEM_INFO},
                            std::make_shared<MyInfoAskingScreen>());
  }
  std::function<void()> sellMyItem;
  std::function<void()> buyInventory;
  std::function<void()> repairOk;
  void SellMyItem() override { CallIfSet(sellMyItem); }
  void BuyInventory() override { CallIfSet(buyInventory); }
  void RepairOk() override { CallIfSet(repairOk); }
  std::vector<std::string> calls;
  void SetMyItemEquip() override { calls.push_back("SetMyItemEquip"); }
  void SetMyItemSupply() override { calls.push_back("SetMyItemSupply"); }
  std::string selectedCategory;
  // Starts true, so EquipNoEquip answers true until SetEquipNoEquip or the test changes it.
  bool equipNoEquip = true;
  // The slot of the latest item or supply creation. Both operations write it, so the list of calls
  // is needed to tell which one did; lastNext works the same way.
  CurSlotInfo lastSlot;
  NextSlotData lastNext;
  void ResetItemTap() override { calls.push_back("ResetItemTap"); }
  void CreateItemPenal(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) override {
    calls.push_back("CreateItemPenal");
    // Keeps the arguments after the call returns. A second creation overwrites them, so a test
    // that checks several slots must read the fields between calls.
    lastSlot = emptySlot;
    lastNext = nextSlot;
  }
  void CreateSupplyItem(const CurSlotInfo& emptySlot, const NextSlotData& nextSlot) override {
    calls.push_back("CreateSupplyItem");
    lastSlot = emptySlot;
    lastNext = nextSlot;
  }
  void CreateCuponItem() override { calls.push_back("CreateCuponItem"); }
  // The panel is not recorded, unlike in the unwear operations further down, which add its name.
  void CreateIngameItemPenal(engine::GameObject&) override { calls.push_back("CreateIngameItemPenal"); }
  void CreateIngameSupplyPenal(engine::GameObject&) override { calls.push_back("CreateIngameSupplyPenal"); }
  std::string SelectedCategory() override { return selectedCategory; }
  // Stored without an entry in the list; SelectedCategory returns it from then on.
  void SetSelectedCategory(const std::string& category) override { selectedCategory = category; }
  void SetEquipNoEquip(bool fromGrid) override { equipNoEquip = fromGrid; }
  void ShowEquipDetail() override { calls.push_back("ShowEquipDetail"); }
  void ShowCosDetail() override { calls.push_back("ShowCosDetail"); }
  void ShowSkillDetail() override { calls.push_back("ShowSkillDetail"); }
  void ShowUseDetail() override { calls.push_back("ShowUseDetail"); }
  void StatusDiaplay(engine::GameObject&) override { calls.push_back("StatusDiaplay"); }
  bool EquipNoEquip() override { return equipNoEquip; }
  void HideDetailPopup() override { calls.push_back("HideDetailPopup"); }
  void IngameUnWearAcc(engine::GameObject& panel) override {
    // The panel's name becomes part of the text: a panel named "Slot1" gives
    // "IngameUnWearAcc(Slot1)".
    calls.push_back("IngameUnWearAcc(" + panel.name() + ")");
  }
  void IngameUnWearGbait(engine::GameObject& panel) override {
    calls.push_back("IngameUnWearGbait(" + panel.name() + ")");
  }
  void GBaitUnWear(engine::GameObject& panel) override {
    calls.push_back("GBaitUnWear(" + panel.name() + ")");
  }
};

}  // namespace testenv
