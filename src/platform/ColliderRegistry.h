#pragma once
// Every collider that exists, shown or not, each with its world box as of the last ray. Writes to
// a transform mark the colliders at and below it, and the next ray works out again only those.
// The boxes are also filed in a grid across x and y for the rays that run along z (a UI camera's).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/ColliderGrid.h"
#include "platform/Math.h"

namespace engine {

class Collider;
class GameObject;

/// An axis-aligned box in world units.
struct WorldBox {
  Vector3 lo;
  Vector3 hi;
};

class ColliderRegistry {
 public:
  /// The one registry; it outlives the objects freed during static destruction.
  static ColliderRegistry& Get();

  void Add(Collider* c);
  void Remove(Collider* c);
  /// `o` and everything below it moved: their colliders' boxes are out of date.
  void MarkMoved(GameObject* o);
  /// The box of `c` itself changed.
  void MarkChanged(Collider* c);
  /// Works out again every box marked since the last call. A ray calls this first.
  void Refresh();

  /// In no particular order: a ray settles ties by the hierarchy itself.
  const std::vector<Collider*>& all() const { return items_; }
  std::size_t size() const { return items_.size(); }
  /// The box of all()[i] as of the last Refresh; null for a collider not yet on an object.
  const WorldBox* box(std::size_t i) const { return entries_[i].placed ? &entries_[i].box : nullptr; }
  /// The box of a collider in the grid, as of the last Refresh.
  const WorldBox& boxOf(const Collider* c) const;
  /// Every collider with a box, filed across x and y as of the last Refresh.
  const ColliderGrid& grid() const { return grid_; }

 private:
  struct Entry {
    WorldBox box;
    int dirtyAt = -1;  // place in dirty_, or -1
    bool placed = false;
    ColliderGrid::Place place;
  };
  void RemoveDirty(Entry& e);
  bool GridIsStale() const;
  void Regrid();

  std::vector<Collider*> items_;
  std::vector<Entry> entries_;    // beside items_
  std::vector<Collider*> dirty_;  // boxes to work out again
  std::uint64_t pass_ = 1;        // a subtree marked in this pass has all its colliders in dirty_
  ColliderGrid grid_;
  std::size_t griddedCount_ = 0;    // colliders when the grid was laid out
  std::size_t griddedMisfits_ = 0;  // and how many did not fit it then
  std::vector<float> extents_;      // scratch for laying out the grid
};

}  // namespace engine
