/*
 * Writes fishing states through CheckFishingState::Set and checks what follows: the value kept on
 * the component, the bait copied into SharedObject2 and the swap of the two auto buttons. SetUp
 * gives the supply holder and the saved record different bait, so a copy shows as a change from
 * B_old and 3 to B_new and 12. The later tests read the state back through IFishingState, both
 * with the component in place and after it is destroyed.
 */
#include <gtest/gtest.h>

#include "character/supply/FishingSupplyInfo.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/Subsystems.h"
#include "fishing/session/SessionFixture.h"
#include "platform/Log.h"

namespace sessiontest {
namespace {

class FishingState : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    FishingSupplyInfo::m_BaitID = "B_new";
    FishingSupplyInfo::m_BaitQty = "12";
    SharedObject2::GetInstance()->SavedBaitID = "B_old";
    SharedObject2::GetInstance()->SavedBaitQty = "3";
  }
  void TearDown() override {
    // Static members outlive the fixture object, so they go back to having no value before the
    // next test.
    FishingSupplyInfo::m_BaitID.reset();
    FishingSupplyInfo::m_BaitQty.reset();
    SessionTest::TearDown();
  }
  /// The fishing scene's auto panel, showing auto fishing as on.
  void AutoPanel() {
    GameObject* panel = GameObject::Create("Panel_Autofishing_Ingame");
    off = GameObject::Create("Button_off", panel);
    on = GameObject::Create("Button_on", panel);
    on->SetActive(false);
  }
  GameObject* off = nullptr;
  GameObject* on = nullptr;
};

TEST_F(FishingState, OnlyReadyRecordsTheBaitAndResetsTheAutoButtons) {
  struct Case {
    FishingStateValue value;
    bool panel;
    bool ready;
  };
  const Case cases[] = {
      {FishingStateValue::FISHING_READY, true, true},
      {FishingStateValue::FISHING_READY, false, true},
      {FishingStateValue::FISHING_CASTING, true, false},
      {FishingStateValue::FISHING_FIGHTING_RETRY, false, false},
  };
  for (const Case& c : cases) {
    // The trace packs both inputs into one number: the last digit is 1 with the panel and 0
    // without, and the digits before it are the state value.
    SCOPED_TRACE(static_cast<int>(c.value) * 10 + c.panel);
    engine::Runtime::Reset();
    SharedObject2& so = *SharedObject2::GetInstance();
    so.SavedBaitID = "B_old";
    // Cleared so that finding the component here after Set proves that the write stored it.
    so.g_CheckFishingState = nullptr;
    manager = GameObject::Create("SceneManager");
    fishingState = manager->AddComponent<CheckFishingState>();
    if (c.panel) AutoPanel();

    ASSERT_TRUE(CheckFishingState::Set(c.value));
    EXPECT_EQ(fishingState->m_CurrFishingState, c.value);
    EXPECT_EQ(so.g_CheckFishingState.get(), fishingState) << "the writer keeps the component";
    EXPECT_EQ(so.SavedBaitID, c.ready ? "B_new" : "B_old");
    EXPECT_EQ(so.SavedBaitQty, c.ready ? "12" : "3");
    if (c.panel) {
      EXPECT_EQ(off->activeSelf(), !c.ready);
      EXPECT_EQ(on->activeSelf(), c.ready);
    }
    // The shared object survives the runtime reset, and the loop head restores just the bait ID.
    // Without this line the casting case would still find 12 from the ready cases.
    so.SavedBaitQty = "3";
  }
}

TEST_F(FishingState, ReadyTwiceRecordsTheBaitAgain) {
  AutoPanel();
  CheckFishingState::Set(FishingStateValue::FISHING_READY);
  FishingSupplyInfo::m_BaitID = "B_next";
  // Puts the buttons back by hand, so the second write must swap them again although the state is
  // already ready.
  off->SetActive(true);
  on->SetActive(false);
  CheckFishingState::Set(FishingStateValue::FISHING_READY);
  EXPECT_EQ(SharedObject2::GetInstance()->SavedBaitID, "B_next");
  EXPECT_FALSE(off->activeSelf());
  EXPECT_TRUE(on->activeSelf());
}

TEST_F(FishingState, TheInterfaceReadsTheKeptComponentAndAnyValueMayFollowAny) {
  IFishingState& session = Subsystems::Get<IFishingState>();
  // Nothing written yet: the component starts ready, and readers find it.
  EXPECT_TRUE(session.CheckFishingStageByStateValue(0));
  for (FishingStateValue v : {FishingStateValue::FISHING_FIGHTING, FishingStateValue::FISHING_CASTING,
                              FishingStateValue::FISHING_LANDING_RELEASE, FishingStateValue::FISHING_READY}) {
    CheckFishingState::Set(v);
    for (int probe = 0; probe <= 9; ++probe)
      EXPECT_EQ(session.CheckFishingStageByStateValue(probe), probe == static_cast<int>(v)) << probe;
  }
}

TEST_F(FishingState, WithoutTheComponentAWriteIsLoggedAndReadersSeeNoState) {
  engine::Destroy(fishingState);
  Step();
  engine::LogCapture log;
  EXPECT_FALSE(CheckFishingState::Set(FishingStateValue::FISHING_FIGHTING));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no CheckFishingState on \"SceneManager\""), 1);
  EXPECT_FALSE(Subsystems::Get<IFishingState>().CheckFishingStageByStateValue(4));
  // 0 is the value a new component starts with, so false here shows that a missing component is
  // not taken for a ready one.
  EXPECT_FALSE(Subsystems::Get<IFishingState>().CheckFishingStageByStateValue(0));
}

}  // namespace
}  // namespace sessiontest
