/*
 * Adds up frame time while the shared sale flag is up, then hides the "Camera" child, lowers the
 * flag and zeroes the time for the next sale.
 */
#include "fishing/session/landing/ControlGetGoldEffect.h"

#include "core/state/SharedObject2.h"
#include "platform/Time.h"

void ControlGetGoldEffect::Update() {
  SharedObject2& so = *SharedObject2::GetInstance();
  if (!so.m_SellCostEffect) return;
  m_EffectTime += engine::Time::deltaTime();
  if (m_EffectTime < kShowTime) return;
  if (engine::GameObject* camera = gameObject()->Child("Camera")) camera->SetActive(false);
  so.m_SellCostEffect = false;
  m_EffectTime = 0;
}
