/*
 * Takes the item popup's calls but leaves the panel as it was, since each override only logs its
 * name.
 */
#include "core/interfaces/IIngameItemPopup.h"

#include "core/interfaces/Subsystems.h"

namespace {

// An operation added to the interface with a body but not overridden here still compiles; it then
// runs the interface's own body, which reports through Subsystems::Skipped instead of
// LogUnboundCall.
class StandInForIngameItemPopup final : public IIngameItemPopup {
 public:
  void CreateIngameItemPenal(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IIngameItemPopup.CreateIngameItemPenal");
  }
  void CreateIngameSupplyPenal(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IIngameItemPopup.CreateIngameSupplyPenal");
  }
  void IngameUnWearAcc(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IIngameItemPopup.IngameUnWearAcc");
  }
  void IngameUnWearGbait(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IIngameItemPopup.IngameUnWearGbait");
  }
  void GBaitUnWear(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IIngameItemPopup.GBaitUnWear");
  }
};

}  // namespace

IIngameItemPopup& IIngameItemPopup::StandIn() {
  static StandInForIngameItemPopup standIn;
  return standIn;
}
