#pragma once
// On "MyInfoDetail": the detail popup of a rod or float.
#include "platform/GameObject.h"

class CEquipDetailInfo : public engine::Component {
 public:
  /// Draws the my-info detail popup from the detail that has just arrived.
  void ShowDetail();
  /// Hides the ten icon sprites of the item block `block`.
  void InitItemPenalIcon(engine::GameObject& block);
};
