#pragma once
// Showing or hiding a fight widget only when that changes it: the HUD re-asserts the same state
// on many frames.
#include "platform/GameObject.h"

namespace fightui {

inline void Show(engine::GameObject* obj, bool shown) {
  if (obj && obj->activeSelf() != shown) obj->SetActive(shown);
}

}  // namespace fightui
