#include "platform/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/PhysicsBody.h"
#include "platform/Runtime.h"

namespace engine {
namespace {

// A contact point this close (world units) counts as touching; Bullet keeps points a little
// apart in its manifolds before it drops them.
constexpr float kTouching = 0.002f;

struct Worlds {
  std::vector<std::unique_ptr<PhysicsWorld>> list;
};

// The worlds live as long as the runtime's fixed-step hook that steps them, so a runtime
// made again (tests) starts with none.
std::weak_ptr<Worlds>& CurrentWorlds() {
  static std::weak_ptr<Worlds> w;
  return w;
}

void StepAll(Worlds& worlds, float dt) {
  for (auto& w : worlds.list)
    if (w->simulating()) w->Step(dt);
  std::erase_if(worlds.list, [](const std::unique_ptr<PhysicsWorld>& w) { return w->members() <= 0; });
}

Worlds& Registry() {
  auto w = CurrentWorlds().lock();
  if (!w) {
    w = std::make_shared<Worlds>();
    CurrentWorlds() = w;
    Runtime::Get().AddFixedStepHook([w](float dt) { StepAll(*w, dt); });
  }
  return *w;
}

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 Vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform PoseOf(const GameObject& obj) {
  Quaternion q = obj.rotation();
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), Bt(obj.position()));
}
float MaxAbs(Vector3 s) { return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)}); }

std::uint64_t PairKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}
int FirstOf(std::uint64_t key) { return static_cast<int>(key >> 32); }
int SecondOf(std::uint64_t key) { return static_cast<int>(key & 0xffffffffu); }

void Deliver(GameObject& to, GameObject& other) {
  for (Component* c : std::vector<Component*>(to.components().begin(), to.components().end())) {
    if (c->destroyed()) continue;
    if (auto* l = dynamic_cast<ContactListener*>(c)) l->OnContactBegin(other);
    if (to.destroyed() || other.destroyed()) return;
  }
}

}  // namespace

struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  struct Entry {
    PhysicsBody* body = nullptr;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> rb;
  };
  std::vector<Entry> entries;  // by slot; a free slot has no body
  std::vector<int> freeSlots;
  std::size_t active = 0;
  // Pairs touching after the last step, sorted, and the same for this step: kept between steps
  // so a step allocates nothing once they have grown.
  std::vector<std::uint64_t> touching, touchingNow;
  struct Begin {
    Weak<GameObject> a, b;
  };
  std::vector<Begin> begins, delivering;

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

PhysicsWorld::~PhysicsWorld() {
  for (auto& e : impl_->entries) {
    if (!e.body) continue;
    impl_->world.removeRigidBody(e.rb.get());
    e.body->slot_ = -1;
  }
}

std::size_t PhysicsWorld::activeBodyCount() const { return impl_->active; }
Vector3 PhysicsWorld::gravity() const { return Vec(impl_->world.getGravity()); }

