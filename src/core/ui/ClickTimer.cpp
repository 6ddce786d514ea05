/*
 * A click raises m_ClickFlage and disables the collider; Update then sums frame time and, once the
 * wait is over, enables the collider and resets both fields for the next click.
 */
#include "core/ui/ClickTimer.h"

#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace {
constexpr float kTouchOffSeconds = 0.7f;

void SetTouchArea(engine::Component& owner, bool on) {
  if (auto* area = owner.GetComponent<engine::Collider>()) {
    area->SetEnabled(on);
  } else {
    engine::Log::Warning("ClickTimer: " + owner.gameObject()->Path() + " has no touch area");
  }
}
}  // namespace

void ClickTimer::OnClick() {
  m_ClickFlage = true;
  SetTouchArea(*this, false);
}

void ClickTimer::Update() {
  if (!m_ClickFlage) return;
  m_ClickTime += engine::Time::deltaTime();
  // Tested once per frame, so the wait ends on the first frame at or past the limit.
  if (m_ClickTime >= kTouchOffSeconds) {
    SetTouchArea(*this, true);
    m_ClickTime = 0;
    m_ClickFlage = false;
  }
}
