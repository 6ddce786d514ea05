/*
 * Supplies an IShop that logs each call by name and gives neutral answers: an empty category,
 * false, or a null button or popup. Purchases, offers and redraws end at the log call, and no
 * state is kept between calls.
 */
#include "core/interfaces/IShop.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForShop final : public IShop {
 public:
  void MyEquipItemDetailInfo() override { Subsystems::LogUnboundCall("IShop.MyEquipItemDetailInfo"); }
  std::string SelectCtg() override {
    Subsystems::LogUnboundCall("IShop.SelectCtg");
    return {};
  }
  void SetSelectCtg(const std::string&) override { Subsystems::LogUnboundCall("IShop.SetSelectCtg"); }
  // The marker is not looked at, so "OEquip", "OUse", "OCos" and "OSkill" all give false and no
  // tab counts as showing.
  bool TabMarkerShown(const std::string&) override {
    Subsystems::LogUnboundCall("IShop.TabMarkerShown");
    return false;
  }
  void SendTreasureOpen(const std::string&) override { Subsystems::LogUnboundCall("IShop.SendTreasureOpen"); }
  void SendLevShop() override { Subsystems::LogUnboundCall("IShop.SendLevShop"); }
  void SendDirectBuyInfo(const std::string&) override {
    Subsystems::LogUnboundCall("IShop.SendDirectBuyInfo");
  }
  void SetUserInfoData() override { Subsystems::LogUnboundCall("IShop.SetUserInfoData"); }
  void SetEquipPenal() override { Subsystems::LogUnboundCall("IShop.SetEquipPenal"); }
  void SetSupplyItemPenal() override { Subsystems::LogUnboundCall("IShop.SetSupplyItemPenal"); }
  // The product ids are not stored, so calling this again with the same or another list has no
  // further effect.
  void SingleTonInit(const std::vector<std::string>&) override {
    Subsystems::LogUnboundCall("IShop.SingleTonInit");
  }
  void SendFastSupplyItemInfo(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IShop.SendFastSupplyItemInfo");
  }
  // Null is a normal result here and in ShowUpgradeDetailPopup, so callers must check the pointer
  // before using it.
  engine::GameObject* ShopGrowthButton(bool) override {
    Subsystems::LogUnboundCall("IShop.ShopGrowthButton");
    return nullptr;
  }
  engine::GameObject* ShowUpgradeDetailPopup() override {
    Subsystems::LogUnboundCall("IShop.ShowUpgradeDetailPopup");
    return nullptr;
  }
};

}  // namespace

IShop& IShop::StandIn() {
  static StandInForShop standIn;
  return standIn;
}
