/*
 * Keeps members and their name hashes in two parallel vectors, while ObjectTable records each
 * member's list and raw slot. Remove leaves null holes, and Squeeze closes them and renumbers the
 * slots before a place is reported.
 */
#include "platform/SiblingList.h"

#include "platform/GameObject.h"
#include "platform/ObjectTable.h"

namespace engine {

// Lets items() return a reference even when no Lists was made.
const std::vector<GameObject*> SiblingList::kNoItems;
const std::vector<std::size_t> SiblingList::kNoHashes;

int SiblingList::IndexOf(const GameObject* o) const {
  if (!Contains(o)) return -1;
  // A raw slot counts holes: in [A, null, C], C's slot is 2 but its place is 1.
  Squeeze();
  return ObjectTable::SiblingOf(o).slot;
}

int SiblingList::PlaceOf(const GameObject* o) {
  const SiblingList* list = ObjectTable::SiblingOf(o).list;
  return list ? list->IndexOf(o) : -1;
}

bool SiblingList::Contains(const GameObject* o) const {
  const ObjectTable::Sibling& p = ObjectTable::SiblingOf(o);
  return p.list == this && lists_ && p.slot >= 0 && static_cast<std::size_t>(p.slot) < lists_->items.size() &&
         lists_->items[static_cast<std::size_t>(p.slot)] == o;
}

void SiblingList::PushBack(GameObject* o) {
  Lists& l = Made();
  // The slot is the size before the push, holes included.
  ObjectTable::SiblingOf(o) = {this, static_cast<int>(l.items.size())};
  l.items.push_back(o);
  l.hashes.push_back(o->nameHash_);
}

void SiblingList::Insert(GameObject* o, std::size_t at) {
  // `at` counts members, so holes must go before it can index the vector.
  Squeeze();
  Lists& l = Made();
  if (at >= l.items.size()) {
    PushBack(o);
    return;
  }
  const auto pos = static_cast<std::ptrdiff_t>(at);
  l.items.insert(l.items.begin() + pos, o);
  l.hashes.insert(l.hashes.begin() + pos, o->nameHash_);
  ObjectTable::SiblingOf(o).list = this;
  for (std::size_t i = at; i < l.items.size(); ++i)
    ObjectTable::SiblingOf(l.items[i]).slot = static_cast<int>(i);
}

bool SiblingList::Remove(GameObject* o) {
  if (!Contains(o)) return false;
  Lists& l = *lists_;
  ObjectTable::Sibling& p = ObjectTable::SiblingOf(o);
  l.items[static_cast<std::size_t>(p.slot)] = nullptr;
  p = {};
  ++l.holes;
  // Holes at the end cost nothing to drop; many elsewhere are squeezed out before
  // they outnumber the members.
  while (!l.items.empty() && !l.items.back()) {
    l.items.pop_back();
    l.hashes.pop_back();
    --l.holes;
  }
  // [A, null, null, D] stays as it is (4 > 4 is false); removing A makes three holes, 6 > 4, and
  // leaves [D].
  if (l.holes * 2 > l.items.size()) Squeeze();
  return true;
}

void SiblingList::SetHash(const GameObject* o, std::size_t hash) {
  // Needs no squeeze, since both vectors have their holes at the same slots.
  if (Contains(o)) lists_->hashes[static_cast<std::size_t>(ObjectTable::SiblingOf(o).slot)] = hash;
}

std::vector<GameObject*> SiblingList::TakeAll() {
  if (!lists_) return {};
  Squeeze();
  Lists& l = *lists_;
  // Clears the records first, so the members handed back belong to no list.
  for (GameObject* o : l.items) ObjectTable::SiblingOf(o) = {};
  l.hashes.clear();
  std::vector<GameObject*> out = std::move(l.items);
  l.items.clear();
  return out;
}

void SiblingList::Squeeze() const {
  if (!lists_ || lists_->holes == 0) return;
  Lists& l = *lists_;
  std::size_t w = 0;
  for (std::size_t r = 0; r < l.items.size(); ++r) {
    GameObject* o = l.items[r];
    if (!o) continue;
    // `w` never passes `r`, so no unread entry is overwritten.
    ObjectTable::SiblingOf(o).slot = static_cast<int>(w);
    l.items[w] = o;
    l.hashes[w] = l.hashes[r];
    ++w;
  }
  l.items.resize(w);
  l.hashes.resize(w);
  l.holes = 0;
}

}  // namespace engine
