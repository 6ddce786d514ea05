#pragma once
// The fishing scene's list of a friend's fish: shown on each click; the first click asks for the
// fish of the friend's tank SharedObject2::CurfriendAquaSeq. Nothing fills that tank number yet,
// so with none the request is not sent (logged once).
#include "core/ui/ButtonManager.h"

class IngameFriendFishList : public ButtonManager {
 public:
  engine::Weak<engine::GameObject> fish_list;
  bool once = false;

  void OnClick() override;
};
