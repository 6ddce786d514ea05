/*
 * Copies the shared current item into the popup's labels, picture, grade frame and currency icon,
 * then shows the popup. No request is sent here: ClickBuyItemBtn sends the purchase later, taking
 * the product from the shared prod_id and the shop kind from the levelupshop flag handed over
 * here.
 */
#include "shop/buy/SendBuyItem.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "platform/UIWidgets.h"
#include "shop/buy/ClickBuyItemBtn.h"

using engine::GameObject;

namespace {

constexpr const char* kAsk = "Camera/Anchor/popup_BuyAsk/";

void SetSprite(GameObject& root, const std::string& path, const std::string& sprite) {
  GameObject* obj = scenelookup::Required(root, path);
  if (auto* s = obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr)
    s->spriteName = sprite;
}

}  // namespace

void SendBuyItem::OnClick() {
  GameObject* popup = scenelookup::Required("Popup_BuyAsk");
  // Without the popup nothing changes, g_AutoBaitShop included.
  if (!popup) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  const std::string ask = kAsk;
  scenelookup::SetLabel(*popup, ask + "Label_Gold_value", GlobalFunc::LetMoneyTYPE(so.g_CurrItemPrice));
  scenelookup::SetLabel(*popup, ask + "Label_Item_Name", so.g_CurrItemName);
  GameObject* picture = scenelookup::Required(*popup, ask + "Panel_Item");
  if (so.g_CurrItemID.empty()) {
    // A product the item tables do not hold shows the coupon picture.
    GlobalFunc::SetIcon(picture, "enchant_1", "0");
    SetSprite(*popup, ask + "Panel_Item/Sprite (Event_bg_Itemspace)", "itembox_normal");
  } else {
    GlobalFunc::SetIcon(picture, so.g_CurrItemID, "0");
    SetSprite(*popup, ask + "Panel_Item/Sprite (Event_bg_Itemspace)",
              GlobalFunc::GetGradeIconByGrade(so.g_CurrItemGrade));
  }
  // Only price type "0" shows the cash icon; every other value, an empty one too, shows gold.
  SetSprite(*popup, ask + "Sprite (Fishbook_icon_gold)",
            so.g_CurrItemPriceType == "0" ? "icon_cash" : "icon_gold");
  scenelookup::SetActive(*popup, "Camera", true);
  // Copied at each opening, false included, so the confirm button does not keep the flag of the
  // buy button used before.
  if (GameObject* confirm = scenelookup::Required(*popup, ask + "bt2_2")) {
    if (auto* button = scenelookup::RequiredComponent<ClickBuyItemBtn>(*confirm, "ClickBuyItemBtn"))
      button->levelupshop = levelupshop;
  }
  if (AutoBaitShop) so.g_AutoBaitShop = true;
}
