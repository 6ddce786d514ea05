/*
 * Shows the prize of an opened chest in one of two popups. `RecvTreasureOpenOK` reads the kind
 * from the answer and picks the branch: items and supplies fill the slot from `NewItem::Slot`,
 * gold and cash go through `ShowMoney`. Each of these branches also sets the grade frame. `Bind`
 * has to run before the dispatcher can find the handler by name.
 */
#include "shop/luck/TreasureAnswer.h"

#include <nlohmann/json.hpp>
#include <string>

#include "core/globalfunc/GlobalFunc.h"
#include "core/ui/NewItemPenalData.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "shop/luck/LuckGlobalFunc.h"
#include "shop/luck/NewItem.h"

using engine::GameObject;

namespace treasureanswer {
namespace {

constexpr const char* kItemPopup = "Popup_NewItem";
constexpr const char* kMoneyPopup = "Popup_GoldCash";
// The same path is used below both popups, so their scene trees must match down to this panel.
constexpr const char* kPrizePanel = "Camera/Anchor/popup_Enchant_success/Panel_Item";

void SetGradeFrame(const char* popup, const std::string& grade) {
  if (GameObject* panel = scenelookup::Required(popup, kPrizePanel))
    GlobalFunc::SetGloblaItemGradeBox(panel, grade);
}

// Gold and cash: the money popup with the currency's icon and the amount.
void ShowMoney(const char* icon, const std::string& amount, const std::string& grade) {
  scenelookup::SetActive(kMoneyPopup, "Camera", true);
  // A missing icon object skips only the icon; the amount and the grade frame below are still set.
  if (GameObject* obj = scenelookup::Required(kMoneyPopup, std::string(kPrizePanel) + "/ItemGoldCash"))
    if (auto* sprite = scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite"))
      sprite->spriteName = icon;
  // The amount label is not looked up in the popup: `NewItemPenalData` on the scene manager holds
  // the reference.
  GameObject* manager = scenelookup::Required("SceneManager");
  auto* names =
      manager ? scenelookup::RequiredComponent<NewItemPenalData>(*manager, "NewItemPenalData") : nullptr;
  if (names) scenelookup::SetLabel(names->m_NewGoldCashNamePenal, "m_NewGoldCashNamePenal", amount);
  SetGradeFrame(kMoneyPopup, grade);
}

}  // namespace

void RecvTreasureOpenOK(const PacketReply& r) {
  const nlohmann::json& answer = r.Json();
  const std::string kind = JsonText(answer, "treasure");
  if (kind == "item") {
    const nlohmann::json& info = JsonMember(answer, "item_info");
    const std::string grade = JsonText(info, "item_grade");
    LuckGlobalFunc::ShowNewItemPopUp(grade);
    // An item has no quantity in this answer, so the icon gets "0"; a supply passes its `gain_qty`
    // instead.
    GlobalFunc::SetIcon(NewItem::Slot(), JsonText(info, "item_id"), "0");
    scenelookup::SetActive(kItemPopup, "Camera", true);
    SetGradeFrame(kItemPopup, grade);
  } else if (kind == "gold") {
    // Money carries no grade in the answer, so fixed ones are used: "0" for gold and "2" for cash,
    // the same value for the popup call and the frame.
    LuckGlobalFunc::ShowNewItemPopUp("0");
    ShowMoney("itemicon_gold", JsonText(answer, "gold"), "0");
  } else if (kind == "cash") {
    LuckGlobalFunc::ShowNewItemPopUp("2");
    ShowMoney("itemicon_cash", JsonText(answer, "cash"), "2");
  } else if (kind == "supply") {
    scenelookup::SetActive(kItemPopup, "Camera", true);
    const nlohmann::json& info = JsonMember(answer, "supply_info");
    LuckGlobalFunc::ShowNewItemPopUp("0");
    GlobalFunc::SetIcon(NewItem::Slot(), JsonText(info, "item_id"), JsonText(info, "gain_qty"));
    SetGradeFrame(kItemPopup, JsonText(info, "item_grade"));
  } else {
    // Opens no popup, but the step below still runs.
    engine::Log::Warning("open_treasure_ok: a chest of kind \"" + kind + "\" shows nothing");
  }
  // The lucky machine's one-more offer has no place after a chest.
  if (!GameObject::Find("Ingame")) return;
  // Looked up without an error, since the popup or its button may rightly be absent.
  if (GameObject* popup = GameObject::Find(kItemPopup))
    if (GameObject* offer = scenelookup::Optional(*popup, "Camera/Anchor/popup_Enchant_success/bt2_OneMore"))
      offer->SetActive(false);
}

// The name here is the handler's key in the table, not the packet name "open_treasure_ok".
void Bind() { DispatchTable::Bind("RecvTreasureOpenOK", RecvTreasureOpenOK); }

}  // namespace treasureanswer
