#pragma once
// One of the navigation buttons and markers (a component of the scene files).
#include <string>

#include "core/ui/ButtonManager.h"

/// A friend entry: records the friend (its object's name) and the way back, for the move that
/// follows; it does not move itself.
class MoveToFriendInfo : public ButtonManager {
 public:
  std::string m_FirendShipState;
  void OnClick() override;
};
