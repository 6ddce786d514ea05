#pragma once
// Every collider that exists, shown or not, in a flat list whose members know their place:
// adding and removing cost O(1), and a ray walks the list instead of every hierarchy.
#include <cstddef>
#include <vector>

namespace engine {

class Collider;

class ColliderRegistry {
 public:
  /// The one registry; it outlives the objects freed during static destruction.
  static ColliderRegistry& Get();

  void Add(Collider* c);
  void Remove(Collider* c);
  /// In no particular order: a ray settles ties by the hierarchy itself.
  const std::vector<Collider*>& all() const { return items_; }
  std::size_t size() const { return items_.size(); }

 private:
  std::vector<Collider*> items_;
};

}  // namespace engine
