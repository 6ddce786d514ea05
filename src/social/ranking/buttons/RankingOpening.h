#pragma once
// Three hints of the ranking scene, hidden unless a size ranking is on show, and hidden when
// touched.
#include "core/ui/ButtonManager.h"

class RankingOpening : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> m_Sprite1;
  engine::Weak<engine::GameObject> m_Sprite2;
  engine::Weak<engine::GameObject> m_Sprite3;
  void Start() override;
  void OnClick() override;

 private:
  void Hide();
};
