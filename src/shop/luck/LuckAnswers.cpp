/*
 * Reads the lucky machine's JSON answers into LuckItemInfoData and the shared session, then
 * updates the screen from them. The pool answer comes first in the flow: its currency and price
 * decide later which coupon count is shown and how much gold a draw takes off. The draw answer
 * sorts the prizes by kind, starts the ball machine and asks for the coupons again. If the coupon
 * answer then reports none left while a coupon button is present, the pool is requested once more.
 */
#include "shop/luck/LuckAnswers.h"

#include <cstdint>
#include <string>

#include "character/basic/CharacterInfoEx.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketReply.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "shop/luck/LuckBallHelper.h"
#include "shop/luck/LuckDataSetting.h"
#include "shop/luck/LuckPackets.h"
#include "shop/luck/ShowTakeItemPopup.h"
#include "shop/luck/StartLuckMachine.h"

using engine::GameObject;

namespace luckanswers {
namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

// An empty key names no text, so it is not looked up.
std::string ServerText(const nlohmann::json& object, const char* key) {
  const std::string k = JsonText(object, key);
  return k.empty() ? k : LocalHelper::GetLangServer(k).txt;
}

// Values stay text exactly as JsonText returns them, with no number check here. Only the
// description is a key that goes through the language lookup.
LuckTakeItemData WonItem(const nlohmann::json& info) {
  LuckTakeItemData i;
  const auto t = [&](const char* key) { return JsonText(info, key); };
  i.m_CanEquip = t("can_equip_yn");
  i.m_TensionRecovery = t("tension_recovery");
  i.m_ReelSpeed = t("reel_speed");
  i.m_FishTime = t("time_enhance");
  i.m_Desc = ServerText(info, "desc");
  i.m_MaxDur = t("max_dur");
  i.m_RepairCost = t("repair_cost");
  i.m_CurEquiped = t("curr_equiped_yn");
  i.m_CriPer = t("critical");
  i.m_Parts = t("parts");
  i.m_ReqLev = t("req_lvl");
  i.m_IssueSeq = t("issue_seq");
  i.m_ItemGrade = t("item_grade");
  i.m_EnchantLev = t("enchant_lvl");
  i.m_BindType = t("bind_type");
  i.m_SellCost = t("sell_cost");
  i.m_Atk = t("attack");
  i.m_ExpPer = t("exp_inc");
  i.m_ItemID = t("item_id");
  i.m_Gender = t("gender");
  i.m_Bind = t("bind");
  i.m_GoldPer = t("gold_inc");
  i.m_MoneyValue.clear();
  return i;
}

// Unlike an item, a supply carries two amounts, "gain_qty" and "qty", which are kept apart.
LuckTakeSupplyItem WonSupply(const nlohmann::json& info) {
  LuckTakeSupplyItem s;
  const auto t = [&](const char* key) { return JsonText(info, key); };
  s.m_ItemID = t("item_id");
  s.m_GainQty = t("gain_qty");
  s.m_CanEquipYN = t("can_equip_yn");
  s.m_TensionRecovery = t("tension_recovery");
  s.m_ReelSpeed = t("reel_speed");
  s.m_FishTime = t("time_enhance");
  s.m_CurEquipedYN = t("curr_equiped_yn");
  s.m_CriPer = t("critical");
  s.m_Parts = t("parts");
  s.m_Qty = t("qty");
  s.m_ReqLev = t("req_lvl");
  s.m_ItemGrade = t("item_grade");
  s.m_Ack = t("attack");
  s.m_ExpPer = t("exp_inc");
  s.m_GoldPer = t("gold_inc");
  s.m_Dece = ServerText(info, "desc");
  return s;
}

// After a single gold draw the shown gold is the last reported gold less one draw's price.
void LowerShownGold(const SharedObject2& so) {
  // Both texts must parse before anything changes, so a bad price cannot leave a half-computed
  // amount on screen.
  const auto gold = engine::TryParseInt32(so.g_CurrGoldValue);
  const auto price = engine::TryParseInt32(so.g_GachaPrice);
  if (!gold || !price) {
    engine::Log::Warning("gacha_exec_ok: gold \"" + so.g_CurrGoldValue + "\" or price \"" + so.g_GachaPrice +
                         "\" is no whole number; the shown gold is left as it was");
    return;
  }
  // The subtraction runs in 64 bits, so two 32-bit values cannot overflow it. With gold "12000"
  // and price "500" the text to format is "11500"; g_CurrGoldValue itself is not changed.
  CharacterInfoEx* character = CharacterInfoEx::Find();
  if (!character) return;
  // Kept with separators, as the basic information keeps it.
  character->gold = GlobalFunc::LetMoneyTYPE(std::to_string(std::int64_t{*gold} - std::int64_t{*price}));
}

}  // namespace

