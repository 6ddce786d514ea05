#pragma once
// On a panel that covers another one: while shown, the back key hides it and brings back the
// panel it covers.
#include "platform/GameObject.h"

class ShowBackBtnObj : public engine::Component {
 public:
  engine::Weak<engine::GameObject> ShowObj;  ///< the covered panel, set on the object

  /// Pushes ShowObj onto BackBtnShowObjStack, then its own object onto BackBtnHideObjStack.
  /// Hiding the panel leaves the stacks alone.
  void OnEnable() override;
};
