#pragma once
// Fills IRewards: the level-up popup with the new level in digit sprites, the stage-open
// popup's text at the odd levels that open a stage, and the attendance and hot-time requests.
#include "core/interfaces/IRewards.h"

class RewardPopups final : public IRewards {
 public:
  /// Opens "Popup_LevUp" with the character's level (plus one unless `landing`: the reward
  /// answers come before the basic information that carries the new level).
  void ShowLevelPopUp(bool landing) override;
  /// At the odd levels 3 to 31: the opened stage's name into "Popup_NewStage" and "StageOpen"
  /// queued. The popup itself is opened by the popup queue.
  void NewStagePopup(int lv) override;
  void SendAttendanceInfo() override;
  void SendHottimeInfo() override;
};
