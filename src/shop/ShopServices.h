#pragma once
// Fills IShop and, as a ShopAskingScreen, the shop scene's screen for the lower layers. What the shop has not
// built yet answers as the stand-in does (logged once, nothing done).
#include "core/interfaces/IShop.h"
#include "shop/answers/ShopAskingScreen.h"

class ShopServices final : public IShop, public ShopAskingScreen {
 public:
  // IShop
  void SendTreasureOpen(const std::string& fishingSeq) override;
  void SendLevShop() override;
  void SendDirectBuyInfo(const std::string& store) override;
  void SetUserInfoData() override;
  void SetEquipPenal() override;
  void SetSupplyItemPenal() override;
  void MyEquipItemDetailInfo() override;
  std::string SelectCtg() override;
  void SetSelectCtg(const std::string& category) override;
  bool TabMarkerShown(const std::string& marker) override;
  void SingleTonInit(const std::vector<std::string>& iap_ids) override;
  void SendFastSupplyItemInfo(const std::string& itemID, const std::string& category) override;
  engine::GameObject* ShopGrowthButton(bool fromPackage) override;
  engine::GameObject* ShowUpgradeDetailPopup() override;
};
