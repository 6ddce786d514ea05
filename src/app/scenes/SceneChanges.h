#pragma once
// The scene changes as the lower layers may ask for them. The move belongs to the persistent
// SceneManager, the current level to its back-key component and the main scene's request to
// the main menu, so this passes on.
#include "core/interfaces/IScenes.h"

class SceneChanges final : public IScenes {
 public:
  void MoveLoadingScene(bool loading) override;
  void SendMainSceneInfo(eScene scene) override;
  int CurLevel() override;
};
