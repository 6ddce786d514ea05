/*
 * Answers for character, equipment and supply state while no subsystem does. Requests are logged
 * and go no further, so no server answer follows from them. Queries are logged and return empty or
 * false values, which callers can use without a null test.
 */
#include "core/interfaces/ICharacter.h"

#include "core/interfaces/Subsystems.h"

namespace {

// Every operation of ICharacter is pure virtual, so one added to the interface needs an override
// here before StandIn can build the object.
class StandInForCharacter final : public ICharacter {
 public:
  void SendMainInfo(eScene) override { Subsystems::LogUnboundCall("ICharacter.SendMainInfo"); }
  void SendInventoryInfo(eScene, const std::string&) override {
    Subsystems::LogUnboundCall("ICharacter.SendInventoryInfo");
  }
  void SendPurchaseInventorySlot(const std::string&) override {
    Subsystems::LogUnboundCall("ICharacter.SendPurchaseInventorySlot");
  }
  void InitRevisionPenal() override { Subsystems::LogUnboundCall("ICharacter.InitRevisionPenal"); }
  // SharedObject2::SetParts is not cleared here, so a flag that was set before the call is still
  // set after it.
  void SetParts() override { Subsystems::LogUnboundCall("ICharacter.SetParts"); }
  void SendMyEquipInfo(eScene) override { Subsystems::LogUnboundCall("ICharacter.SendMyEquipInfo"); }
  void SendStatInfo() override { Subsystems::LogUnboundCall("ICharacter.SendStatInfo"); }
  void SendMyItemInfo(const std::string&, const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("ICharacter.SendMyItemInfo");
  }
  void SendMyItemSupplyInfo(const std::string&) override {
    Subsystems::LogUnboundCall("ICharacter.SendMyItemSupplyInfo");
  }
  void SendCouponList(const std::string&) override {
    Subsystems::LogUnboundCall("ICharacter.SendCouponList");
  }
  void SendMyItemDetailInfo(const std::string&, eScene, const std::string&) override {
    Subsystems::LogUnboundCall("ICharacter.SendMyItemDetailInfo");
  }
  // The empty text is also what an unworn part gives, so a caller cannot tell "nothing worn" from
  // "unavailable" by the result.
  std::string WornPartId(BodyPart) override {
    Subsystems::LogUnboundCall("ICharacter.WornPartId");
    return {};
  }
  void ClearRecvItemList() override { Subsystems::LogUnboundCall("ICharacter.ClearRecvItemList"); }
  // Returned by value, so the caller owns its copy and changes to it reach no stored character.
  CharacterBasicInfo BasicInfo() override {
    Subsystems::LogUnboundCall("ICharacter.BasicInfo");
    return {};
  }
  void NewMyCharacter() override { Subsystems::LogUnboundCall("ICharacter.NewMyCharacter"); }
  void SetMainSceneFacts(const std::string&, const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("ICharacter.SetMainSceneFacts");
  }
  // False reads the same as "not opened yet in this run".
  bool IsDirectBuyShown() override {
    Subsystems::LogUnboundCall("ICharacter.IsDirectBuyShown");
    return false;
  }
};

}  // namespace

// The function-local static is created once, on first use, and the same reference comes back each
// time, so callers must not delete it.
ICharacter& ICharacter::StandIn() {
  static StandInForCharacter standIn;
  return standIn;
}
