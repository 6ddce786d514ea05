#pragma once
// The mailbox's requests. Each builds one request through PacketSender with a pending record and
// returns at once; none names an asking screen, so SharedObject2::SendScene is left as it was.
#include <string>

class MailPackets {
 public:
  static void SendMailGiftList();                       ///< "mail_gift_list"
  static void SendMailNoteList();                       ///< "mail_note_list"
  static void SendMailItemGet(const std::string& seq);  ///< "mail_gift_earn" for "gift_seq" `seq`
  static void SendMailReturn(const std::string& seq);   ///< "mail_return" for "mail_seq" `seq`
  static void SendMailCancel(const std::string& seq);   ///< "mail_cancel" for "mail_seq" `seq`
  static void SendMailRead(const std::string& seq);     ///< "mail_note_read" for "note_seq" `seq`
  static void SendMailDelete(const std::string& seq);   ///< "mail_note_delete" for "note_seq" `seq`
  /// "mail_note_send": "contents", "char_id", "target_id". A note is text only, so the title, the
  /// attachment and the requested gold are taken and not sent.
  static void SendMail(const std::string& targetID, const std::string& title, const std::string& content,
                       const std::string& attachItemSeq, const std::string& reqGold);
};
