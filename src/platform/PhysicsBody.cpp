/*
 * Ties a body's life on its object to membership in a physics world. The world is looked up once,
 * joined and remembered; showing and hiding then add and remove the body, and destruction removes
 * it and leaves the world. Forces, teleports and queries reach the world only while the body has a
 * slot there.
 */
#include "platform/PhysicsBody.h"

#include "platform/ComponentRegistry.h"
#include "platform/PhysicsWorld.h"

namespace engine {

PhysicsWorld* PhysicsBody::World() {
  if (!world_) {
    // The topmost ancestor decides the scene, not the body's own object.
    const GameObject* top = gameObject();
    while (top->parent()) top = top->parent();
    worldScene_ = top->sceneId();
    world_ = &PhysicsWorld::ForScene(worldScene_);
    world_->Join();
  }
  return world_;
}

void PhysicsBody::Awake() { World(); }

void PhysicsBody::OnEnable() { World()->Add(*this); }

void PhysicsBody::OnDisable() {
  if (world_) world_->Remove(*this);
}

void PhysicsBody::OnDestroy() {
  if (!world_) return;
  world_->Remove(*this);
  world_->Leave();
  // Cleared so that the destructor does not leave the world a second time.
  world_ = nullptr;
}

PhysicsBody::~PhysicsBody() {
  // A runtime torn down whole frees its objects without their end calls.
  if (world_ && PhysicsWorld::Find(worldScene_) == world_) {
    world_->Remove(*this);
    world_->Leave();
  }
}

void PhysicsBody::AddForce(Vector3 force) {
  if (world_ && inWorld()) world_->AddForce(*this, force);
}

void PhysicsBody::TeleportLocal(Vector3 localPosition) {
  // The object moves first, as the world's Teleport is handed the body but no position.
  transform().SetLocalPosition(localPosition);
  if (world_ && inWorld()) world_->Teleport(*this);
}

Vector3 PhysicsBody::velocity() const { return world_ && inWorld() ? world_->Velocity(*this) : Vector3{}; }

Vector3 PhysicsBody::pendingForce() const {
  return world_ && inWorld() ? world_->PendingForce(*this) : Vector3{};
}

void RegisterPhysicsComponents() {
  ComponentRegistry::Register<SphereBody>("SphereBody")
      .Field<float>("radius", &SphereBody::radius)
      .Field<float>("mass", &SphereBody::mass);
  ComponentRegistry::Register<KinematicBody>("KinematicBody").Field<Vector3>("size", &KinematicBody::size);
  ComponentRegistry::Register<StaticBox>("StaticBox").Field<Vector3>("size", &StaticBox::size);
}

}  // namespace engine
