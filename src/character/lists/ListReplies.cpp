/*
 * Turns the item, supply and coupon list answers into the records MyItemdataSetting holds, then
 * has the open screen redraw them. ReadEntries walks a list and hands each entry to a reader that
 * fills it or refuses it. Supplies and coupons become records at once, while items stay views into
 * the answer until their sorted order is known and are then copied into place. A list is read
 * completely before the stored one is touched, so an answer that throws for want of its list
 * leaves the old records standing. Without a MyItemdataSetting the handlers return before reading
 * anything.
 */
#include "character/lists/ListReplies.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <deque>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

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

// MyItemdataSetting's sort key spells out the same id to put this rod ahead of other rods and
// floats, so a change here has to be made there too.
constexpr const char* kTutorialRod = "A0999_0_rod_1";

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

engine::AnswerValue ArrayMember(const engine::AnswerValue& res, const char* answer, const char* key) {
  engine::AnswerValue list = res.Member(key);
  if (!list.IsArray()) throw std::runtime_error(std::string(answer) + ": no \"" + key + "\" list");
  return list;
}

// Each list's members in the order the server sends them, so that one walk of an entry meets
// them in turn; the checks of an item's growth and enchant members depend on its kind.
enum ItemMember {
  // The enumerators index both kItemRules and the values read for an entry, so the enum and the
  // rule table must keep the same order.
  kIssueSeq,
  kItemId,
  kParts,
  kCurEquiped,
  kCanEquip,
  kDur,
  kMaxDur,
  kGender,
  kReqLvl,
  kItemGrade,
  kBind,
  kBindType,
  kGrowOrEnch,
  kMaxGrowth,
  kSynthLvl,
  kMaxSynth,
  // Marks the end of the members checked for every item. It shares the value 16 with kGrowth: 0 to
  // 15 are always checked, while 16 (growth) and 17 (enchant level) are checked only for the
  // matching kind.
  kItemChecked,
  kGrowth = kItemChecked,
  kEnchantLvl,
  kItemMembers
};
// Rule i belongs to enumerator i. Two swapped rows would still compile, but would check and store
// one member under the other's name.
constexpr MemberRule kItemRules[kItemMembers] = {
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
    {.key = "growth", .maxBytes = 32},
    {.key = "enchant_lvl", .maxBytes = 32},
};
enum SupplyMember {
  kSupplyId,
  kSupplyParts,
  kQty,
  kSupplyCanEquip,
  kSupplyCurEquiped,
  kSupplyReqLvl,
  kSupplyGrade,
  kSupplyMembers
};
// Here "can_equip_yn" comes before "curr_equiped_yn", the reverse of the item list, so the item
// order cannot be copied over.
constexpr MemberRule kSupplyRules[kSupplyMembers] = {
    {.key = "item_id", .maxBytes = 64},
    {.key = "parts", .kind = MemberKind::Integer},
    {.key = "qty", .kind = MemberKind::CountOrUnlimited},
    {.key = "can_equip_yn", .maxBytes = 8},
    {.key = "curr_equiped_yn", .maxBytes = 8},
    {.key = "req_lvl", .kind = MemberKind::Integer},
    {.key = "item_grade", .maxBytes = 8},
};
enum CouponMember { kCouponId, kCouponQty, kCouponName, kCouponDesc, kCouponMembers };
constexpr MemberRule kCouponRules[kCouponMembers] = {
    {.key = "coupon_id", .maxBytes = 64},
    {.key = "qty", .kind = MemberKind::CountOrUnlimited},
    {.key = "coupon_nm", .maxBytes = 128},
    {.key = "desc", .maxBytes = 128},
};

// One scalar for each rule, at the rule's index.
template <std::size_t N>
using Values = std::array<engine::JsonScalar, N>;

// The grids sort and colour by grade: an entry of no grade has no place in them.
bool KnownGrade(const engine::JsonScalar& grade, const std::string& where) {
  // A string is ranked where it lies; another kind is turned into text first. GradeRank knows "0"
  // to "3" and gives -1 for the rest, so a grade of "4" drops the entry.
  const bool known = grade.kind == engine::JsonScalar::Kind::String
                         ? MyItemdataSetting::GradeRank(grade.text) >= 0
                         : MyItemdataSetting::GradeRank(ValueText(grade)) >= 0;
  if (known) return true;
  engine::Log::Warning(where + ": \"item_grade\" is no grade; entry dropped");
  return false;
}

