/*
 * Answers my-info screen calls with a log call and no redraw, through one shared object that keeps
 * no state.
 */
#include "core/interfaces/IMyInfoScreen.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForMyInfoScreen final : public IMyInfoScreen {
 public:
  void SetMyItemEquip() override { Subsystems::LogUnboundCall("IMyInfoScreen.SetMyItemEquip"); }
  void SetMyItemSupply() override { Subsystems::LogUnboundCall("IMyInfoScreen.SetMyItemSupply"); }
  void ResetItemTap() override { Subsystems::LogUnboundCall("IMyInfoScreen.ResetItemTap"); }
  std::string SelectedCategory() override {
    Subsystems::LogUnboundCall("IMyInfoScreen.SelectedCategory");
    return {};
  }
  // The argument is dropped, so SetSelectedCategory("3") followed by SelectedCategory() still
  // gives an empty string.
  void SetSelectedCategory(const std::string&) override {
    Subsystems::LogUnboundCall("IMyInfoScreen.SetSelectedCategory");
  }
};

}  // namespace

IMyInfoScreen& IMyInfoScreen::StandIn() {
  static StandInForMyInfoScreen standIn;
  return standIn;
}
