/*
 * Drops one entry from the back-key stacks per click: from the popup stack first, and from the
 * hide and show stacks only when that one is empty.
 */
#include "app/backkey/BackBtnObjDecrease.h"

#include <string>

#include "core/state/SharedObject2.h"
#include "platform/Log.h"

void BackBtnObjDecrease::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2* so = SharedObject2::GetInstance();
  if (!so->BackBtnUsePopupStack.empty()) {
    so->BackBtnUsePopupStack.pop_back();
    engine::Log::Debug("BackBtn Object ItemCount : " + std::to_string(so->BackBtnUsePopupStack.size()));
  } else if (!so->BackBtnHideObjStack.empty()) {
    so->BackBtnHideObjStack.pop_back();
    // Popped together with the hide entry to keep the two stacks paired; the show stack may
    // already be empty.
    if (!so->BackBtnShowObjStack.empty()) so->BackBtnShowObjStack.pop_back();
    engine::Log::Debug("BackBtn Object ItemCount : " + std::to_string(so->BackBtnHideObjStack.size()));
  }
}
