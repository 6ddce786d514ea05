#include "platform/ColliderRegistry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/GameObject.h"
#include "platform/Input.h"

namespace engine {

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr std::size_t kFewest = 64;  // fewer moved boxes than this are always refiled

struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};

/// The world pose by the very steps of position(), rotation() and lossyScale(), so that the
/// numbers are the same to the bit, in one walk up instead of one per step and level.
[[gnu::always_inline]] inline Pose Below(const Pose& p, const Transform& t) {
  return {p.rotation * Vector3::Scale(p.scale, t.localPosition()) + p.position,
          p.rotation * t.localRotation(), Vector3::Scale(p.scale, t.localScale())};
}

Pose WorldPose(const GameObject* o) {
  const Transform& t = o->transform;
  if (!o->parent()) return {t.localPosition(), t.localRotation(), t.localScale()};
  return Below(WorldPose(o->parent()), t);
}

WorldBox Around(Vector3 center, Vector3 s) {
  const Vector3 half{std::fabs(s.x) / 2, std::fabs(s.y) / 2, std::fabs(s.z) / 2};
  return {center - half, center + half};
}

}  // namespace

ColliderRegistry& ColliderRegistry::Get() {
  static auto* registry = new ColliderRegistry();
  return *registry;
}

void ColliderRegistry::Add(Collider* c) {
  c->registrySlot_ = static_cast<int>(items_.size());
  items_.push_back(c);
  entries_.emplace_back();
  MarkChanged(c);
}

void ColliderRegistry::Remove(Collider* c) {
  const int slot = c->registrySlot_;
  if (slot < 0 || static_cast<std::size_t>(slot) >= items_.size() ||
      items_[static_cast<std::size_t>(slot)] != c)
    return;
  const auto at = static_cast<std::size_t>(slot);
  RemoveDirty(entries_[at]);
  grid_.Erase(c, entries_[at].place);
  Collider* last = items_.back();
  items_[at] = last;
  entries_[at] = entries_.back();
  last->registrySlot_ = slot;
  items_.pop_back();
  entries_.pop_back();
  c->registrySlot_ = -1;
}

void ColliderRegistry::RemoveDirty(Entry& e) {
  if (e.dirtyAt < 0) return;
  Collider* last = dirty_.back();
  dirty_[static_cast<std::size_t>(e.dirtyAt)] = last;
  entries_[static_cast<std::size_t>(last->registrySlot_)].dirtyAt = e.dirtyAt;
  dirty_.pop_back();
  e.dirtyAt = -1;
}

void ColliderRegistry::MarkChanged(Collider* c) {
  if (c->registrySlot_ < 0) return;
  Entry& e = entries_[static_cast<std::size_t>(c->registrySlot_)];
  if (e.dirtyAt >= 0) return;
  e.dirtyAt = static_cast<int>(dirty_.size());
  dirty_.push_back(c);
}

void ColliderRegistry::MarkMoved(GameObject* o) {
  // Once a subtree is marked in this pass, all of it is; objects added below it later bring
  // their colliders already marked, and re-parenting marks what it moves.
  if (o->transform.movedMark_ == pass_) return;
  o->transform.movedMark_ = pass_;
  // A collider without a box yet is marked already.
  if (o->transform.hadCollider_) {
    for (Component* c : o->components()) {
      if (auto* collider = dynamic_cast<Collider*>(c)) MarkChanged(collider);
    }
  }
  for (GameObject* child : o->children()) MarkMoved(child);
}

void ColliderRegistry::Refresh() {
  // When most boxes moved, refiling each costs more than one pass over them all: rays go without
  // the grid until the boxes settle.
  const bool mostMoved = dirty_.size() > kFewest && dirty_.size() > items_.size() / 2;
  if (mostMoved) grid_.Clear();
  std::size_t kept = 0;
  const GameObject* parentOfLast = nullptr;
  Pose parentPose;
  for (Collider* c : dirty_) {
    Entry& e = entries_[static_cast<std::size_t>(c->registrySlot_)];
    GameObject* o = c->gameObject();
    if (!o) {  // made but not yet added to an object
      e.dirtyAt = static_cast<int>(kept);
      dirty_[kept++] = c;
      continue;
    }
    // Rows of a list share their parent, and a subtree's colliders are marked together.
    if (o->parent() && o->parent() != parentOfLast) {
      parentOfLast = o->parent();
      parentPose = WorldPose(parentOfLast);
    }
    const Pose pose = o->parent() ? Below(parentPose, o->transform) : WorldPose(o);
    e.box = Around(pose.rotation * Vector3::Scale(pose.scale, c->center()) + pose.position,
                   Vector3::Scale(pose.scale, c->size()));
    e.placed = true;
    e.dirtyAt = -1;
    o->transform.hadCollider_ = true;
    if (grid_.laidOut()) grid_.Move(c, e.box, e.place);
  }
  dirty_.resize(kept);
  ++pass_;
  if (!mostMoved && GridIsStale()) Regrid();
}

const WorldBox& ColliderRegistry::boxOf(const Collider* c) const {
  return entries_[static_cast<std::size_t>(c->registrySlot_)].box;
}

bool ColliderRegistry::GridIsStale() const {
  const std::size_t n = items_.size();
  if (!grid_.laidOut()) return n > 0;
  // Grown or shrunk well past the layout, or too many boxes beyond its area or too wide for it.
  return n > 2 * griddedCount_ + 16 || 4 * n + 16 < griddedCount_ ||
         grid_.misfits() > 2 * griddedMisfits_ + 16 + n / 8;
}

void ColliderRegistry::Regrid() {
  // Cells about as many as the boxes, and no smaller than a typical box, so most lie in a few.
  Vector2 lo{kInfinity, kInfinity}, hi{-kInfinity, -kInfinity};
  extents_.clear();
  for (const Entry& e : entries_) {
    const WorldBox& b = e.box;
    if (!e.placed || !std::isfinite(b.lo.x) || !std::isfinite(b.lo.y) || !std::isfinite(b.hi.x) ||
        !std::isfinite(b.hi.y))
      continue;
    lo = {std::min(lo.x, b.lo.x), std::min(lo.y, b.lo.y)};
    hi = {std::max(hi.x, b.hi.x), std::max(hi.y, b.hi.y)};
    extents_.push_back(std::max(b.hi.x - b.lo.x, b.hi.y - b.lo.y));
  }
  float cell = 1;
  if (extents_.empty()) {
    lo = hi = {};
  } else {
    const auto count = static_cast<float>(extents_.size());
    auto middle = extents_.begin() + static_cast<std::ptrdiff_t>(extents_.size() / 2);
    std::nth_element(extents_.begin(), middle, extents_.end());
    const float width = hi.x - lo.x, height = hi.y - lo.y;
    cell = std::max(std::sqrt(width * height / count), *middle);
    if (!(cell > 0) || !std::isfinite(cell)) cell = std::max(width, height) / count;
  }
  grid_.Layout(lo, hi, cell, 4 * items_.size() + 64);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (entries_[i].placed) grid_.Insert(items_[i], entries_[i].box, entries_[i].place);
  }
  griddedCount_ = items_.size();
  griddedMisfits_ = grid_.misfits();
}

}  // namespace engine
