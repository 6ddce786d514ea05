/*
 * Draws one shared my-info popup for every kind of item. A caller looks up the summary row, opens
 * the popup, hides the block's icons, and then draws either an owned item or a supply. Texts come
 * from the last received detail record, while name and icon come from the summary row. Because the
 * same objects are reused, each drawing path must also hide or reset what the other one shows.
 * Drawing an owned item also writes the selected icon, name and grade back to the shared session.
 */
#include "inventory/detail/DetailPopup.h"

#include <algorithm>

#include "character/detail/DetailWidgets.h"
#include "character/detail/MySupplyItemDetailInfo.h"
#include "character/ui/Widgets.h"
#include "character/wearing/WearEquip.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/records/TotalInfo.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "inventory/detail/ItemDetailStatus.h"
#include "inventory/myinfo/WornSlots.h"
#include "inventory/myinfo/cMyRoomPanel.h"
#include "platform/GameObject.h"

using engine::GameObject;
using engine::TextOrEmpty;
using kitui::Part;
using kitui::SetText;
using kitui::Show;

namespace detailpopup {

namespace {

using D = CMyItemDetailInfo;

// Must contain every sprite that a caller passes as an icon. One left out would stay visible when
// the next item is drawn.
constexpr const char* kIcons[] = {"SpriteAcc",   "SpriteBait",  "SpriteEtc",  "SpriteFishinggut",
                                  "SpriteFloat", "SpriteGbait", "SpriteHair", "SpritePants",
                                  "SpriteRod",   "SpriteUpper"};

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// Open succeeds even when the popup has no item block, so lookups inside the block go through this
// check.
GameObject* InBlock(const Popup& p, const char* path) { return p.block ? Part(*p.block, path) : nullptr; }

// The wear button: the popup gives it its click handler when the scene has not.
void WearButton(const Popup& p, bool shown, const char* caption) {
  GameObject* button = Part(p.root, "Button_wear");
  if (!button) return;
  button->GetOrAddComponent<WearEquip>();
  Show(button, shown);
  SetText(Part(*button, "Label"), CConvertKorean::GetText(caption));
}

void Enchant(const Popup& p, const std::string& level) {
  GameObject* enchant = InBlock(p, "Enchant");
  // Level "3" is shown as "+3"; an empty level or "0" hides the label.
  const bool shown = !level.empty() && level != "0";
  Show(enchant, shown);
  if (shown) SetText(enchant, "+" + level);
}

// Grade name, frame and badge. A grade outside the four codes keeps the name shown before.
void Grade(const Popup& p, const std::string& grade) {
  const char* name = grade == "0"   ? "45"
                     : grade == "1" ? "102"
                     : grade == "2" ? "46"
                     : grade == "3" ? "47"
                                    : nullptr;
  if (name) SetText(Part(p.root, "Panelrare/Label_rare"), CConvertKorean::GetText(name));
  detailui::SetSprite(InBlock(p, "SlicedSprite (bg_itemspace)"), GlobalFunc::GetGradeIconByGrade(grade));
  detailui::SetSprite(InBlock(p, "SpriteGrade"), GlobalFunc::GetGradeDetailIconByGrade(grade));
}

// The sale: only an item in the inventory is sold; `none` is the label of an item not for sale.
void Sale(const Popup& p, const std::string& price, const char* none) {
  GameObject* sell = Part(p.root, "Button_sell");
  GameObject* label = Part(p.root, "Sell_value/Label");
  // A price below 1 means not for sale, whether or not the item is worn. With a price of "1,200",
  // an inventory item shows both button and price, while a worn one hides the button and empties
  // the label.
  if (SalePrice(price) < 1) {
    Show(sell, false);
    SetText(label, none);
    return;
  }
  Show(sell, p.inInventory);
  SetText(label, p.inInventory ? GlobalFunc::LetMoneyTYPE(price) : "");
}

// The growth button for a growing item, else the enchant button with its prices; at the highest
// enchant level "9" the enchant button is hidden and its prices emptied.
void GrowthOrEnchant(const Popup& p) {
  GameObject* growth = Part(p.root, "Button_upcloth");
  GameObject* enchant = Part(p.root, "Button_up");
  const bool grows = D::m_GrowOrEncht == "G";
  int exp = 0;
  int maxExp = 0;
  // A fully grown item keeps both numbers at 0, and its experience texts are not parsed. An item
  // that does not grow passes the same zeros, so the bar is reset for it too.
  if (grows && D::m_Growth != D::m_MaxGrowth) {
    exp = wornslot::Number(D::m_CurExp, "item detail growth exp");
    maxExp = wornslot::Number(D::m_CurMaxExp, "item detail growth exp");
  }
  detailui::GrowthBar(growth, exp, maxExp);
  // A growing item never offers the enchant button, so its prices need no update.
  if (grows) {
    Show(enchant, false);
    return;
  }
  if (!enchant) return;
  const bool highest = D::mEnchantLV == "9";
  Show(enchant, !highest);
  SetText(Part(*enchant, "Label_gold"), highest ? "" : D::mEnchantCost);
  SetText(Part(*enchant, "Label_coupon"), highest ? "" : D::mEnchantCostCoupon);
}

// The durability line of an owned item; the repair mark shows below durability 4.
void Durability(const Popup& p) {
  GameObject* line = Part(p.root, "PanelDur");
  if (line) {
    GameObject* now = Part(*line, "NowDur");
    GameObject* max = Part(*line, "MaxDur");
    // Shown explicitly because Quantity hides both numbers when a supply uses the same line.
    Show(now, true);
    Show(max, true);
    SetText(Part(*line, "durname"), CConvertKorean::GetText("88"));
    SetText(now, D::mDur);
    SetText(max, D::mMaxDur);
    SetText(Part(*line, "DurSlash"), "/");
  }
  // Durability "3" shows the mark and "4" does not.
  Show(InBlock(p, "Icon_repair"), wornslot::Number(D::mDur, "item detail durability") < 4);
}

// The quantity line of a supply: "-1" is unlimited.
void Quantity(const Popup& p, const std::string& qty) {
  GameObject* line = Part(p.root, "PanelDur");
  if (line) {
    Show(Part(*line, "NowDur"), false);
    Show(Part(*line, "MaxDur"), false);
    SetText(Part(*line, "durname"), CConvertKorean::GetText("89"));
    const int n = wornslot::Number(qty, "item detail quantity");
    // The slash label carries the quantity while the two numbers are hidden: "-1" becomes text 14,
    // "12" stays "12". Durability writes the "/" back.
    SetText(Part(*line, "DurSlash"), n == -1 ? CConvertKorean::GetText("14") : std::to_string(n));
  }
  Show(InBlock(p, "Icon_repair"), false);
}

void Name(const Popup& p, const TotalInfo& row) { SetText(InBlock(p, "LabelDesc"), TextOrEmpty(row.KName)); }

void Icon(const Popup& p, const char* sprite, const TotalInfo& row) {
  // A category without an icon arrives as null; the icons then all stay hidden as HideIcons left
  // them.
  if (!sprite) return;
  GameObject* icon = InBlock(p, sprite);
  Show(icon, true);
  detailui::SetSprite(icon, TextOrEmpty(row.ItemIcon));
}

}  // namespace

// For example, "1,250,000" becomes 1250000. The commas are removed from a copy, so the caller's
// text is unchanged.
int SalePrice(const std::string& price) {
  // As the rod popup stores it: the separators dropped, wherever they stand.
  std::string digits = price;
  std::erase(digits, ',');
  return wornslot::Number(digits, "item detail sale price");
}

// Gives no value when the screen or its popup object is missing, after one warning; callers must
// test the result before drawing. The popup's inInventory value is the panel's bEquipNoEquip flag,
// which decides between wearing and taking off and whether a sale is offered.
std::optional<Popup> Open() {
  cMyRoomPanel* panel = cMyRoomPanel::Find();
  GameObject* root = panel ? panel->oPanelPopup1.get() : nullptr;
  if (!root) {
    kitui::WarnOnce("item detail: no my-info screen with its detail popup; the detail is not shown");
    return std::nullopt;
  }
  Show(root, true);
  panel->ListSetDeactive();
  return Popup{*panel, *root, Part(*root, "Myinfo_itemblock_equip"), panel->bEquipNoEquip,
               panel->mSelectedCategory};
}

void HideIcons(GameObject& block) {
  for (const char* sprite : kIcons) Show(Part(block, sprite), false);
}

// Callers receive a reference, so an id without a row yields a static empty row that outlives the
// call. The name and icon are then drawn from empty fields instead of failing.
const TotalInfo& Row(Summary summary) {
  static const TotalInfo kNone;
  const SharedObject2& so = Session();
  const std::string& id = TextOrEmpty(so.m_SelectMyITemID);
  const TotalInfo* row = summary == Summary::Equip ? detailui::SummaryRow(so.HashEquipEx, so.equipListEx, id)
                         : summary == Summary::Costume
                             ? detailui::SummaryRow(so.HashCostumeEx, so.costumeListEx, id)
                             : detailui::SummaryRow(so.HashSupplyEx, so.supplyListEx, id);
  return row ? *row : kNone;
}

void ShowOwnedItem(const Popup& p, const TotalInfo& row, const OwnedItem& item) {
  // An inventory item shows the button with text 35. A worn accessory shows it with text 36, while
  // a worn rod, top or hair hides it.
  WearButton(p, p.inInventory || item.wearShownWhenWorn, p.inInventory ? "35" : "36");
  SetText(InBlock(p, "LabelLV"), D::mRequireLV);
  Enchant(p, D::mEnchantLV);
  SetText(Part(p.root, "ButtonRepair/Label_gold"), D::mRepairCost);
  Grade(p, D::mGrade);
  // Has to run before Sale, which passes the stored text on for formatting: "1,200" arrives there
  // as "1200".
  if (item.saleCommasRemoved) std::erase(D::mSellCost, ',');
  Sale(p, D::mSellCost, " ");
  GrowthOrEnchant(p);
  Show(Part(p.root, "ButtonRepair"), true);
  Name(p, row);
  Durability(p);
  Show(InBlock(p, "Sprite (txt_mine)"), D::mBind == "1");
  SharedObject2& so = Session();
  so.SelectMyItemIcon = row.ItemIcon;
  so.m_SelectMyItemName = row.KName;
  so.g_SlecetMyItemGrade = D::mGrade;
  Icon(p, item.icon, row);
  ItemDetailStatus::StatusDiaplay(p.root);
}

void ShowSupply(const Popup& p, const TotalInfo& row) {
  using S = MySupplyItemDetailInfo;
  const bool groundBait = p.category == "3";
  // Worn ground bait shows the button with text 36, the only worn supply that does; a worn line or
  // bait hides it. All inventory supplies show it with text 35.
  WearButton(p, p.inInventory || groundBait, p.inInventory || !groundBait ? "35" : "36");
  SetText(InBlock(p, "LabelLV"), TextOrEmpty(S::m_ReqLev));
  Show(InBlock(p, "Enchant"), false);
  Grade(p, TextOrEmpty(S::m_ItemGrade));
  Sale(p, TextOrEmpty(S::m_SellCost), "");
  // These buttons belong to owned items, and ShowOwnedItem may have left them visible on the same
  // popup.
  Show(Part(p.root, "Button_up"), false);
  Show(Part(p.root, "Button_upcloth"), false);
  Show(Part(p.root, "ButtonRepair"), false);
  Name(p, row);
  Quantity(p, TextOrEmpty(S::m_Qty));
  Show(InBlock(p, "Sprite (txt_mine)"), false);
  const char* icon = p.category == "1"   ? "SpriteFishinggut"
                     : p.category == "2" ? "SpriteBait"
                     : groundBait        ? "SpriteGbait"
                                         : nullptr;
  Icon(p, icon, row);
  S::ShowSupplyItemInfo(p.root);
}

}  // namespace detailpopup
