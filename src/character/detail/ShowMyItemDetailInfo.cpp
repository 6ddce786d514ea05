/*
 * Fills the shop's popup for a worn item in two steps: ShowItem looks up the item's summary row
 * for icon and name, then ShowEquipValues or ShowSupplyValues writes grade, level and durability
 * or quantity. Each slot operation chooses the table, key and icon child, mostly from the shop's
 * pressed category. The values come from static detail holders, so the matching detail must have
 * been stored before a slot operation runs. Both kinds of item share the same labels, which is why
 * each value step sets their visibility again.
 */
#include "character/detail/ShowMyItemDetailInfo.h"

#include "character/detail/DetailWidgets.h"
#include "character/detail/MySupplyItemDetailInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/ui/Widgets.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "platform/NetNumber.h"

using engine::GameObject;
using engine::TextOrEmpty;
using kitui::Part;
using kitui::SetText;
using kitui::Show;

namespace {

// One child per icon kind; the accessory's is addressed by this one name everywhere.
constexpr const char* kIcons[] = {"ItemAccessory", "ItemBait",  "ItemFishinggut", "ItemFloat", "ItemGbait",
                                  "ItemHair",      "ItemPants", "ItemRod",        "ItemUpper"};

// Asks the shop on each call, so a slot operation follows the category pressed at that moment.
std::string SelectCtg() { return Subsystems::Get<IShop>().SelectCtg(); }

}  // namespace

// The result is used as a sprite name; an unknown grade gives an empty name, not a default grade.
std::string ShowMyItemDetailInfo::GradeName(const std::string& Grade) {
  if (Grade == "0") return "grade_normal";
  if (Grade == "1") return "grade_magic";
  if (Grade == "2") return "grade_rare";
  if (Grade == "3") return "grade_unique";
  return {};
}

// Does nothing when the icon holder is gone.
void ShowMyItemDetailInfo::InitPenal() {
  GameObject* holder = m_ItemIconImg.get();
  if (!holder) return;
  for (const char* icon : kIcons) Show(Part(*holder, icon), false);
}

// Hides every icon first, so at most the one named by `iconChild` is visible afterwards.
void ShowMyItemDetailInfo::ShowItem(Table table, const std::string& key, const char* iconChild) {
  InitPenal();
  SharedObject2& so = *SharedObject2::GetInstance();
  // The hash and the list are searched together by SummaryRow, so both selections must name the
  // same table. A value added to Table would fall into the supply branch of both.
  const auto& hash = table == Table::Equip     ? so.HashEquipEx
                     : table == Table::Costume ? so.HashCostumeEx
                                               : so.HashSupplyEx;
  const auto& rows = table == Table::Equip     ? so.equipListEx
                     : table == Table::Costume ? so.costumeListEx
                                               : so.supplyListEx;
  const TotalInfo* found = detailui::SummaryRow(hash, rows, key);
  // With no row for the key, the icons stay hidden while the name label and the session's selected
  // icon and name keep their earlier values. The caller still goes on to write the item's values.
  if (!found) return;
  const TotalInfo& row = *found;
  if (GameObject* holder = m_ItemIconImg.get()) {
    GameObject* icon = Part(*holder, iconChild);
    Show(icon, true);
    detailui::SetSprite(icon, TextOrEmpty(row.ItemIcon));
  }
  SetText(m_ItemNamePenal.get(), TextOrEmpty(row.KName));
  so.SelectMyItemIcon = row.ItemIcon;
  so.m_SelectMyItemName = row.KName;
}

// Shows both durability labels again because ShowSupplyValues hides them. The slash between them
// is rewritten for the same reason: a supply puts its quantity in that label.
void ShowMyItemDetailInfo::ShowEquipValues() {
  using D = CMyItemDetailInfo;
  detailui::SetSprite(m_ItemGradePenal.get(), GradeName(D::mGrade));
  SetText(m_ItemLevPenal.get(), D::mRequireLV);
  Show(m_ItemNowDur.get(), true);
  Show(m_ItemMaxDur.get(), true);
  SetText(m_ItemDurSlash.get(), "/");
  SetText(m_ItemNowDur.get(), D::mDur);
  SetText(m_ItemMaxDur.get(), D::mMaxDur);
  if (GameObject* popup = m_PanelPopupEq.get()) Subsystems::Get<IItemDetailPopup>().StatusDiaplay(*popup);
}

void ShowMyItemDetailInfo::ShowSupplyValues(bool unlimitedAsText) {
  using S = MySupplyItemDetailInfo;
  detailui::SetSprite(m_ItemGradePenal.get(), GradeName(TextOrEmpty(S::m_ItemGrade)));
  SetText(m_ItemLevPenal.get(), TextOrEmpty(S::m_ReqLev));
  Show(m_ItemNowDur.get(), false);
  Show(m_ItemMaxDur.get(), false);
  const std::string qty = TextOrEmpty(S::m_Qty);
  // The label that holds "/" for equipment carries the quantity here. A quantity of "-1" becomes
  // text "14" when `unlimitedAsText` is true; otherwise the quantity is printed as it stands, so
  // "20" shows as "20" in both cases.
  SetText(m_ItemDurSlash.get(), unlimitedAsText && qty == "-1" ? CConvertKorean::GetText("14") : qty);
  if (GameObject* popup = m_PanelPopupEq.get()) S::ShowSupplyItemInfo(*popup);
}

void ShowMyItemDetailInfo::ShowDetailSlot1() {
  if (SelectCtg() == "0") {
    ShowItem(Table::Equip, CMyItemDetailInfo::mId, "ItemRod");
  } else {
    ShowItem(Table::Costume, CMyItemDetailInfo::mId, "ItemHair");
  }
  ShowEquipValues();
}

// The supply's row is found by useSelectInfo::mPanelTempName, but its values come from
// MySupplyItemDetailInfo. Both must refer to the same supply, or the popup mixes two items.
void ShowMyItemDetailInfo::ShowDetailSlot2() {
  if (SelectCtg() == "1") {
    ShowItem(Table::Supply, useSelectInfo::mPanelTempName, "ItemFishinggut");
    ShowSupplyValues(true);
  } else {
    ShowItem(Table::Costume, CMyItemDetailInfo::mId, "ItemUpper");
    ShowEquipValues();
  }
}

void ShowMyItemDetailInfo::ShowDetailSlot3() {
  ShowItem(Table::Equip, CMyItemDetailInfo::mId, "ItemFloat");
  ShowEquipValues();
}

void ShowMyItemDetailInfo::ShowDetailSlot4() {
  if (SelectCtg() == "2") {
    ShowItem(Table::Supply, useSelectInfo::mPanelTempName, "ItemBait");
    ShowSupplyValues(true);
  } else {
    ShowItem(Table::Costume, CMyItemDetailInfo::mId, "ItemPants");
    ShowEquipValues();
  }
}

// Passes false, unlike the other two supply slots, so the quantity is not replaced by text.
void ShowMyItemDetailInfo::ShowDetailSlot5() {
  if (SelectCtg() == "3") {
    ShowItem(Table::Supply, useSelectInfo::mPanelTempName, "ItemGbait");
    ShowSupplyValues(false);
  } else {
    ShowItem(Table::Costume, CMyItemDetailInfo::mId, "ItemAccessory");
    ShowEquipValues();
  }
}
