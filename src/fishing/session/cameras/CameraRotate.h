#pragma once
// The aiming camera on "Main Camera": in the Ready phase a drag turns the view within fixed
// limits, one step per frame, and the casting target, the ground and the character follow it.
// ResetCharPos puts the camera and those objects at their starting places for the stage.
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Models.h"

class CameraRotate : public engine::Component {
 public:
  float speed = 3;
  engine::Vector3 pickpos;
  engine::Vector3 newpos;
  engine::Transform* mTrans = nullptr;  ///< own transform, once ResetCharPos has run
  bool m_bPicked = false;
  engine::Weak<engine::GameObject> m_Cube;
  engine::Weak<engine::GameObject> m_Character;
  engine::Weak<engine::GameObject> m_CastingTarget;
  engine::Weak<engine::GameObject> m_CastingDummy;
  engine::Weak<engine::GameObject> m_CubeDummy;
  engine::Weak<engine::GameObject> m_CharacterPos;
  engine::RaycastHit m_Hit;
  engine::Weak<engine::GameObject> m_UICamera;
  float verticalFactor01 = 0.04f;
  float verticalFactor02 = 0.07f;

  void Start() override;
  void Update() override;
  /// Places camera and objects for the current map and stage.
  void ResetCharPos();
  /// One turn step from the previous pointer position `delta` to `newpos`.
  void OnDrag(engine::Vector3 delta);
  using engine::Component::OnDrag;

 private:
  bool PointerOverUI();
  void PlaceFollowers();
};
