#pragma once
// On each stage item's enter button ("stage_1" to "stage_6"): enters that stage of the chosen
// map. The server decides which stages exist, so all six names are taken.
#include <optional>
#include <string_view>

#include "core/ui/ButtonManager.h"

class SelectStageBtn : public ButtonManager {
 public:
  void OnClick() override;

  /// 1 to 6 for "stage_1" to "stage_6"; nothing for any other name.
  static std::optional<int> StageNumber(std::string_view buttonName);
};
