#include "character/lists/ListReplies.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "character/lists/MyItemdataSetting.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/IIngameItemPopup.h"
#include "core/interfaces/IInventoryGrid.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/records/InventorySlots.h"
#include "core/state/SharedObject2.h"
#include "core/util/AnswerMember.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {

constexpr const char* kTutorialRod = "A0999_0_rod_1";

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

const nlohmann::json& ArrayMember(const nlohmann::json& res, const char* answer, const char* key) {
  auto it = res.find(key);
  if (it == res.end() || !it->is_array())
    throw std::runtime_error(std::string(answer) + ": no \"" + key + "\" list");
  return *it;
}

constexpr MemberRule kItemRules[] = {
    {.key = "issue_seq", .maxBytes = 64},
    {.key = "item_id", .maxBytes = 64},
    {.key = "parts", .kind = MemberKind::Integer},
    {.key = "curr_equiped_yn", .maxBytes = 8},
    {.key = "can_equip_yn", .maxBytes = 8},
    {.key = "dur", .kind = MemberKind::CountOrUnlimited},
    {.key = "max_dur", .kind = MemberKind::CountOrUnlimited},
    {.key = "gender", .maxBytes = 8},
    {.key = "req_lvl", .kind = MemberKind::Integer},
    {.key = "item_grade", .maxBytes = 8},
    {.key = "bind", .maxBytes = 8},
    {.key = "bind_type", .maxBytes = 8},
    {.key = "grow_or_ench", .maxBytes = 8},
    {.key = "max_growth", .maxBytes = 32},
    {.key = "synth_lvl", .maxBytes = 32},
    {.key = "max_synth", .maxBytes = 32},
};
constexpr MemberRule kGrowthRule[] = {{.key = "growth", .maxBytes = 32}};
constexpr MemberRule kEnchantRule[] = {{.key = "enchant_lvl", .maxBytes = 32}};
constexpr MemberRule kSupplyRules[] = {
    {.key = "item_id", .maxBytes = 64},
    {.key = "parts", .kind = MemberKind::Integer},
    {.key = "qty", .kind = MemberKind::CountOrUnlimited},
    {.key = "can_equip_yn", .maxBytes = 8},
    {.key = "curr_equiped_yn", .maxBytes = 8},
    {.key = "req_lvl", .kind = MemberKind::Integer},
    {.key = "item_grade", .maxBytes = 8},
};
constexpr MemberRule kCouponRules[] = {
    {.key = "coupon_id", .maxBytes = 64},
    {.key = "qty", .kind = MemberKind::CountOrUnlimited},
    {.key = "coupon_nm", .maxBytes = 128},
    {.key = "desc", .maxBytes = 128},
};

// The grids sort and colour by grade: an entry of no grade has no place in them.
bool KnownGrade(const nlohmann::json& entry, const std::string& where) {
  if (MyItemdataSetting::GradeRank(JsonText(entry, "item_grade")) >= 0) return true;
  engine::Log::Warning(where + ": \"item_grade\" is no grade; entry dropped");
  return false;
}

/// The entries of the list `key` that fit, in order: each entry is applied whole or dropped with
/// one warning by `read`; the entries past what a list keeps are dropped with one warning.
template <class Entry, class Read>
std::vector<Entry> ReadEntries(const nlohmann::json& res, const char* answer, const char* key, Read read) {
  const nlohmann::json& list = ArrayMember(res, answer, key);
  const std::size_t kept = std::min(list.size(), MyItemdataSetting::kMaxListEntries);
  if (kept < list.size()) {
    engine::Log::Warning(std::string(answer) + " \"" + key + "\": " + std::to_string(list.size()) +
                         " entries, past the " + std::to_string(kept) + " a list keeps; the rest dropped");
  }
  std::vector<Entry> entries;
  entries.reserve(kept);
  for (std::size_t i = 0; i < kept; ++i) {
    const std::string where = std::string(answer) + " \"" + key + "\" entry " + std::to_string(i);
    if (std::optional<Entry> entry = read(list[i], where)) entries.push_back(std::move(*entry));
  }
  return entries;
}

std::optional<MyItemData> ReadItem(const nlohmann::json& e, const std::string& where) {
  if (!MembersFit(e, kItemRules, where, "entry dropped")) return std::nullopt;
  const std::string kind = JsonText(e, "grow_or_ench");
  if (kind == "G" && !MembersFit(e, kGrowthRule, where, "entry dropped")) return std::nullopt;
  if (kind == "E" && !MembersFit(e, kEnchantRule, where, "entry dropped")) return std::nullopt;
  if (!KnownGrade(e, where)) return std::nullopt;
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
  d.m_GrowOrEnch = kind;
  d.m_EnchantLev = kind == "E" ? JsonText(e, "enchant_lvl") : "0";
  d.m_Growth = kind == "G" ? JsonText(e, "growth") : "0";
  d.m_Bind = JsonText(e, "bind");
  d.m_BindType = JsonText(e, "bind_type");
  d.m_MaxGrowth = JsonText(e, "max_growth");
  d.m_Synth_lvl = JsonText(e, "synth_lvl");
  d.m_Max_Synth = JsonText(e, "max_synth");
  return d;
}

std::optional<MyItemSupplyData> ReadSupply(const nlohmann::json& e, const std::string& where) {
  if (!MembersFit(e, kSupplyRules, where, "entry dropped") || !KnownGrade(e, where)) return std::nullopt;
  return MyItemSupplyData{.m_ItemID = JsonText(e, "item_id"),
                          .m_ItemParts = JsonText(e, "parts"),
                          .m_ItemQty = JsonText(e, "qty"),
                          .m_CanEquip = JsonText(e, "can_equip_yn"),
                          .m_CurEquiped = JsonText(e, "curr_equiped_yn"),
                          .m_ReqLev = JsonText(e, "req_lvl"),
                          .m_ItemGrade = JsonText(e, "item_grade")};
}

std::optional<MyItemCouponData> ReadCoupon(const nlohmann::json& e, const std::string& where) {
  if (!MembersFit(e, kCouponRules, where, "entry dropped")) return std::nullopt;
  return MyItemCouponData{.m_CouponID = JsonText(e, "coupon_id"),
                          .m_CouponName = LocalHelper::GetLangServer(JsonText(e, "coupon_nm")).txt,
                          .m_CouponQty = JsonText(e, "qty"),
                          .m_CouponDesc = LocalHelper::GetLangServer(JsonText(e, "desc")).txt};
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
  std::vector<MyItemData> items = ReadEntries<MyItemData>(res, "myitem_list_ok", "item_list", ReadItem);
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
    Subsystems::Get<ITutorial>().StopTutorial("4");
  }
}

void RecvMyItemSupplyInfoOK(const nlohmann::json& res) {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!setting) return;
  setting->m_MyItemSupplyList =
      ReadEntries<MyItemSupplyData>(res, "myitem_supply_list_ok", "supply_list", ReadSupply);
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
  std::vector<MyItemCouponData> coupons =
      ReadEntries<MyItemCouponData>(res, "myitem_coupon_list_ok", "coupon_list", ReadCoupon);
  setting->m_MyItemCouponList = std::move(coupons);
  if (MyInfoOpen()) Subsystems::Get<IInventoryGrid>().CreateCuponItem();
}
