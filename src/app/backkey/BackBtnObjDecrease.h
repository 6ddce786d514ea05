#pragma once
// An on-screen close button that drops the top entry of the back-button stacks without showing or
// hiding anything (the button's own actions do that).
#include "core/ui/ButtonManager.h"

class BackBtnObjDecrease : public ButtonManager {
 public:
  void OnClick() override;
};
