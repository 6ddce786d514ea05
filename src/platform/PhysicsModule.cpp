/*
 * Finds the physics library on disk, opens it once and makes backends from its entry function. The
 * search result, good or bad, is kept for the whole run. If no usable library turns up, callers
 * still get a backend, one that ignores every call, and the reason is logged once.
 */
#include "platform/PhysicsModule.h"

#include <filesystem>
#include <system_error>

#include "platform/Log.h"
#include "platform/SharedLibrary.h"

namespace engine {
namespace {

class StillBackend final : public PhysicsBackend {
 public:
  void Add(int, const BodySpec&) override {}
  void Remove(int) override {}
  void Teleport(int, const BodyPose&) override {}
  void SetKinematicPose(int, const BodyPose&) override {}
  void AddForce(int, Vector3) override {}
  Vector3 Velocity(int) const override { return {}; }
  Vector3 PendingForce(int) const override { return {}; }
  Vector3 Gravity() const override { return {}; }
  void Step(float) override {}
  bool MovedPose(int, BodyPose&) const override { return false; }
  void Touching(std::vector<std::uint64_t>&) const override {}
};

struct Loaded {
  PhysicsEntry entry = nullptr;
  std::string problem;
  bool logged = false;
};

Loaded& Module() {
  // Runs on first use only, so a library that appears later is not noticed.
  static Loaded loaded = [] {
    Loaded l;
    std::string problems;
    for (const std::string& path : PhysicsModule::Candidates()) {
      std::error_code ec;
      // A path that cannot be checked counts as absent and adds no problem text.
      if (!std::filesystem::exists(path, ec)) continue;
      std::string problem;
      // Success drops the problems of earlier candidates, so at this point the problem text is
      // empty exactly when an entry was found.
      if ((l.entry = PhysicsModule::Open(path, problem))) return l;
      problems += (problems.empty() ? "" : "; ") + problem;
    }
    l.problem = problems.empty()
                    ? std::string("no ") + PhysicsModule::kFileName + " beside the program or in the build"
                    : problems;
    return l;
  }();
  return loaded;
}

}  // namespace

std::vector<std::string> PhysicsModule::Candidates() {
  std::vector<std::string> paths;
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) paths.push_back((self.parent_path() / kFileName).string());
#ifdef TW_PHYSICS_MODULE
  // Skips the build's path when it is the same as the one beside the program, so that it is not
  // tried twice.
  if (paths.empty() || paths.front() != TW_PHYSICS_MODULE) paths.emplace_back(TW_PHYSICS_MODULE);
#endif
  return paths;
}

PhysicsEntry PhysicsModule::Open(const std::string& path, std::string& problem) {
  // On success the library stays open, because the returned function lives in it.
  void* lib = SharedLibrary::Open(path, problem);
  if (lib == nullptr) return nullptr;
  auto entry = SharedLibrary::Find<PhysicsEntry>(lib, kPhysicsEntry);
  if (entry == nullptr) {
    problem = path + " has no " + kPhysicsEntry;
    SharedLibrary::Close(lib);
  }
  return entry;
}

std::unique_ptr<PhysicsBackend> PhysicsModule::Still() { return std::make_unique<StillBackend>(); }

std::unique_ptr<PhysicsBackend> PhysicsModule::MakeBackend() {
  Loaded& m = Module();
  if (m.entry != nullptr && m.problem.empty()) {
    if (PhysicsBackend* made = m.entry(kPhysicsBackendVersion)) return std::unique_ptr<PhysicsBackend>(made);
    // Setting the problem also stops later calls from asking this entry again.
    m.problem = std::string(kFileName) + " is of another version";
  }
  if (!m.logged) {
    m.logged = true;
    Log::Error("PhysicsWorld: " + m.problem + "; bodies stand still");
  }
  return Still();
}

// Empty while the module looks usable; a version mismatch shows only after MakeBackend has met it.
const std::string& PhysicsModule::Problem() { return Module().problem; }

}  // namespace engine
