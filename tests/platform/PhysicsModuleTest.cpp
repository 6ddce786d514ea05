/*
 * Checks where the physics module is looked for, that the built one opens and answers to its
 * version, and that an unusable file gives a null entry with a reason. The tests use real files:
 * the running program, the built module and the C library.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <memory>
#include <string>

#include "platform/PhysicsModule.h"

using namespace engine;

namespace {

// Asks the loader which file holds strlen. That gives a genuine shared library without the physics
// entry point, for the last failure case below.
std::string LibcPath() {
  Dl_info info{};
  EXPECT_NE(dladdr(reinterpret_cast<void*>(&std::strlen), &info), 0);
  return info.dli_fname ? info.dli_fname : "";
}

TEST(PhysicsModule, IsLookedForOnlyAtFixedAbsolutePathsBesideTheProgramFirst) {
  const auto paths = PhysicsModule::Candidates();
  ASSERT_FALSE(paths.empty());
  for (const std::string& p : paths) {
    EXPECT_EQ(p.front(), '/') << p;
    EXPECT_TRUE(p.ends_with(std::string("/") + PhysicsModule::kFileName)) << p;
  }
  // readlink adds no terminator, so the buffer starts zeroed and its last byte is held back.
  char self[4096] = {};
  ASSERT_GT(readlink("/proc/self/exe", self, sizeof self - 1), 0);
  const std::string dir = std::string(self).substr(0, std::string(self).rfind('/'));
  EXPECT_EQ(paths.front(), dir + "/" + PhysicsModule::kFileName);
}

TEST(PhysicsModule, TheBuiltModuleIsFoundAndRefusesAnotherVersion) {
  EXPECT_EQ(PhysicsModule::Problem(), "");
  std::string problem;
  PhysicsEntry entry = nullptr;
  // Takes the first candidate that opens; if none does, problem explains the failed assertion.
  for (const std::string& p : PhysicsModule::Candidates())
    if (!entry) entry = PhysicsModule::Open(p, problem);
  ASSERT_NE(entry, nullptr) << problem;
  // A version one too high yields null instead of a backend.
  EXPECT_EQ(entry(kPhysicsBackendVersion + 1), nullptr);
  std::unique_ptr<PhysicsBackend> backend(entry(kPhysicsBackendVersion));
  ASSERT_NE(backend, nullptr);
  EXPECT_LT(backend->Gravity().y, 0);
}

TEST(PhysicsModule, AFileThatIsNoModuleGivesNoEntryAndSaysWhy) {
  struct Case {
    std::string path;
    std::string said;
  };
  const Case cases[] = {
      {"/nonexistent/libtw_physics.so", "No such file"},
      {std::string(TW_DEFAULT_ASSETS_DIR) + "/scripts/road.txt", "road.txt"},
      {LibcPath(), std::string("has no ") + kPhysicsEntry},
  };
  for (const Case& c : cases) {
    std::string problem;
    EXPECT_EQ(PhysicsModule::Open(c.path, problem), nullptr) << c.path;
    EXPECT_NE(problem.find(c.said), std::string::npos) << c.path << ": " << problem;
  }
}

}  // namespace
