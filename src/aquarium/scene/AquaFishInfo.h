#pragma once
// On a fish row of the shown tank: opens the fish information popup for that fish (its sale
// price, length and model) and makes it the fish that the move button acts on.
#include "core/ui/ButtonManager.h"

class AquaFishInfo : public ButtonManager {
 public:
  static constexpr const char* kHeightLabel = "Camera/fish_info/Panel_Fish_Output/Panel_Fish_Output";
  static constexpr const char* kFriendRoot = "UI Root (2D)_Friend";
  static constexpr const char* kLastVisitor = "Camera/fish_info/Panel_userdata2";

  void OnClick() override;
};