LuckItemData PrizeOf(const nlohmann::json& entry) {
  LuckItemData p;
  const auto t = [&](const char* key) { return JsonText(entry, key); };
  p.m_MaxDur = t("max_dur");
  p.m_Parts = t("parts");
  p.m_ReqLev = t("req_lvl");
  p.m_ItemGrade = t("item_grade");
  p.m_BindType = t("bind_type");
  p.m_ItemID = t("item_id");
  p.m_Gender = t("gender");
  p.m_ItemName = ServerText(entry, "k_name");
  p.m_GrowOrEnch = t("grow_or_ench");
  p.m_MaxGrow = t("max_growth");
  return p;
}

void ReadPrizeList(const nlohmann::json& list, std::vector<LuckItemData>& prizes) {
  // Clearing comes before the array check, so a malformed answer cannot leave the previous pool's
  // prizes in place.
  prizes.clear();
  if (!list.is_array()) return;
  prizes.reserve(list.size());
  for (const nlohmann::json& entry : list) prizes.push_back(PrizeOf(entry));
}

// All three lists are emptied before the check, so prizes of an earlier draw never mix with the
// new ones.
void ReadWonPrizes(const nlohmann::json& list, LuckItemInfoData& data) {
  data.m_LuckTakeItemList.clear();
  data.m_LuckTakeSupplyItem.clear();
  data.m_LuckTakeMoneyList.clear();
  if (!list.is_array()) return;
  for (const nlohmann::json& entry : list) {
    // Order is kept within each list but not across them: item, gold, item becomes two entries in
    // the item list and one in the money list.
    const std::string prize = JsonText(entry, "prize");
    if (prize == "item")
      data.m_LuckTakeItemList.push_back(WonItem(JsonMember(entry, "item_info")));
    else if (prize == "supply")
      data.m_LuckTakeSupplyItem.push_back(WonSupply(JsonMember(entry, "supply_info")));
    else
      data.m_LuckTakeMoneyList.push_back({JsonText(entry, "lose_gold"), "Gold"});
  }
}

void RecvLuckListOK(const PacketReply& r) {
  LuckDataSetting* screen = LuckDataSetting::Find();
  LuckItemInfoData* data = LuckItemInfoData::Find();
  // Checked before any write, so an answer that arrives after the screen has closed leaves the
  // session's currency and price as they were.
  if (!screen || !data) {
    engine::Log::Warning("gacha_prize_list_ok: the lucky machine is not open; the prizes are dropped");
    return;
  }
  const nlohmann::json& answer = r.Json();
  data->m_LuckItemList.clear();
  data->m_LuckCouponList.clear();
  const nlohmann::json& cost = JsonMember(answer, "cost");
  const std::string currency = JsonText(cost, "currency");
  const std::string price = JsonText(cost, "cost");
  data->m_LuckPrice = {currency, price};
  SharedObject2& so = Session();
  // Kept in the session because RecvLuckExecOK needs them when a draw is answered, and that answer
  // is not read for the price just paid.
  so.g_GachaCurrency = currency;
  so.g_GachaPrice = price;
  const nlohmann::json& list = JsonMember(answer, "prize_list");
  if (!list.is_array()) engine::Log::Warning("gacha_prize_list_ok: no prize list; the pool shows no prize");
  ReadPrizeList(list, data->m_LuckItemList);
  // The list is sorted before the screen calls below, so the blocks are built from the final
  // order.
  data->SortLuckItem();
  screen->SetUserInfoData();
  screen->SetCoupon(currency);
  screen->SetLuckPrice(price, currency);
  screen->SetLuckItemList();
}

