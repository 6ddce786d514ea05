#pragma once
// What the lower layers may ask of the scene changes: the move, the main scene's
// information, the current build index.
// Filled by subsystem 4; changed only by it.
#include "core/interfaces/Subsystems.h"
#include "core/records/eScene.h"

class IScenes {
 public:
  static constexpr const char* kName = "IScenes";
  static constexpr int kSubsystem = 4;
  virtual ~IScenes() = default;

  /// Moves to SharedObject2::NextScene, through the loading screen when `loading`. Nothing when
  /// unavailable.
  virtual void MoveLoadingScene(bool loading) {
    Subsystems::Skipped(this, "IScenes.MoveLoadingScene", loading);
  }
  /// Asks for the main scene's information on behalf of `scene`. Nothing when unavailable.
  virtual void SendMainSceneInfo(eScene scene) {
    Subsystems::Skipped(this, "IScenes.SendMainSceneInfo", scene);
  }
  /// Build index of the current scene as the back key recorded it; 0 when unavailable.
  virtual int CurLevel() {
    Subsystems::Skipped(this, "IScenes.CurLevel");
    return 0;
  }

  /// What an empty slot answers: each operation's default above, logged once.
  static IScenes& StandIn() { return Subsystems::StandIn<IScenes>(); }
};