/// The entries of the list `key` that fit, in order: each entry is filled whole in its place or
/// dropped with one warning by `read`; the entries past what a list keeps are dropped with one
/// warning.
template <class Entry, class Read>
std::vector<Entry> ReadEntries(const engine::AnswerValue& res, const char* answer, const char* key,
                               Read read) {
  // Throws when the list is missing or is no array, before any entry is built.
  const engine::AnswerValue list = ArrayMember(res, answer, key);
  const std::size_t size = list.size();
  const std::size_t kept = std::min(size, MyItemdataSetting::kMaxListEntries);
  if (kept < size) {
    engine::Log::Warning(std::string(answer) + " \"" + key + "\": " + std::to_string(size) +
                         " entries, past the " + std::to_string(kept) + " a list keeps; the rest dropped");
  }
  std::vector<Entry> entries;
  entries.reserve(kept);
  // One buffer for every entry's name: the part before the entry's number is written once.
  std::string where = std::string(answer) + " \"" + key + "\" entry ";
  // The length of the fixed part. Each pass cuts the name back to it and appends the entry's
  // number, so entry 12 does not keep digits of entry 11.
  const std::size_t named = where.size();
  std::size_t i = 0;
  for (const engine::AnswerValue& e : list.Items(kept)) {
    // Wide enough for a 64-bit number, which has at most 20 digits, so the result of to_chars
    // needs no error check. Entries are numbered from 0.
    char digits[24];
    const auto end = std::to_chars(std::begin(digits), std::end(digits), i++).ptr;
    where.resize(named);
    where.append(digits, end);
    // The reader fills a fresh element at the end of the vector. A refused entry is popped again,
    // so whatever it had filled in is not left behind and the next entry takes its place.
    if (!read(e, where, entries.emplace_back())) entries.pop_back();
  }
  return entries;
}

// An item record's texts, in the record's order.
enum ItemField {
  // Not interchangeable with ItemMember: the enchant level stands before the bind fields here, so
  // 11 is kFieldBind in this enum but kBindType in that one.
  kFieldIssueSeq,
  kFieldItemId,
  kFieldParts,
  kFieldCurEquiped,
  kFieldCanEquip,
  kFieldCurDur,
  kFieldMaxDur,
  kFieldGender,
  kFieldReqLev,
  kFieldItemGrade,
  kFieldEnchantLev,
  kFieldBind,
  kFieldBindType,
  kFieldGrowOrEnch,
  kFieldGrowth,
  kFieldMaxGrowth,
  kFieldSynthLvl,
  kFieldMaxSynth,
  kItemFields
};
// Entry f is the record member that receives text f. A new field needs an enumerator, a pointer
// here and a text in ItemReader::Read, all at the same position.
constexpr std::string MyItemData::*kItemRecord[kItemFields] = {
    &MyItemData::m_IssueSeq,  &MyItemData::m_ItemID,     &MyItemData::m_Parts,      &MyItemData::m_CurEquiped,
    &MyItemData::m_CanEquip,  &MyItemData::m_CurDur,     &MyItemData::m_MaxDur,     &MyItemData::m_Gender,
    &MyItemData::m_ReqLev,    &MyItemData::m_ItemGrade,  &MyItemData::m_EnchantLev, &MyItemData::m_Bind,
    &MyItemData::m_BindType,  &MyItemData::m_GrowOrEnch, &MyItemData::m_Growth,     &MyItemData::m_MaxGrowth,
    &MyItemData::m_Synth_lvl, &MyItemData::m_Max_Synth};

// An item as read and checked, its texts where they lie in the answer: its record is filled once,
// in its sorted place, instead of being filled in the answer's order and moved.
struct ItemTexts {
  // Views only: they are valid while both the answer and the ItemReader that filled them live.
  std::array<std::string_view, kItemFields> text;
};

