#pragma once
// On "MyInfoDetail": the detail popup of hair or an accessory.
#include "platform/GameObject.h"

class CSkillDetailInfo : public engine::Component {
 public:
  /// Draws the my-info detail popup from the detail that has just arrived.
  void ShowDetail();
  /// Hides the ten icon sprites of the item block `block`.
  void InitItemPenalIcon(engine::GameObject& block);
};
