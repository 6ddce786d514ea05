/*
 * Gives the mail code one place to find and change the mailbox scene's widgets. The popup and
 * badges are reached through references on the component, while the loading panel and the
 * empty-mailbox picture are reached by path from "UI Root (2D)" and so need no instance.
 */
#include "social/mail/scene/MailBoxObj.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

MailBoxObj* MailBoxObj::Find() {
  GameObject* holder = GameObject::Find(kObjectName);
  return holder ? holder->GetComponent<MailBoxObj>() : nullptr;
}

void MailBoxObj::ShowNoInvenPopup(const std::string& ctg, const std::string& nextPrice,
                                  const std::string& nextCurrency) {
  // Stored before the popup is looked up, so the category is remembered even when the popup is not
  // found.
  SharedObject2::GetInstance()->m_ExtandInvenCtg = ctg;
  GameObject* popup = scenelookup::Required(m_MailNoInvenPopup, "m_MailNoInvenPopup");
  if (!popup) return;
  popup->SetActive(true);
  scenelookup::SetLabel(*popup, "LabelText1", GlobalFunc::InventoryCategoryName(ctg));
  if (nextPrice == "-1" || nextPrice == "max") return;
  scenelookup::SetLabel(*popup, "LabelMoney", nextPrice);
  if (GameObject* icon = scenelookup::Required(*popup, "Sprite (icon_gold)")) {
    // Currency "0" gives "icon_cash" and any other value "icon_gold": price "500" with "0" shows
    // 500 beside the cash icon.
    if (auto* sprite = scenelookup::RequiredComponent<engine::UISprite>(*icon, "UISprite"))
      sprite->spriteName = nextCurrency == "0" ? "icon_cash" : "icon_gold";
  }
}

void MailBoxObj::HideTabBadges() {
  scenelookup::SetActive(GiftCount, "GiftCount", false);
  scenelookup::SetActive(NoteCount, "NoteCount", false);
}

// A count of 0 still shows the badge, reading "0".
void MailBoxObj::ShowCount(const Ref& badge, std::string_view what, int count) {
  GameObject* obj = scenelookup::Required(badge, what);
  if (!obj) return;
  obj->SetActive(true);
  scenelookup::SetLabel(*obj, "Label", std::to_string(count));
}

void MailBoxObj::SetLoadPanel(bool shown) {
  // A take's answer may come after the player left; another screen's "UI Root (2D)" has no panel.
  scenelookup::SetActiveIfThere("UI Root (2D)", "Camera/Panel_Load", shown);
}

void MailBoxObj::SetNoMailPicture(bool shown) {
  scenelookup::SetActive("UI Root (2D)", "Camera/Sprite (Mail_bg_nomailinfo)", shown);
}
