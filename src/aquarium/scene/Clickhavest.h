#pragma once
// The tank-list popup's harvest button: takes the gold of the tank last touched in that list.
#include "core/ui/ButtonManager.h"

class Clickhavest : public ButtonManager {
 public:
  void OnClick() override;
};
