#pragma once
// A rigid body on an object, in the world of the object's scene. Shown, it takes part at its
// object's pose; hidden, it leaves the simulation (no contacts, no motion). A dynamic body's
// pose is written back to its object after each step; moving the object from code teleports
// the body there with its velocities zeroed. A kinematic body follows its object's pose, so
// what moves the object moves the body, and it pushes dynamic bodies with that motion.
// Sizes are in the object's local units (the object's world scale applies).
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/PhysicsBackend.h"

namespace engine {

class PhysicsWorld;

class PhysicsBody : public Component {
 public:
  BodyKind kind() const { return kind_; }
  BodyShape shape() const { return shape_; }
  float radius = 0.5f;    ///< sphere
  Vector3 size{1, 1, 1};  ///< box, full extents
  float mass = 1;         ///< dynamic bodies

  /// Pushes the body with `force` (newtons) during the next step only; nothing while hidden.
  void AddForce(Vector3 force);
  /// Moves the object to `localPosition` and the body with it, its velocities zeroed.
  void TeleportLocal(Vector3 localPosition);
  Vector3 velocity() const;
  /// The force the next step applies (gravity aside).
  Vector3 pendingForce() const;
  /// Whether the body takes part in its world now.
  bool inWorld() const { return slot_ >= 0; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  ~PhysicsBody() override;

  // The world's bookkeeping.
  int slot_ = -1;
  Vector3 syncedLocalPosition_;  ///< local pose last written by or read into the world
  Quaternion syncedLocalRotation_;

 protected:
  PhysicsBody(BodyKind kind, BodyShape shape) : kind_(kind), shape_(shape) {}

 private:
  PhysicsWorld* World();
  BodyKind kind_;
  BodyShape shape_;
  PhysicsWorld* world_ = nullptr;
  int worldScene_ = -1;
};

/// A ball under gravity.
class SphereBody : public PhysicsBody {
 public:
  SphereBody() : PhysicsBody(BodyKind::Dynamic, BodyShape::Sphere) {}
};

/// A box moved by its object (an animation, code), pushing what it meets.
class KinematicBody : public PhysicsBody {
 public:
  KinematicBody() : PhysicsBody(BodyKind::Kinematic, BodyShape::Box) {}
};

/// A box that never moves: walls, floors, catchers.
class StaticBox : public PhysicsBody {
 public:
  StaticBox() : PhysicsBody(BodyKind::Static, BodyShape::Box) {}
};

/// Registers SphereBody, KinematicBody and StaticBox. Called by RegisterBuiltinComponents.
void RegisterPhysicsComponents();

}  // namespace engine
