#pragma once
// A tab of the owned item's growth popup ("Panel_Next" or "Panel_Max", by its object name): a
// click redraws the lower panel's stats from the kept next or highest level's block. The level
// labels stay as the answer drew them.
#include "core/ui/ButtonManager.h"

class ClickNextTabMaxTab : public ButtonManager {
 public:
  void OnClick() override;
};
