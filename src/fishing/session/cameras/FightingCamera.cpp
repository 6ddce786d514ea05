/*
 * Keeps the camera on a target that takes its x from the fish, while height and depth stay fixed.
 * Start looks up the scene objects once, and Update does its work only in the Fighting phase.
 */
#include "fishing/session/cameras/FightingCamera.h"

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/cameras/CameraRig.h"
#include "fishing/session/stage/StageRecord.h"
#include "fishing/session/stage/cStage.h"

namespace {

using engine::GameObject;

constexpr float kFightTargetY = -2.343654f;
constexpr float kFightTargetZ = 47;

}  // namespace

void FightingCamera::Start() {
  mTrans = &transform();
  // Without a chosen stage or a plain ground name m_Cube is not set here, and the placement skips
  // a missing ground.
  if (const auto stage = stagerecord::ChosenStage()) {
    if (const auto ground = stagerecord::PlainName(stage->m_sGroundName, "ground"))
      m_Cube = GameObject::Find(*ground);
  }
  m_Character = camerarig::CharacterByGender(m_Character.get());
  m_CastingTarget = GameObject::Find("Castingpoint");
  m_CastingDummy = GameObject::Find("CastpointDummy");
  m_CubeDummy = GameObject::Find("CubeDummy");
  m_CharacterPos = GameObject::Find("CharPos");
  m_FightingTarget = GameObject::Find("FightingTargetObject");
}

void FightingCamera::Update() {
  const SharedObject2& so = *SharedObject2::GetInstance();
  // A stopped tutorial freezes the camera and the placement together.
  if (so.m_IsTutorial && so.m_StopIngame) return;
  const auto& stage = GameDataObject::GetInstance()->m_MyStage;
  if (!stage || stage->m_eGameState != eIngameState::eIngameState_Fighting) return;
  // The fish is looked up again each fighting frame until found; before that neither view nor
  // placement changes.
  if (!m_FighingFish) m_FighingFish = GameObject::Find("FightingFish");
  GameObject* fish = m_FighingFish.get();
  if (!fish) return;
  // Look first, then move the target: the view follows the fish one frame late.
  if (GameObject* target = m_FightingTarget.get()) {
    camerarig::LookAt(*gameObject(), *target);
    target->SetPosition({fish->position().x, kFightTargetY, kFightTargetZ});
  }
  camerarig::PlaceGroundAndCharacter(m_Cube.get(), m_CubeDummy.get(), m_Character.get(), m_CharacterPos.get(),
                                     true);
}
