/*
 * Pairs one push on enable with one pop on disable, so nested popups have to close in reverse
 * order of opening for each pop to take its own entry.
 */
#include "core/popups/SetBackBtnPopup.h"

#include "core/state/SharedObject2.h"
void SetBackBtnPopup::OnEnable() {
  SharedObject2::GetInstance()->BackBtnUsePopupStack.emplace_back(gameObject());
}

void SetBackBtnPopup::OnDisable() {
  auto& stack = SharedObject2::GetInstance()->BackBtnUsePopupStack;
  // pop_back on an empty container is undefined, hence the test.
  if (!stack.empty()) stack.pop_back();
}
