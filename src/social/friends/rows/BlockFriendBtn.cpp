/*
 * Empties the table kTable; if it is missing, the click does nothing.
 */
#include "social/friends/rows/BlockFriendBtn.h"

#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"

void BlockFriendBtn::OnClick() {
  if (engine::GameObject* table = scenelookup::Required(kTable)) engine::DestroyChildren(table);
}
