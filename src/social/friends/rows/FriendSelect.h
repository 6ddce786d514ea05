#pragma once
// A row button placed in the scene: by the friend-list mode it accepts or invites the row's
// player (the row's name) or only logs the click.
#include "core/ui/ButtonManager.h"

class FriendSelect : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> parent;  ///< the row, named by the other player's id
  void OnClick() override;
};
