#pragma once
// On a popup object: while the popup is shown it sits on the back-button popup stack, so the
// back key closes the top-most one.
#include "platform/GameObject.h"

class SetBackBtnPopup : public engine::Component {
 public:
  /// Pushes its own object onto SharedObject2::BackBtnUsePopupStack.
  void OnEnable() override;
  /// Drops the stack's top entry, whichever object that is; an empty stack is left alone.
  void OnDisable() override;
};
