/*
 * Turns the fish held in m_Parent as the pointer drags. OnDrag sets m_DragObj, which keeps OnClick
 * from flipping m_Clicked, and Update clears it once mouse button 0 or 1 is released.
 */
#include "core/display/DragLuncherFish.h"

#include "platform/Input.h"

void DragLuncherFish::Start() {
  m_Clicked = false;
  m_DragObj = false;
  const engine::Vector3 euler = gameObject()->rotation().EulerAngles();
  // m_RotX holds the angle about y and m_RotY the one about z, the order in which OnDrag passes
  // them on.
  m_RotX = euler.y;
  m_RotY = euler.z;
}

void DragLuncherFish::SetFish(engine::GameObject* fish) {
  m_Parent = fish;
  if (fish) fish->transform.SetLocalEulerAngles({0, m_FishOriRotY, m_FishOriRotZ});
}

void DragLuncherFish::SetClickedFlage() {
  m_Clicked = false;
  m_DragObj = false;
}

void DragLuncherFish::OnClick() {
  if (!m_DragObj) m_Clicked = !m_Clicked;
}

void DragLuncherFish::OnDrag(engine::Vector2 delta) {
  m_DragObj = true;
  engine::GameObject* fish = m_Parent.get();
  if (!fish) return;
  m_RotX -= delta.x;
  m_RotY -= delta.y;
  fish->transform.SetLocalEulerAngles({0, m_RotX, m_RotY});
}

void DragLuncherFish::Update() {
  if (m_DragObj && (engine::Input::GetMouseButtonUp(0) || engine::Input::GetMouseButtonUp(1)))
    m_DragObj = false;
}
