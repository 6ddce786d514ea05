/*
 * Places the scene around a camera and turns an object by dragging. For a drag, TrackDrag reports
 * each frame whether the pointer is up, just pressed or held, and DragTurn makes a new rotation
 * from two pointer positions. The caller owns the drag state and applies the returned rotation;
 * nothing is kept here between frames.
 */
#include "fishing/session/cameras/CameraRig.h"

#include <cmath>

#include "core/state/SharedObject2.h"
#include "platform/Input.h"

namespace camerarig {

using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

// For "M" or "F" the current object is ignored, even if the named base is not found; "MyCharacter"
// is the last resort in every case.
GameObject* CharacterByGender(GameObject* current) {
  const std::string& gender = SharedObject2::GetInstance()->CharacterGender;
  GameObject* character = gender == "M"   ? GameObject::Find("base_m")
                          : gender == "F" ? GameObject::Find("base_w")
                                          : current;
  return character ? character : GameObject::Find("MyCharacter");
}

void LookAt(GameObject& who, const GameObject& target) {
  const Vector3 forward = target.position() - who.position();
  // Two points in the same place give no direction to look in, so the old rotation is kept.
  if (forward.Magnitude() < 1e-6f) return;
  who.SetRotation(Quaternion::LookRotation(forward));
}

void PlaceGroundAndCharacter(GameObject* ground, const GameObject* cubeDummy, GameObject* character,
                             const GameObject* charPos, bool groundLocal) {
  if (ground && cubeDummy) {
    // Only x and z come from the marker; the height is fixed, so a raised marker does not lift the
    // ground.
    const Vector3 at{cubeDummy->position().x, kGroundY, cubeDummy->position().z};
    if (groundLocal) {
      ground->transform.SetLocalPosition(at);
    } else {
      ground->SetPosition(at);
    }
  }
  if (character && charPos) {
    character->transform.SetLocalPosition({charPos->position().x, kCharacterY, charPos->position().z});
  }
}

// The first pressed frame only records the start point and returns Picked, so a drag never
// measures from a stale position. Later frames leave pickpos alone; moving it on is up to the
// caller.
DragFrame TrackDrag(bool& picked, Vector3& pickpos, float z) {
  if (!engine::Input::GetMouseButton(0)) {
    picked = false;
    return DragFrame::Up;
  }
  if (picked) return DragFrame::Dragging;
  picked = true;
  pickpos = PointerAt(z);
  return DragFrame::Picked;
}

Vector3 PointerAt(float z) {
  const engine::Vector2 pointer = engine::Input::mousePosition();
  return {pointer.x, pointer.y, z};
}

std::optional<Quaternion> DragTurn(Vector3 from, Vector3 to, Quaternion current, float speed,
                                   const DragLimits* limits) {
  const float dx = std::fabs(from.x - to.x);
  const float dy = std::fabs(from.y - to.y);
  const float step = 0.2f * speed;
  // The size of the movement does not matter: one step in the dominant direction.
  std::optional<float> degrees;
  Vector3 axis;
  if (dx > dy) {
    axis = {0, 1, 0};
    // The limits are compared with components of the quaternion, not with degrees. Each one blocks
    // only the direction that leads further out, so turning back stays possible, and the test
    // before the step lets the last step pass the limit slightly.
    if (to.x > from.x && (!limits || current.y > -limits->yaw)) degrees = -step;
    if (to.x < from.x && (!limits || current.y < limits->yaw)) degrees = step;
  } else if (dx < dy) {
    axis = {1, 0, 0};
    if (to.y < from.y && (!limits || current.x > limits->pitchLow)) degrees = -step;
    if (to.y > from.y && (!limits || current.x < limits->pitchHigh)) degrees = step;
  }
  if (!degrees) return std::nullopt;
  // The step stands on the left, so it turns about the fixed axes and not about the object's own
  // tilted ones.
  return Quaternion::AngleAxis(*degrees, axis) * current;
}

}  // namespace camerarig
