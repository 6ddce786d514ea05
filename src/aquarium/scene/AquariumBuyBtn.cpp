/*
 * Copies the offer held by the row's button into the shared confirmation panel and passes the tank
 * type on to that panel's confirm button. Nothing is bought here.
 */
#include "aquarium/scene/AquariumBuyBtn.h"

#include "aquarium/AquaNumbers.h"
#include "aquarium/scene/ClickAquaBuyBtn.h"
#include "core/ui/SceneLookup.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

void AquariumBuyBtn::OnClick() {
  if (_check_delayTime()) return;
  GameObject* popup = scenelookup::Required(m_BuyPopUp, "m_BuyPopUp");
  GameObject* panel = popup ? scenelookup::Required(*popup, "Panel_BuyAqua") : nullptr;
  if (!panel) return;
  panel->SetActive(true);
  scenelookup::SetLabel(*panel, "LabelaquaName", m_AquaName);
  scenelookup::SetLabel(*panel, "aqua_buy_cost/Labelprice", m_Price);
  if (GameObject* icon = scenelookup::Required(*panel, "aqua_buy_cost/Sprite (icon_Cash)")) {
    // Any non-zero currency counts as gold: "1" picks icon_gold, "0" icon_cash.
    if (auto* sprite = scenelookup::RequiredComponent<engine::UISprite>(*icon, "UISprite"))
      sprite->spriteName = aquanumbers::Int(m_BuyType, "currency") != 0 ? "icon_gold" : "icon_cash";
  }
  if (GameObject* confirm = scenelookup::Required(*panel, "ButtonFishing")) {
    // Each opening overwrites the type, so the confirmation buys the row touched last.
    if (auto* buy = scenelookup::RequiredComponent<ClickAquaBuyBtn>(*confirm, "ClickAquaBuyBtn"))
      buy->m_AquaSeqNum = m_AquariumID;
  }
}
