/*
 * Puts the write form's labels back to their hint texts and hides the attachment icons, all on the
 * client; no request is sent.
 */
#include "social/mail/write/ResetSendMailInfo.h"

#include "core/ui/SceneLookup.h"
#include "social/mail/scene/MailBoxObj.h"

void ResetSendMailInfo::OnClick() {
  if (_check_delayTime()) return;
  MailBoxObj* box = MailBoxObj::Find();
  if (!box) return;
  scenelookup::SetLabel(box->SendUserNick, "SendUserNick", "유저닉네임을 입력해주세요.");
  scenelookup::SetLabel(box->MailTitle, "MailTitle", "내용을 입력하세요.");
  if (engine::GameObject* icons = scenelookup::Required(box->SelectIcon, "SelectIcon")) {
    // These are child names under SelectIcon; an icon added to the scene must be added here too,
    // or a reset leaves it shown.
    for (const char* icon : {"ItemRod", "ItemFishinggut", "ItemBait", "ItemGbait", "ItemFloat", "ItemHair",
                             "ItemUpper", "ItemPants", "ItemAccessory"})
      scenelookup::SetActive(*icons, icon, false);
  }
  scenelookup::SetLabel(box->SelectItemName, "SelectItemName", "첨부 아이템을 선택하세요.");
  scenelookup::SetLabel(box->SelectItemReqGold, "SelectItemReqGold", "청구 금액을 입력하세요.");
}