// Reads the entries of one answer in turn. It owns the texts made for values that were not
// strings, so it must outlive each ItemTexts it has filled.
class ItemReader {
 public:
  // Reads the members, checks those common to all items, then the one its kind calls for, then the
  // grade. The output is written only after every check has passed.
  bool Read(const engine::AnswerValue& e, const std::string& where, ItemTexts& d) {
    Values<kItemMembers>& v = values_;
    if (!members_.Read(e, v, where, "entry dropped")) return false;
    const std::span<const MemberRule> rules(kItemRules);
    const std::span<const engine::JsonScalar> values(v);
    if (!ValuesFit(rules.first(kItemChecked), values.first(kItemChecked), where, "entry dropped"))
      return false;
    const std::string_view kind = Text(v[kGrowOrEnch]);
    // Growth counts only for kind "G" and the enchant level only for kind "E". For another kind
    // the member is not checked here, and the record gets "0" below.
    if (kind == "G" &&
        !ValuesFit(rules.subspan(kGrowth, 1), values.subspan(kGrowth, 1), where, "entry dropped"))
      return false;
    if (kind == "E" &&
        !ValuesFit(rules.subspan(kEnchantLvl, 1), values.subspan(kEnchantLvl, 1), where, "entry dropped"))
      return false;
    if (!KnownGrade(v[kItemGrade], where)) return false;
    // Listed in ItemField order, not in the order of the answer. The "0" literals live as long as
    // the program, so viewing them is fine.
    d.text = {Text(v[kIssueSeq]),
              Text(v[kItemId]),
              Text(v[kParts]),
              Text(v[kCurEquiped]),
              Text(v[kCanEquip]),
              Text(v[kDur]),
              Text(v[kMaxDur]),
              Text(v[kGender]),
              Text(v[kReqLvl]),
              Text(v[kItemGrade]),
              kind == "E" ? Text(v[kEnchantLvl]) : "0",
              Text(v[kBind]),
              Text(v[kBindType]),
              kind,
              kind == "G" ? Text(v[kGrowth]) : "0",
              Text(v[kMaxGrowth]),
              Text(v[kSynthLvl]),
              Text(v[kMaxSynth])};
    return true;
  }

 private:
  // A string as it lies; another value as the text made for it, kept while the reader lives.
  std::string_view Text(const engine::JsonScalar& v) {
    return v.kind == engine::JsonScalar::Kind::String ? v.text : Made(v);
  }
  // The view points into the stored string. A short string usually keeps its characters inside the
  // object itself, so a container that moves its elements, such as a vector, would leave earlier
  // views dangling.
  [[gnu::noinline]] std::string_view Made(const engine::JsonScalar& v) {
    return made_.emplace_back(ValueText(v));
  }

  const RecordReader members_{kItemRules};
  Values<kItemMembers> values_;   // each entry's, read over the last one's
  std::deque<std::string> made_;  // does not move what it holds as it grows
};

// The checks run left to right: the values must be read before they can be tested. The record owns
// copies of its texts, so unlike ItemTexts it does not depend on the answer's lifetime.
bool ReadSupply(const engine::AnswerValue& e, const std::string& where, MyItemSupplyData& d) {
  Values<kSupplyMembers> v;
  if (!ReadMembers(e, kSupplyRules, v, where, "entry dropped") ||
      !ValuesFit(kSupplyRules, v, where, "entry dropped") || !KnownGrade(v[kSupplyGrade], where))
    return false;
  d = MyItemSupplyData{.m_ItemID = ValueText(v[kSupplyId]),
                       .m_ItemParts = ValueText(v[kSupplyParts]),
                       .m_ItemQty = ValueText(v[kQty]),
                       .m_CanEquip = ValueText(v[kSupplyCanEquip]),
                       .m_CurEquiped = ValueText(v[kSupplyCurEquiped]),
                       .m_ReqLev = ValueText(v[kSupplyReqLvl]),
                       .m_ItemGrade = ValueText(v[kSupplyGrade])};
  return true;
}

