#pragma once
// Puts the shared materials of an effect and everything below it into one render queue.
// The materials are shared, so every other object drawing with them follows.
#include "platform/GameObject.h"

class Fx_RenderQueue : public engine::Component {
 public:
  int m_RenderQueue = 3000;

  void Start() override;
};
