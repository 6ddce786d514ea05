#pragma once
// Closes the repair confirmation.
#include "core/ui/ButtonManager.h"

class CMyInfoRefairMenuExit : public ButtonManager {
 public:
  void OnClick() override;
};
