#pragma once
// The claim button on a ladder step's waiting mark; the ladder answer writes its step.
#include <string>

#include "core/ui/ButtonManager.h"

class MissionReward : public ButtonManager {
 public:
  std::string index;  ///< the step number, "1" to "6"
  std::string point;  ///< the step's point_limit, sent with the claim
  void OnClick() override;
};
