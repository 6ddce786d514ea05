/*
 * Draws the lucky machine's screen from two sources: the component's LuckItemInfoData, which holds
 * pool, price and won prizes, and the SharedObject2 session, which holds coupon counts and the
 * reveal position. Start must have run first, since it fetches the data component and the popup
 * objects that the other methods use. Revealing prizes is a sequence over several calls: each call
 * of SetTakeItemPupup rebuilds the combined won list, shows the entry at the session's index and
 * moves that index on. Most methods return early when a panel they need is not found.
 */
#include "shop/luck/LuckDataSetting.h"

#include <cmath>
#include <cstdint>
#include <string_view>

#include "character/basic/CharacterInfoEx.h"
#include "character/basic/PlayerHeader.h"
#include "character/requests/CharacterPackets.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/sound/SoundScript.h"
#include "core/sound/eSound.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/Utility.h"
#include "core/widgets/ChangeBtnImg.h"
#include "data/tables/ExpTable.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/Scenes.h"
#include "platform/UILayout.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"
#include "shop/luck/ClickItemList.h"
#include "shop/luck/LuckGlobalFunc.h"
#include "shop/luck/LuckPackets.h"

using engine::GameObject;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// The item slot's category icons, in category order "0" to "8".
constexpr std::string_view kSlotIcons[] = {"ItemRod",   "ItemFishinggut", "ItemBait",
                                           "ItemGbait", "ItemFloat",      "ItemHair",
                                           "ItemUpper", "ItemPants",      "ItemAccessory"};
// Child names below m_PanelBtn. SetLuckPrice walks this whole list to switch buttons on or off, so
// a name it builds there must also stand here.
constexpr const char* kDrawButtons[] = {"Once_Cash",  "Tenth_Cash",  "Once_Gold",
                                        "Tenth_Gold", "Once_Coupon", "Tenth_Coupon"};

void SetSprite(GameObject& root, std::string_view path, const std::string& sprite) {
  GameObject* obj = scenelookup::Required(root, path);
  auto* widget = obj ? scenelookup::RequiredComponent<engine::UISprite>(*obj, "UISprite") : nullptr;
  if (widget) widget->spriteName = sprite;
}

/// The name of row `ids[itemId]` of `list`; "" with a log line when the table has no such row.
template <class Record>
std::string NameIn(const SharedObject2::TextTable& ids, const std::vector<Record>& list,
                   const std::string& itemId) {
  // The lookup takes two steps: `ids` gives a row number as text, and that number indexes `list`.
  // An id stored with "12" reads list[12]. A missing id, a text that is no number and a row
  // outside the list all take the same fallback through GlobalFunc.
  auto it = ids.find(itemId);
  const auto pos = it == ids.end() ? std::nullopt : engine::TryParseInt32(it->second);
  // The sign is tested before the cast, as a negative row would turn into a huge size_t.
  if (!pos || *pos < 0 || static_cast<size_t>(*pos) >= list.size()) {
    engine::Log::Warning("lucky machine: no item table row for won item " + itemId);
    return GlobalFunc::GetItemNameByItemID(itemId);
  }
  return engine::TextOrEmpty(list[static_cast<size_t>(*pos)].K_Name);
}

/// The won prize's line: equipment and costumes by name, supplies with their count, gold as an amount.
std::string PrizeLine(const LuckTakeTotalData& e) {
  const SharedObject2& so = Session();
  // The part code picks the name table and decides whether a count is added. Gold carries the part
  // "-1" from CombineTakeList and so reaches the last return, where a count of "500" gives "500
  // GOLD"; any part not tested here ends there too.
  const std::string& parts = e.m_Parts;
  if (parts == "0" || parts == "4") return NameIn(so.HashTableEquip, so.equipList, e.m_ItemID);
  if (parts == "5" || parts == "6" || parts == "7" || parts == "8")
    return NameIn(so.HashTableCos, so.costumeList, e.m_ItemID);
  if (parts == "1" || parts == "3")
    return NameIn(so.HashTableUse, so.useList, e.m_ItemID) + " X " + e.m_ItemCnt;
  if (parts == "2") return NameIn(so.HashTableBait, so.baitList, e.m_ItemID) + " X " + e.m_ItemCnt;
  return e.m_ItemCnt + " GOLD";
}

}  // namespace

LuckDataSetting* LuckDataSetting::Find() {
  GameObject* data = GameObject::Find("LuckData");
  return data ? data->GetComponent<LuckDataSetting>() : nullptr;
}

