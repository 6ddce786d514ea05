#pragma once
// The ordered list of a parent's children, or of the roots, whose members know their
// place: a removal leaves a hole instead of shifting the rest, and an ordered read
// squeezes the holes out first. Appending, removing and asking a member's index cost
// O(1) amortised; the order is the order of appends and inserts, as a plain vector's.
#include <cstddef>
#include <vector>

namespace engine {

class GameObject;

class SiblingList {
 public:
  std::size_t size() const { return items_.size() - holes_; }
  bool empty() const { return size() == 0; }
  /// The members in order, without holes.
  const std::vector<GameObject*>& items() const {
    Squeeze();
    return items_;
  }
  /// The members' name hashes, beside items().
  const std::vector<std::size_t>& hashes() const {
    Squeeze();
    return hashes_;
  }
  GameObject* at(std::size_t i) const { return items()[i]; }
  /// Place among the members, or -1 for an object that is not one.
  int IndexOf(const GameObject* o) const;
  bool Contains(const GameObject* o) const;

  /// Room for `n` members without growing.
  void Reserve(std::size_t n) {
    items_.reserve(n);
    hashes_.reserve(n);
  }
  void PushBack(GameObject* o);
  /// Inserts at `at` (clamped to the end); shifts the later members.
  void Insert(GameObject* o, std::size_t at);
  /// False if `o` is not a member.
  bool Remove(GameObject* o);
  void SetHash(const GameObject* o, std::size_t hash);
  /// Empties the list, handing back the members in order.
  std::vector<GameObject*> TakeAll();

 private:
  void Squeeze() const;

  // Squeezing renumbers the members without changing the list as a reader sees it.
  mutable std::vector<GameObject*> items_;  // null where one left
  mutable std::vector<std::size_t> hashes_;
  mutable std::size_t holes_ = 0;
};

}  // namespace engine
