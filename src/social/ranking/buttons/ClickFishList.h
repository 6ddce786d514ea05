#pragma once
// A boss fish row: the size ranking of that fish, this week.
#include <string>

#include "core/ui/ButtonManager.h"

class ClickFishList : public ButtonManager {
 public:
  std::string m_FishID;
  void OnClick() override;
};
