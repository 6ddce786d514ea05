#pragma once
// An end button of auto fishing: the short way off, with the banner hidden and the cast button back.
#include "core/ui/ButtonManager.h"

class AutoFishingEnd : public ButtonManager {
 public:
  void OnClick() override;
};
