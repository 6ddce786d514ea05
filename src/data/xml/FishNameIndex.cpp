#include "data/xml/FishNameIndex.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/xml/XmlRecords.h"

std::uint64_t FishNameIndex::Hash(std::string_view name) { return std::hash<std::string_view>{}(name); }

void FishNameIndex::Clear() {
  slots_.clear();
  names_.clear();
  used_ = 0;
}

std::size_t FishNameIndex::SlotOf(std::string_view name, std::uint64_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& s = slots_[at];
    if (!s.fish || (s.hash == hash && std::string_view(names_).substr(s.nameAt, s.nameSize) == name))
      return at;
  }
}

void FishNameIndex::Rehash(std::size_t slots) {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots));
  for (Slot& s : old) {
    if (!s.fish) continue;
    const std::size_t mask = slots_.size() - 1;
    std::size_t at = s.hash & mask;
    while (slots_[at].fish) at = (at + 1) & mask;
    slots_[at] = std::move(s);
  }
}

void FishNameIndex::Add(std::string_view name, const std::shared_ptr<cFishInfo>& fish) {
  if (!fish) return;
  // At most half full, so a probe ends soon on a free slot.
  if (2 * (used_ + 1) > slots_.size()) Rehash(std::max<std::size_t>(16, 2 * slots_.size()));
  const std::uint64_t hash = Hash(name);
  Slot& s = slots_[SlotOf(name, hash)];
  if (s.fish) {
    if (fish->m_iIndex < s.fish->m_iIndex) s.fish = fish;
    return;
  }
  s.hash = hash;
  s.nameAt = names_.size();
  s.nameSize = name.size();
  s.fish = fish;
  names_.append(name);
  ++used_;
}

const std::shared_ptr<cFishInfo>* FishNameIndex::Find(std::string_view name) const {
  if (slots_.empty()) return nullptr;
  const Slot& s = slots_[SlotOf(name, Hash(name))];
  return s.fish ? &s.fish : nullptr;
}
