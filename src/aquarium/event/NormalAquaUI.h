#pragma once
// The tank mode's objects on "NormalAquaUI", switched as one by the two mode buttons.
#include "platform/GameObject.h"

class NormalAquaUI : public engine::Component {
 public:
  static constexpr const char* kObjectName = "NormalAquaUI";
  using Ref = engine::Weak<engine::GameObject>;

  Ref aqualist, basebtn, sellbtn, havestback, havest, eventaquamove, eventaquamoveFriend, fishlist;

  /// The component on "NormalAquaUI", or null (logged once) when the scene lacks it.
  static NormalAquaUI* Find();

  /// Shows the tank mode, the ways into the event aquarium included: they would stay hidden
  /// after one visit otherwise.
  void Show();
  /// Hides all eight.
  void Hide();
};
