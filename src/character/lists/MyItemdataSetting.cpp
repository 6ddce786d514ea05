#include "character/lists/MyItemdataSetting.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "character/ui/Widgets.h"
#include "core/interfaces/IMyInfoScreen.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/RootCollation.h"

namespace {

template <class T>
T CopyAt(const std::vector<T>& list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)]
                                                                     : T{};
}

int Int(std::string_view text, bool& ok) {
  // Parts and levels are a digit or two: read here, anything else by the full rules.
  if (!text.empty() && text.size() <= 4) {
    int v = 0;
    std::size_t i = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) v = v * 10 + (text[i] - '0');
    if (i == text.size()) return v;
  }
  auto v = engine::TryParseInt32(text);
  if (!v) ok = false;
  return v.value_or(0);
}

// Item ids are compared as the default culture compares them: the culture-neutral collation,
// punctuation before digits before letters, letters without regard to case first and lower case
// before upper case only when nothing else differs.
int CultureCompare(std::string_view a, std::string_view b) {
  if (const std::optional<int> r = engine::RootCollation::Compare(a, b)) return *r;
  static const bool logged = [] {
    if (!engine::RootCollation::Problem().empty()) {
      engine::Log::Error("no collation for item ids (" + engine::RootCollation::Problem() +
                         "); they are ordered by their bytes");
    }
    return true;
  }();
  (void)logged;
  return a.compare(b) < 0 ? -1 : a == b ? 0 : 1;
}

// Rods and floats, then hair and accessories, then tops and pants, then anything else; within
// a group by part, then level and rank, highest first. These are packed into one number, from
// the top: the group, 1 for any item but the tutorial rod (rods and floats only), the part, the
// level's negation as a signed 32-bit number, the rank's.
struct ItemKey {
  std::uint64_t order = std::uint64_t{3} << 62;
  std::string_view id;  // tops and pants only
  bool named = false;
};

ItemKey KeyOf(const MyItemdataSetting::ItemSortFields& d) {
  ItemKey k;
  bool ok = true;
  const int part = Int(d.parts, ok);
  const int level = Int(d.reqLev, ok);
  const int rank = MyItemdataSetting::GradeRank(d.grade);
  if (!ok || rank < 0) return k;
  std::uint64_t group = 0, notTutorial = 0, keyPart = 0;
  if (part == 0 || part == 4) {
    notTutorial = d.id == "A0999_0_rod_1" ? 0 : 1;
    keyPart = static_cast<std::uint64_t>(part);
  } else if (part == 5 || part == 8) {
    group = 1;
    keyPart = static_cast<std::uint64_t>(part);
  } else if (part == 6 || part == 7) {
    group = 2;
    k.id = d.id;
    k.named = true;
  } else {
    return k;
  }
  // -level as a signed number, biased so that unsigned order is signed order
  const std::uint32_t negLevel = (0u - static_cast<std::uint32_t>(level)) ^ 0x80000000u;
  const std::uint64_t negRank = static_cast<std::uint64_t>(3 - rank);  // ranks are 0 to 3
  k.order = group << 62 | notTutorial << 61 | keyPart << 57 | std::uint64_t{negLevel} << 2 | negRank;
  return k;
}

MyItemdataSetting::ItemSortFields SortFieldsOf(const MyItemData& d) {
  return {.parts = d.m_Parts, .reqLev = d.m_ReqLev, .grade = d.m_ItemGrade, .id = d.m_ItemID};
}

int Compare(const ItemKey& a, const ItemKey& b) {
  if (a.order != b.order) return a.order < b.order ? -1 : 1;
  return a.named && b.named ? CultureCompare(a.id, b.id) : 0;  // equal orders: the same group
}

using SupplyKey = std::tuple<int, int, int, int>;

SupplyKey KeyOf(const MyItemSupplyData& d) {
  bool ok = true;
  const int part = Int(d.m_ItemParts, ok);
  const int level = Int(d.m_ReqLev, ok);
  const int rank = MyItemdataSetting::GradeRank(d.m_ItemGrade);
  const int tuto = MyItemdataSetting::GetTutoSupplyItemSort(d.m_ItemID);
  if (!ok || rank < 0) return {tuto, std::numeric_limits<int>::max(), 0, 0};
  return {tuto, part, level, rank};
}

bool MyInfoOpen() { return engine::GameObject::Find("MyInfoManager") != nullptr; }

// The places of a stable sort of the keys by `compare` (negative, 0 or positive): the k-th sorted
// key is keys[order[k]].
template <class Key, class Compare>
std::vector<std::uint32_t> StableOrder(std::vector<Key> keys, Compare compare) {
  std::vector<std::pair<Key, std::uint32_t>> keyed;
  keyed.reserve(keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i)
    keyed.emplace_back(std::move(keys[i]), static_cast<std::uint32_t>(i));
  std::stable_sort(keyed.begin(), keyed.end(),
                   [&](const auto& a, const auto& b) { return compare(a.first, b.first) < 0; });
  std::vector<std::uint32_t> order;
  order.reserve(keyed.size());
  for (const auto& k : keyed) order.push_back(k.second);
  return order;
}

