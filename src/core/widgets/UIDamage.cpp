/*
 * InitTime() stamps the start time, and a further hit before the label hides restarts the quarter
 * second.
 */
#include "core/widgets/UIDamage.h"

#include "platform/Time.h"

void UIDamage::InitTime() {
  m_StartDamage = true;
  m_fStartTime = static_cast<float>(engine::Time::time());
}

void UIDamage::Update() {
  if (!m_StartDamage) return;
  if (static_cast<float>(engine::Time::time()) - m_fStartTime > 0.25f) {
    m_StartDamage = false;
    gameObject()->SetActive(false);
  }
}
