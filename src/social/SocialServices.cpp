/*
 * Forwards ISocial calls and keeps no state of its own, so one instance can serve every caller;
 * each request is sent by MailPackets or FriendPackets.
 */
#include "social/SocialServices.h"

#include "platform/Log.h"
#include "social/friends/requests/FriendPackets.h"
#include "social/mail/requests/MailPackets.h"
#include "social/mail/scene/MailBoxObj.h"

void SocialServices::ResetFriendship(engine::GameObject& friendInfoManager) {
  ISocial::StandIn().ResetFriendship(friendInfoManager);
}

void SocialServices::SendMailNoteList() { MailPackets::SendMailNoteList(); }

void SocialServices::SendMailGiftList() { MailPackets::SendMailGiftList(); }

void SocialServices::SetMailNoInvenPopup(const std::string& ctg, const std::string& nextPrice,
                                         const std::string& nextCurrency) {
  // Looked up on every call, because the inventory answer can come after the player has left the
  // mailbox. The popup is then dropped, not kept for the next visit.
  MailBoxObj* box = MailBoxObj::Find();
  if (!box) {
    engine::Log::Debug("inventory_info_ok: the mailbox was left; its no-inventory popup is not shown");
    return;
  }
  box->ShowNoInvenPopup(ctg, nextPrice, nextCurrency);
}

void SocialServices::SendMailItemGet(const std::string& seq) { MailPackets::SendMailItemGet(seq); }

void SocialServices::SendKakaoFriend(const std::string& friendList) {
  FriendPackets::SendKakaoFriend(friendList);
}

std::string SocialServices::ViewedHairSeq() { return ISocial::StandIn().ViewedHairSeq(); }
