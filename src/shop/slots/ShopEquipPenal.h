#pragma once
// Five grade frames of a slot panel.
#include "platform/GameObject.h"

class ShopEquipPenal : public engine::Component {
 public:
  engine::Weak<engine::GameObject> m_SlotGrade1, m_SlotGrade2, m_SlotGrade3, m_SlotGrade4, m_SlotGrade5;

  /// Every frame back to the normal grade's.
  void InitItemSlotGrade();
};
