#pragma once
// The small inset camera that draws the bait: it renders into its own 128 x 128 texture once per
// GUI pass.
#include <memory>

#include "platform/GameObject.h"
#include "platform/Models.h"

class CastingCamera : public engine::Component {
 public:
  static constexpr int kSize = 128;
  static constexpr int kDepthBits = 24;

  std::shared_ptr<engine::RenderTexture> m_RenderTexture;

  void Start() override;
  void OnGUI() override;
};