void PhysicsWorld::Add(PhysicsBody& body) {
  if (body.inWorld()) return;
  GameObject& obj = *body.gameObject();
  const Vector3 scale = obj.lossyScale();
  Impl::Entry e;
  e.body = &body;
  if (body.shape() == BodyShape::Sphere) {
    e.shape = std::make_unique<btSphereShape>(std::max(body.radius * MaxAbs(scale), 1e-4f));
  } else {
    Vector3 half = Vector3::Scale(body.size, scale) * 0.5f;
    btVector3 h(std::max(std::fabs(half.x), 1e-4f), std::max(std::fabs(half.y), 1e-4f),
                std::max(std::fabs(half.z), 1e-4f));
    auto box = std::make_unique<btBoxShape>(h);
    // The default margin (0.04) is as large as a small machine's walls.
    box->setMargin(std::min(0.04f, 0.1f * std::min({h.x(), h.y(), h.z()})));
    e.shape = std::move(box);
  }
  const bool dynamic = body.kind() == BodyKind::Dynamic;
  const float mass = dynamic ? std::max(body.mass, 1e-4f) : 0.0f;
  btVector3 inertia(0, 0, 0);
  if (dynamic) e.shape->calculateLocalInertia(mass, inertia);
  if (body.kind() == BodyKind::Kinematic) e.motion = std::make_unique<btDefaultMotionState>(PoseOf(obj));
  btRigidBody::btRigidBodyConstructionInfo info(mass, e.motion.get(), e.shape.get(), inertia);
  info.m_startWorldTransform = PoseOf(obj);
  e.rb = std::make_unique<btRigidBody>(info);
  if (body.kind() == BodyKind::Kinematic) {
    e.rb->setCollisionFlags(e.rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    e.rb->setActivationState(DISABLE_DEACTIVATION);
  }
  if (dynamic && body.shape() == BodyShape::Sphere) {
    // A small ball falls further in one step than its own size.
    const float r = static_cast<btSphereShape*>(e.shape.get())->getRadius();
    e.rb->setCcdMotionThreshold(r * 0.5f);
    e.rb->setCcdSweptSphereRadius(r * 0.9f);
  }
  int slot;
  if (!impl_->freeSlots.empty()) {
    slot = impl_->freeSlots.back();
    impl_->freeSlots.pop_back();
  } else {
    slot = static_cast<int>(impl_->entries.size());
    impl_->entries.emplace_back();
  }
  e.rb->setUserIndex(slot);
  impl_->world.addRigidBody(e.rb.get());
  body.slot_ = slot;
  body.syncedLocalPosition_ = obj.transform.localPosition();
  body.syncedLocalRotation_ = obj.transform.localRotation();
  impl_->entries[slot] = std::move(e);
  ++impl_->active;
}

void PhysicsWorld::Remove(PhysicsBody& body) {
  Impl::Entry* e = impl_->EntryOf(body);
  if (!e || e->body != &body) return;
  const int slot = body.slot_;
  impl_->world.removeRigidBody(e->rb.get());
  *e = Impl::Entry{};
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
  const btTransform pose = PoseOf(obj);
  btRigidBody& rb = *e->rb;
  rb.setWorldTransform(pose);
  rb.setInterpolationWorldTransform(pose);
  if (e->motion) e->motion->setWorldTransform(pose);
  rb.setLinearVelocity(btVector3(0, 0, 0));
  rb.setAngularVelocity(btVector3(0, 0, 0));
  rb.setInterpolationLinearVelocity(btVector3(0, 0, 0));
  rb.setInterpolationAngularVelocity(btVector3(0, 0, 0));
  rb.clearForces();
  rb.activate(true);
  body.syncedLocalPosition_ = obj.transform.localPosition();
  body.syncedLocalRotation_ = obj.transform.localRotation();
}

void PhysicsWorld::AddForce(PhysicsBody& body, Vector3 force) {
  Impl::Entry* e = impl_->EntryOf(body);
  if (!e || e->body != &body || body.kind() != BodyKind::Dynamic) return;
  e->rb->applyCentralForce(Bt(force));
  e->rb->activate(true);
}

Vector3 PhysicsWorld::Velocity(const PhysicsBody& body) const {
  Impl::Entry* e = impl_->EntryOf(body);
  if (!e || e->body != &body) return {};
  return Vec(e->rb->getLinearVelocity());
}

Vector3 PhysicsWorld::PendingForce(const PhysicsBody& body) const {
  Impl::Entry* e = impl_->EntryOf(body);
  if (!e || e->body != &body) return {};
  return Vec(e->rb->getTotalForce());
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
    if (b.kind() == BodyKind::Kinematic) {
      e.motion->setWorldTransform(PoseOf(*b.gameObject()));
      b.syncedLocalPosition_ = t.localPosition();
      b.syncedLocalRotation_ = t.localRotation();
    } else if (moved) {
      Teleport(b);
    }
  }
  m.world.stepSimulation(dt, 0);  // exactly one sub-step of dt; forces are cleared after it
  for (auto& e : m.entries) {
    if (!e.body || e.body->kind() != BodyKind::Dynamic || !e.rb->isActive()) continue;
    GameObject& obj = *e.body->gameObject();
    const btTransform& pose = e.rb->getWorldTransform();
    const btQuaternion q = pose.getRotation();
    obj.SetPosition(Vec(pose.getOrigin()));
    obj.SetRotation({q.x(), q.y(), q.z(), q.w()});
    e.body->syncedLocalPosition_ = obj.transform.localPosition();
    e.body->syncedLocalRotation_ = obj.transform.localRotation();
  }
  // Contacts, read after the step: nothing changes the world inside the library.
  m.touchingNow.clear();
  const int manifolds = m.dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* pm = m.dispatcher.getManifoldByIndexInternal(i);
    bool touches = false;
    for (int p = 0; p < pm->getNumContacts() && !touches; ++p)
      touches = pm->getContactPoint(p).getDistance() <= kTouching;
    if (touches)
      m.touchingNow.push_back(PairKey(pm->getBody0()->getUserIndex(), pm->getBody1()->getUserIndex()));
  }
  std::sort(m.touchingNow.begin(), m.touchingNow.end());
  m.touchingNow.erase(std::unique(m.touchingNow.begin(), m.touchingNow.end()), m.touchingNow.end());
  for (std::uint64_t k : m.touchingNow) {
    if (std::binary_search(m.touching.begin(), m.touching.end(), k)) continue;
    m.begins.push_back({m.entries[FirstOf(k)].body->gameObject(), m.entries[SecondOf(k)].body->gameObject()});
  }
  std::swap(m.touching, m.touchingNow);
  if (m.begins.empty()) return;
  std::swap(m.begins, m.delivering);
  for (auto& ev : m.delivering) {
    GameObject* a = ev.a.get();
    GameObject* b = ev.b.get();
    if (!a || !b) continue;
    Deliver(*a, *b);
    if ((a = ev.a.get()) && (b = ev.b.get())) Deliver(*b, *a);
  }
  m.delivering.clear();
}

}  // namespace engine
