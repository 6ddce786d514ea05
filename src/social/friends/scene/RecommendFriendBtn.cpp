/*
 * Destroys the rows of "FriendUIGrid", then switches the grid off and on; without a grid nothing
 * happens.
 */
#include "social/friends/scene/RecommendFriendBtn.h"

#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"

void RecommendFriendBtn::OnClick() {
  if (_check_delayTime()) return;
  engine::GameObject* grid = scenelookup::Required("FriendUIGrid");
  if (!grid) return;
  engine::DestroyChildren(grid);
  grid->SetActive(false);
  grid->SetActive(true);
}
