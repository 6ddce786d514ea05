#include "platform/SiblingList.h"

#include "platform/GameObject.h"

namespace engine {

const std::vector<GameObject*> SiblingList::kNoItems;
const std::vector<std::size_t> SiblingList::kNoHashes;

int SiblingList::IndexOf(const GameObject* o) const {
  if (!Contains(o)) return -1;
  Squeeze();
  return o->siblingSlot_;
}

bool SiblingList::Contains(const GameObject* o) const {
  const int s = o->siblingSlot_;
  return lists_ && s >= 0 && static_cast<std::size_t>(s) < lists_->items.size() &&
         lists_->items[static_cast<std::size_t>(s)] == o;
}

void SiblingList::PushBack(GameObject* o) {
  Lists& l = Made();
  o->siblingSlot_ = static_cast<int>(l.items.size());
  l.items.push_back(o);
  l.hashes.push_back(o->nameHash_);
}

void SiblingList::Insert(GameObject* o, std::size_t at) {
  Squeeze();
  Lists& l = Made();
  if (at >= l.items.size()) {
    PushBack(o);
    return;
  }
  const auto pos = static_cast<std::ptrdiff_t>(at);
  l.items.insert(l.items.begin() + pos, o);
  l.hashes.insert(l.hashes.begin() + pos, o->nameHash_);
  for (std::size_t i = at; i < l.items.size(); ++i) l.items[i]->siblingSlot_ = static_cast<int>(i);
}

bool SiblingList::Remove(GameObject* o) {
  if (!Contains(o)) return false;
  Lists& l = *lists_;
  l.items[static_cast<std::size_t>(o->siblingSlot_)] = nullptr;
  o->siblingSlot_ = -1;
  ++l.holes;
  // Holes at the end cost nothing to drop; many elsewhere are squeezed out before
  // they outnumber the members.
  while (!l.items.empty() && !l.items.back()) {
    l.items.pop_back();
    l.hashes.pop_back();
    --l.holes;
  }
  if (l.holes * 2 > l.items.size()) Squeeze();
  return true;
}

void SiblingList::SetHash(const GameObject* o, std::size_t hash) {
  if (Contains(o)) lists_->hashes[static_cast<std::size_t>(o->siblingSlot_)] = hash;
}

std::vector<GameObject*> SiblingList::TakeAll() {
  if (!lists_) return {};
  Squeeze();
  Lists& l = *lists_;
  for (GameObject* o : l.items) o->siblingSlot_ = -1;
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
    o->siblingSlot_ = static_cast<int>(w);
    l.items[w] = o;
    l.hashes[w] = l.hashes[r];
    ++w;
  }
  l.items.resize(w);
  l.hashes.resize(w);
  l.holes = 0;
}

}  // namespace engine
