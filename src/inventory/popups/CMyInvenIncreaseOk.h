#pragma once
// Closes the extension-done panel.
#include "core/ui/ButtonManager.h"

class CMyInvenIncreaseOk : public ButtonManager {
 public:
  void OnClick() override;
};
