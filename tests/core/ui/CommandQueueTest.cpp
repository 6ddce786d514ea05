#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ui/Command.h"
#include "core/ui/UCBase.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "support/EngineTest.h"

namespace uc_test {

enum class Cmd { Load, Play, Stop };

inline const char* UCIdName(Cmd c) {
  switch (c) {
    case Cmd::Load:
      return "Load";
    case Cmd::Play:
      return "Play";
    case Cmd::Stop:
      return "Stop";
  }
  return "?";
}

// Records which fixed step ran which command; commands in `blocking` stay at the head.
struct Runner : UCBase<Cmd> {
  struct Ran {
    int step;
    Cmd id;
    int iv;
  };
  std::vector<Ran> ran;
  std::set<Cmd> blocking;
  int steps = 0;
  bool enqueueOnLoad = false;

  bool vir_Command(Cmd id, const UCObject& command) override {
    ran.push_back({steps, id, command.iv});
    if (enqueueOnLoad && id == Cmd::Load) uc_add(Cmd::Stop);  // re-enters the lock
    return !blocking.count(id);
  }
  void vir_Update() override { ++steps; }
};

}  // namespace uc_test

namespace {

using uc_test::Cmd;
using uc_test::Runner;

class CommandQueue : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Time::SetFixedDeltaTime(0.02f);
    runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    engine::Runtime::Get().Step(0.02f);  // starts it; fixed steps reach started components only
  }
  // One frame holding exactly one fixed step.
  void FixedStep(int n = 1) {
    for (int i = 0; i < n; ++i) engine::Runtime::Get().Step(0.02f);
  }
  std::vector<Cmd> RanIds() const {
    std::vector<Cmd> ids;
    for (const auto& r : runner->ran) ids.push_back(r.id);
    return ids;
  }
  Runner* runner = nullptr;
};

TEST_F(CommandQueue, CommandsRunOnePerStepInArrivalOrder) {
  runner->uc_add(Cmd::Play, 7);
  runner->uc_add(Cmd::Load, 1, 2.5f);
  FixedStep(3);
  ASSERT_EQ(runner->ran.size(), 2u);
  EXPECT_EQ(runner->ran[0].id, Cmd::Play);
  EXPECT_EQ(runner->ran[0].iv, 7);
  EXPECT_EQ(runner->ran[1].id, Cmd::Load);
  EXPECT_EQ(runner->ran[1].step, runner->ran[0].step + 1);
  EXPECT_TRUE(runner->__uc_array.empty());
  EXPECT_EQ(runner->__uc_ref_count, 0);
}

TEST_F(CommandQueue, AnUnfinishedHeadBlocksUntilRemovedByItsOwnId) {
  runner->blocking = {Cmd::Load};
  runner->uc_add(Cmd::Load);
  runner->uc_add(Cmd::Play);
  FixedStep(5);
  EXPECT_EQ(RanIds(), std::vector<Cmd>{Cmd::Load});  // dispatched once, then waits

  engine::LogCapture log;
  runner->uc_remove(Cmd::Play);
  EXPECT_EQ(log.Count("<Warning> UserComand::remove( id: Play ) => not matching id ( Load )"), 1);
  EXPECT_EQ(runner->__uc_array.size(), 2u);
  FixedStep(2);
  EXPECT_EQ(RanIds(), std::vector<Cmd>{Cmd::Load});

  runner->uc_remove(Cmd::Load);
  FixedStep();
  EXPECT_EQ(RanIds(), (std::vector<Cmd>{Cmd::Load, Cmd::Play}));
}

TEST_F(CommandQueue, RemovingAHeadThatHasNotRunLeavesTheQueueWorking) {
  runner->uc_add(Cmd::Load);
  runner->uc_add(Cmd::Play);
  runner->uc_remove(Cmd::Load);  // before any step
  FixedStep(2);
  EXPECT_EQ(RanIds(), std::vector<Cmd>{Cmd::Play});
}

TEST_F(CommandQueue, APauseDelaysTheNextCommandJustOverItsLength) {
  runner->uc_set_wating(1.0f);
  runner->uc_add(Cmd::Play);
  FixedStep(50);  // 1.0 s of steps: not yet over
  EXPECT_TRUE(runner->ran.empty());
  EXPECT_EQ(runner->steps, 50);  // the update step keeps running
  FixedStep(2);
  ASSERT_EQ(runner->ran.size(), 1u);
  EXPECT_EQ(runner->steps, 52);
  EXPECT_FALSE(runner->__wating);
  EXPECT_EQ(runner->__wait_elapsed_time, 0.0f);
}

TEST_F(CommandQueue, APauseLastsWhileItsTimeHasNotPassedItsLength) {
  // Quarter-second steps add up exactly: after four the pause has reached 1.0 s, not passed it.
  engine::Time::SetFixedDeltaTime(0.25f);
  runner->uc_set_wating(1.0f);
  runner->uc_add(Cmd::Play);
  const int before = runner->steps;
  for (int i = 0; i < 4; ++i) engine::Runtime::Get().Step(0.25f);
  EXPECT_EQ(runner->steps, before + 4);
  EXPECT_EQ(runner->__wait_elapsed_time, 1.0f);
  EXPECT_TRUE(runner->ran.empty());
  EXPECT_TRUE(runner->__wating);
  engine::Runtime::Get().Step(0.25f);
  EXPECT_EQ(RanIds(), std::vector<Cmd>{Cmd::Play});
  EXPECT_FALSE(runner->__wating);
}

TEST_F(CommandQueue, RemoveAllClearsTheCommandInFlight) {
  runner->blocking = {Cmd::Load};
  runner->uc_add(Cmd::Load);
  FixedStep();
  EXPECT_EQ(runner->__uc_ref_count, 1);
  runner->uc_remove_all();
  EXPECT_EQ(runner->__uc_ref_count, 0);
  runner->uc_add(Cmd::Play);
  FixedStep();
  EXPECT_EQ(RanIds(), (std::vector<Cmd>{Cmd::Load, Cmd::Play}));
}

TEST_F(CommandQueue, AHandlerMayEnqueueWhileItRuns) {
  runner->enqueueOnLoad = true;
  runner->uc_add(Cmd::Load);
  FixedStep(2);
  EXPECT_EQ(RanIds(), (std::vector<Cmd>{Cmd::Load, Cmd::Stop}));
}

TEST_F(CommandQueue, CommandObjectSurvivesSceneChanges) {
  engine::GameObject* obj = engine::GameObject::Create("Command");
  obj->AddComponent<Command>();
  EXPECT_TRUE(obj->persistent());
}

}  // namespace
