#include "platform/SiblingList.h"

#include "platform/GameObject.h"

namespace engine {

int SiblingList::IndexOf(const GameObject* o) const {
  if (!Contains(o)) return -1;
  Squeeze();
  return o->siblingSlot_;
}

bool SiblingList::Contains(const GameObject* o) const {
  const int s = o->siblingSlot_;
  return s >= 0 && static_cast<std::size_t>(s) < items_.size() && items_[static_cast<std::size_t>(s)] == o;
}

void SiblingList::PushBack(GameObject* o) {
  o->siblingSlot_ = static_cast<int>(items_.size());
  items_.push_back(o);
  hashes_.push_back(o->nameHash_);
}

void SiblingList::Insert(GameObject* o, std::size_t at) {
  Squeeze();
  if (at >= items_.size()) {
    PushBack(o);
    return;
  }
  const auto pos = static_cast<std::ptrdiff_t>(at);
  items_.insert(items_.begin() + pos, o);
  hashes_.insert(hashes_.begin() + pos, o->nameHash_);
  for (std::size_t i = at; i < items_.size(); ++i) items_[i]->siblingSlot_ = static_cast<int>(i);
}

bool SiblingList::Remove(GameObject* o) {
  if (!Contains(o)) return false;
  items_[static_cast<std::size_t>(o->siblingSlot_)] = nullptr;
  o->siblingSlot_ = -1;
  ++holes_;
  // Holes at the end cost nothing to drop; many elsewhere are squeezed out before
  // they outnumber the members.
  while (!items_.empty() && !items_.back()) {
    items_.pop_back();
    hashes_.pop_back();
    --holes_;
  }
  if (holes_ * 2 > items_.size()) Squeeze();
  return true;
}

void SiblingList::SetHash(const GameObject* o, std::size_t hash) {
  if (Contains(o)) hashes_[static_cast<std::size_t>(o->siblingSlot_)] = hash;
}

std::vector<GameObject*> SiblingList::TakeAll() {
  Squeeze();
  for (GameObject* o : items_) o->siblingSlot_ = -1;
  hashes_.clear();
  std::vector<GameObject*> out = std::move(items_);
  items_.clear();
  return out;
}

void SiblingList::Squeeze() const {
  if (holes_ == 0) return;
  std::size_t w = 0;
  for (std::size_t r = 0; r < items_.size(); ++r) {
    GameObject* o = items_[r];
    if (!o) continue;
    o->siblingSlot_ = static_cast<int>(w);
    items_[w] = o;
    hashes_[w] = hashes_[r];
    ++w;
  }
  items_.resize(w);
  hashes_.resize(w);
  holes_ = 0;
}

}  // namespace engine
