/*
 * Receives popup requests with no fishing scene behind them: the operation's name is logged, the
 * texts are dropped, and no popup opens or closes. No result tells the caller that nothing was
 * shown.
 */
#include "core/interfaces/IFishingPopups.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForFishingPopups final : public IFishingPopups {
 public:
  void CloseFishPopup(const std::string&) override {
    Subsystems::LogUnboundCall("IFishingPopups.CloseFishPopup");
  }
  void ShowFishPopup(const std::string&) override {
    Subsystems::LogUnboundCall("IFishingPopups.ShowFishPopup");
  }
  // The five strings are unnamed because none is read; their order, with the icon before the
  // price, is set by the interface.
  void SetSupplyPupupData(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&) override {
    Subsystems::LogUnboundCall("IFishingPopups.SetSupplyPupupData");
  }
  void SetNoLastSupplyItem(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IFishingPopups.SetNoLastSupplyItem");
  }
  void ShowRepairPopup() override { Subsystems::LogUnboundCall("IFishingPopups.ShowRepairPopup"); }
};

}  // namespace

IFishingPopups& IFishingPopups::StandIn() {
  static StandInForFishingPopups standIn;
  return standIn;
}
