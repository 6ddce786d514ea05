#pragma once
// The panel group on "AquariumObj": the tank view's panels, hidden while the tank list or the
// tank shop is open. Obj1 holds the selected tank's gold labels.
#include "platform/GameObject.h"

class AquariumObj : public engine::Component {
 public:
  static constexpr const char* kObjectName = "AquariumObj";
  using Ref = engine::Weak<engine::GameObject>;

  Ref Obj1, Obj2, Obj3, Obj4, Obj5, Obj6, Obj7, Obj8, Obj9, Obj10, Obj11, Obj12;

  /// The component on the shown "AquariumObj", or null.
  static AquariumObj* Find();

  /// Hides every panel but Obj2.
  void Hide();
  /// Shows every panel but Obj10.
  void Show();
};
