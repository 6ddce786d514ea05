#pragma once
// Turns the preview anchor while the pointer drags on this widget.
#include "platform/GameObject.h"
#include "platform/Math.h"

class ItemRotate : public engine::Component {
 public:
  enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease };

  Trigger trigger = Trigger::OnClick;       ///< not read
  bool bEnable = true;                      ///< not read
  float rotatex = 0;                        ///< degrees about the vertical axis, accumulated
  float rotatey = 0;                        ///< degrees about the depth axis, accumulated
  engine::Weak<engine::GameObject> Parent;  ///< the object turned
  engine::Quaternion startRot;              ///< not read

  /// One degree per pixel, never clamped or wrapped.
  void OnDrag(engine::Vector2 delta) override;
  void OnPress(bool pressed) override;
};
