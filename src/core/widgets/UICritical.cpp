/*
 * Initialize() stamps the start time and Update() deactivates the object afterwards; calling
 * Initialize() again restarts the full second.
 */
#include "core/widgets/UICritical.h"

#include "platform/Time.h"

void UICritical::Initialize() {
  m_bStartCritical = true;
  m_fStartTime = static_cast<float>(engine::Time::time());
}

void UICritical::Update() {
  if (!m_bStartCritical) return;
  if (static_cast<float>(engine::Time::time()) - m_fStartTime > 1.0f) {
    m_bStartCritical = false;
    gameObject()->SetActive(false);
  }
}
