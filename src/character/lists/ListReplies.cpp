#include "character/lists/ListReplies.h"

#include <initializer_list>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "character/lists/MyItemdataSetting.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IIngameItemPopup.h"
#include "core/interfaces/IInventoryGrid.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/records/InventorySlots.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"
#include "platform/NetNumber.h"

namespace {

constexpr const char* kTutorialRod = "A0999_0_rod_1";

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

const nlohmann::json& ArrayMember(const nlohmann::json& res, const char* answer, const char* key) {
  auto it = res.find(key);
  if (it == res.end() || !it->is_array())
    throw std::runtime_error(std::string(answer) + ": no \"" + key + "\" list");
  return *it;
}

void Require(const nlohmann::json& entry, const char* answer, std::initializer_list<const char*> keys) {
  if (!entry.is_object()) throw std::runtime_error(std::string(answer) + ": an entry is not an object");
  for (const char* key : keys) {
    if (!entry.contains(key))
      throw std::runtime_error(std::string(answer) + ": an entry lacks \"" + key + "\"");
  }
}

void RequireNumbers(const nlohmann::json& entry, const char* answer,
                    std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    if (!engine::TryParseInt32(JsonText(entry, key))) {
      throw std::runtime_error(std::string(answer) + ": \"" + key + "\" is not a number");
    }
  }
  if (MyItemdataSetting::GradeRank(JsonText(entry, "item_grade")) < 0) {
    throw std::runtime_error(std::string(answer) + ": \"item_grade\" is not a grade");
  }
}

MyItemData ReadItem(const nlohmann::json& e) {
  MyItemData d;
  d.m_IssueSeq = JsonText(e, "issue_seq");
  d.m_ItemID = JsonText(e, "item_id");
  d.m_Parts = JsonText(e, "parts");
  d.m_CurEquiped = JsonText(e, "curr_equiped_yn");
  d.m_CanEquip = JsonText(e, "can_equip_yn");
  d.m_CurDur = JsonText(e, "dur");
  d.m_MaxDur = JsonText(e, "max_dur");
  d.m_Gender = JsonText(e, "gender");
  d.m_ReqLev = JsonText(e, "req_lvl");
  d.m_ItemGrade = JsonText(e, "item_grade");
  d.m_GrowOrEnch = JsonText(e, "grow_or_ench");
  d.m_EnchantLev = d.m_GrowOrEnch == "E" ? JsonText(e, "enchant_lvl") : "0";
  d.m_Growth = d.m_GrowOrEnch == "G" ? JsonText(e, "growth") : "0";
  d.m_Bind = JsonText(e, "bind");
  d.m_BindType = JsonText(e, "bind_type");
  d.m_MaxGrowth = JsonText(e, "max_growth");
  d.m_Synth_lvl = JsonText(e, "synth_lvl");
  d.m_Max_Synth = JsonText(e, "max_synth");
  return d;
}

std::vector<MyItemData> ReadItems(const nlohmann::json& res) {
  const char* answer = "myitem_list_ok";
  std::vector<MyItemData> items;
  for (const nlohmann::json& e : ArrayMember(res, answer, "item_list")) {
    Require(e, answer,
            {"issue_seq", "item_id", "parts", "curr_equiped_yn", "can_equip_yn", "dur", "max_dur", "gender",
             "req_lvl", "item_grade", "bind", "bind_type", "grow_or_ench", "max_growth", "synth_lvl",
             "max_synth"});
    const std::string kind = JsonText(e, "grow_or_ench");
    if (kind == "G") Require(e, answer, {"growth"});
    if (kind == "E") Require(e, answer, {"enchant_lvl"});
    RequireNumbers(e, answer, {"parts", "req_lvl"});
    items.push_back(ReadItem(e));
  }
  return items;
}

std::vector<MyItemSupplyData> ReadSupplies(const nlohmann::json& res) {
  const char* answer = "myitem_supply_list_ok";
  std::vector<MyItemSupplyData> supplies;
  for (const nlohmann::json& e : ArrayMember(res, answer, "supply_list")) {
    Require(e, answer,
            {"item_id", "parts", "qty", "can_equip_yn", "curr_equiped_yn", "req_lvl", "item_grade"});
    RequireNumbers(e, answer, {"parts", "req_lvl"});
    supplies.push_back({.m_ItemID = JsonText(e, "item_id"),
                        .m_ItemParts = JsonText(e, "parts"),
                        .m_ItemQty = JsonText(e, "qty"),
                        .m_CanEquip = JsonText(e, "can_equip_yn"),
                        .m_CurEquiped = JsonText(e, "curr_equiped_yn"),
                        .m_ReqLev = JsonText(e, "req_lvl"),
                        .m_ItemGrade = JsonText(e, "item_grade")});
  }
  return supplies;
}

