#include "character/supply/QuickSupply.h"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "character/blocks/BlockText.h"
#include "character/requests/CharacterPackets.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/ui/Widgets.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::GameObject;
using engine::TextOrEmpty;

namespace {

using F = FishingSupplyInfo;

enum class NameTable { Supplies, Baits };

// What each kind of used-up slot shows and falls back to. An unknown kind is treated as the bait
// by the offer and its buttons, and as nothing by the no-product answer.
struct Kind {
  std::string_view name;
  const char* offerText1;
  const char* offerText2;
  NameTable names;
  const char* noLastText1;
  const char* noLastText2;
  const char* basicItem;  // null: no basic supply to wear instead
  const char* basicCtg;
  const char* basicNotice;
};

constexpr Kind kLine{"Line", "16", "18", NameTable::Supplies, "16", "18", "B1000_1_Fishinggut_1", "1", "139"};
constexpr Kind kBait{"Bait", "15", "17", NameTable::Baits, "15", "17", "B3010_2_Bait_1", "2", "87"};
constexpr Kind kGBait{"GBait", "110", "110", NameTable::Supplies, "15", "17", nullptr, nullptr, nullptr};

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// The kind named in m_EmptySupplyItem, or null for any other value.
const Kind* NamedKind() {
  const std::string& name = Session().m_EmptySupplyItem;
  for (const Kind* k : {&kLine, &kBait, &kGBait}) {
    if (k->name == name) return k;
  }
  return nullptr;
}

const Kind& OfferKind() {
  const Kind* k = NamedKind();
  return k ? *k : kBait;
}

std::string Text(const char* number) { return CConvertKorean::GetText(number); }

// K_Name of the row `positions` gives for `itemID`; "" (logged) when the table has no such row.
template <class Row>
std::string NameOf(const std::vector<Row>& rows, const SharedObject2::TextTable& positions,
                   const std::string& itemID) {
  auto it = positions.find(itemID);
  const auto at = it == positions.end() ? std::nullopt : engine::TryParseInt32(it->second);
  if (!at || *at < 0 || static_cast<std::size_t>(*at) >= rows.size()) {
    engine::Log::Warning("quick supply: no item row for \"" + itemID + "\"");
    return "";
  }
  return TextOrEmpty(rows[static_cast<std::size_t>(*at)].K_Name);
}

std::string ItemName(NameTable table, const std::string& itemID) {
  const SharedObject2& so = Session();
  return table == NameTable::Baits ? NameOf(so.baitList, so.HashTableBait, itemID)
                                   : NameOf(so.useList, so.HashTableUse, itemID);
}

// The line is offered again when a line was worn before; the bait memory says nothing about it.
const std::string& LastWorn(const Kind& kind) {
  const SharedObject2& so = Session();
  return &kind == &kLine ? so.m_LastLineID : so.m_LastBaitID;
}

void WearBasic(const Kind& kind) {
  SharedObject2& so = Session();
  so.SelectItemCtg = kind.basicCtg;
  so.SelectItemID = kind.basicItem;
  CharacterPackets::SendSupplyEquipInfo(kind.basicItem, eScene::SCENE_IN_GAME);
}

}  // namespace

namespace quicksupply {

void RecvFastSupplyItemInfo(const nlohmann::json& res) {
  const nlohmann::json& info = kitblock::Object(res, "prod_info", "prod_info_via_item_ok");
  auto text = [&](std::string_view key) { return kitblock::Text(info, key, "prod_info"); };
  const std::string prodID = text("prod_id"), price = text("price"), itemID = text("item_id"),
                    currency = text("currency");
  F::m_FastSupplyItemProdID = prodID;
  F::m_FastSupplyItemPrice = price;
  F::m_FastSupplyItemID = itemID;
  F::m_FastSupplyItemCurrency = currency;

  if (!GameObject::Find("Ingame")) return;
  IFishingPopups& ingame = Subsystems::Get<IFishingPopups>();
  const Kind& kind = OfferKind();
  if (LastWorn(kind).empty()) {
    ingame.SetNoLastSupplyItem(Text(kind.noLastText1), Text(kind.noLastText2));
    ingame.ShowFishPopup("NoLastSupplyItem");
    return;
  }
  const std::string name = ItemName(kind.names, itemID);
  // Shown once: the next cast press goes on without asking again.
  if (&kind == &kGBait) Session().g_FastGBait = true;
  const char* icon = currency == "1" ? "icon_gold" : "icon_cash";
  ingame.SetSupplyPupupData(Text(kind.offerText1), Text(kind.offerText2), name, icon, price);
  ingame.ShowFishPopup("SupplyEmpty");
}

void NoRecvSupplyItem() {
  const Kind* kind = NamedKind();
  if (!kind || !kind->basicItem) return;
  WearBasic(*kind);
  GameObject* popup = GameObject::Find("Popup_Basic");
  if (!popup) {
    kitui::WarnOnce("quick supply: no \"Popup_Basic\" for the basic-supply notice");
    return;
  }
  kitui::Show(kitui::Part(*popup, "Camera"), true);
  kitui::SetText(kitui::Part(*popup, "Camera/Anchor/popup_a-1/text"), Text(kind->basicNotice));
}

void OnOfferButton(bool buy) {
  SharedObject2& so = Session();
  const Kind& kind = OfferKind();
  if (buy) {
    if (&kind == &kLine) {
      so.SelectItemID = TextOrEmpty(F::m_LineID);
    } else if (&kind == &kGBait) {
      so.SelectItemID = so.g_BeforChumID;
    } else {
      so.SelectItemID = TextOrEmpty(F::m_BaitID);
    }
    CharacterPackets::SendFastSupplyItemBuyAndEquip(TextOrEmpty(F::m_FastSupplyItemProdID), "Y");
    return;
  }
  if (kind.basicItem) {
    WearBasic(kind);
    return;
  }
  // A declined ground bait: the next cast goes without it.
  so.g_FastGBait = true;
  so.m_EmptySupplyItem.clear();
}

}  // namespace quicksupply
