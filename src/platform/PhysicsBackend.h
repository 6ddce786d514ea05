#pragma once
// The rigid-body library behind PhysicsWorld. It lives in a module of its own, opened when the
// first world is made (PhysicsModule), so a run that never simulates neither maps nor relocates
// it. Bodies are named by the world's slots; poses are world poses. Only plain types cross.
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/Math.h"

namespace engine {

enum class BodyKind { Dynamic, Kinematic, Static };
enum class BodyShape { Sphere, Box };

struct BodyPose {
  Vector3 position;
  Quaternion rotation;
};

struct BodySpec {
  BodyKind kind = BodyKind::Static;
  BodyShape shape = BodyShape::Box;
  float radius = 0.5f;             ///< sphere, world units
  Vector3 half{0.5f, 0.5f, 0.5f};  ///< box half extents, world units
  float mass = 0;                  ///< dynamic bodies only
  BodyPose pose;
};

/// Two slots as one key, the lower first.
inline std::uint64_t PhysicsPairKey(int a, int b) {
  if (a > b) std::swap(a, b);
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

class PhysicsBackend {
 public:
  virtual ~PhysicsBackend() = default;
  virtual void Add(int slot, const BodySpec& spec) = 0;
  virtual void Remove(int slot) = 0;
  /// Puts the body at `pose` with no linear or angular velocity and no pending force.
  virtual void Teleport(int slot, const BodyPose& pose) = 0;
  /// A kinematic body's pose for the next step, which moves it there with that motion.
  virtual void SetKinematicPose(int slot, const BodyPose& pose) = 0;
  virtual void AddForce(int slot, Vector3 force) = 0;
  virtual Vector3 Velocity(int slot) const = 0;
  virtual Vector3 PendingForce(int slot) const = 0;
  virtual Vector3 Gravity() const = 0;
  /// Exactly one sub-step of `dt`; forces are cleared after it.
  virtual void Step(float dt) = 0;
  /// A dynamic body's pose after the step; false while it rests.
  virtual bool MovedPose(int slot, BodyPose& pose) const = 0;
  /// Appends the pairs of slots (PhysicsPairKey) whose bodies touch after the last step.
  virtual void Touching(std::vector<std::uint64_t>& pairs) const = 0;
};

/// The module's one entry point, `extern "C"`: a new backend, or null for another version.
inline constexpr const char* kPhysicsEntry = "tw_physics_backend";
inline constexpr int kPhysicsBackendVersion = 1;
using PhysicsEntry = PhysicsBackend* (*)(int version);

}  // namespace engine
