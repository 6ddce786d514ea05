#pragma once
// The confirm button of the generic message popup, a direct child of the object carrying
// PopupAfter: finishes the few actions that must follow a particular answer. Hiding the popup
// is left to the popup's own widgets.
#include "core/ui/ButtonManager.h"

class PopupAfterBtn : public ButtonManager {
 public:
  void OnClick() override;
};
