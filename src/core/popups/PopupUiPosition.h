/*
 * Plain data that other code reads: the references are weak, so this component does not keep a
 * popup alive, and a user has to allow for one that is unset or already gone.
 */
#pragma once
// References to the common popups, set on the object; no behaviour.
#include "platform/GameObject.h"

class PopupUiPosition : public engine::Component {
 public:
  engine::Weak<engine::GameObject> m_PopupA_1;
  engine::Weak<engine::GameObject> m_PopupBuyCash;
  engine::Weak<engine::GameObject> m_PopupBuyGold;
  engine::Weak<engine::GameObject> m_PopupExit;
  engine::Weak<engine::GameObject> m_PopupEnChantSuccess;
  engine::Weak<engine::GameObject> m_PopupLvUP;
  engine::Weak<engine::GameObject> m_PopupNetError;
  engine::Weak<engine::GameObject> m_PopupNewItem;
  engine::Weak<engine::GameObject> m_PopupQuest;
  engine::Weak<engine::GameObject> m_PopupReword;
  engine::Weak<engine::GameObject> m_PopupTutorial;
  // Starts at 0; nothing in this class reads or changes it.
  int m_HeightValue = 0;
};
