#include "core/ui/csClickExitButton.h"

void csClickExitButton::OnClick() {
  if (_check_delayTime()) return;
  if (engine::GameObject* target = targetObject.get()) target->SendMessage("ClickExitButton");
}
