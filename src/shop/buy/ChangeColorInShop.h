#pragma once
// Colours a price label once after it is shown: green with a dark outline beside the cash sprite,
// yellow beside anything else (gold).
#include <string>

#include "platform/GameObject.h"

class ChangeColorInShop : public engine::Component {
 public:
  std::string m_TextColor = "[5dae44]";
  int m_OutLineR = 21, m_OutLineG = 38, m_OutLineB = 9;
  engine::Weak<engine::GameObject> m_MoneyObjSprite1, m_MoneyObjSprite2;
  bool m_OneFlage = false;  ///< a colouring is due

  void OnEnable() override { m_OneFlage = true; }
  void Update() override;
};
