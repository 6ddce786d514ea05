/*
 * Hides the button's parent object on a click, unless the click delay or a running item enchant
 * forbids it.
 */
#include "upgrade/enchant/ClickItemEnchantXBtn.h"

#include "core/state/SharedObject2.h"

void ClickItemEnchantXBtn::OnClick() {
  if (_check_delayTime()) return;
  if (SharedObject2::GetInstance()->m_ItemEnchanting) return;
  if (engine::GameObject* popup = gameObject()->parent()) popup->SetActive(false);
}