// Puts the records in `order` (from StableOrder) along each cycle of it: each moves once, in the
// list's own storage (a second list of hundreds of records is fresh memory on every answer).
template <class T>
void ApplyOrder(std::vector<T>& list, std::vector<std::uint32_t> order) {
  for (std::size_t start = 0; start < order.size(); ++start) {
    if (order[start] == start) continue;
    T held = std::move(list[start]);
    std::size_t at = start;
    while (order[at] != start) {
      const std::size_t from = order[at];
      list[at] = std::move(list[from]);
      order[at] = static_cast<std::uint32_t>(at);
      at = from;
    }
    list[at] = std::move(held);
    order[at] = static_cast<std::uint32_t>(at);
  }
}

void ShowTab(int index) {
  SharedObject2::GetInstance()->m_MyRoomClickMenuIndex = index;
  Subsystems::Get<IMyInfoScreen>().ResetItemTap();
}

}  // namespace

MyItemdataSetting* MyItemdataSetting::Find() {
  engine::GameObject* manager = engine::GameObject::Find("SceneManager");
  if (!manager) {
    kitui::WarnOnce("SceneManager: not loaded; the owned lists are not kept");
    return nullptr;
  }
  // Added on first use: the persistent scene is also loaded by layers below this one.
  auto* setting = manager->GetComponent<MyItemdataSetting>();
  return setting ? setting : manager->AddComponent<MyItemdataSetting>();
}

MyItemData MyItemdataSetting::GetMyItemData(int index) const { return CopyAt(m_MyItemList, index); }
MyItemSupplyData MyItemdataSetting::GetMyItemSupplyData(int index) const {
  return CopyAt(m_MyItemSupplyList, index);
}
MyItemCouponData MyItemdataSetting::GetMyItemCouponData(int index) const {
  return CopyAt(m_MyItemCouponList, index);
}

int MyItemdataSetting::GradeRank(std::string_view grade) {
  if (grade == "0") return 0;
  if (grade == "2") return 1;
  if (grade == "3") return 2;
  if (grade == "1") return 3;
  return -1;
}

int MyItemdataSetting::GetTutoSupplyItemSort(const std::string& itemId) {
  if (itemId == "B0002_2_bait_1") return 0;
  if (itemId == "A0001_3_Gbait_5") return 1;
  if (itemId == "B0001_2_bait_1") return 2;
  return 3;
}

int MyItemdataSetting::MyItemSort(const MyItemData& a, const MyItemData& b) {
  return Compare(KeyOf(SortFieldsOf(a)), KeyOf(SortFieldsOf(b)));
}

std::vector<std::uint32_t> MyItemdataSetting::ItemOrder(std::span<const ItemSortFields> items) {
  std::vector<ItemKey> keys;
  keys.reserve(items.size());
  for (const ItemSortFields& d : items) keys.push_back(KeyOf(d));
  return StableOrder(std::move(keys), [](const ItemKey& a, const ItemKey& b) { return Compare(a, b); });
}

int MyItemdataSetting::SupplySort(const MyItemSupplyData& a, const MyItemSupplyData& b) {
  const SupplyKey ka = KeyOf(a);
  const SupplyKey kb = KeyOf(b);
  return ka == kb ? 0 : (ka < kb ? -1 : 1);
}

int MyItemdataSetting::TabOfPart(const std::string& part) {
  if (part == "0" || part == "4") return 0;
  if (part == "6" || part == "7") return 1;
  if (part == "5" || part == "8") return 2;
  if (part == "1" || part == "2" || part == "3") return 3;
  return 4;
}

void MyItemdataSetting::SortMyItem() {
  std::vector<ItemSortFields> fields;
  fields.reserve(m_MyItemList.size());
  for (const MyItemData& d : m_MyItemList) fields.push_back(SortFieldsOf(d));
  ApplyOrder(m_MyItemList, ItemOrder(fields));
  ShowFirstItemTab();
}

void MyItemdataSetting::ShowFirstItemTab() {
  if (!MyInfoOpen() || m_MyItemList.empty()) return;
  ShowTab(TabOfPart(m_MyItemList.front().m_Parts));
}

void MyItemdataSetting::SortSupply() {
  std::vector<SupplyKey> keys;
  keys.reserve(m_MyItemSupplyList.size());
  for (const MyItemSupplyData& d : m_MyItemSupplyList) keys.push_back(KeyOf(d));
  ApplyOrder(m_MyItemSupplyList, StableOrder(std::move(keys), [](const SupplyKey& a, const SupplyKey& b) {
               return a < b ? -1 : b < a ? 1 : 0;
             }));
  if (MyInfoOpen()) ShowTab(3);
}
