/*
 * Prepares the write form for a reply, taking the name from SharedObject2::MailDetailUserName.
 */
#include "social/mail/write/MailBoxReMail.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "social/mail/scene/MailBoxObj.h"
#include "social/mail/write/SendMail.h"

void MailBoxReMail::OnClick() {
  if (_check_delayTime()) return;
  if (MailBoxObj* box = MailBoxObj::Find())
    scenelookup::SetLabel(box->SendUserNick, "SendUserNick",
                          SharedObject2::GetInstance()->MailDetailUserName);
  // Does not depend on the step above: the text is emptied even without a MailBoxObj.
  if (engine::GameObject* root = scenelookup::Required("UI Root (2D)"))
    scenelookup::SetLabel(*root, SendMail::kInputLabel, "");
}
