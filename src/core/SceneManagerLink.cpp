/*
 * Forwards two requests to functions installed at run time. Each is tested first, because calling
 * an empty std::function throws std::bad_function_call.
 */
#include "core/SceneManagerLink.h"

#include "platform/Log.h"

void SceneManagerLink::MoveLoadingScene(bool loading) {
  if (moveLoadingScene) {
    moveLoadingScene(loading);
  } else {
    engine::Log::Error("SceneManager: no scene manager to change the scene");
  }
}

void SceneManagerLink::LoadFishInfoXml() {
  if (loadFishInfoXml) {
    loadFishInfoXml();
  } else {
    engine::Log::Error("XmlDatabase: no game data to reload the fish from");
  }
}

void SceneManagerLink::ResetForTests() {
  moveLoadingScene = nullptr;
  loadFishInfoXml = nullptr;
}
