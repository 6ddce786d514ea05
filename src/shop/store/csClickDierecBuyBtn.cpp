/*
 * Sends a debounced click to the popup, which may be gone.
 */
#include "shop/store/csClickDierecBuyBtn.h"

void csClickDierecBuyBtn::OnClick() {
  if (_check_delayTime()) return;
  if (engine::GameObject* popup = target.get())
    popup->SendMessage(isLeft ? "ClickBuyButtonLeft" : "ClickBuyButtonRight");
}
