#pragma once
// Closes the list opened over the package popup and empties its grid.
#include "core/ui/ButtonManager.h"

class CPluralExit : public ButtonManager {
 public:
  void OnClick() override;
};
