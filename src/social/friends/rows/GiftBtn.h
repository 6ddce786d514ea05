#pragma once
// A friend row's gift button ("Button_GiftOn"), with the row's two gift states.
#include <string>

#include "core/ui/ButtonManager.h"

class GiftBtn : public ButtonManager {
 public:
  std::string m_AccountID;  ///< the row's character id
  engine::Weak<engine::GameObject> m_GiftOn;
  engine::Weak<engine::GameObject> m_GiftOff;
  void OnClick() override;
};
