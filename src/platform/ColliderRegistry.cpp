#include "platform/ColliderRegistry.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Input.h"

namespace engine {

namespace {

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
  for (Component* c : o->components()) {
    if (auto* collider = dynamic_cast<Collider*>(c)) MarkChanged(collider);
  }
  for (GameObject* child : o->children()) MarkMoved(child);
}

void ColliderRegistry::Refresh() {
  std::size_t kept = 0;
  const GameObject* parentOfLast = nullptr;
  Pose parentPose;
  for (Collider* c : dirty_) {
    Entry& e = entries_[static_cast<std::size_t>(c->registrySlot_)];
    const GameObject* o = c->gameObject();
    if (!o) {  // made but not yet added to an object
      e.dirtyAt = static_cast<int>(kept);
      dirty_[kept++] = c;
      continue;
    }
    if (!o->parent()) {
      const Transform& t = o->transform;
      e.box = Around(t.localRotation() * Vector3::Scale(t.localScale(), c->center()) + t.localPosition(),
                     Vector3::Scale(t.localScale(), c->size()));
    } else {
      // Rows of a list share their parent, and a subtree's colliders are marked together.
      if (o->parent() != parentOfLast) {
        parentOfLast = o->parent();
        parentPose = WorldPose(parentOfLast);
      }
      const Pose pose = Below(parentPose, o->transform);
      e.box = Around(pose.rotation * Vector3::Scale(pose.scale, c->center()) + pose.position,
                     Vector3::Scale(pose.scale, c->size()));
    }
    e.placed = true;
    e.dirtyAt = -1;
  }
  dirty_.resize(kept);
  ++pass_;
}

}  // namespace engine
