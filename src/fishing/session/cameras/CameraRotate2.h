#pragma once
// A plain drag-turn camera: the aiming camera's turn steps in every phase, without limits,
// casting-target check or placement.
#include "platform/GameObject.h"
#include "platform/Math.h"

class CameraRotate2 : public engine::Component {
 public:
  float speed = 3;
  engine::Vector3 pickpos;
  engine::Vector3 newpos;
  engine::Transform* mTrans = nullptr;
  bool m_bPicked = false;

  void Start() override { mTrans = &transform(); }
  void Update() override;
  void ResetCharPos() {}
  /// One turn step from `delta` to `newpos`.
  void OnDrag(engine::Vector3 delta);
  using engine::Component::OnDrag;
};
