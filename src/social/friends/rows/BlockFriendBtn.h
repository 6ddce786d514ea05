#pragma once
// A button placed in the scene that clears the table "FriendOffset". It sends nothing, and
// takes every click: its delay is carried but never checked.
#include "core/ui/ButtonManager.h"

class BlockFriendBtn : public ButtonManager {
 public:
  static constexpr const char* kTable = "FriendOffset";
  void OnClick() override;
};
