#pragma once
// Colours an item-count label once after it is shown, by the item sprite beside it: cash green,
// gold yellow, anything else white with a black outline.
#include <string>

#include "platform/GameObject.h"

class ChangeColorInItemIcon : public engine::Component {
 public:
  std::string m_TextColor = "[5dae44]";
  int m_OutLineR = 21, m_OutLineG = 38, m_OutLineB = 9;
  engine::Weak<engine::GameObject> m_ItemObjSprite1, m_ItemObjSprite2;
  bool m_OneFlage = false;  ///< a colouring is due

  void OnEnable() override { m_OneFlage = true; }
  void Update() override;
};