void LuckDataSetting::Start() {
  m_ItemInfoData = gameObject()->GetComponent<LuckItemInfoData>();
  if (!m_ItemInfoData.get()) scenelookup::MissingComponent(*gameObject(), "LuckItemInfoData");
  m_TakePupup = scenelookup::Required("Popup_NewItem", kTakePopup);
  m_TakePupupCamera = scenelookup::Required("Popup_NewItem", "Camera");
  GameObject* manager = GameObject::Find("SceneManager");
  if (auto* buttons = manager ? manager->GetComponent<ChangeBtnImg>() : nullptr) buttons->SetLuckBtn();
}

void LuckDataSetting::Update() {
  if (m_PoolAsked) return;
  // Set before the request goes out, so one component asks for its start pool once, whatever
  // becomes of the answer.
  m_PoolAsked = true;
  LuckPackets::SendLuckType(eLuckTapNum::TAP_WEAR, false, "1");
}

void LuckDataSetting::SetLuckItemList() {
  GameObject* parent = scenelookup::Required(m_LuckListParent, "m_LuckListParent");
  LuckItemInfoData* data = m_ItemInfoData.get();
  if (!parent || !data) return;
  // The old blocks go first, as every call builds the grid anew from the full list.
  engine::DestroyChildren(parent);
  parent->SetActive(false);
  parent->SetActive(true);
  const engine::Template tmpl = engine::LoadTemplate(kBlockTemplate);
  // A missing template matters only when there are prizes to show, so an empty pool logs nothing.
  if (!tmpl && !data->m_LuckItemList.empty())
    scenelookup::ErrorOnce(std::string("lucky machine: no template ") + kBlockTemplate +
                           "; no prize is shown");
  for (const LuckItemData& item : data->m_LuckItemList) {
    GameObject* block = tmpl ? engine::Instantiate(tmpl, parent) : nullptr;
    // A block that cannot be made ends the loop, but the grid and scroll steps below still run.
    if (!block) break;
    // The block carries its own copy of the record, so a click does not need to find its place in
    // the list.
    auto* click = block->AddComponent<ClickItemList>();
    click->m_ItemInfo = item;
    click->m_ItemID = item.m_ItemID;
    block->transform.SetLocalPosition({0, 0, 0});
    block->transform.SetLocalScale({1, 1, 1});
    SetItemGrade(*block, item.m_ItemGrade);
    GlobalFunc::SetIcon(block, item.m_ItemID, "0");
    // The box is optional in a block, so its presence is tested before SetSprite, which looks it
    // up as required.
    if (scenelookup::Optional(*block, "Sprite (itembox_normal)"))
      SetSprite(*block, "Sprite (itembox_normal)", GlobalFunc::GetGradeIconByGrade(item.m_ItemGrade));
    scenelookup::SetLabel(*block, "LabelLV", item.m_ReqLev);
    scenelookup::SetLabel(*block, "MaxDur", item.m_MaxDur);
    // A prize in the pool is shown unworn, so the current durability repeats the maximum.
    scenelookup::SetLabel(*block, "NowDur", item.m_MaxDur);
    scenelookup::SetLabel(*block, "LabelDesc", item.m_ItemName);
  }
  if (auto* grid = parent->GetComponent<engine::UIGrid>()) grid->Reposition();
  // Climbs from the grid to the nearest scroll view above it and stops there, leaving scroll views
  // further out alone. It runs after the grid has placed its blocks.
  for (GameObject* up = parent->parent(); up; up = up->parent()) {
    if (auto* scroll = up->GetComponent<engine::UIScrollView>()) {
      scroll->ResetPosition();
      break;
    }
  }
}

void LuckDataSetting::SetItemGrade(GameObject& block, const std::string& grade) {
  GameObject* badge = scenelookup::Required(block, "SpriteGrade");
  if (!badge) return;
  // The badge is switched on before the grade is checked, so an unknown grade still shows it.
  badge->SetActive(true);
  const char* sprite = grade == "0"   ? "grade_normal"
                       : grade == "1" ? "grade_magic"
                       : grade == "2" ? "grade_rare"
                       : grade == "3" ? "grade_unique"
                                      : nullptr;
  if (!sprite) return;
  if (auto* widget = scenelookup::RequiredComponent<engine::UISprite>(*badge, "UISprite"))
    widget->spriteName = sprite;
}

void LuckDataSetting::SetCoupon(const std::string& currency) {
  GameObject* panel = scenelookup::Required(m_PanelCoupon, "m_PanelCoupon");
  if (!panel) return;
  const SharedObject2& so = Session();
  // The counts are kept as text and shown as received; "0" picks the premium count and any other
  // currency the normal one.
  scenelookup::SetLabel(*panel, "LabelQty", currency == "0" ? so.p_coupon_qty : so.n_coupon_qty);
  SetCouponImg(currency);
}

