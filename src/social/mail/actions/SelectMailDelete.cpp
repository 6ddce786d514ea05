/*
 * Walks the rows of "MailUIGrid" and sends a deletion for each ticked one; a missing or empty grid
 * shows a popup instead. The rows themselves are not removed here.
 */
#include "social/mail/actions/SelectMailDelete.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/ui/SceneLookup.h"
#include "platform/UIControls.h"
#include "social/mail/requests/MailPackets.h"
#include "social/mail/scene/MailComp.h"

using engine::GameObject;

void SelectMailDelete::OnClick() {
  if (_check_delayTime()) return;
  GameObject* grid = GameObject::Find("MailUIGrid");
  if (!grid || grid->childCount() == 0) {
    GlobalFunc::LocalLanguagePopup("137");
    return;
  }
  for (GameObject* row : grid->children()) {
    GameObject* box = scenelookup::Optional(*row, "Checkbox");
    const auto* tick = box ? box->GetComponent<engine::UIToggle>() : nullptr;
    const MailComp* mail = row->GetComponent<MailComp>();
    // Rows lacking a toggle or MailComp are passed over, and with nothing ticked no request goes
    // out.
    if (tick && tick->value() && mail) MailPackets::SendMailDelete(mail->seq);
  }
}
