/*
 * Finds a fish from its file name by hashing the name into a table and stepping to the next slot
 * on a clash. Add and Find share SlotOf, which returns either the name's slot or the free slot
 * where it would go. A slot refers to fish_ and names_ by position, so nothing is removed from
 * those two until Clear empties everything together.
 */
#include "data/xml/FishNameIndex.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

#include "data/xml/XmlRecords.h"

std::uint32_t FishNameIndex::Hash(std::string_view name) {
  return static_cast<std::uint32_t>(std::hash<std::string_view>{}(name));
}

void FishNameIndex::Clear() {
  slots_.clear();
  fish_.clear();
  names_.clear();
  used_ = 0;
}

// Needs a table with at least one free slot, or the loop would not end for an absent name.
std::size_t FishNameIndex::SlotOf(std::string_view name, std::uint32_t hash) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    const Slot& s = slots_[at];
    if (s.fish == 0 || (s.hash == hash && std::string_view(names_).substr(s.nameAt, s.nameSize) == name))
      return at;
  }
}

void FishNameIndex::Rehash(std::size_t slots) {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(slots));
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& s : old) {
    if (s.fish == 0) continue;
    // The names in the table are distinct, so the stored hash and the first free slot are enough;
    // no text is compared.
    std::size_t at = s.hash & mask;
    while (slots_[at].fish != 0) at = (at + 1) & mask;
    slots_[at] = s;
  }
}

void FishNameIndex::Reserve(std::size_t more) {
  if (more > std::numeric_limits<std::uint32_t>::max()) return;  // past the places Add can give
  std::size_t slots = std::max<std::size_t>(16, slots_.size());
  while (slots < 2 * (used_ + more)) slots *= 2;  // at most half full, as Add keeps it
  if (slots > slots_.size()) Rehash(slots);
  fish_.reserve(fish_.size() + more);
}

// With eight names in 16 slots, the next call finds 2 * 9 above 16 and doubles the table to 32
// first.
void FishNameIndex::Add(std::string_view name, const std::shared_ptr<cFishInfo>& fish) {
  if (!fish) return;
  // Places are 32 bits: past that many fish or that much name text, a fish goes unnamed.
  constexpr std::size_t kMost = std::numeric_limits<std::uint32_t>::max();
  if (fish_.size() >= kMost || names_.size() + name.size() > kMost) return;
  // At most half full, so a probe ends soon on a free slot.
  if (2 * (used_ + 1) > slots_.size()) Rehash(std::max<std::size_t>(16, 2 * slots_.size()));
  const std::uint32_t hash = Hash(name);
  // Looked up after the growth above, since a rehash replaces the slots and would leave this
  // reference dangling.
  Slot& s = slots_[SlotOf(name, hash)];
  if (s.fish != 0) {
    std::shared_ptr<cFishInfo>& kept = fish_[s.fish - 1];
    if (fish->m_iIndex < kept->m_iIndex) kept = fish;
    return;
  }
  fish_.push_back(fish);
  s.hash = hash;
  s.fish = static_cast<std::uint32_t>(fish_.size());
  s.nameAt = static_cast<std::uint32_t>(names_.size());
  s.nameSize = static_cast<std::uint32_t>(name.size());
  names_.append(name);
  ++used_;
}

const std::shared_ptr<cFishInfo>* FishNameIndex::Find(std::string_view name) const {
  // Without slots the mask in SlotOf would wrap round and the probe would read past the end.
  if (slots_.empty()) return nullptr;
  const Slot& s = slots_[SlotOf(name, Hash(name))];
  return s.fish != 0 ? &fish_[s.fish - 1] : nullptr;
}
