#pragma once
// The button inside a tank row (its parent) that shows that tank: the highlight, the tank's fish
// list, the header and the harvest labels, and the tank view's panels.
#include <string>

#include "core/ui/ButtonManager.h"

class AquaComp;
class AquaManagerBase;

class EnterAquarium : public ButtonManager {
 public:
  /// Where the tank list's window goes when a tank is shown (world x).
  static constexpr float kWindowX = 820;
  static constexpr const char* kWindow = "Camera/Anchor/popup/Anchor - Center/Window Root";

  void OnClick() override;

  /// What choosing the tank of `row` does in either aquarium: the highlight, the tank's fish asked
  /// for (the friend's while SharedObject2::IsFriendAqurium), the header of `manager` (none when
  /// null), the selection, the harvest labels with `currGold` and the tank view's panels.
  static void ShowTank(engine::GameObject& row, const AquaComp& tank, AquaManagerBase* manager,
                       const std::string& currGold);
};
