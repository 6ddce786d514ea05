#pragma once
// On "MyInfoDetail": the detail popup of a top or pants.
#include "platform/GameObject.h"

class CCosDetailInfo : public engine::Component {
 public:
  /// Draws the my-info detail popup from the detail that has just arrived.
  void ShowDetail();
  /// Hides the ten icon sprites of the item block `block`.
  void InitItemPenalIcon(engine::GameObject& block);
};