void LuckDataSetting::SetCouponImg(const std::string& currency) {
  GameObject* panel = scenelookup::Required(m_PanelCoupon, "m_PanelCoupon");
  if (!panel) return;
  scenelookup::SetActive(*panel, "Sprite (Luck_icon_coupon_1)", currency == "0");
  scenelookup::SetActive(*panel, "Sprite (Luck_icon_coupon_2)", currency != "0");
}

// Coupons take precedence over the currency when the button pair is chosen. With currency "1", a
// normal coupon count of "0" and a cost of "3000", Once_Gold and Tenth_Gold are shown and the
// batch label reads "15000".
void LuckDataSetting::SetLuckPrice(const std::string& cost, const std::string& currency) {
  GameObject* panel = scenelookup::Required(m_PanelBtn, "m_PanelBtn");
  if (!panel) return;
  const SharedObject2& so = Session();
  const bool cash = currency == "0";
  // Only the exact text "0" means no coupons: a count never received still shows the coupon buttons.
  const bool coupons = (cash ? so.p_coupon_qty : so.n_coupon_qty) != "0";
  const std::string once = coupons ? "Once_Coupon" : cash ? "Once_Cash" : "Once_Gold";
  const std::string batch = coupons ? "Tenth_Coupon" : cash ? "Tenth_Cash" : "Tenth_Gold";
  for (const char* button : kDrawButtons)
    scenelookup::SetActive(*panel, button, button == once || button == batch);
  // The coupon buttons get no price, so the labels are left alone.
  if (coupons) return;
  // A price that is no number is still written as it came to the single label, while the batch
  // label becomes empty. The product below is taken in 64 bits, since five times 500000000 no
  // longer fits 32.
  const auto single = engine::TryParseInt32(cost);
  if (!single) engine::Log::Warning("lucky machine: draw price \"" + cost + "\" is no number");
  // Only a numeric gold price goes through LetMoneyTYPE; cash is written as received.
  scenelookup::SetLabel(*panel, once + "/LabelGold", single && !cash ? GlobalFunc::LetMoneyTYPE(cost) : cost);
  // The batch label shows five single prices, while the batch asks for ten draws: the server
  // decides what is charged.
  scenelookup::SetLabel(*panel, batch + "/LabelGold",
                        single ? std::to_string(std::int64_t{*single} * 5) : "");
}

void LuckDataSetting::InitActiveItemSlot(GameObject& slot) {
  for (std::string_view icon : kSlotIcons) scenelookup::SetActive(slot, icon, false);
}

void LuckDataSetting::SetActiveItemCtg(GameObject& slot, const std::string& itemCtg,
                                       const std::string& itemImgName) {
  // All nine icons go off first, so the icon of an earlier prize cannot stay beside the new one.
  InitActiveItemSlot(slot);
  // Only a text of one character counts as a category: "3" gives ItemFloat's predecessor in the
  // list, ItemGbait, while "-1" or "03" falls through to gold.
  const auto ctg = itemCtg.size() == 1 ? engine::TryParseInt32(itemCtg) : std::nullopt;
  // The bound 9 must match the length of kSlotIcons, which the number indexes.
  const bool known = ctg && *ctg >= 0 && *ctg < 9;
  const std::string_view shown = known ? kSlotIcons[static_cast<size_t>(*ctg)] : "ItemGoldCash";
  if (!scenelookup::SetActive(slot, shown, true)) return;
  SetSprite(slot, shown, known ? itemImgName : "itemicon_gold");
}

void LuckDataSetting::SetUserInfoData() {
  GameObject* panel = scenelookup::Required(m_UserPanel, "m_UserPanel");
  if (!panel) return;
  // FillLabels both writes the common player labels and returns the character; without one, the
  // experience part is skipped.
  const CharacterInfoEx* character =
      playerheader::FillLabels(*panel, "lucky machine", GlobalFunc::LetMoneyTYPE);
  if (!character) return;
  const std::string lvl = engine::TextOrEmpty(character->lvl);
  const std::string exp = engine::TextOrEmpty(character->exp);
  GameObject* expLabel = scenelookup::Optional(*panel, "Label_exp");
  if (expLabel) scenelookup::SetLabel(*expLabel, exp);

  // No next level, a need of 0 or values that are no numbers show an empty bar and "0".
  const auto level = engine::TryParseInt32(lvl);
  // The table is asked only when the level is a number; otherwise the need stays empty and counts
  // as 0 below.
  const auto needText = level ? engine::TryParseDouble(ExpTable::GetMaxExp(*level)) : std::nullopt;
  const auto haveText = engine::TryParseDouble(exp);
  const double need = needText.value_or(0.0);
  const double have = haveText.value_or(0.0);
  // Requiring a need above 0 also keeps the two divisions below from dividing by zero.
  const bool known = haveText.has_value() && need > 0;
  if (!known)
    engine::Log::Warning("lucky machine: no experience share for level \"" + lvl + "\", experience \"" + exp +
                         "\"");
  const double share = known ? have / need : 0.0;
  if (GameObject* bar = scenelookup::Optional(*panel, "Progress Bar"))
    Utility::SetSliderValue(bar, static_cast<float>(share));
  if (expLabel) {
    // Rounded down, so 199 of 200 shows 99 while the bar stands at 0.995, and 100 appears only
    // once the need is met.
    const double percent = known ? std::floor(have * 100.0 / need) : 0.0;
    scenelookup::SetLabel(*expLabel, std::to_string(static_cast<long long>(percent)));
  }
}

