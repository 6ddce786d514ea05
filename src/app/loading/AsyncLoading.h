#pragma once
// A load-test screen: copies an object 100 times a frame for 1000 frames while an immediate-mode
// label counts the copies and a button counts its presses.
#include <string>

#include "platform/GameObject.h"
#include "platform/Routine.h"

class AsyncLoading : public engine::Component {
 public:
  static constexpr int kPerFrame = 100;
  static constexpr int kFrames = 1000;

  engine::Weak<engine::GameObject> obj;  ///< the object to copy
  int number = 0;                        ///< copies made
  std::string loadingStatus;             ///< the text shown
  int buttonCount = 0;                   ///< button presses

  void Start() override;
  void OnGUI() override;

 private:
  engine::Routine MakeCopies();
};
