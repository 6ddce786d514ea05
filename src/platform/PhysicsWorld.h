#pragma once
// Rigid bodies for the scenes that have them: one world per scene, made when its first body
// joins and dropped once it has none. A world steps only while simulating, one sub-step per
// fixed step, after the components' FixedUpdate. Contacts that begin during a step are queued
// and handed to the ContactListener components of both objects after the step, on the main
// thread, so a handler may hide, move or push bodies. The library doing the simulation is a
// PhysicsBackend from the physics module (PhysicsModule).
#include <cstddef>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {

class PhysicsBody;

/// A component that hears of contacts of its object's body with other bodies.
class ContactListener {
 public:
  virtual ~ContactListener() = default;
  /// The first step on which the two bodies touch, after a step on which they did not.
  virtual void OnContactBegin(GameObject& other) = 0;
};

class PhysicsWorld {
 public:
  /// The world of that scene, made on first ask.
  static PhysicsWorld& ForScene(int sceneId);
  /// The world of that scene, or null when it has none.
  static PhysicsWorld* Find(int sceneId);
  /// The world of the scene `obj` belongs to, or null.
  static PhysicsWorld* Of(const GameObject& obj);

  explicit PhysicsWorld(int sceneId);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  int sceneId() const { return sceneId_; }
  /// Outside a run the world stands still and costs nothing per step.
  void SetSimulating(bool on) { simulating_ = on; }
  bool simulating() const { return simulating_; }
  /// One sub-step of `dt` seconds, then the queued contact begins (also called by the fixed step).
  void Step(float dt);
  /// Bodies taking part now (shown objects).
  std::size_t activeBodyCount() const;
  Vector3 gravity() const;

  // For PhysicsBody.
  void Add(PhysicsBody& body);
  void Remove(PhysicsBody& body);
  /// Puts the body at its object's pose with no linear or angular velocity.
  void Teleport(PhysicsBody& body);
  void AddForce(PhysicsBody& body, Vector3 force);
  Vector3 Velocity(const PhysicsBody& body) const;
  /// The force gathered for the next step.
  Vector3 PendingForce(const PhysicsBody& body) const;
  /// Bodies that belong to this world, shown or not.
  void Join() { ++members_; }
  void Leave() { --members_; }
  int members() const { return members_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int sceneId_;
  int members_ = 0;
  bool simulating_ = false;
};

}  // namespace engine
