/*
 * Turns pointer drags into steps of the camera's rotation and re-places the casting target, ground
 * and character after each turn. ResetCharPos has to run first, because it finds those objects and
 * loads the speed; until a casting target is known, OnDrag returns without turning. Update then
 * carries the pointer from pickpos to newpos, and PlaceFollowers is shared by the reset and the
 * drag.
 */
#include "fishing/session/cameras/CameraRotate.h"

#include "core/state/GameDataObject.h"
#include "data/tables/SettingTable.h"
#include "fishing/session/cameras/CameraRig.h"
#include "fishing/session/stage/StageRecord.h"
#include "fishing/session/stage/cStage.h"
#include "platform/Input.h"
#include "platform/Log.h"

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr Vector3 kCastingTargetStart{0, -0.1807172f, 37.90323f};
constexpr Vector3 kCastpointDummy{0, 0.3000001f, 47};
constexpr Vector3 kCubeDummy{0, -2.490675f, 9.171241f};
constexpr Vector3 kCharPos{0, -1.746006f, 9.171241f};
constexpr float kPointerDepth = 50;

// A marker placed at its fixed world position; null when the scene lacks it.
GameObject* PlaceMarker(const char* name, Vector3 at) {
  GameObject* marker = GameObject::Find(name);
  if (marker) {
    marker->SetPosition(at);
  } else {
    engine::Log::Warning(std::string("CameraRotate: no \"") + name + "\"; it is not placed");
  }
  return marker;
}

bool InReadyPhase() {
  const auto& stage = GameDataObject::GetInstance()->m_MyStage;
  // No stage yet reads as the blank stage, which is Ready.
  return !stage || stage->m_eGameState == eIngameState::eIngameState_Ready;
}

}  // namespace

void CameraRotate::Start() { m_UICamera = GameObject::Find("Camera_ui"); }

void CameraRotate::ResetCharPos() {
  mTrans = &transform();
  gameObject()->SetPosition(camerarig::kCameraPosition);
  mTrans->SetLocalEulerAngles({camerarig::kCameraPitch, 0, 0});

  GameObject* manager = GameObject::Find("SceneManager");
  const SettingTable* settings = manager ? manager->GetComponent<SettingTable>() : nullptr;
  if (!settings)
    engine::Log::Warning("CameraRotate: no SettingTable on \"SceneManager\"; the drag speed is 0");
  // The table reports a missing "speedvalue" itself, once.
  speed = settings ? settings->GetCameraSpeed("speedvalue") : 0;

  const auto stage = stagerecord::ChosenStage();
  if (!stage) return;
  const auto groundName = stagerecord::PlainName(stage->m_sGroundName, "ground");
  m_Cube = groundName ? GameObject::Find(*groundName) : nullptr;
  // Without the stage's ground the reset ends here: the camera and speed are already set, but no
  // marker or follower is placed.
  if (!m_Cube) return;

  m_Character = camerarig::CharacterByGender(m_Character.get());
  m_CastingTarget = GameObject::Find("Castingpoint");
  if (m_CastingTarget) m_CastingTarget->SetPosition(kCastingTargetStart);
  // The markers must stand at their fixed places before PlaceFollowers reads their positions.
  m_CastingDummy = PlaceMarker("CastpointDummy", kCastpointDummy);
  m_CubeDummy = PlaceMarker("CubeDummy", kCubeDummy);
  m_CharacterPos = PlaceMarker("CharPos", kCharPos);
  PlaceFollowers();
}

void CameraRotate::Update() {
  if (!InReadyPhase()) return;
  switch (camerarig::TrackDrag(m_bPicked, pickpos, kPointerDepth)) {
    case camerarig::DragFrame::Up:
      return;
    case camerarig::DragFrame::Picked:
      // Each new press puts the camera back at its fixed position, once ResetCharPos has run.
      if (mTrans) gameObject()->SetPosition(camerarig::kCameraPosition);
      return;
    case camerarig::DragFrame::Dragging:
      if (PointerOverUI()) return;
      newpos = camerarig::PointerAt(kPointerDepth);
      OnDrag(pickpos);
      return;
  }
}

// A missing UI camera counts as not over the UI, so dragging still works. A hit is kept in m_Hit
// whatever its tag.
bool CameraRotate::PointerOverUI() {
  GameObject* uiCamera = m_UICamera.get();
  const engine::Camera* camera = uiCamera ? uiCamera->GetComponent<engine::Camera>() : nullptr;
  if (!camera) return false;
  const engine::Vector2 pointer = engine::Input::mousePosition();
  const auto hit = engine::Raycast(camera->ScreenPointToRay({pointer.x, pointer.y, 0}));
  if (!hit) return false;
  m_Hit = *hit;
  return hit->gameObject && hit->gameObject->tag == "UI";
}

void CameraRotate::OnDrag(Vector3 delta) {
  if (!m_CastingTarget) return;
  // With no other rotation, yaw 0.1 is about 11.5 degrees, and the default pitch limits 0.04 and
  // 0.07 are about 4.6 and 8 degrees. The starting pitch of 6.85 degrees has component 0.06,
  // between the two.
  const camerarig::DragLimits limits{0.1f, verticalFactor01, verticalFactor02};
  if (const auto turned = camerarig::DragTurn(delta, newpos, transform().localRotation(), speed, &limits)) {
    transform().SetLocalRotation(*turned);
    PlaceFollowers();
  }
  // Advances even when a limit blocked the turn, so dragging back is measured from the latest
  // point.
  pickpos = newpos;
}

// The casting target, the character's facing, the ground and the character follow the markers.
void CameraRotate::PlaceFollowers() {
  GameObject* target = m_CastingTarget.get();
  GameObject* dummy = m_CastingDummy.get();
  GameObject* character = m_Character.get();
  // Only x and z come from the dummy: from (0, 0.3, 47) the target goes to (0, -0.18, 47). This
  // precedes LookAt so that the character faces the new place.
  if (target && dummy)
    target->SetPosition({dummy->position().x, camerarig::kCastTargetY, dummy->position().z});
  if (character && target) camerarig::LookAt(*character, *target);
  GameObject* camera = GameObject::Find("Main Camera");
  GameObject* charPos = camera ? camera->Child("CharPos") : nullptr;
  camerarig::PlaceGroundAndCharacter(m_Cube.get(), m_CubeDummy.get(), character,
                                     charPos ? charPos : m_CharacterPos.get(), false);
}
