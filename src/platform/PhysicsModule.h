#pragma once
// Opens the physics module (the rigid-body library behind PhysicsWorld) once, on the first
// world. It is looked for beside the executable, then where the build put it; both are fixed
// paths, never one read from the environment or the settings.
#include <memory>
#include <string>
#include <vector>

#include "platform/PhysicsBackend.h"

namespace engine {

class PhysicsModule {
 public:
  /// The file name of the module.
  static constexpr const char* kFileName = "libtw_physics.so";

  /// A new backend from the module. Without a usable module, one in which nothing moves or
  /// touches; why is logged as an error once.
  static std::unique_ptr<PhysicsBackend> MakeBackend();
  /// Why the module is not in use, or empty.
  static const std::string& Problem();
  /// Where the module is looked for, in order.
  static std::vector<std::string> Candidates();
  /// Opens the module at `path` (an absolute path) and returns its entry, or null with `problem` set.
  static PhysicsEntry Open(const std::string& path, std::string& problem);
  /// A backend in which bodies stand still and never touch.
  static std::unique_ptr<PhysicsBackend> Still();
};

}  // namespace engine
