/*
 * Carries a product from the list answer to the purchase question. OpenGoldPopup shows the popup
 * and requests its products, Fill stores each entry in a PopupBuyComp on the row named by the
 * product id, and AskToBuy later copies that record into the two-button popup. The popup has to be
 * on screen when Fill runs, or the answer is dropped.
 */
#include "shop/buy/PopupBuyRows.h"

#include "core/globalfunc/GlobalFunc.h"
#include "core/popups/PopupBasic.h"
#include "core/records/eScene.h"
#include "core/ui/SceneLookup.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "shop/answers/ShopAnswerFields.h"
#include "shop/buy/PopupBuyComp.h"
#include "shop/requests/ShopPackets.h"

using engine::GameObject;

namespace popupbuyrows {
namespace {

constexpr const char* kRowSprite = "Sprite (icon_buycash1)";
constexpr const char* kQuestion = "Camera/Anchor/Panel_popupBuy1/";

struct RowPanel {
  const char* popup;
  const char* panel;
};

// The popup and row panel of a list category. The panel is looked for inside its own popup: other
// screens have objects of the same name.
const RowPanel* PanelOf(const std::string& category) {
  // Static, so the pointer handed back stays valid after the call.
  static constexpr RowPanel kCoupon{"Popup_BuyCoupon", "PanelItem"};
  static constexpr RowPanel kGold{"Popup_BuyGold", "PanelItem3"};
  if (category == "4") return &kCoupon;
  if (category == "5") return &kGold;
  return nullptr;
}

// Gives an empty name for a null object or one without a UISprite, so a row without a picture
// still gets its price and name.
std::string SpriteOf(const GameObject* obj) {
  const auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
  return sprite ? sprite->spriteName : std::string();
}

void SetSprite(GameObject& root, std::string_view path, const std::string& name) {
  GameObject* obj = scenelookup::Required(root, path);
  if (auto* sprite = obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr)
    sprite->spriteName = name;
}

}  // namespace

void OpenGoldPopup() {
  // Shown before the request goes out, since Fill ignores an answer whose panel is not active.
  scenelookup::SetActive("Popup_BuyGold", "Camera", true);
  ShopPackets::SendShopInfo(5, eScene::SCENE_GLOBAL_SHOP);
}

void Fill(const std::string& category, const nlohmann::json& list) {
  const RowPanel* where = PanelOf(category);
  if (!where) {
    engine::Log::Debug("prod_list_ok: category \"" + category + "\" has no popup rows; nothing is filled");
    return;
  }
  GameObject* popup = GameObject::Find(where->popup);
  GameObject* panel = popup ? popup->FindDeep(where->panel) : nullptr;
  // The test covers the parents too: a panel that is switched on inside a hidden popup is not
  // filled.
  if (!panel || !panel->activeInHierarchy()) {
    engine::Log::Debug(std::string("prod_list_ok: ") + where->popup + " is not shown; nothing is filled");
    return;
  }
  if (!list.is_array()) return;
  for (const nlohmann::json& entry : list) {
    const std::string id = engine::TextOrEmpty(shopanswer::Text(entry, "prod_id"));
    // The id names a direct child only: it is never read as a path.
    GameObject* row = id.empty() ? nullptr : panel->FindChild(id);
    GameObject* cost = row ? row->FindChild("Cost") : nullptr;
    // An empty id, an id without a row and a row without "Cost" all end here, before a record is
    // added.
    if (!cost) continue;
    // A list that arrives again overwrites the existing record, so AskToBuy reads the latest
    // values.
    auto* record = row->GetOrAddComponent<PopupBuyComp>();
    // Kept as received; LetMoneyTYPE is applied only where the price is drawn, here on "Cost" and
    // again in AskToBuy.
    record->price = engine::TextOrEmpty(shopanswer::Text(entry, "price"));
    record->spritename = SpriteOf(row->FindChild(kRowSprite));
    record->prodname = engine::TextOrEmpty(shopanswer::Translated(entry, "prod_nm"));
    scenelookup::SetLabel(*cost, GlobalFunc::LetMoneyTYPE(record->price));
  }
}

void AskToBuy(const GameObject& row, TwoBtnBuyID kind, const std::string& currencySprite) {
  GameObject* popup = scenelookup::Required("Popup_Basic_TwoBtn");
  if (!popup) return;
  scenelookup::SetActive(*popup, "Camera", true);
  auto* basic = scenelookup::RequiredComponent<PopupBasic>(*popup, "PopupBasic");
  GameObject* button = basic ? scenelookup::Required(basic->BuyBtn, "PopupBasic.BuyBtn") : nullptr;
  if (auto* buy =
          button ? scenelookup::RequiredComponent<TwoBtnPopupBuy>(*button, "TwoBtnPopupBuy") : nullptr) {
    buy->buyID = kind;
    // Rows are named by product id, so the object's name is what TwoBtnPopupBuy later sends as the
    // product.
    buy->prodID = row.name();
  }
  // A row the list has not filled yet asks with empty texts.
  static const PopupBuyComp kUnfilled;
  const PopupBuyComp* record = row.GetComponent<PopupBuyComp>();
  if (!record) record = &kUnfilled;
  const std::string q = kQuestion;
  scenelookup::SetLabel(*popup, q + "LabelQty", record->prodname);
  scenelookup::SetLabel(*popup, q + "Label_Gold_value", GlobalFunc::LetMoneyTYPE(record->price));
  SetSprite(*popup, q + "Panel_Item/Sprite (icon_buycash1)", record->spritename);
  SetSprite(*popup, q + "Sprite (Fishbook_icon_gold)", currencySprite);
}

}  // namespace popupbuyrows
