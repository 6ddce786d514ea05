#pragma once
// Colliders filed by where their world boxes lie across x and y. A ray that runs along z passes
// through one (x, y) point, so it can enter only the boxes filed in that point's cell, and those
// too wide or too odd to file (tested by every such ray).
#include <cstddef>
#include <vector>

#include "platform/Math.h"

namespace engine {

class Collider;
struct WorldBox;

class ColliderGrid {
 public:
  /// Where one collider is filed.
  struct Place {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // the cells it covers; none when x1 < x0
    bool wide = false;                     // in the list every ray tests instead
    bool outside = false;                  // reaches past the laid-out area
  };

  /// Empties the grid and lays it out over `lo`..`hi` (x and y) in square cells of `cell`.
  void Layout(Vector2 lo, Vector2 hi, float cell, std::size_t maxCells);
  bool laidOut() const { return !cells_.empty(); }
  /// Empties the grid and leaves it not laid out; the places handed out so far are void.
  void Clear();

  void Insert(Collider* c, const WorldBox& box, Place& place);
  void Erase(Collider* c, Place& place);
  /// Moves `c` to where `box` lies now.
  void Move(Collider* c, const WorldBox& box, Place& place);

  /// The colliders filed in the cell of (x, y), both finite. Valid until the next change.
  const std::vector<Collider*>& At(float x, float y) const;
  const std::vector<Collider*>& wide() const { return wide_; }
  /// How many reach past the laid-out area (filed at its edges) or are wide.
  std::size_t misfits() const { return outside_ + wide_.size(); }

 private:
  int Column(float x) const;
  int Row(float y) const;
  Place PlaceOf(const WorldBox& box) const;

  Vector2 lo_;
  Vector2 hi_;
  float inverseX_ = 0;
  float inverseY_ = 0;
  int columns_ = 0;
  int rows_ = 0;
  std::vector<std::vector<Collider*>> cells_;
  std::vector<Collider*> wide_;
  std::size_t outside_ = 0;
};

}  // namespace engine
