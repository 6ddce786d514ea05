/*
 * Turns the detail popup's operations into log entries, so nothing is opened, filled or hidden.
 */
#include "core/interfaces/IItemDetailPopup.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForItemDetailPopup final : public IItemDetailPopup {
 public:
  void SetEquipNoEquip(bool) override { Subsystems::LogUnboundCall("IItemDetailPopup.SetEquipNoEquip"); }
  bool EquipNoEquip() override {
    Subsystems::LogUnboundCall("IItemDetailPopup.EquipNoEquip");
    // Matches the interface's default of wearing. After SetEquipNoEquip(false) this still returns
    // true, since the setter discards its argument, so a caller cannot read back what it set.
    return true;
  }
  void ShowEquipDetail() override { Subsystems::LogUnboundCall("IItemDetailPopup.ShowEquipDetail"); }
  void ShowCosDetail() override { Subsystems::LogUnboundCall("IItemDetailPopup.ShowCosDetail"); }
  void ShowSkillDetail() override { Subsystems::LogUnboundCall("IItemDetailPopup.ShowSkillDetail"); }
  void ShowUseDetail() override { Subsystems::LogUnboundCall("IItemDetailPopup.ShowUseDetail"); }
  void StatusDiaplay(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IItemDetailPopup.StatusDiaplay");
  }
  void HideDetailPopup() override { Subsystems::LogUnboundCall("IItemDetailPopup.HideDetailPopup"); }
};

}  // namespace

IItemDetailPopup& IItemDetailPopup::StandIn() {
  static StandInForItemDetailPopup standIn;
  return standIn;
}
