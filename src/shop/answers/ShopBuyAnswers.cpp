/*
 * Handles a finished purchase by working out from scene objects and SharedObject2 flags which
 * screen bought, then opening that screen's popup. The blocks run in order and are not exclusive:
 * a flag cleared by an earlier one keeps a later one from reacting again. The bought items are
 * queued before any popup, and the quest report and main info request close each answer.
 * RaiseWornSupplies runs only for package purchases.
 */
#include "shop/answers/ShopBuyAnswers.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "character/requests/CharacterPackets.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/wearing/JustEquipItem.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IQuests.h"
#include "core/interfaces/IUpgrade.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/AnswerMember.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "shop/autobait/CreateAutoBaitShop.h"
#include "shop/levelup/ShowLevupShop.h"
#include "shop/scene/CMyShopManager.h"

using engine::GameObject;
using engine::Log;

namespace shopbuyanswers {
namespace {

constexpr const char* kBoughtText = "94";
constexpr int kBoughtSound = 12;

const nlohmann::json& ItemList(const PacketReply& r) {
  // Static, so the returned reference stays valid after the call. RaiseWornSupplies takes this
  // null value as no list and returns.
  static const nlohmann::json none;
  const nlohmann::json& answer = r.Json();
  const auto list = answer.find("item_list");
  return list != answer.end() ? *list : none;
}

// One worn supply kind: its id and count in FishingSupplyInfo and the label of its slot.
struct WornSupply {
  engine::OptString* id;
  engine::OptString* qty;
  const char* label;
};

}  // namespace

// Two entries for the same worn item add up, because the count is read back for each entry: held
// "30" with gains "50" and "20" goes to "80", then "100".
void RaiseWornSupplies(const nlohmann::json& itemList) {
  if (!itemList.is_array()) return;
  const WornSupply kinds[] = {
      {&FishingSupplyInfo::m_LineID, &FishingSupplyInfo::m_LineQty,
       "UI/Camera/Anchor/Panel_Itemslot/ItemSlot_fishinggut/PanelDur/DurSlash"},
      {&FishingSupplyInfo::m_BaitID, &FishingSupplyInfo::m_BaitQty,
       "UI/Camera/Anchor/Panel_Itemslot/ItemSlot_bait/PanelDur/DurSlash"},
      {&FishingSupplyInfo::m_ChumID, &FishingSupplyInfo::m_ChumQty,
       "UI/Camera/Anchor/Panel_Itemslot/ItemSlot_gbait/PanelDur/DurSlash"},
  };
  for (const nlohmann::json& entry : itemList) {
    const engine::OptString itemId = AnswerMember(entry, "item_id");
    if (!itemId || itemId->empty()) continue;
    for (const WornSupply& kind : kinds) {
      // The bought id is not empty here, so a kind with an empty worn id is passed over.
      if (*kind.id != *itemId) continue;
      const engine::OptString gain = AnswerMember(entry, "gain_qty");
      const std::optional<int> added = engine::TryParseInt32(engine::TextOrEmpty(gain));
      if (!added) {
        Log::Warning("prod_pruchase_ok: \"" + *itemId + "\" brings no whole \"gain_qty\" (\"" +
                     engine::TextOrEmpty(gain) + "\"); its count is left");
        break;
      }
      // An empty or unreadable count is none left.
      const int held = engine::TryParseInt32(engine::TextOrEmpty(*kind.qty)).value_or(0);
      *kind.qty = std::to_string(held + *added);
      // The slots are on the main menu only; the shop scene shows its own after "supply_info".
      if (GameObject* label = GameObject::Find(kind.label)) scenelookup::SetLabel(*label, **kind.qty);
      // An entry raises the first kind that matches and no other.
      break;
    }
  }
}

void RecvShopItemBuyOK(const PacketReply& r) {
  SharedObject2& so = *SharedObject2::GetInstance();
  Subsystems::Get<IFeedback>().PlayEffectSound(kBoughtSound);
  const nlohmann::json& items = ItemList(r);
  JustEquipItem::QueuePurchase(items);

  if (GameObject::Find(CMyShopManager::kObjectName) || GameObject::Find("MainScene")) {
    // Gold is tested first, so RaiseWornSupplies is not reached for a gold purchase.
    if (so.g_BuyGold) {
      GlobalFunc::LocalLanguagePopup(kBoughtText);
      so.g_BuyGold = false;
    } else if (so.g_PackagePupUp) {
      GlobalFunc::LocalLanguagePopup(kBoughtText);
      so.g_PackagePupUp = false;
      RaiseWornSupplies(items);
    } else if (CMyShopManager* shop = CMyShopManager::Find()) {
      scenelookup::SetActive(shop->BuyPopupOk, "BuyPopupOk", true);
    }
  }
  if (so.g_AutoBaitShop) {
    scenelookup::SetActive(CreateAutoBaitShop::kObjectName, "Panel_popup1", true);
    so.g_AutoBaitShop = false;
  }
  if (GameObject::Find("MyInfoManager")) {
    // Bought from an enchant panel: its price and coupon count are asked for again.
    GlobalFunc::LocalLanguagePopup(kBoughtText);
    // A gold purchase only clears the flag; otherwise the skill flag decides which enchant price
    // is requested.
    if (so.g_BuyGold) {
      so.g_BuyGold = false;
    } else if (so.m_ClickSkillEnchant) {
      Subsystems::Get<IUpgrade>().SendSkillEnchantInfo(so.m_CurSkillName, eScene::SCENE_MYROOM_SKILL_ENCHANT);
    } else {
      Subsystems::Get<IUpgrade>().SendEnchantCost(so.SelectItemSeq);
    }
  }
  // Still set only when neither the shop, "MainScene" nor "MyInfoManager" was found, so the popup
  // is not repeated after those blocks.
  if (so.g_BuyGold) {
    GlobalFunc::LocalLanguagePopup(kBoughtText);
    so.g_BuyGold = false;
  }
  if (GameObject::Find("Ingame")) CharacterPackets::SendMyEquipSupplyInfo(eScene::SCENE_DEFAULT);
  // Unlike g_AutoBaitShop above, this flag is read here but not cleared.
  if (so.m_LevUpShop) scenelookup::SetActive(ShowLevupShop::kOverlay, "Panel_popup2", true);
  Subsystems::Get<IQuests>().QuestExec("4", true, so.currentItemID);
  CharacterPackets::SendMainInfo(eScene::SCENE_DEFAULT);
}

void Bind() { DispatchTable::Bind("RecvShopItemBuyOK", RecvShopItemBuyOK); }

}  // namespace shopbuyanswers
