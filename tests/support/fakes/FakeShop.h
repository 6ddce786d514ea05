#pragma once
// The test fake of IShop.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/IShop.h"
#include "shop/answers/ShopAskingScreen.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeShop final : IShop {
  using Interfaces = Fills<IShop>;
  /// The shop's own screen, passing on to this fake.
  void RegisterScreens() {
    AskingScreens::Register({eScene::SCENE_SHOP_INFO}, std::make_shared<ShopAskingScreen>());
  }
  std::vector<std::string> treasureOpens;  ///< the fishing seq of each "open_treasure"
  void SendTreasureOpen(const std::string& fishingSeq) override { treasureOpens.push_back(fishingSeq); }
  std::function<void()> sendLevShop;
  std::vector<std::string> calls;  ///< the worn-slot redraws, in order
  void SendLevShop() override { CallIfSet(sendLevShop); }
  std::function<void(const std::string&)> sendDirectBuyInfo;
  void SendDirectBuyInfo(const std::string& store) override { CallIfSet(sendDirectBuyInfo, store); }
  std::function<void()> myEquipItemDetailInfo;
  std::string selectCtg;
  void MyEquipItemDetailInfo() override { CallIfSet(myEquipItemDetailInfo); }
  std::string SelectCtg() override { return selectCtg; }
  void SetSelectCtg(const std::string& category) override { selectCtg = category; }
  std::vector<std::string> shownMarkers;  ///< the shop's tab markers that are shown
  bool TabMarkerShown(const std::string& marker) override {
    return std::find(shownMarkers.begin(), shownMarkers.end(), marker) != shownMarkers.end();
  }
  std::function<void()> setUserInfoData;
  void SetUserInfoData() override { CallIfSet(setUserInfoData); }
  void SetEquipPenal() override { calls.push_back("SetEquipPenal"); }
  void SetSupplyItemPenal() override { calls.push_back("SetSupplyItemPenal"); }
  std::vector<std::vector<std::string>> storeInits;  ///< the product lists of each store set-up
  void SingleTonInit(const std::vector<std::string>& iap_ids) override { storeInits.push_back(iap_ids); }
  std::vector<std::string> fastSupplyOffers;  ///< "item,category" per quick-supply offer asked for
  void SendFastSupplyItemInfo(const std::string& itemID, const std::string& category) override {
    fastSupplyOffers.push_back(itemID + "," + category);
  }
  /// The two maximum-growth buttons (single-item panel, product detail) and the popup they open;
  /// null until a test sets them.
  engine::GameObject* packageGrowthButton = nullptr;
  engine::GameObject* detailGrowthButton = nullptr;
  engine::GameObject* upgradeDetailPopup = nullptr;
  std::vector<bool> growthButtonsAsked;  ///< `fromPackage` of each growth button asked for
  engine::GameObject* ShopGrowthButton(bool fromPackage) override {
    growthButtonsAsked.push_back(fromPackage);
    return fromPackage ? packageGrowthButton : detailGrowthButton;
  }
  engine::GameObject* ShowUpgradeDetailPopup() override {
    if (upgradeDetailPopup) upgradeDetailPopup->SetActive(true);
    return upgradeDetailPopup;
  }
};

}  // namespace testenv
