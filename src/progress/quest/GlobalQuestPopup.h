#pragma once
// The holder on the completion popup "Popup_Quest": the objects the completion popup is filled
// through. No behaviour of its own.
#include "platform/GameObject.h"

class GlobalQuestPopup : public engine::Component {
 public:
  engine::Weak<engine::GameObject> Title;
  engine::Weak<engine::GameObject> Desc;
  engine::Weak<engine::GameObject> Icon;
  engine::Weak<engine::GameObject> Condition;
  engine::Weak<engine::GameObject> Now;
  engine::Weak<engine::GameObject> Max;
  engine::Weak<engine::GameObject> Gold;
  engine::Weak<engine::GameObject> Exp;
  engine::Weak<engine::GameObject> Item;
  engine::Weak<engine::GameObject> m_SkipCash;
  engine::Weak<engine::GameObject> Btn_reward;
  engine::Weak<engine::GameObject> Btn_skip;
  engine::Weak<engine::GameObject> m_SkilValue;
  engine::Weak<engine::GameObject> Npc;
  engine::Weak<engine::GameObject> Panel_money;
  engine::Weak<engine::GameObject> GradeBack;
  engine::Weak<engine::GameObject> Etc;  ///< the coupon slot
};
