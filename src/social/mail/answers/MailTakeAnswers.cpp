/*
 * Handles a refused take by asking for inventory room when lack of space was the reason, then ends
 * the wait; "field1" is read for that one code only.
 */
#include "social/mail/answers/MailTakeAnswers.h"

#include "character/requests/CharacterPackets.h"
#include "net/dispatch/DispatchTable.h"
#include "social/mail/scene/MailBoxObj.h"

namespace mailtakeanswers {

void MailAttachAcceptFail(const PacketReply& r) {
  if (r.Str("code") == "not_enough_inventory_field1")
    CharacterPackets::SendInventoryInfo(eScene::SCENE_MAIL_BOX, r.Str("field1"));
  MailBoxObj::SetLoadPanel(false);
}

void Bind() { DispatchTable::Bind("MailAttachAcceptFail", MailAttachAcceptFail); }

}  // namespace mailtakeanswers
