/*
 * Logs scene requests without changing scene, so SharedObject2::NextScene is neither read nor
 * cleared here.
 */
#include "core/interfaces/IScenes.h"

#include "core/interfaces/Subsystems.h"

namespace {

class StandInForScenes final : public IScenes {
 public:
  void MoveLoadingScene(bool) override { Subsystems::LogUnboundCall("IScenes.MoveLoadingScene"); }
  void SendMainSceneInfo(eScene) override { Subsystems::LogUnboundCall("IScenes.SendMainSceneInfo"); }
  // 0 is an ordinary int, so callers cannot tell it from a recorded index of 0.
  int CurLevel() override {
    Subsystems::LogUnboundCall("IScenes.CurLevel");
    return 0;
  }
};

}  // namespace

IScenes& IScenes::StandIn() {
  static StandInForScenes standIn;
  return standIn;
}