// The two panels are looked up separately, so either, both or neither may be filled. A count
// reaches the session only when its label is found.
void RecvGachaCouponlistOK(const PacketReply& r) {
  const nlohmann::json& coupons = JsonMember(r.Json(), "coupon");
  if (!coupons.is_array()) return;
  SharedObject2& so = Session();
  // A panel with both counts.
  if (GameObject* panel = GameObject::Find("Panel_Coupon")) {
    for (const nlohmann::json& entry : coupons) {
      const std::string premium = JsonText(entry, "premium");
      const std::string qty = JsonText(entry, "qty");
      // The flag reads the other way round from its name: "0" marks premium coupons and "1" normal
      // ones. Any other value gives no label and the entry is skipped.
      const char* label = premium == "0" ? "Label_Premium_Num" : premium == "1" ? "Label_Nomal_Num" : nullptr;
      if (!label || !scenelookup::Optional(*panel, label)) continue;
      scenelookup::SetLabel(*panel, label, qty);
      (premium == "0" ? so.p_coupon_qty : so.n_coupon_qty) = qty;
    }
  }
  // The lucky machine's panel counts only the coupons of the machine shown.
  if (GameObject* panel = GameObject::Find("PanelCoupon")) {
    const LuckItemInfoData* data = LuckItemInfoData::Find();
    // A pool priced in currency "0" takes premium coupons. Every other currency, and a screen
    // without its data object, counts the normal ones.
    const std::string kind = data && data->m_LuckPrice.m_Currency == "0" ? "0" : "1";
    for (const nlohmann::json& entry : coupons) {
      if (JsonText(entry, "premium") != kind || !scenelookup::Optional(*panel, "LabelQty")) continue;
      const std::string qty = JsonText(entry, "qty");
      scenelookup::SetLabel(*panel, "LabelQty", qty);
      (kind == "0" ? so.p_coupon_qty : so.n_coupon_qty) = qty;
      // The pool asked again hides the coupon buttons of a spent coupon.
      if (qty == "0" && (GameObject::Find("Once_Coupon") || GameObject::Find("Tenth_Coupon")))
        LuckPackets::SendLuckType(so.TapNum, false, kind);
    }
  }
}

void RecvLuckExecOK(const PacketReply& r) {
  LuckItemInfoData* data = LuckItemInfoData::Find();
  LuckDataSetting* screen = LuckDataSetting::Find();
  if (!data || !screen) {
    engine::Log::Warning("gacha_exec_ok: the lucky machine is not open; the prizes are dropped");
    return;
  }
  const nlohmann::json& answer = r.Json();
  // This has to come before the ball types are worked out below, since they are derived from the
  // lists filled here.
  ReadWonPrizes(JsonMember(answer, "prize_list"), *data);
  const nlohmann::json& next = JsonMember(answer, "next_cost");
  const NextCost offer{JsonText(next, "currency"), JsonText(next, "sale_per"), JsonText(next, "cost")};
  data->cost = offer.cost;
  data->sale_per = offer.sale_per;
  SharedObject2& so = Session();
  // A new draw starts again at its first prize, so the index must be reset before the machine
  // runs.
  so.m_TakeItemIndex = 0;
  // The draw may have used up a coupon. The new counts arrive later, through
  // RecvGachaCouponlistOK.
  LuckPackets::SendGachaCouponList();
  // The result is empty when there is no prize to show, and then the machine is not started.
  if (const auto balls = LuckBallHelper::GetBallTypesMatchingItem(*data)) {
    if (StartLuckMachine* machine = StartLuckMachine::Find())
      machine->StartMachine(*balls);
    else
      scenelookup::ErrorOnce(std::string("gacha_exec_ok: no ball machine \"") + StartLuckMachine::kPath +
                             "\"; no prize is shown");
  } else {
    // No ball will be caught to lift the blocker the draw button put up.
    engine::Log::Warning("gacha_exec_ok: the draw won nothing; no ball machine runs");
    scenelookup::SetActiveIfThere("UI Root (2D)", ShowTakeItemPopup::kTouchBlocker, false);
  }
  // Without this flag the handler stops here, leaving the shown gold and the user panel untouched.
  if (!so.g_GachaFlage) return;
  // A draw paid by coupon costs no gold, so it only uses up the flag. Otherwise gold is lowered
  // unless the pool's currency is "0": a draw priced "500" in currency "1" takes 500 off the shown
  // amount.
  if (so.g_GachaCuponUse)
    so.g_GachaCuponUse = false;
  else if (so.g_GachaCurrency != "0")
    LowerShownGold(so);
  // Redrawn last, so that the panel picks up the gold text just changed.
  screen->SetUserInfoData();
}

// The names are matched as text, so they must stay the same as those the dispatch table is asked
// for.
void Bind() {
  DispatchTable::Bind("RecvLuckListOK", RecvLuckListOK);
  DispatchTable::Bind("RecvGachaCouponlistOK", RecvGachaCouponlistOK);
  DispatchTable::Bind("RecvLuckExecOK", RecvLuckExecOK);
}

}  // namespace luckanswers
