#pragma once
// The ordered list of a parent's children, or of the roots, whose members' places are kept
// beside them (ObjectTable): a removal leaves a hole instead of shifting the rest, and an ordered read
// squeezes the holes out first. Appending, removing and asking a member's index cost
// O(1) amortised; the order is the order of appends and inserts, as a plain vector's.
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class GameObject;

class SiblingList {
 public:
  std::size_t size() const { return lists_ ? lists_->items.size() - lists_->holes : 0; }
  bool empty() const { return size() == 0; }
  /// The members in order, without holes.
  const std::vector<GameObject*>& items() const {
    if (!lists_) return kNoItems;
    Squeeze();
    return lists_->items;
  }
  /// The members' name hashes, beside items().
  const std::vector<std::size_t>& hashes() const {
    if (!lists_) return kNoHashes;
    Squeeze();
    return lists_->hashes;
  }
  GameObject* at(std::size_t i) const { return items()[i]; }
  /// Place among the members, or -1 for an object that is not one.
  int IndexOf(const GameObject* o) const;
  /// Place of `o` in whichever list holds it, or -1 for an object in none; reads no object.
  static int PlaceOf(const GameObject* o);
  bool Contains(const GameObject* o) const;

  /// Room for `n` members without growing.
  void Reserve(std::size_t n) {
    if (n == 0) return;
    Lists& l = Made();
    l.items.reserve(n);
    l.hashes.reserve(n);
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
  // Most objects are leaves: their list is one null pointer, not two empty vectors.
  struct Lists {
    std::vector<GameObject*> items;  // null where one left
    std::vector<std::size_t> hashes;
    std::size_t holes = 0;
  };
  static const std::vector<GameObject*> kNoItems;
  static const std::vector<std::size_t> kNoHashes;
  Lists& Made() {
    if (!lists_) lists_ = std::make_unique<Lists>();
    return *lists_;
  }
  void Squeeze() const;

  // Squeezing renumbers the members without changing the list as a reader sees it.
  std::unique_ptr<Lists> lists_;
};

}  // namespace engine
