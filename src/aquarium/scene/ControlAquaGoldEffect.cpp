/*
 * While g_AquaHavist is set, adds up frame time and, once kShowTime is reached, switches off the
 * child "Camera", clears the flag and zeroes the count for the next harvest.
 */
#include "aquarium/scene/ControlAquaGoldEffect.h"

#include "core/state/SharedObject2.h"
#include "platform/Time.h"

ControlAquaGoldEffect* ControlAquaGoldEffect::Find() {
  engine::GameObject* holder = engine::GameObject::Find(kObjectName);
  return holder ? holder->GetComponent<ControlAquaGoldEffect>() : nullptr;
}

void ControlAquaGoldEffect::Update() {
  SharedObject2& so = *SharedObject2::GetInstance();
  // Without a running effect no time is counted.
  if (!so.g_AquaHavist) return;
  m_EffectTime += engine::Time::deltaTime();
  if (m_EffectTime < kShowTime) return;
  if (engine::GameObject* camera = gameObject()->Child("Camera")) camera->SetActive(false);
  so.g_AquaHavist = false;
  m_EffectTime = 0;
}
