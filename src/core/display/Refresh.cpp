/*
 * Resets the scroll position on a click that the debounce lets through; a missing panel or scroll
 * view is only logged.
 */
#include "core/display/Refresh.h"

#include "platform/Log.h"
#include "platform/UIScrollView.h"

void Refresh::OnClick() {
  if (_check_delayTime()) return;
  engine::GameObject* panel = RefreshtPanel.get();
  auto* view = panel ? panel->GetComponent<engine::UIScrollView>() : nullptr;
  if (!view) {
    engine::Log::Warning("Refresh: no scroll view on RefreshtPanel");
    return;
  }
  view->ResetPosition();
}
