/*
 * Resets the five frames to the normal grade's sprite; a frame that is unset or has no sprite is
 * skipped.
 */
#include "shop/slots/ShopEquipPenal.h"

#include "platform/UIWidgets.h"

void ShopEquipPenal::InitItemSlotGrade() {
  for (auto* ref : {&m_SlotGrade1, &m_SlotGrade2, &m_SlotGrade3, &m_SlotGrade4, &m_SlotGrade5}) {
    engine::GameObject* frame = ref->get();
    if (auto* sprite = frame ? frame->GetComponent<engine::UISprite>() : nullptr)
      sprite->spriteName = "itembox_normal";
  }
}
