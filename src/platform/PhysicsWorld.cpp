/*
 * Ties each body to the simulation through one slot number, shared by the body, the backend and
 * the world's own table. Add hands the slot out and Remove takes it back. Step pushes poses
 * changed by game code into the backend, advances it, writes dynamic poses back to their objects,
 * then compares the touching pairs with the previous step's and calls listeners for the new ones.
 * The list of worlds is owned by the fixed-step hook, which also drops a world once its member
 * count is down to zero.
 */
#include "platform/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/PhysicsBackend.h"
#include "platform/PhysicsBody.h"
#include "platform/PhysicsModule.h"
#include "platform/Runtime.h"

namespace engine {
namespace {

struct Worlds {
  std::vector<std::unique_ptr<PhysicsWorld>> list;
};

// The worlds live as long as the runtime's fixed-step hook that steps them, so a runtime
// made again (tests) starts with none.
std::weak_ptr<Worlds>& CurrentWorlds() {
  static std::weak_ptr<Worlds> w;
  return w;
}

// Worlds without members are erased after the loop, so an erase cannot upset the iteration. A
// world whose bodies are all hidden still has members and stays.
void StepAll(Worlds& worlds, float dt) {
  for (auto& w : worlds.list)
    if (w->simulating()) w->Step(dt);
  std::erase_if(worlds.list, [](const std::unique_ptr<PhysicsWorld>& w) { return w->members() <= 0; });
}

// The hook's lambda holds the only lasting shared_ptr, which is why the reference returned here
// outlives the local one. Once the runtime drops its hooks, the lock fails and the next call makes
// a new list with a new hook.
Worlds& Registry() {
  auto w = CurrentWorlds().lock();
  if (!w) {
    w = std::make_shared<Worlds>();
    CurrentWorlds() = w;
    Runtime::Get().AddFixedStepHook([w](float dt) { StepAll(*w, dt); });
  }
  return *w;
}

BodyPose PoseOf(const GameObject& obj) { return {obj.position(), obj.rotation()}; }
float MaxAbs(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

// A contact key packs two slots: 0x0000000200000005 is slot 2 in the high half and slot 5 in the
// low half.
int FirstOf(std::uint64_t key) { return static_cast<int>(key >> 32); }
int SecondOf(std::uint64_t key) { return static_cast<int>(key & 0xffffffffu); }

// Walks a copy of the component list, because a handler may add or remove components. It stops as
// soon as either object is destroyed, since `other` would no longer be fit to hand on.
void Deliver(GameObject& to, GameObject& other) {
  for (Component* c : std::vector<Component*>(to.components().begin(), to.components().end())) {
    if (c->destroyed()) continue;
    if (auto* l = dynamic_cast<ContactListener*>(c)) l->OnContactBegin(other);
    if (to.destroyed() || other.destroyed()) return;
  }
}

}  // namespace

struct PhysicsWorld::Impl {
  std::unique_ptr<PhysicsBackend> backend = PhysicsModule::MakeBackend();

  struct Entry {
    PhysicsBody* body = nullptr;
  };
  std::vector<Entry> entries;  // by slot; a free slot has no body
  std::vector<int> freeSlots;
  std::size_t active = 0;
  // Pairs touching after the last step, sorted, and the same for this step: kept between steps
  // so a step allocates nothing once they have grown.
  std::vector<std::uint64_t> touching, touchingNow;
  // Weak handles, because a handler for one contact may destroy an object named in a later one.
  struct Begin {
    Weak<GameObject> a, b;
  };
  std::vector<Begin> begins, delivering;

