#pragma once
// Drag to turn the fish model on the launcher screen; a click (not ending a drag) flips m_Clicked.
#include <string>

#include "platform/GameObject.h"

class DragLuncherFish : public engine::Component {
 public:
  /// Takes `fish` as the model to turn and gives it its resting rotation.
  void SetFish(engine::GameObject* fish);
  void SetClickedFlage();

  void Start() override;
  void Update() override;
  void OnClick() override;
  void OnDrag(engine::Vector2 delta) override;

  engine::Weak<engine::GameObject> m_Parent;
  bool m_Clicked = false;
  bool m_DragObj = false;
  std::string m_CurAniName;
  float m_RotX = 0;
  float m_RotY = 0;
  float m_FishOriRotY = 0;
  float m_FishOriRotZ = 0;
};