bool ReadCoupon(const engine::AnswerValue& e, const std::string& where, MyItemCouponData& d) {
  Values<kCouponMembers> v;
  if (!ReadMembers(e, kCouponRules, v, where, "entry dropped") ||
      !ValuesFit(kCouponRules, v, where, "entry dropped"))
    return false;
  // Name and description go through the server-text lookup once, here; the record keeps the
  // resulting text and not the value that was sent. Coupons have no grade to check.
  d = MyItemCouponData{.m_CouponID = ValueText(v[kCouponId]),
                       .m_CouponName = LocalHelper::GetLangServer(ValueText(v[kCouponName])).txt,
                       .m_CouponQty = ValueText(v[kCouponQty]),
                       .m_CouponDesc = LocalHelper::GetLangServer(ValueText(v[kCouponDesc])).txt};
  return true;
}

// An empty or absent object leaves every field empty: nothing is read from it.
engine::AnswerValue SlotObject(const engine::AnswerValue& res, const char* key) {
  engine::AnswerValue o = res.Member(key);
  // The default value returned here is no object, which is what both callers test for before they
  // read a member.
  return o.HasMembers() ? o : engine::AnswerValue();
}

// A member the object lacks (or holds null) stays absent; a present empty text stays empty.
engine::OptString Member(const engine::AnswerValue& o, const char* key) {
  const engine::JsonScalar v = o.Member(key).Scalar();
  if (v.kind == engine::JsonScalar::Kind::Absent || v.kind == engine::JsonScalar::Kind::Null)
    return std::nullopt;
  return ValueText(v);
}

CurSlotInfo ReadCurSlot(const engine::AnswerValue& res) {
  const engine::AnswerValue o = SlotObject(res, "curr_slot_info");
  if (!o.IsObject()) return {};
  return {.m_Occupied = Member(o, "occupied"), .m_Capacity = Member(o, "capacity")};
}

// With no usable object every field stays absent, which the screen can tell from a field that was
// sent empty.
NextSlotData ReadNextSlot(const engine::AnswerValue& res) {
  const engine::AnswerValue o = SlotObject(res, "next_slot_info");
  if (!o.IsObject()) return {};
  engine::OptString desc = Member(o, "desc");
  // Only a description that was sent is looked up; an absent one stays absent.
  if (desc) desc = LocalHelper::GetLangServer(*desc).txt;
  return {.m_Ctg = Member(o, "ctg"),
          .m_SlotLev = Member(o, "slot_lvl"),
          .m_Capacity = Member(o, "capacity"),
          .m_Currency = Member(o, "currency"),
          .m_Price = Member(o, "price"),
          .m_Desc = desc};
}

// The scene is recognised by its "Ingame" object, and the handlers choose the display to redraw by
// this test.
bool InFishingScene() { return engine::GameObject::Find("Ingame") != nullptr; }
bool MyInfoOpen() { return engine::GameObject::Find("MyInfoManager") != nullptr; }

engine::GameObject* IngameInvenPanel() { return Session().m_IngameInvenObj.get(); }

}  // namespace

bool ItemTutorialEnchanted(const std::string& wornRodID, const std::string& wornRodEnchant,
                           const std::vector<MyItemData>& items) {
  // With the tutorial rod worn, its own enchant decides alone: worn at "0" the answer is false
  // even if the list holds an enchanted copy. Items that are not of kind "E" carry "0", so the
  // loop below passes over them.
  if (wornRodID == kTutorialRod) return wornRodEnchant != "0";
  for (const MyItemData& d : items) {
    if (d.m_ItemID == kTutorialRod && d.m_EnchantLev != "0") return true;
  }
  return false;
}

