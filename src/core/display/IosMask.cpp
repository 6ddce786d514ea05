/*
 * Applies the switch once at start; an unset mask is skipped.
 */
#include "core/display/IosMask.h"

#include "core/state/SharedObject2.h"

void IosMask::Start() {
  if (engine::GameObject* m = mask.get()) m->SetActive(SharedObject2::GetInstance()->g_AppleReqYN == "Y");
}
