/*
 * Files colliders by their world boxes in a uniform grid, so that a point lookup sees only the
 * colliders near it. Layout sets the area and cell counts and empties the grid; Insert, Move and
 * Erase then keep each collider in the cells its box covers. The caller holds a Place per
 * collider, which records where it was filed and must be passed back unchanged. Boxes too large or
 * not finite go to a separate list that At does not return.
 */
#include "platform/ColliderGrid.h"

#include <algorithm>
#include <cmath>

#include "platform/ColliderRegistry.h"

namespace engine {

namespace {

// A box over more cells than this is tested by every ray instead of filed in each cell.
constexpr long long kWideCells = 64;
constexpr long long kMaxPerAxis = 4096;

long long CountFor(float extent, float cell) {
  const float n = std::ceil(extent / cell);
  // Written as a negation so that NaN, like zero or a negative extent, gives one cell. The cap is
  // tested before the cast because an infinite float has no integer value.
  if (!(n > 1)) return 1;
  return n >= static_cast<float>(kMaxPerAxis) ? kMaxPerAxis : static_cast<long long>(n);
}

// Fills the gap with the last element, so removal shifts nothing but the order of the list is not
// kept.
void Drop(std::vector<Collider*>& list, Collider* c) {
  auto it = std::find(list.begin(), list.end(), c);
  if (it == list.end()) return;
  *it = list.back();
  list.pop_back();
}

}  // namespace

void ColliderGrid::Layout(Vector2 lo, Vector2 hi, float cell, std::size_t maxCells) {
  if (!(cell > 0) || !std::isfinite(cell)) cell = 1;
  const float width = hi.x - lo.x, height = hi.y - lo.y;
  long long columns = CountFor(width, cell), rows = CountFor(height, cell);
  const auto most = static_cast<long long>(std::max<std::size_t>(maxCells, 1));
  // Halves the longer axis until the grid fits: 10 by 4 with at most 16 cells goes to 5 by 4, then
  // 3 by 4. Rounding up keeps both counts at 1 or more.
  while (columns * rows > most) {
    if (columns >= rows) {
      columns = (columns + 1) / 2;
    } else {
      rows = (rows + 1) / 2;
    }
  }
  // The cells of each axis share its extent; a flat or unbounded extent keeps one column or row.
  inverseX_ = width > 0 ? static_cast<float>(columns) / width : 0;
  inverseY_ = height > 0 ? static_cast<float>(rows) / height : 0;
  // An inverse of 0 sends every coordinate to index 0, so the count must drop to 1 to match.
  if (!std::isfinite(inverseX_) || inverseX_ == 0) inverseX_ = 0, columns = 1;
  if (!std::isfinite(inverseY_) || inverseY_ == 0) inverseY_ = 0, rows = 1;
  lo_ = lo;
  hi_ = hi;
  columns_ = static_cast<int>(columns);
  rows_ = static_cast<int>(rows);
  // This forgets all filed colliders, and places from before no longer fit the new cells, so each
  // collider has to be inserted again.
  cells_.assign(static_cast<std::size_t>(columns * rows), {});
  wide_.clear();
  outside_ = 0;
}

// Both steps are monotonic in floating point, so a point inside a box maps to a cell the box covers.
int ColliderGrid::Column(float x) const {
  const float f = (x - lo_.x) * inverseX_;
  if (!(f > 0)) return 0;
  // Points beyond the area, or on its far edge, are clamped to the last column: with width 10 and
  // 5 columns, x = 10 gives 5 and becomes 4.
  return f >= static_cast<float>(columns_) ? columns_ - 1 : static_cast<int>(f);
}

int ColliderGrid::Row(float y) const {
  const float f = (y - lo_.y) * inverseY_;
  if (!(f > 0)) return 0;
  return f >= static_cast<float>(rows_) ? rows_ - 1 : static_cast<int>(f);
}

ColliderGrid::Place ColliderGrid::PlaceOf(const WorldBox& box) const {
  Place p;
  if (!std::isfinite(box.lo.x) || !std::isfinite(box.lo.y) || !std::isfinite(box.hi.x) ||
      !std::isfinite(box.hi.y)) {
    p.wide = true;
    return p;
  }
  p.x0 = Column(box.lo.x);
  p.x1 = Column(box.hi.x);
  p.y0 = Row(box.lo.y);
  p.y1 = Row(box.hi.y);
  // A box over 8 by 8 cells is still filed; one over 9 by 8, which is 72, goes to the wide list.
  if (static_cast<long long>(p.x1 - p.x0 + 1) * (p.y1 - p.y0 + 1) > kWideCells) {
    p = Place{};
    p.wide = true;
    return p;
  }
  // Such a box is filed in the clamped edge cells as well; the flag feeds the `outside_` count,
  // which leaves out wide boxes.
  p.outside = box.lo.x < lo_.x || box.lo.y < lo_.y || box.hi.x > hi_.x || box.hi.y > hi_.y;
  return p;
}

void ColliderGrid::Insert(Collider* c, const WorldBox& box, Place& place) {
  place = PlaceOf(box);
  if (place.wide) {
    wide_.push_back(c);
    return;
  }
  for (int y = place.y0; y <= place.y1; ++y) {
    for (int x = place.x0; x <= place.x1; ++x)
      cells_[static_cast<std::size_t>(y * columns_ + x)].push_back(c);
  }
  if (place.outside) ++outside_;
}

void ColliderGrid::Clear() {
  cells_.clear();
  wide_.clear();
  outside_ = 0;
}

void ColliderGrid::Erase(Collider* c, Place& place) {
  if (!laidOut()) {
    place = Place{};
    return;
  }
  if (place.wide) {
    Drop(wide_, c);
  } else {
    // Relies on the place Insert stored, not on the collider's present box, which may have moved
    // since.
    for (int y = place.y0; y <= place.y1; ++y) {
      for (int x = place.x0; x <= place.x1; ++x) Drop(cells_[static_cast<std::size_t>(y * columns_ + x)], c);
    }
    if (place.outside) --outside_;
  }
  place = Place{};
}

void ColliderGrid::Move(Collider* c, const WorldBox& box, Place& place) {
  if (!laidOut()) return;
  const Place now = PlaceOf(box);
  // A small movement usually stays within the same cells, so no list is touched and only the
  // outside flag and count may change. The last test sends a place with an empty column range on
  // to Insert.
  if (!now.wide && !place.wide && now.x0 == place.x0 && now.x1 == place.x1 && now.y0 == place.y0 &&
      now.y1 == place.y1 && place.x0 <= place.x1) {
    if (now.outside != place.outside) now.outside ? ++outside_ : --outside_;
    place.outside = now.outside;
    return;
  }
  Erase(c, place);
  Insert(c, box, place);
}

// Needs a laid-out grid. The reference lasts only until the cells are laid out again or cleared.
const std::vector<Collider*>& ColliderGrid::At(float x, float y) const {
  return cells_[static_cast<std::size_t>(Row(y) * columns_ + Column(x))];
}

}  // namespace engine
