/*
 * Opens the clicked note from the row's own MailComp, so the text is shown without waiting for the
 * server. The sender's ID also goes into MailDetailUserName, even when the panel is not found.
 */
#include "social/mail/actions/MailDetailInfo.h"

#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "social/mail/requests/MailPackets.h"
#include "social/mail/scene/MailBoxObj.h"
#include "social/mail/scene/MailComp.h"
#include "social/mail/scene/MailIn.h"

using engine::GameObject;

void MailDetailInfo::OnClick() {
  if (_check_delayTime()) return;
  const MailComp* mail = gameObject()->GetComponent<MailComp>();
  if (!mail) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  // Stored outside the row because the answer to the read request leads to a new note list, which
  // destroys this row while MailDelete still needs the seq.
  so.selectmailseq = mail->seq;
  MailPackets::SendMailRead(so.selectmailseq);
  MailBoxObj* box = MailBoxObj::Find();
  GameObject* detail = box ? scenelookup::Required(box->RecvMailInfo, "RecvMailInfo") : nullptr;
  if (detail) {
    detail->SetActive(true);
    scenelookup::SetLabel(*detail, "Panel_txttap1/Label_name", mail->ID);
    GameObject* body = scenelookup::Required(*detail, "Panel_txttap2");
    if (auto* in = body ? scenelookup::RequiredComponent<MailIn>(*body, "MailIn") : nullptr)
      scenelookup::SetLabel(in->desc, "MailIn.desc", mail->contents);
  }
  so.MailDetailUserName = mail->ID;
}
