#pragma once
// The tank-list button: from now on the list popup's rows show their tank when touched, and
// the tank list is asked for again.
#include "core/ui/ButtonManager.h"

class ClickAquaListBtn : public ButtonManager {
 public:
  static constexpr const char* kListType = "AquaList";

  void OnClick() override;
};
