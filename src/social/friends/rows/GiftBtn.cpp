/*
 * Sends a gift to m_AccountID and swaps the button for its greyed twin, either on a click or when
 * the gift picture message has gone out. Only the click passes the delay check.
 */
#include "social/friends/rows/GiftBtn.h"

#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "social/friends/requests/FriendPackets.h"

GiftBtn* GiftBtn::Attach(engine::GameObject& on, engine::GameObject* off, const std::string& targetID) {
  // A button that already has the component is only given the new target, so repeated calls never
  // stack two handlers that would each send a gift.
  auto* gift = on.GetComponent<GiftBtn>();
  if (!gift) gift = on.AddComponent<GiftBtn>();
  gift->m_AccountID = targetID;
  gift->m_GiftOn = &on;
  gift->m_GiftOff = off;
  return gift;
}

void GiftBtn::OnClick() {
  if (_check_delayTime()) return;
  GreyAndSend();
}

void GiftBtn::SendGiftImageMessageComplete() { GreyAndSend(); }

void GiftBtn::SendGiftImageMessageError(const std::string& status, const std::string& message) {
  engine::Log::Debug("SendInviteImageMessageError status = " + status);
  engine::Log::Debug("SendInviteImageMessageError message = " + message);
}

// Greyed before any answer: the server keeps the once-a-day rule, and a refusal leaves it greyed.
void GiftBtn::GreyAndSend() {
  scenelookup::SetActive(m_GiftOn, "GiftBtn.m_GiftOn", false);
  scenelookup::SetActive(m_GiftOff, "GiftBtn.m_GiftOff", true);
  FriendPackets::SendGiftToFriend(m_AccountID);
}