// Only appends, so the caller must empty m_LuckTakeTotalItem first, as SetTakeItemPupup does;
// otherwise the prizes would be listed twice.
void LuckDataSetting::CombineTakeList() {
  LuckItemInfoData* data = m_ItemInfoData.get();
  if (!data) return;
  // The count stays empty because PrizeLine prints none for equipment and costumes.
  for (const LuckTakeItemData& item : data->m_LuckTakeItemList)
    data->m_LuckTakeTotalItem.push_back({item.m_ItemID, item.m_Parts, "", item.m_ItemGrade});
  for (const LuckTakeSupplyItem& supply : data->m_LuckTakeSupplyItem)
    data->m_LuckTakeTotalItem.push_back(
        {supply.m_ItemID, supply.m_Parts, supply.m_GainQty, supply.m_ItemGrade});
  // Gold has no part or grade of its own here: "-1" leads PrizeLine to its gold line, and "0"
  // gives it the plain effect.
  for (const LuckTakeMoneyData& gold : data->m_LuckTakeMoneyList)
    data->m_LuckTakeTotalItem.push_back({gold.m_ItemID, "-1", gold.m_MoneyValue, "0"});
}

// The session's index names the next prize to show, not the one on screen. After the first prize
// it is 1; a repeat lowers it to 0, shows entry 0 again and raises it back to 1, so the following
// normal call goes on with the second prize.
void LuckDataSetting::SetTakeItemPupup(bool descendTakenItemIndex) {
  LuckItemInfoData* data = m_ItemInfoData.get();
  GameObject* popup = scenelookup::Required(m_TakePupup, "m_TakePupup");
  GameObject* slot = popup ? scenelookup::Required(*popup, "Panel_Item") : nullptr;
  if (!data || !slot) return;
  SharedObject2& so = Session();
  // Before any prize was shown there is no last one to show again.
  if (descendTakenItemIndex && so.m_TakeItemIndex <= 0) {
    so.m_TakeItemIndex = 0;
    return;
  }
  data->m_LuckTakeTotalItem.clear();
  if (SoundScript* sound = SoundScript::Find())
    sound->ManagedPlaySound(static_cast<unsigned>(eSound::_11), false);
  CombineTakeList();
  InitActiveItemSlot(*slot);
  if (descendTakenItemIndex) --so.m_TakeItemIndex;
  // With ten prizes the index is 10 after the last one, so the next normal call resets it to 0 and
  // returns before the popup is touched. An empty won list ends here as well.
  if (so.m_TakeItemIndex < 0 || static_cast<size_t>(so.m_TakeItemIndex) >= data->m_LuckTakeTotalItem.size()) {
    so.m_TakeItemIndex = 0;
    return;
  }
  // A copy, so the entry stays usable whatever the calls below do to the list.
  const LuckTakeTotalData e = data->m_LuckTakeTotalItem[static_cast<size_t>(so.m_TakeItemIndex)];
  // Supplies get the plain effect whatever their grade, while the grade box below still uses the
  // real one.
  const bool supply = e.m_Parts == "1" || e.m_Parts == "2" || e.m_Parts == "3";
  // Must run before the index is raised, because ShowNewItemPopUp compares index + 1 with the draw
  // count to recognise the last prize.
  LuckGlobalFunc::ShowNewItemPopUp(supply ? "0" : e.m_Grade);
  popup->SetActive(true);
  scenelookup::SetActive(m_TakePupupCamera, "m_TakePupupCamera", true);
  CharacterPackets::SendMainInfo(eScene::SCENE_LUCK);
  GlobalFunc::SetIcon(slot, e.m_ItemID, "0");
  GlobalFunc::SetGloblaItemGradeBox(slot, e.m_Grade);
  scenelookup::SetLabel(*popup, "text_StageName", PrizeLine(e));
  // Raised only after a prize was really shown, so the early returns do not skip one.
  ++so.m_TakeItemIndex;
}
