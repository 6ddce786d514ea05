/*
 * Implements IInventory as logged no-ops and hands out one shared instance through StandIn. Each
 * call passes a fixed label to Subsystems::LogUnboundCall and drops its arguments; the two queries
 * then return a constant. Nothing is stored between calls, so a setter never changes what a query
 * returns.
 */
#include "core/interfaces/IInventory.h"

#include "core/interfaces/Subsystems.h"

namespace {

// The interface's operations are pure virtual, so each needs an override here; a missing one
// leaves this class abstract, and the static object in StandIn no longer compiles.
class StandInForInventory final : public IInventory {
 public:
  void SetMyItemEquip() override { Subsystems::LogUnboundCall("IInventory.SetMyItemEquip"); }
  void SetMyItemSupply() override { Subsystems::LogUnboundCall("IInventory.SetMyItemSupply"); }
  void SetWornSkillName(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IInventory.SetWornSkillName");
  }
  void SellMyItem() override { Subsystems::LogUnboundCall("IInventory.SellMyItem"); }
  void BuyInventory() override { Subsystems::LogUnboundCall("IInventory.BuyInventory"); }
  void RepairOk() override { Subsystems::LogUnboundCall("IInventory.RepairOk"); }
  void ResetItemTap() override { Subsystems::LogUnboundCall("IInventory.ResetItemTap"); }
  void CreateItemPenal(const CurSlotInfo&, const NextSlotData&) override {
    Subsystems::LogUnboundCall("IInventory.CreateItemPenal");
  }
  void CreateSupplyItem(const CurSlotInfo&, const NextSlotData&) override {
    Subsystems::LogUnboundCall("IInventory.CreateSupplyItem");
  }
  void CreateCuponItem() override { Subsystems::LogUnboundCall("IInventory.CreateCuponItem"); }
  void CreateIngameItemPenal(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IInventory.CreateIngameItemPenal");
  }
  void CreateIngameSupplyPenal(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IInventory.CreateIngameSupplyPenal");
  }
  std::string SelectedCategory() override {
    Subsystems::LogUnboundCall("IInventory.SelectedCategory");
    // Stays empty even after SetSelectedCategory("9"), so callers must cope with a value outside
    // "0" to "11".
    return {};
  }
  void SetSelectedCategory(const std::string&) override {
    Subsystems::LogUnboundCall("IInventory.SetSelectedCategory");
  }
  void SetEquipNoEquip(bool) override { Subsystems::LogUnboundCall("IInventory.SetEquipNoEquip"); }
  void ShowEquipDetail() override { Subsystems::LogUnboundCall("IInventory.ShowEquipDetail"); }
  void ShowCosDetail() override { Subsystems::LogUnboundCall("IInventory.ShowCosDetail"); }
  void ShowSkillDetail() override { Subsystems::LogUnboundCall("IInventory.ShowSkillDetail"); }
  void ShowUseDetail() override { Subsystems::LogUnboundCall("IInventory.ShowUseDetail"); }
  // The interface header only forward-declares GameObject, which is enough for a reference that is
  // never used.
  void StatusDiaplay(engine::GameObject&) override { Subsystems::LogUnboundCall("IInventory.StatusDiaplay"); }
  bool EquipNoEquip() override {
    Subsystems::LogUnboundCall("IInventory.EquipNoEquip");
    // True means the button wears, and SetEquipNoEquip(false) does not switch it to taking off.
    return true;
  }
  void HideDetailPopup() override { Subsystems::LogUnboundCall("IInventory.HideDetailPopup"); }
  void IngameUnWearAcc(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IInventory.IngameUnWearAcc");
  }
  void IngameUnWearGbait(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IInventory.IngameUnWearGbait");
  }
  void GBaitUnWear(engine::GameObject&) override { Subsystems::LogUnboundCall("IInventory.GBaitUnWear"); }
};

}  // namespace

IInventory& IInventory::StandIn() {
  // Built on the first call and kept until program exit, so callers may hold the reference; the
  // language guarantees a single construction even if several threads arrive at once.
  static StandInForInventory standIn;
  return standIn;
}
