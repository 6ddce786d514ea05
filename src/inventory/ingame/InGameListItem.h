#pragma once
// One row of the fishing scene's owned-item list. A tap shows the row's item in the item popup
// from the item tables and the row's own data, makes it the item the popup's wear and repair
// buttons act on, and asks for its detail, whose answer completes the popup.
#include <string>

#include "character/stats/SStatusInfo.h"
#include "core/ui/ButtonManager.h"

class InGameListItem : public ButtonManager {
 public:
  /// The event kinds of the row's button; nothing reads it.
  enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease };

  /// Takes the popup's objects from "InvenList".
  void Awake() override;
  void OnClick() override;

  /// Does nothing.
  void ShowDetailInfo(engine::GameObject* stat);
  /// "icon_rare" for "grade_rare", "icon_unique" for "grade_unique", else "icon_normal".
  static std::string GetItemGrade(const std::string& grade);

  Trigger trigger = Trigger::OnClick;
  engine::Weak<engine::GameObject> Popup;  ///< the popup's item block
  engine::Weak<engine::GameObject> State;
  engine::Weak<engine::GameObject> Text;  ///< the popup's description
  engine::Weak<engine::GameObject> now;
  engine::Weak<engine::GameObject> slash;
  engine::Weak<engine::GameObject> max;
  SStatusInfo Operand;  ///< the bonuses of the tapped item
};
