#pragma once
// The loading screen of a scene change, on the persistent object "WaitLoading": it shows one
// random tip panel and the screen, then starts the scene load itself. The scene that arrives
// hides the screen when its content is ready.
#include <string>

#include "platform/GameObject.h"

class FakeLoading : public engine::Component {
 public:
  std::string m_sCurScene;                ///< the scene whose load it started last
  int RandomCount = 0;                    ///< one more than the number of tip panels
  engine::Weak<engine::GameObject> Tips;  ///< parent of "Loading_Tip_1" .. "Loading_Tip_<RandomCount - 1>"

  /// Shows a random tip and the loading screen, then loads SharedObject2::NextScene.
  void ResetFakeLoading();
  /// Records and loads a scene.
  void MovePlatformScene(const std::string& sScene);
};
