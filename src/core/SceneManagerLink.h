#pragma once
// What this layer calls on the persistent scene manager and the XML game data, which sit above
// it: each installs its operation when it is created. An operation not installed is logged and
// skipped.
#include <functional>

class SceneManagerLink {
 public:
  /// SceneManager.MoveLoadingScene: to SharedObject2.NextScene, through the loading screen or not.
  static inline std::function<void(bool loading)> moveLoadingScene;
  /// XmlDatabase.LoadFishInfoXml: the fish document again, in the current language.
  static inline std::function<void()> loadFishInfoXml;

  static void MoveLoadingScene(bool loading);
  static void LoadFishInfoXml();

  static void ResetForTests();
};
