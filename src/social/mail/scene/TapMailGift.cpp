/*
 * Reloads the player's belongings before the gift list, all from one accepted click.
 */
#include "social/mail/scene/TapMailGift.h"

#include "character/legacy/MyInfoRecvItemList.h"
#include "character/requests/CharacterPackets.h"
#include "social/mail/requests/MailPackets.h"

void TapMailGift::OnClick() {
  if (_check_delayTime()) return;
  // Emptied before any request goes out, so nothing from an earlier load is left in it.
  MyInfoRecvItemList::LMyInfoRecvItemList.clear();
  CharacterPackets::SendMyItemInfo("0", "Y", "");
  CharacterPackets::SendMyItemSupplyInfo("Y");
  CharacterPackets::SendMyItemInfo("2", "Y", "");
  CharacterPackets::SendMyItemInfo("3", "Y", "");
  CharacterPackets::SendCouponList("all");
  MailPackets::SendMailGiftList();
}
