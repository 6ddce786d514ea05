#pragma once
// The reward claim of one raid: on a raid list entry's "Button_end" and on the record window's
// "Button_Reward".
#include <string>

#include "core/ui/ButtonManager.h"

class ClickReward : public ButtonManager {
 public:
  std::string m_RaidFishSeq;  ///< the raid whose reward the button claims

  void OnClick() override;
};
