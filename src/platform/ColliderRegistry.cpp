#include "platform/ColliderRegistry.h"

#include "platform/Input.h"

namespace engine {

ColliderRegistry& ColliderRegistry::Get() {
  static auto* registry = new ColliderRegistry();
  return *registry;
}

void ColliderRegistry::Add(Collider* c) {
  c->registrySlot_ = static_cast<int>(items_.size());
  items_.push_back(c);
}

void ColliderRegistry::Remove(Collider* c) {
  const int slot = c->registrySlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= items_.size() ||
      items_[static_cast<std::size_t>(slot)] != c)
    return;
  Collider* last = items_.back();
  items_[static_cast<std::size_t>(slot)] = last;
  last->registrySlot_ = slot;
  items_.pop_back();
  c->registrySlot_ = -1;
}

}  // namespace engine
