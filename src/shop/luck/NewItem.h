#pragma once
// On the prize popup "Popup_NewItem": the item slot whose icon a won or found item switches on.
// Set in the scene; no behaviour of its own.
#include "platform/GameObject.h"

class NewItem : public engine::Component {
 public:
  engine::Weak<engine::GameObject> Item;

  /// The popup's slot, or null (logged) when the popup or its slot is not in the scene.
  static engine::GameObject* Slot();
};
