#pragma once
// On "main_list": the detail panel of the chosen collection (its texts, counts, reward and the
// reward controls).
#include <string>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

class indexComp;

class SelectIndexInfo : public engine::Component {
 public:
  /// How the reward quantity label is treated.
  enum class Count {
    AfterRebuild,  ///< shows the quantity and keeps its visibility
    AfterClick,    ///< hidden for "0", else shown with it
  };

  engine::Weak<engine::UILabel> Name;
  engine::Weak<engine::UILabel> Desc;
  engine::Weak<engine::UILabel> now;
  engine::Weak<engine::UILabel> max;
  engine::Weak<engine::UILabel> gold;
  engine::Weak<engine::UILabel> exp;
  engine::Weak<engine::UILabel> item;
  engine::Weak<engine::UILabel> cash;
  engine::Weak<engine::GameObject> icon;

  /// The holder in the open book; null when the book is not open.
  static SelectIndexInfo* Find();

  /// Remembers the claimable reward button's own sprite.
  void Awake() override;
  /// Fills the panel from a row's values.
  void Show(const indexComp& row, Count count);
  /// The open book's reward controls after a claim: the claimed sprite and "Button_RewardComp" only.
  static void ShowClaimed();

 private:
  void ShowRewardControls(const indexComp& row);

  std::string rewardSprite_;  // the claimable look, put back after a claim
};
