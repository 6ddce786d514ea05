#pragma once
// On the information popup's model holder "Cube": a tap brings the model in or out, a drag turns
// it while it is in, and a drag blocks taps until the pointer is released.
#include <string>

#include "core/ui/ButtonManager.h"

class Detail_IndexBook : public ButtonManager {
 public:
  static constexpr const char* kIn = "Index_fish_in";
  static constexpr const char* kOut = "Index_fish_out";

  engine::Weak<engine::GameObject> m_Parent;  ///< what a drag turns (set in the scene)
  bool m_Clicked = false;
  bool m_DragObj = false;
  std::string m_CurAniName;
  float m_RotX = 0;  ///< about the vertical axis, degrees
  float m_RotY = 0;  ///< about the depth axis, degrees

  /// The angles start from the holder's own rotation (0 at rest).
  void Start() override;
  void OnClick() override;
  void OnDrag(engine::Vector2 delta) override;
  /// A released pointer button ends the drag.
  void Update() override;

  /// The next tap brings the model in again.
  void SetClickedFlage();
  void PlayAnimation(const std::string& aniName);
};
