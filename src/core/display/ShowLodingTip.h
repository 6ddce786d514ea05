#pragma once
// Shows a random loading tip in the label of `m_LoadingTipPenal` when it starts, and keeps its
// index in SharedObject2::m_LoadingTipIndex.
#include "platform/GameObject.h"

class ShowLodingTip : public engine::Component {
 public:
  void Start() override;

  engine::Weak<engine::GameObject> m_LoadingTipPenal;
};
