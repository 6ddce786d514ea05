/*
 * Turns each mailbox action into one named request, passes the caller's strings on unchecked and
 * hands it to PacketSender. All but the note send start from PacketBuilder::ForCharacter; that one
 * starts from a plain builder and adds the character id itself.
 */
#include "social/mail/requests/MailPackets.h"

#include "core/state/GameDataObject.h"
#include "net/requests/PacketSender.h"

void MailPackets::SendMailGiftList() { PacketSender::Send(PacketBuilder::ForCharacter("mail_gift_list")); }

void MailPackets::SendMailNoteList() { PacketSender::Send(PacketBuilder::ForCharacter("mail_note_list")); }

void MailPackets::SendMailItemGet(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("mail_gift_earn").Add("gift_seq", seq));
}

// Return and cancel name the mail by "mail_seq", while a take uses "gift_seq" and reading or
// deleting a note "note_seq"; the keys are not interchangeable.
void MailPackets::SendMailReturn(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("mail_return").Add("mail_seq", seq));
}

void MailPackets::SendMailCancel(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("mail_cancel").Add("mail_seq", seq));
}

void MailPackets::SendMailRead(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("mail_note_read").Add("note_seq", seq));
}

void MailPackets::SendMailDelete(const std::string& seq) {
  PacketSender::Send(PacketBuilder::ForCharacter("mail_note_delete").Add("note_seq", seq));
}

void MailPackets::SendMail(const std::string& targetID, const std::string& /*title*/,
                           const std::string& content, const std::string& /*attachItemSeq*/,
                           const std::string& /*reqGold*/) {
  // The sender is whatever m_sLastPlayID holds at this moment, so it must be set beforehand.
  PacketSender::Send(PacketBuilder("mail_note_send")
                         .Add("contents", content)
                         .Add("char_id", GameDataObject::GetInstance()->m_sLastPlayID)
                         .Add("target_id", targetID));
}
