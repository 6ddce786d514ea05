#pragma once
// The event mode's objects on "EventAquaUI". Show and Hide switch the first seven; the two goal
// cameras are switched only by the goal answer.
#include "platform/GameObject.h"

class EventAquaUI : public engine::Component {
 public:
  static constexpr const char* kObjectName = "EventAquaUI";
  /// The point-reward button's new-reward dot.
  static constexpr const char* kNewRewardDot = "Sprite (bg_newmail)";
  using Ref = engine::Weak<engine::GameObject>;

  Ref normalaquamove, btn_reward, btn_target, banner_my, banner_friend, FishList_my, FishList_Friend;
  Ref myCollectGoalCamera, friendCollectGoalCamera;

  /// The component on "EventAquaUI", or null (logged once) when the scene lacks it.
  static EventAquaUI* Find();

  void Show();
  void Hide();
};
