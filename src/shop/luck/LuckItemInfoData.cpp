#include "shop/luck/LuckItemInfoData.h"

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>

#include "platform/NetNumber.h"

namespace {

// Rods, floats, hair, tops, pants, accessories, lines, ground bait, bait.
constexpr std::array<int, 9> kCategoryRank = {1, 7, 9, 8, 2, 3, 4, 5, 6};
// Legend, unique, rare, normal (the rank sorts descending).
constexpr std::array<int, 4> kGradeRank = {0, 3, 1, 2};

struct SortKey {
  int category;  // ascending; unknown is INT_MAX
  int grade;     // descending; unknown is -1
  int level;     // descending; no number is INT_MIN
};

template <size_t N>
int RankOf(const std::string& code, const std::array<int, N>& ranks, int unknown) {
  const auto value = engine::TryParseInt32(code);
  if (!value || *value < 0 || *value >= static_cast<int>(N)) return unknown;
  return ranks[static_cast<size_t>(*value)];
}

SortKey KeyOf(const LuckItemData& item) {
  const auto level = engine::TryParseInt32(item.m_ReqLev);
  return {RankOf(item.m_Parts, kCategoryRank, INT_MAX), RankOf(item.m_ItemGrade, kGradeRank, -1),
          level ? *level : INT_MIN};
}

int Compare(const SortKey& a, const SortKey& b) {
  if (a.category != b.category) return a.category < b.category ? -1 : 1;
  if (a.grade != b.grade) return a.grade > b.grade ? -1 : 1;
  if (a.level != b.level) return a.level > b.level ? -1 : 1;
  return 0;
}

}  // namespace

LuckItemInfoData* LuckItemInfoData::Find() {
  engine::GameObject* data = engine::GameObject::Find("LuckData");
  return data ? data->GetComponent<LuckItemInfoData>() : nullptr;
}

int LuckItemInfoData::LuckItemSort(const LuckItemData& i1, const LuckItemData& i2) {
  return Compare(KeyOf(i1), KeyOf(i2));
}

void LuckItemInfoData::SortLuckItem() {
  // The keys are read once per prize rather than once per comparison.
  std::vector<SortKey> keys;
  keys.reserve(m_LuckItemList.size());
  for (const LuckItemData& item : m_LuckItemList) keys.push_back(KeyOf(item));
  std::vector<size_t> order(m_LuckItemList.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&](size_t a, size_t b) { return Compare(keys[a], keys[b]) < 0; });
  std::vector<LuckItemData> sorted;
  sorted.reserve(order.size());
  for (size_t i : order) sorted.push_back(std::move(m_LuckItemList[i]));
  m_LuckItemList = std::move(sorted);
}
