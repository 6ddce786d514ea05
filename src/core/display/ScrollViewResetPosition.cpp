/*
 * Clears isRun before looking for the scroll view, so an object without one is not tried again.
 */
#include "core/display/ScrollViewResetPosition.h"

#include "platform/UIScrollView.h"

void ScrollViewResetPosition::Update() {
  if (!isRun || !gameObject()->activeSelf()) return;
  isRun = false;
  if (auto* view = GetComponent<engine::UIScrollView>()) view->ResetPosition();
}