// Reads the entries as views, sorts small keys made from them, and only then writes the records,
// each straight into its final place. The redraw and the tutorial check come last because they
// work on the finished list.
void RecvMyitemlistOK(const engine::AnswerValue& res) {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!setting) return;
  // Declared before the items so that it is destroyed after them: their views may point into its
  // texts.
  ItemReader reader;
  const std::vector<ItemTexts> items =
      ReadEntries<ItemTexts>(res, "myitem_list_ok", "item_list",
                             [&](const engine::AnswerValue& e, const std::string& where, ItemTexts& d) {
                               return reader.Read(e, where, d);
                             });
  std::vector<MyItemdataSetting::ItemSortFields> fields;
  fields.reserve(items.size());
  for (const ItemTexts& d : items) {
    fields.push_back({.parts = d.text[kFieldParts],
                      .reqLev = d.text[kFieldReqLev],
                      .grade = d.text[kFieldItemGrade],
                      .id = d.text[kFieldItemId]});
    // If the answer holds several of this rod, the last one in the answer's order wins; if it
    // holds none, the earlier sequence stays.
    if (d.text[kFieldItemId] == "A1000_0_rod_1") Session().g_BasicRodSeq = d.text[kFieldIssueSeq];
  }
  // The records are written over in their sorted places, their texts' storage reused.
  const std::vector<std::uint32_t> order = MyItemdataSetting::ItemOrder(fields);
  std::vector<MyItemData>& list = setting->m_MyItemList;
  // Old contents are overwritten from here on. Surviving elements still hold the previous answer's
  // texts until the loop assigns all the fields of each.
  list.resize(items.size());
  for (std::size_t k = 0; k < order.size(); ++k) {
    // order[k] is the place in the answer of the k-th sorted item: with order 2, 0, 1 the first
    // record is filled from items[2].
    const ItemTexts& from = items[order[k]];
    for (std::size_t f = 0; f < kItemFields; ++f) (list[k].*kItemRecord[f]).assign(from.text[f]);
  }
  // Picks the tab from the first sorted record, so it has to follow the loop above. It does
  // nothing while the MyInfo screen is closed or the list is empty.
  setting->ShowFirstItemTab();

  if (!InFishingScene()) {
    if (MyInfoOpen()) Subsystems::Get<IInventoryGrid>().CreateItemPenal(ReadCurSlot(res), ReadNextSlot(res));
    return;
  }
  if (engine::GameObject* panel = IngameInvenPanel())
    Subsystems::Get<IIngameItemPopup>().CreateIngameItemPenal(*panel);
  // Reached only in the fishing scene; elsewhere the function has already returned.
  if (!Session().g_ItemTutorial) return;
  // The worn rod comes from equipSelectInfo, the others from the list just stored, so an enchant
  // is noticed when the next item list arrives.
  if (ItemTutorialEnchanted(equipSelectInfo::mRodID, equipSelectInfo::RodEnchantLv, setting->m_MyItemList)) {
    Subsystems::Get<ITutorial>().SendTutorialComplete("complete", "4");
    Subsystems::Get<ITutorial>().StopTutorial("4");
  }
}

void RecvMyItemSupplyInfoOK(const engine::AnswerValue& res) {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!setting) return;
  // ReadEntries returns before the assignment happens, so a throw leaves the old supplies in
  // place. The sort must come before the drawing below.
  setting->m_MyItemSupplyList =
      ReadEntries<MyItemSupplyData>(res, "myitem_supply_list_ok", "supply_list", ReadSupply);
  setting->SortSupply();

  if (InFishingScene()) {
    if (engine::GameObject* panel = IngameInvenPanel()) {
      Subsystems::Get<IIngameItemPopup>().CreateIngameSupplyPenal(*panel);
    }
    SharedObject2& so = Session();
    if (so.g_CurTutorialIndex == "8" && !so.g_Tutorial8) {
      // Set before the call, so that further supply lists during the same tutorial step do not
      // send the request again.
      so.g_Tutorial8 = true;
      Subsystems::Get<ITutorial>().SendTutorialItemCreate(so.g_CurTutorialIndex);
    }
    return;
  }
  if (MyInfoOpen()) Subsystems::Get<IInventoryGrid>().CreateSupplyItem(ReadCurSlot(res), ReadNextSlot(res));
}

// Coupons are not sorted: they stay in the order of the answer. The fishing scene is not consulted
// either; the list is stored in any case and drawn only while the MyInfo screen is open.
void RecvCouponListOK(const engine::AnswerValue& res) {
  MyItemdataSetting* setting = MyItemdataSetting::Find();
  if (!setting) return;
  std::vector<MyItemCouponData> coupons =
      ReadEntries<MyItemCouponData>(res, "myitem_coupon_list_ok", "coupon_list", ReadCoupon);
  setting->m_MyItemCouponList = std::move(coupons);
  if (MyInfoOpen()) Subsystems::Get<IInventoryGrid>().CreateCuponItem();
}
