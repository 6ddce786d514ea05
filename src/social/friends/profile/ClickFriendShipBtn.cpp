/*
 * Uses the background sprite's name as the button's state, so no separate flag has to be kept in
 * step with the picture.
 */
#include "social/friends/profile/ClickFriendShipBtn.h"

#include "core/ui/SceneLookup.h"
#include "platform/UIWidgets.h"
#include "social/friends/profile/FriendEquipData.h"
#include "social/friends/requests/FriendPackets.h"

void ClickFriendShipBtn::OnClick() {
  if (_check_delayTime()) return;
  engine::GameObject* background = scenelookup::Required(*gameObject(), "Background");
  auto* sprite =
      background ? scenelookup::RequiredComponent<engine::UISprite>(*background, "UISprite") : nullptr;
  if (!sprite || sprite->spriteName != kReady) return;
  const FriendEquipData* profile = FriendEquipData::Find();
  if (!profile) return;
  FriendPackets::AcceptFriend(profile->m_BaseInfo.m_Name);
  // Switched right after the request, without waiting for its answer. The early returns above
  // leave the button ready.
  sprite->spriteName = kSent;
}