  // The pointer goes stale when `entries` grows. A slot in range may belong to another world's
  // body, so callers also check that the entry's body is the one they were given.
  Entry* EntryOf(const PhysicsBody& b) {
    return b.slot_ >= 0 && static_cast<std::size_t>(b.slot_) < entries.size() ? &entries[b.slot_] : nullptr;
  }
};

PhysicsWorld& PhysicsWorld::ForScene(int sceneId) {
  if (PhysicsWorld* w = Find(sceneId)) return *w;
  Worlds& worlds = Registry();
  worlds.list.push_back(std::make_unique<PhysicsWorld>(sceneId));
  return *worlds.list.back();
}

PhysicsWorld* PhysicsWorld::Find(int sceneId) {
  auto w = CurrentWorlds().lock();
  if (!w) return nullptr;
  for (auto& world : w->list)
    if (world->sceneId() == sceneId) return world.get();
  return nullptr;
}

PhysicsWorld* PhysicsWorld::Of(const GameObject& obj) {
  const GameObject* top = &obj;
  while (top->parent()) top = top->parent();
  return Find(top->sceneId());
}

PhysicsWorld::PhysicsWorld(int sceneId) : impl_(std::make_unique<Impl>()), sceneId_(sceneId) {}

// Bodies may outlive the world; slot -1 makes EntryOf give null for them afterwards.
PhysicsWorld::~PhysicsWorld() {
  for (auto& e : impl_->entries)
    if (e.body) e.body->slot_ = -1;
}

std::size_t PhysicsWorld::activeBodyCount() const { return impl_->active; }
Vector3 PhysicsWorld::gravity() const { return impl_->backend->Gravity(); }

void PhysicsWorld::Add(PhysicsBody& body) {
  if (body.inWorld()) return;
  GameObject& obj = *body.gameObject();
  const Vector3 scale = obj.lossyScale();
  BodySpec spec;
  spec.kind = body.kind();
  spec.shape = body.shape();
  if (body.shape() == BodyShape::Sphere) {
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 under scale (1, -3, 2)
    // becomes 1.5. The floor of 1e-4 keeps a zero scale from making a shape without extent.
    spec.radius = std::max(body.radius * MaxAbs(scale), 1e-4f);
  } else {
    // A mirrored object has a negative scale: size 2 under scale -3 gives -3 here, and the
    // absolute value below makes it 3.
    const Vector3 half = Vector3::Scale(body.size, scale) * 0.5f;
    spec.half = {std::max(std::fabs(half.x), 1e-4f), std::max(std::fabs(half.y), 1e-4f),
                 std::max(std::fabs(half.z), 1e-4f)};
  }
  spec.mass = body.kind() == BodyKind::Dynamic ? std::max(body.mass, 1e-4f) : 0.0f;
  spec.pose = PoseOf(obj);
  int slot;
  if (!impl_->freeSlots.empty()) {
    slot = impl_->freeSlots.back();
    impl_->freeSlots.pop_back();
  } else {
    slot = static_cast<int>(impl_->entries.size());
    impl_->entries.emplace_back();
  }
  impl_->backend->Add(slot, spec);
  body.slot_ = slot;
  // Remembering the local pose given to the backend keeps the next Step from taking it for a move.
  body.syncedLocalPosition_ = obj.transform.localPosition();
  body.syncedLocalRotation_ = obj.transform.localRotation();
  impl_->entries[slot].body = &body;
  ++impl_->active;
}

void PhysicsWorld::Remove(PhysicsBody& body) {
  Impl::Entry* e = impl_->EntryOf(body);
  if (!e || e->body != &body) return;
  const int slot = body.slot_;
  impl_->backend->Remove(slot);
  *e = Impl::Entry{};
  // The slot may be reused at once. A pair left here would make the new body's first contact look
  // like an old one and suppress its begin.
  std::erase_if(impl_->touching,
                [slot](std::uint64_t k) { return FirstOf(k) == slot || SecondOf(k) == slot; });
  impl_->freeSlots.push_back(slot);
  body.slot_ = -1;
  --impl_->active;
}

void PhysicsWorld::Teleport(PhysicsBody& body) {
  Impl::Entry* e = impl_->EntryOf(body);
  if (!e || e->body != &body) return;
  const GameObject& obj = *body.gameObject();
  impl_->backend->Teleport(body.slot_, PoseOf(obj));
  body.syncedLocalPosition_ = obj.transform.localPosition();
  body.syncedLocalRotation_ = obj.transform.localRotation();
}

void PhysicsWorld::AddForce(PhysicsBody& body, Vector3 force) {
  Impl::Entry* e = impl_->EntryOf(body);
  if (!e || e->body != &body || body.kind() != BodyKind::Dynamic) return;
  impl_->backend->AddForce(body.slot_, force);
}

Vector3 PhysicsWorld::Velocity(const PhysicsBody& body) const {
  Impl::Entry* e = impl_->EntryOf(body);
  if (!e || e->body != &body) return {};
  return impl_->backend->Velocity(body.slot_);
}

Vector3 PhysicsWorld::PendingForce(const PhysicsBody& body) const {
  Impl::Entry* e = impl_->EntryOf(body);
  if (!e || e->body != &body) return {};
  return impl_->backend->PendingForce(body.slot_);
}

void PhysicsWorld::Step(float dt) {
  Impl& m = *impl_;
  if (dt <= 0 || m.active == 0) return;
  // What moved the objects since the last step moves the bodies.
  for (auto& e : m.entries) {
    if (!e.body) continue;
    PhysicsBody& b = *e.body;
    const Transform& t = b.gameObject()->transform;
    const bool moved =
        !(t.localPosition() == b.syncedLocalPosition_) || !(t.localRotation() == b.syncedLocalRotation_);
    // A kinematic body gets its pose on every step, changed or not. The others are teleported,
    // losing their velocity, only when their own local pose differs from the remembered one.
    if (b.kind() == BodyKind::Kinematic) {
      m.backend->SetKinematicPose(b.slot_, PoseOf(*b.gameObject()));
      b.syncedLocalPosition_ = t.localPosition();
      b.syncedLocalRotation_ = t.localRotation();
    } else if (moved) {
      Teleport(b);
    }
  }
  m.backend->Step(dt);  // exactly one sub-step of dt; forces are cleared after it
  BodyPose pose;
  for (auto& e : m.entries) {
    if (!e.body || e.body->kind() != BodyKind::Dynamic || !m.backend->MovedPose(e.body->slot_, pose))
      continue;
    GameObject& obj = *e.body->gameObject();
    obj.SetPosition(pose.position);
    obj.SetRotation(pose.rotation);
    // Read back after the write, so the simulation's own movement does not count as an outside
    // move on the next step and stop the body.
    e.body->syncedLocalPosition_ = obj.transform.localPosition();
    e.body->syncedLocalRotation_ = obj.transform.localRotation();
  }
  // Contacts, read after the step: nothing changes the world inside the library.
  m.touchingNow.clear();
  m.backend->Touching(m.touchingNow);
  // The binary search below and on the next step needs sorted lists, and a pair reported twice
  // must queue only one begin.
  std::sort(m.touchingNow.begin(), m.touchingNow.end());
  m.touchingNow.erase(std::unique(m.touchingNow.begin(), m.touchingNow.end()), m.touchingNow.end());
  for (std::uint64_t k : m.touchingNow) {
    if (std::binary_search(m.touching.begin(), m.touching.end(), k)) continue;
    m.begins.push_back({m.entries[FirstOf(k)].body->gameObject(), m.entries[SecondOf(k)].body->gameObject()});
  }
  // Done before any handler runs, so a Remove called from a handler edits the list that the next
  // step compares against.
  std::swap(m.touching, m.touchingNow);
  if (m.begins.empty()) return;
  std::swap(m.begins, m.delivering);
  for (auto& ev : m.delivering) {
    GameObject* a = ev.a.get();
    GameObject* b = ev.b.get();
    if (!a || !b) continue;
    Deliver(*a, *b);
    // The handlers of the first object may have destroyed either one, so both handles are resolved
    // again.
    if ((a = ev.a.get()) && (b = ev.b.get())) Deliver(*b, *a);
  }
  m.delivering.clear();
}

}  // namespace engine
