#pragma once
// The holder on "Popup_Quest": the completion popup's widgets, set in the scene. No behaviour.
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
  engine::Weak<engine::GameObject> Item;  ///< an item slot as GlobalFunc::SetIcon takes it
  engine::Weak<engine::GameObject> m_SkipCash;
  engine::Weak<engine::GameObject> Btn_reward;
  engine::Weak<engine::GameObject> Btn_skip;
  engine::Weak<engine::GameObject> m_SkilValue;
  engine::Weak<engine::GameObject> Npc;  ///< the six portraits and the nine giver children
  engine::Weak<engine::GameObject> Panel_money;
  engine::Weak<engine::GameObject> GradeBack;
  engine::Weak<engine::GameObject> Etc;  ///< the coupon slot
};
