/*
 * Taps and drags work through three shared values: m_Clicked says whether the model is in,
 * m_DragObj whether a drag is under way, and m_CurAniName which animation was chosen last.
 * SetClickedFlage resets them to the "out" state without playing anything, so its caller has to
 * play kOut itself.
 */
#include "progress/collection/detail/Detail_IndexBook.h"

#include "platform/Animation.h"
#include "platform/Input.h"
#include "platform/Log.h"

void Detail_IndexBook::Start() {
  m_Clicked = false;
  m_DragObj = false;
  m_CurAniName.clear();
  // Read as the Euler angles the drag writes, so a holder at rest starts at 0.
  const engine::Vector3 angles = gameObject()->rotation().EulerAngles();
  m_RotX = angles.y;
  m_RotY = angles.z;
}

void Detail_IndexBook::OnClick() {
  if (_check_delayTime()) return;
  if (m_DragObj) return;
  const bool wasIn = m_Clicked;
  m_Clicked = !m_Clicked;
  m_CurAniName = wasIn ? kOut : kIn;
  PlayAnimation(m_CurAniName);
}

void Detail_IndexBook::OnDrag(engine::Vector2 delta) {
  // Set before the check below, so a drag blocks taps even while the model is out and does not
  // turn.
  m_DragObj = true;
  if (m_CurAniName != kIn) return;
  // From 0 and 0, a delta of (10, 4) gives -10 and -4, written as the y and z angles.
  m_RotX -= delta.x;
  m_RotY -= delta.y;
  if (engine::GameObject* turned = m_Parent.get()) turned->transform.SetLocalEulerAngles({0, m_RotX, m_RotY});
}

void Detail_IndexBook::Update() {
  if (engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonUp(1)) m_DragObj = false;
}

void Detail_IndexBook::SetClickedFlage() {
  m_Clicked = false;
  m_DragObj = false;
  m_CurAniName = kOut;
}

void Detail_IndexBook::PlayAnimation(const std::string& aniName) {
  if (auto* animation = gameObject()->GetComponent<engine::Animation>())
    animation->Play(aniName);
  else
    engine::Log::Warning("Detail_IndexBook: no animation on " + gameObject()->Path() + " for " + aniName);
}
