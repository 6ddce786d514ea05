#pragma once
// On "MyInfoDetail": the detail popup of a line, bait or ground bait.
#include "platform/GameObject.h"

class CUseDetailInfo : public engine::Component {
 public:
  engine::Weak<engine::GameObject> m_ButtonRepair;   ///< set in the scene; the drawing does not read it
  engine::Weak<engine::GameObject> m_ButtonEnchant;  ///< set in the scene; the drawing does not read it

  /// Draws the my-info detail popup from the detail that has just arrived.
  void ShowDetail();
  /// Hides the ten icon sprites of the item block `block`.
  void InitItemPenalIcon(engine::GameObject& block);
};
