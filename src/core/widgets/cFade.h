#pragma once
// A full-screen fade drawn in the immediate-mode pass: fades in from transparent, and after
// seven seconds fades out again.
#include <memory>

#include "platform/GameObject.h"
#include "platform/Resources.h"

class cFade : public engine::Component {
 public:
  void fadeIn() { fadeDir = 1; }
  void fadeOut() { fadeDir = -1; }

  void Start() override;
  void OnGUI() override;

  std::shared_ptr<engine::Texture> fadeInTexture;
  float fadeSpeed = 0;  ///< alpha per second
  float alpha = 0;
  float fadeDir = -1;
  int drawDepth = -1000;
  float wait_time = 0;
};
