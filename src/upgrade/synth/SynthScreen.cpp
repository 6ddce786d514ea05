#include "upgrade/synth/SynthScreen.h"

#include "core/interfaces/Subsystems.h"
#include "platform/Log.h"
#include "upgrade/synth/CSynthPenal.h"

namespace {

// Stands in for the transcendence screen: each operation logged once and skipped.
class NeutralTransScreen final : public SynthScreen {
 public:
  void ClickStart() override { Skip("ClickTransBtn"); }
  void ClickSortItemBtn() override { Skip("ClickSortItemBtn"); }
  void ClickExitBtn() override { Skip("ClickExitBtn"); }
  void ClickPopupOkBtn(const std::string&) override { Skip("ClickPopupOkBtn"); }
  void ClickDetailExitBtn() override { Skip("ClickDetailExitBtn"); }
  void ClickSelectItemBtn(const std::string&) override { Skip("ClickSelectItemBtn"); }
  void ClickProdDetailBtn(const std::string&) override { Skip("ClickProdDetailBtn"); }

 private:
  static void Skip(const char* op) { Subsystems::LogUnboundCall(std::string("CTransPenal.") + op); }
};

NeutralTransScreen& Neutral() {
  static NeutralTransScreen screen;
  return screen;
}

SynthScreen::Finder& TransFinder() {
  static SynthScreen::Finder find;
  return find;
}

SynthScreen::Opener& TransOpener() {
  static SynthScreen::Opener open;
  return open;
}

}  // namespace

SynthScreen* SynthScreen::For(int synthState) {
  if (synthState >= 100) {
    if (!TransFinder()) return &Neutral();
    SynthScreen* screen = TransFinder()();
    if (!screen) engine::Log::Warning("synthesis buttons: no transcendence screen is open; click skipped");
    return screen;
  }
  CSynthPenal* screen = CSynthPenal::Find();
  if (!screen) engine::Log::Warning("synthesis buttons: no synthesis screen is open; click skipped");
  return screen;
}

void SynthScreen::SetTranscendence(Finder find, Opener open) {
  TransFinder() = std::move(find);
  TransOpener() = std::move(open);
}

void SynthScreen::OpenTranscendence(engine::GameObject& anchor) {
  if (TransOpener()) {
    TransOpener()(anchor);
    return;
  }
  Subsystems::LogUnboundCall("CTransPenal.ReqestAllData");
}

void SynthScreen::ResetForTests() { SetTranscendence({}, {}); }
