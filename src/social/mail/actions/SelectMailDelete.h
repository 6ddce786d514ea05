#pragma once
// The grid's delete button: deletes every note whose "Checkbox" is ticked, one request each.
#include "core/ui/ButtonManager.h"

class SelectMailDelete : public ButtonManager {
 public:
  void OnClick() override;
};
