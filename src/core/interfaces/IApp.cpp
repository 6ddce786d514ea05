/*
 * Answers for start-up, scenes and platform services while no subsystem fills that role. Commands
 * are logged and dropped, and queries are logged and return a fixed value, so callers need no null
 * test.
 */
#include "core/interfaces/IApp.h"

#include "core/interfaces/Subsystems.h"

namespace {

// IApp's operations are pure virtual, so one added there must also be overridden here, or this
// class becomes abstract and StandIn no longer compiles.
class StandInForApp final : public IApp {
 public:
  void MoveLoadingScene(bool) override { Subsystems::LogUnboundCall("IApp.MoveLoadingScene"); }
  void SendMainSceneInfo(eScene) override { Subsystems::LogUnboundCall("IApp.SendMainSceneInfo"); }
  void SetVibrator(const std::string&) override { Subsystems::LogUnboundCall("IApp.SetVibrator"); }
  void StopVibe() override { Subsystems::LogUnboundCall("IApp.StopVibe"); }
  void PlayEffectSound(int) override { Subsystems::LogUnboundCall("IApp.PlayEffectSound"); }
  LOCAL_LANGUAGE SavedLanguage() override {
    Subsystems::LogUnboundCall("IApp.SavedLanguage");
    return LOCAL_LANGUAGE::DEFAULT;
  }
  // The language is dropped, so SavedLanguage above still returns DEFAULT after this call.
  void SetSavedLanguage(LOCAL_LANGUAGE) override { Subsystems::LogUnboundCall("IApp.SetSavedLanguage"); }
  int CurLevel() override {
    Subsystems::LogUnboundCall("IApp.CurLevel");
    return 0;
  }
  void SetCoroutineFuntion(const std::string&, const std::string&, int, int) override {
    Subsystems::LogUnboundCall("IApp.SetCoroutineFuntion");
  }
};

}  // namespace

// The object is built on the first call and shared by later ones; it holds no state of its own.
IApp& IApp::StandIn() {
  static StandInForApp standIn;
  return standIn;
}
