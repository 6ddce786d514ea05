// The physics module: PhysicsBackend on Bullet. Built as a shared module of its own and opened
// with the first physics world; it needs nothing of the client but the types of PhysicsBackend.h.
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/PhysicsBackend.h"

namespace engine {
namespace {

// A contact point this close (world units) counts as touching; Bullet keeps points a little
// apart in its manifolds before it drops them.
constexpr float kTouching = 0.002f;

btVector3 Bt(Vector3 v) { return {v.x, v.y, v.z}; }
Vector3 Vec(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform Bt(const BodyPose& p) {
  return btTransform(btQuaternion(p.rotation.x, p.rotation.y, p.rotation.z, p.rotation.w), Bt(p.position));
}

// Keeps one Bullet world and a body for each occupied slot. The caller picks the slot numbers, and
// a call on a slot without a body does nothing or returns zero or false.
class BulletBackend final : public PhysicsBackend {
 public:
  // entries_ is declared last and so destroyed first; without this loop the world would be torn
  // down holding pointers to deleted bodies.
  ~BulletBackend() override {
    for (auto& e : entries_)
      if (e.rb) world_.removeRigidBody(e.rb.get());
  }

  void Add(int slot, const BodySpec& spec) override {
    if (slot < 0) return;
    // Growing moves the entries but not what their pointers own, so the addresses the world holds
    // stay valid. Slot 5 in an empty vector makes six entries.
    if (static_cast<std::size_t>(slot) >= entries_.size()) entries_.resize(slot + 1);
    Entry& e = entries_[slot];
    // The old body must leave the world before its shape is replaced below.
    if (e.rb) Remove(slot);
    if (spec.shape == BodyShape::Sphere) {
      e.shape = std::make_unique<btSphereShape>(spec.radius);
    } else {
      const btVector3 h = Bt(spec.half);
      // Half extents of 0.5, 0.05 and 0.5 give a margin of 0.005.
      auto box = std::make_unique<btBoxShape>(h);
      // The default margin (0.04) is as large as a small machine's walls.
      box->setMargin(std::min(0.04f, 0.1f * std::min({h.x(), h.y(), h.z()})));
      e.shape = std::move(box);
    }
    const bool dynamic = spec.kind == BodyKind::Dynamic;
    btVector3 inertia(0, 0, 0);
    if (dynamic) e.shape->calculateLocalInertia(spec.mass, inertia);
    const btTransform pose = Bt(spec.pose);
    // Bullet reads a kinematic body's pose from its motion state at each step. Other kinds have
    // none and start from m_startWorldTransform.
    if (spec.kind == BodyKind::Kinematic) e.motion = std::make_unique<btDefaultMotionState>(pose);
    btRigidBody::btRigidBodyConstructionInfo info(dynamic ? spec.mass : 0.0f, e.motion.get(), e.shape.get(),
                                                  inertia);
    info.m_startWorldTransform = pose;
    e.rb = std::make_unique<btRigidBody>(info);
    if (spec.kind == BodyKind::Kinematic) {
      e.rb->setCollisionFlags(e.rb->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
      // A sleeping kinematic body would no longer have its motion state read.
      e.rb->setActivationState(DISABLE_DEACTIVATION);
    }
    // With a radius of 0.1, a move of more than 0.05 in one step is swept with a sphere of radius
    // 0.09.
    if (dynamic && spec.shape == BodyShape::Sphere) {
      // A small ball falls further in one step than its own size.
      e.rb->setCcdMotionThreshold(spec.radius * 0.5f);
      e.rb->setCcdSweptSphereRadius(spec.radius * 0.9f);
    }
    // Touching() reads the slot back from here.
    e.rb->setUserIndex(slot);
    world_.addRigidBody(e.rb.get());
  }

  void Remove(int slot) override {
    Entry* e = At(slot);
    if (!e) return;
    world_.removeRigidBody(e->rb.get());
    *e = Entry{};
  }

  void Teleport(int slot, const BodyPose& to) override {
    Entry* e = At(slot);
    if (!e) return;
    const btTransform pose = Bt(to);
    btRigidBody& rb = *e->rb;
    rb.setWorldTransform(pose);
    // Bullet derives a kinematic body's velocity from the gap between this transform and the new
    // pose; a stale one would turn the jump into a shove.
    rb.setInterpolationWorldTransform(pose);
    // Otherwise the next step would read the old pose back.
    if (e->motion) e->motion->setWorldTransform(pose);
    rb.setLinearVelocity(btVector3(0, 0, 0));
    rb.setAngularVelocity(btVector3(0, 0, 0));
    rb.setInterpolationLinearVelocity(btVector3(0, 0, 0));
    rb.setInterpolationAngularVelocity(btVector3(0, 0, 0));
    rb.clearForces();
    rb.activate(true);
  }

  void SetKinematicPose(int slot, const BodyPose& pose) override {
    Entry* e = At(slot);
    // Takes effect at the next Step(); bodies that are not kinematic have no motion state and
    // ignore it.
    if (e && e->motion) e->motion->setWorldTransform(Bt(pose));
  }

  void AddForce(int slot, Vector3 force) override {
    Entry* e = At(slot);
    if (!e) return;
    e->rb->applyCentralForce(Bt(force));
    e->rb->activate(true);
  }

  Vector3 Velocity(int slot) const override {
    const Entry* e = At(slot);
    return e ? Vec(e->rb->getLinearVelocity()) : Vector3{};
  }

  // The sum of forces added since the last step, which clears them. Gravity is applied inside the
  // step and does not show here.
  Vector3 PendingForce(int slot) const override {
    const Entry* e = At(slot);
    return e ? Vec(e->rb->getTotalForce()) : Vector3{};
  }

  Vector3 Gravity() const override { return Vec(world_.getGravity()); }

  // Zero substeps makes Bullet advance once by exactly dt instead of splitting time into fixed
  // steps.
  void Step(float dt) override { world_.stepSimulation(dt, 0); }

  bool MovedPose(int slot, BodyPose& pose) const override {
    const Entry* e = At(slot);
    // A sleeping body reports false and leaves `pose` as it was.
    if (!e || !e->rb->isActive()) return false;
    const btTransform& t = e->rb->getWorldTransform();
    const btQuaternion q = t.getRotation();
    pose.position = Vec(t.getOrigin());
    pose.rotation = {q.x(), q.y(), q.z(), q.w()};
    return true;
  }

  // Appends without clearing `pairs`. A manifold alone is not a touch, as its points may still be
  // apart.
  void Touching(std::vector<std::uint64_t>& pairs) const override {
    // Read after the step: nothing changes the world inside the library.
    const int manifolds = dispatcher_.getNumManifolds();
    for (int i = 0; i < manifolds; ++i) {
      const btPersistentManifold* pm = dispatcher_.getManifoldByIndexInternal(i);
      bool touches = false;
      for (int p = 0; p < pm->getNumContacts() && !touches; ++p)
        touches = pm->getContactPoint(p).getDistance() <= kTouching;
      if (touches)
        pairs.push_back(PhysicsPairKey(pm->getBody0()->getUserIndex(), pm->getBody1()->getUserIndex()));
    }
  }

 private:
  // Destroyed in reverse order, so the body goes before the motion state and shape it points to.
  struct Entry {
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> rb;
  };
  Entry* At(int slot) {
    return slot >= 0 && static_cast<std::size_t>(slot) < entries_.size() && entries_[slot].rb
               ? &entries_[slot]
               : nullptr;
  }
  const Entry* At(int slot) const { return const_cast<BulletBackend*>(this)->At(slot); }

  // The world points to the four members above it, so they must be declared first and outlive it.
  btDefaultCollisionConfiguration config_;
  btCollisionDispatcher dispatcher_{&config_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &config_};
  std::vector<Entry> entries_;  // by slot; a free slot has no body
};

}  // namespace
}  // namespace engine

// C linkage keeps the symbol name plain for lookup in the opened module. A version mismatch
// returns null before any object is made; otherwise the caller owns the result.
extern "C" __attribute__((visibility("default"))) engine::PhysicsBackend* tw_physics_backend(int version) {
  if (version != engine::kPhysicsBackendVersion) return nullptr;
  return new engine::BulletBackend();
}
