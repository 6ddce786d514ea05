#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "core/interfaces/IQuests.h"
#include "core/interfaces/ISavedLanguage.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "platform/Log.h"
#include "support/ClientTest.h"
#include "support/fakes/FakeApp.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

using SubsystemsTest = testenv::ClientTest;

bool Lists(std::string_view name) {
  const auto unbound = Subsystems::Unbound();
  return std::find(unbound.begin(), unbound.end(), name) != unbound.end();
}

TEST_F(SubsystemsTest, AnEmptySlotAnswersWithAStandInThatLogsEachOperationOnce) {
  EXPECT_FALSE(Subsystems::IsInstalled<ISavedLanguage>());
  EXPECT_TRUE(Lists(ISavedLanguage::kName));
  LogCapture log;
  EXPECT_EQ(Subsystems::Get<ISavedLanguage>().SavedLanguage(), LOCAL_LANGUAGE::DEFAULT);
  EXPECT_EQ(Subsystems::Get<ISavedLanguage>().SavedLanguage(), LOCAL_LANGUAGE::DEFAULT);
  Subsystems::Get<IScenes>().MoveLoadingScene(true);
  // Two calls were made above, so a count of 1 shows that the second one was silent.
  EXPECT_EQ(log.Count(LogLevel::Debug, "ISavedLanguage.SavedLanguage: not available yet; skipped"), 1);
  EXPECT_EQ(log.Count(LogLevel::Debug, "IScenes.MoveLoadingScene: not available yet; skipped"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "the run's end counts them at warning";

  // After a reset the first call is logged again.
  Subsystems::Reset();
  // Without this the line captured before the reset would be counted as well.
  log.Clear();
  Subsystems::Get<IScenes>().MoveLoadingScene(true);
  EXPECT_EQ(log.Count(LogLevel::Debug, "IScenes.MoveLoadingScene"), 1);
}

TEST_F(SubsystemsTest, TheInstalledImplementationAnswersAndASecondInstallIsRefused) {
  auto& app = testenv::InstallFake<testenv::FakeApp>();
  app.savedLanguage = LOCAL_LANGUAGE::KR;
  EXPECT_TRUE(Subsystems::IsInstalled<ISavedLanguage>());
  EXPECT_FALSE(Lists(ISavedLanguage::kName));
  EXPECT_TRUE(Lists(IQuests::kName));  // the other slots stay empty
  EXPECT_EQ(&Subsystems::Get<ISavedLanguage>(), &app);
  EXPECT_EQ(Subsystems::Get<ISavedLanguage>().SavedLanguage(), LOCAL_LANGUAGE::KR);

  EXPECT_THROW(Subsystems::Install<ISavedLanguage>(std::make_unique<testenv::FakeApp>()), std::logic_error);
  EXPECT_EQ(&Subsystems::Get<ISavedLanguage>(), &app);  // the first one stays
  // Null is refused with the same exception, and the slot stays empty instead of holding a null
  // pointer.
  EXPECT_THROW(Subsystems::Install<IQuests>(nullptr), std::logic_error);
  EXPECT_FALSE(Subsystems::IsInstalled<IQuests>());

  Subsystems::Reset();
  EXPECT_FALSE(Subsystems::IsInstalled<ISavedLanguage>());
  EXPECT_EQ(&Subsystems::Get<ISavedLanguage>(), &ISavedLanguage::StandIn());
}

// Moves and asks, but forgets CurLevel: the interface's default must not pass for its answer.
class ForgetfulScenes final : public IScenes {
 public:
  void MoveLoadingScene(bool) override { ++moves; }
  void SendMainSceneInfo(eScene) override {}
  int moves = 0;
};

TEST_F(SubsystemsTest, AnImplementationThatForgetsAnOperationThrowsInsteadOfAnsweringWithItsDefault) {
  // Shared ownership lets the test read the move counter after the registry has taken the object.
  auto scenes = std::make_shared<ForgetfulScenes>();
  Subsystems::Install<IScenes>(scenes);
  Subsystems::Get<IScenes>().MoveLoadingScene(true);
  EXPECT_EQ(scenes->moves, 1);
  EXPECT_THROW(Subsystems::Get<IScenes>().CurLevel(), std::logic_error);
  EXPECT_TRUE(Subsystems::StandInCalls().empty()) << "a forgotten operation is no stand-in call";
  EXPECT_EQ(IScenes::StandIn().CurLevel(), 0);  // the stand-in itself still answers
}

#ifndef NDEBUG
TEST(SubsystemsThreads, InstallingOffTheMainThreadAbortsInDebugBuilds) {
  // The threadsafe style runs the test afresh in a child process, which suits a statement that
  // starts a thread of its own.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        std::thread t([] { Subsystems::Install<ISavedLanguage>(std::make_unique<testenv::FakeApp>()); });
        t.join();
      },
      "main thread only");
}
#endif

}  // namespace