// An empty or absent object leaves every field empty.
const nlohmann::json& SlotObject(const nlohmann::json& res, const char* key) {
  static const nlohmann::json kEmpty = nlohmann::json::object();
  auto it = res.find(key);
  return it != res.end() && it->is_object() ? *it : kEmpty;
}

// A member the object lacks (or holds null) stays absent; a present empty text stays empty.
engine::OptString Member(const nlohmann::json& o, const char* key) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return std::nullopt;
  return JsonText(o, key);
}

CurSlotInfo ReadCurSlot(const nlohmann::json& res) {
  const nlohmann::json& o = SlotObject(res, "curr_slot_info");
  if (o.empty()) return {};
  return {.m_Occupied = Member(o, "occupied"), .m_Capacity = Member(o, "capacity")};
}

NextSlotData ReadNextSlot(const nlohmann::json& res) {
  const nlohmann::json& o = SlotObject(res, "next_slot_info");
  if (o.empty()) return {};
  engine::OptString desc = Member(o, "desc");
  if (desc) desc = LocalHelper::GetLangServer(*desc).txt;
  return {.m_Ctg = Member(o, "ctg"),
          .m_SlotLev = Member(o, "slot_lvl"),
          .m_Capacity = Member(o, "capacity"),
          .m_Currency = Member(o, "currency"),
          .m_Price = Member(o, "price"),
          .m_Desc = desc};
}

bool InFishingScene() { return engine::GameObject::Find("Ingame") != nullptr; }
bool MyInfoOpen() { return engine::GameObject::Find("MyInfoManager") != nullptr; }

engine::GameObject* IngameInvenPanel() { return Session().m_IngameInvenObj.get(); }

}  // namespace

bool ItemTutorialEnchanted(const std::string& wornRodID, const std::string& wornRodEnchant,
                           const std::vector<MyItemData>& items) {
  if (wornRodID == kTutorialRod) return wornRodEnchant != "0";
  for (const MyItemData& d : items) {
    if (d.m_ItemID == kTutorialRod && d.m_EnchantLev != "0") return true;
  }
  return false;
}

void RecvMyitemlistOK(const nlohmann::json& res) {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!setting) return;
  std::vector<MyItemData> items = ReadItems(res);
  for (const MyItemData& d : items) {
    if (d.m_ItemID == "A1000_0_rod_1") Session().g_BasicRodSeq = d.m_IssueSeq;
  }
  setting->m_MyItemList = std::move(items);
  setting->SortMyItem();

  if (!InFishingScene()) {
    if (MyInfoOpen()) Subsystems::Get<IInventoryGrid>().CreateItemPenal(ReadCurSlot(res), ReadNextSlot(res));
    return;
  }
  if (engine::GameObject* panel = IngameInvenPanel())
    Subsystems::Get<IIngameItemPopup>().CreateIngameItemPenal(*panel);
  if (!Session().g_ItemTutorial) return;
  if (ItemTutorialEnchanted(equipSelectInfo::mRodID, equipSelectInfo::RodEnchantLv, setting->m_MyItemList)) {
    Subsystems::Get<ITutorial>().SendTutorialComplete("complete", "4");
    Subsystems::Get<IFishingScene>().StopTutorial("4");
  }
}

void RecvMyItemSupplyInfoOK(const nlohmann::json& res) {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!setting) return;
  setting->m_MyItemSupplyList = ReadSupplies(res);
  setting->SortSupply();

  if (InFishingScene()) {
    if (engine::GameObject* panel = IngameInvenPanel()) {
      Subsystems::Get<IIngameItemPopup>().CreateIngameSupplyPenal(*panel);
    }
    SharedObject2& so = Session();
    if (so.g_CurTutorialIndex == "8" && !so.g_Tutorial8) {
      so.g_Tutorial8 = true;
      Subsystems::Get<ITutorial>().SendTutorialItemCreate(so.g_CurTutorialIndex);
    }
    return;
  }
  if (MyInfoOpen()) Subsystems::Get<IInventoryGrid>().CreateSupplyItem(ReadCurSlot(res), ReadNextSlot(res));
}

void RecvCouponListOK(const nlohmann::json& res) {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!setting) return;
  const char* answer = "myitem_coupon_list_ok";
  std::vector<MyItemCouponData> coupons;
  for (const nlohmann::json& e : ArrayMember(res, answer, "coupon_list")) {
    Require(e, answer, {"coupon_id", "qty", "coupon_nm", "desc"});
    coupons.push_back({.m_CouponID = JsonText(e, "coupon_id"),
                       .m_CouponName = LocalHelper::GetLangServer(JsonText(e, "coupon_nm")).txt,
                       .m_CouponQty = JsonText(e, "qty"),
                       .m_CouponDesc = LocalHelper::GetLangServer(JsonText(e, "desc")).txt});
  }
  setting->m_MyItemCouponList = std::move(coupons);
  if (MyInfoOpen()) Subsystems::Get<IInventoryGrid>().CreateCuponItem();
}
