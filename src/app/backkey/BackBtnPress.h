#pragma once
// On the persistent object "SceneManager": records which scene is current when one arrives (by
// its build index) and handles the device's back key every frame with per-scene rules: close
// the top-most popup, go back to the previous scene, or offer to quit.
#include <string>

#include "platform/GameObject.h"

class BackBtnPress : public engine::Component {
 public:
  static constexpr double kPressGuard = 1.0;  ///< seconds between two presses that count

  /// What the back key does in a scene, by its build index, once no rule has taken the press.
  enum class Group { ReturnToPrevious, OfferToQuit, PausePopup, Nothing };

  int curlevel = 0;      ///< build index of the current scene
  int prelevel = 0;      ///< build index of the scene before it
  double ClickTime = 0;  ///< time of the last press that passed the guard

  /// The name recorded for a build index ("otherScene" for any index without one).
  static std::string transNumberToSceneName(int level);
  static Group GroupOf(int level);

  void Start() override;
  void Update() override { SystemkeyProcess(); }
  void OnLevelWasLoaded(int level) override;
  void SystemkeyProcess();

 private:
  /// True when the current scene's own rule took the press.
  bool SceneRule(const std::string& scene);
  void GeneralRules();
};
