#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../StillFish.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LanguageFixture.h"
#include "core/resources/ResourceFixture.h"
#include "core/state/GameDataObject.h"
#include "data/fishing/tuning/RageValueTable.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/rage/RageSystem.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/UIControls.h"

namespace {

using engine::GameObject;

constexpr float kEps = 1e-5f;

// The gauge on "Ingame" with its slider, over a rage value table written for the cases.
class RageGauge : public testenv::LanguageTest {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    InstallClient(7);
    UseTempFolders();
    WriteDoc("en", "rage_value_t.csv",
             "type,meter,value,plusminus\n"
             "Fish_Distance_Rage_Inc,10,0.1,1\n"
             "Fish_Distance_Rage_Inc,0,0.25,1\n"
             "Fish_Holding_Rage_Inc,0,0.02,1\n"
             "Fish_Holding_Rage_Inc,3,0.05,0\n"
             "Fish_Distancedec_Rage_Inc,0,0.03,1\n"
             "Fish_SkillAttack_Rage_Inc,0,0.05,1\n"
             "Fish_Attack_Rage_Inc,0,0.02,1\n"
             "Fish_Realease_Rage_Dec,4,0.04,0\n"
             "Fish_Changerage_Rage_Dec,0,0.3,0\n");
    GameObject::Create("SceneManager")->AddComponent<RageValueTable>()->ReadTable("rage_value_t");
    GameObject* ingame = GameObject::Create("Ingame");
    bar = GameObject::Create("Slider_Rage", ingame)->AddComponent<engine::UISlider>();
    rage = ingame->AddComponent<RageSystem>();
    rage->m_RageGage = bar->gameObject();
    Step();  // starts
    rage->InitRageGage();
  }
  void TearDown() override {
    GameDataObject::GetInstance()->m_Fish.reset();
    LanguageTest::TearDown();
  }

  /// One frame of `dt` seconds.
  void Frame(float dt = 1.0f / 60) { Step(dt); }
  void Step(float dt = 0) { engine::Runtime::Get().Step(dt); }
  float Slider() const { return bar->value(); }

  /// A fish on the line in `state`, holding still (its own frame step is off).
  void FishIn(eFightingFishState state) { fighttest::HookStillFish(state); }

  engine::UISlider* bar = nullptr;
  RageSystem* rage = nullptr;
};

TEST_F(RageGauge, ThePerSecondEventTicksOnceASecondWithTheRemainderDropped) {
  rage->CalculationRageGageByOneSecond("Fish_Distance_Rage_Inc", 10.4f);
  // Frames of 0.6 s: the tick fires at 1.2 s, 2.4 s and 3.6 s, not at 1.8 s or 3.0 s.
  const float expected[] = {0, 0.1f, 0.1f, 0.2f, 0.2f, 0.3f};
  for (float gauge : expected) {
    Frame(0.6f);
    EXPECT_NEAR(rage->GetCurRageGage(), gauge, kEps);
  }
  EXPECT_FLOAT_EQ(rage->m_RageTime, 0);
  // A new report replaces the standing event, distance included.
  rage->CalculationRageGageByOneSecond("Fish_Distance_Rage_Inc", 0.2f);
  Frame(1);
  EXPECT_NEAR(rage->GetCurRageGage(), 0.55f, kEps);
}

TEST_F(RageGauge, OnlyTheLastOneShotOfAFrameIsAppliedAndAnyAddEmptiesTheSlot) {
  rage->CalculationRageGageByWallWays("Fish_SkillAttack_Rage_Inc", 0);
  rage->CalculationRageGageByWallWays("Fish_Distancedec_Rage_Inc", 0);
  Frame();
  EXPECT_NEAR(rage->GetCurRageGage(), 0.03f, kEps);
  EXPECT_EQ(rage->m_RageTypeAllWays, "");
  Frame();
  EXPECT_NEAR(rage->GetCurRageGage(), 0.03f, kEps);

  // A hold added after the one-shot in the same frame empties the slot: the one-shot is lost.
  rage->CalculationRageGageByWallWays("Fish_SkillAttack_Rage_Inc", 0);
  rage->CalculationRageGageByHold("Fish_Holding_Rage_Inc", 0);
  Frame();
  EXPECT_NEAR(rage->GetCurRageGage(), 0.05f, kEps);

  // A one-shot reported before the frame in which the tick fires is lost too.
  rage->CalculationRageGageByOneSecond("Fish_Distance_Rage_Inc", 10);
  Frame(0.96f);  // with the frames before, past 1 s: the tick
  const float afterTick = rage->GetCurRageGage();
  EXPECT_NEAR(afterTick, 0.15f, kEps);
  Frame(0.5f);
  rage->CalculationRageGageByWallWays("Fish_SkillAttack_Rage_Inc", 0);
  Frame(0.5f);  // the tick: the one-shot slot is emptied, not applied
  EXPECT_NEAR(rage->GetCurRageGage(), afterTick + 0.1f, kEps);
  Frame(0.1f);
  EXPECT_NEAR(rage->GetCurRageGage(), afterTick + 0.1f, kEps);
}

TEST_F(RageGauge, TheSliderTrailsByAHundredthAFrameAndNeverSettles) {
  // Idle: a slider equal to the gauge steps up, then back.
  std::vector<float> shown;
  for (int i = 0; i < 4; ++i) {
    Frame();
    shown.push_back(Slider());
  }
  EXPECT_NEAR(shown[0], 0.01f, kEps);
  EXPECT_NEAR(shown[1], 0, kEps);
  EXPECT_NEAR(shown[2], 0.01f, kEps);
  EXPECT_NEAR(shown[3], 0, kEps);

  rage->InitRageGage();
  rage->m_CurRageGage = 0.055f;
  for (int i = 1; i <= 5; ++i) {
    Frame();
    EXPECT_NEAR(Slider(), 0.01f * i, kEps);
  }
  for (int i = 0; i < 4; ++i) {
    Frame();
    EXPECT_NEAR(Slider(), i % 2 == 0 ? 0.06f : 0.05f, kEps);
  }
  // Downwards the same way; the fish reads what the slider shows, not the gauge.
  rage->m_CurRageGage = 0.03f;
  Frame();
  EXPECT_NEAR(Slider(), 0.04f, kEps);
  EXPECT_FLOAT_EQ(rage->GetRageGageSlider(), Slider());
}

TEST_F(RageGauge, AddsStopAtOneAndDirectChangesStopAtZero) {
  rage->m_CurRageGage = 0.995f;
  rage->CalculationRageGageByDamage("Fish_Attack_Rage_Inc", 0);
  EXPECT_FLOAT_EQ(rage->GetCurRageGage(), 1);
  for (int i = 0; i < 120; ++i) Frame();
  EXPECT_FLOAT_EQ(Slider(), 1);

  // A direct change moves the slider at once; with a positive row it lifts the gauge past 1
  // while the slider stays full.
  rage->RageGageMinus("Fish_Attack_Rage_Inc", 0);
  EXPECT_NEAR(rage->GetCurRageGage(), 1.02f, kEps);
  EXPECT_FLOAT_EQ(Slider(), 1);
  rage->RageGageMinus("Fish_Changerage_Rage_Dec", 0.3f);
  EXPECT_NEAR(rage->GetCurRageGage(), 0.72f, kEps);
  EXPECT_NEAR(Slider(), 0.7f, kEps);
  rage->RageGageMinus("Fish_Realease_Rage_Dec", 4.4f);
  EXPECT_NEAR(rage->GetCurRageGage(), 0.68f, kEps);
  rage->RageGageMinus("Fish_Changerage_Rage_Dec", 0);
  rage->RageGageMinus("Fish_Changerage_Rage_Dec", 0);
  rage->RageGageMinus("Fish_Changerage_Rage_Dec", 0);
  EXPECT_FLOAT_EQ(rage->GetCurRageGage(), 0);
  EXPECT_FLOAT_EQ(Slider(), 0);

  // An added event with the sign flag "0" has no floor: the slider waits at 0 until the gauge
  // has climbed back.
  rage->CalculationRageGageByHold("Fish_Holding_Rage_Inc", 3);
  rage->CalculationRageGageByHold("Fish_Holding_Rage_Inc", 3);
  EXPECT_NEAR(rage->GetCurRageGage(), -0.1f, kEps);
  rage->CalculationRageGageByDamage("Fish_Attack_Rage_Inc", 0);
  for (int i = 0; i < 5; ++i) {
    Frame();
    EXPECT_FLOAT_EQ(Slider(), 0);
  }
  EXPECT_NEAR(rage->GetCurRageGage(), -0.08f, kEps);
}

TEST_F(RageGauge, AGrogyFishEmptiesTheSliderAndDropsTheGuardedReports) {
  rage->CalculationRageGageByOneSecond("Fish_Distance_Rage_Inc", 10);
  rage->CalculationRageGageByWallWays("Fish_SkillAttack_Rage_Inc", 0);
  rage->m_CurRageGage = 0.5f;
  bar->SetValue(0.4f);
  FishIn(eFightingFishState::eFightingFishState_Grogy);
  using Report = std::function<void(RageSystem&)>;
  const Report guarded[] = {
      [](RageSystem& r) { r.CalculationRageGageByOneSecond("Fish_Attack_Rage_Inc", 0); },
      [](RageSystem& r) { r.CalculationRageGageByWallWays("Fish_Attack_Rage_Inc", 0); },
      [](RageSystem& r) { r.CalculationRageGageByHold("Fish_Attack_Rage_Inc", 0); },
      [](RageSystem& r) { r.CalculationRageGageByDamage("Fish_Attack_Rage_Inc", 0); },
  };
  for (const Report& report : guarded) {
    bar->SetValue(0.4f);
    report(*rage);
    EXPECT_FLOAT_EQ(Slider(), 0);
    EXPECT_FLOAT_EQ(rage->GetCurRageGage(), 0.5f);
    EXPECT_EQ(rage->m_RageTypeOneSecond, "Fish_Distance_Rage_Inc");
    EXPECT_FLOAT_EQ(rage->m_FishDistanceOneSecond, 10);
    EXPECT_EQ(rage->m_RageTypeAllWays, "Fish_SkillAttack_Rage_Inc");
  }
  // Between reports the slider climbs again; the direct change has no guard.
  Frame();
  EXPECT_NEAR(Slider(), 0.01f, kEps);
  rage->RageGageMinus("Fish_Changerage_Rage_Dec", 0);
  EXPECT_NEAR(rage->GetCurRageGage(), 0.25f, kEps);

  // Any other state lets the reports through.
  FishIn(eFightingFishState::eFightingFishState_Rage);
  rage->CalculationRageGageByDamage("Fish_Attack_Rage_Inc", 0);
  EXPECT_NEAR(rage->GetCurRageGage(), 0.27f, kEps);
}

TEST_F(RageGauge, InitEmptiesEverythingSoNoTickFollowsUntilTheNextReport) {
  rage->CalculationRageGageByOneSecond("Fish_Distance_Rage_Inc", 10);
  rage->CalculationRageGageByWallWays("Fish_SkillAttack_Rage_Inc", 0);
  rage->m_CurRageGage = 0.4f;
  Frame(0.7f);
  bar->SetValue(0.3f);

  // The fight's end reaches the gauge through the fight's interface.
  Subsystems::Get<IFightDisplay>().InitRageGage();
  EXPECT_FLOAT_EQ(rage->GetCurRageGage(), 0);
  EXPECT_FLOAT_EQ(rage->m_RageTime, 0);
  EXPECT_EQ(rage->m_RageTypeOneSecond, "");
  EXPECT_EQ(rage->m_RageTypeAllWays, "");
  EXPECT_FLOAT_EQ(rage->m_FishDistanceOneSecond, 0);
  EXPECT_FLOAT_EQ(rage->m_FishDistanceAllWays, 0);
  EXPECT_FLOAT_EQ(Slider(), 0);
  Frame(1);
  Frame(1);
  EXPECT_FLOAT_EQ(rage->GetCurRageGage(), 0);

  engine::LogCapture log;
  engine::Destroy(rage->gameObject());
  Step();
  Subsystems::Get<IFightDisplay>().InitRageGage();
  Subsystems::Get<IFightDisplay>().InitRageGage();
  EXPECT_EQ(log.Count("no rage gauge on \"Ingame\"; nothing to reset"), 2);
}

TEST_F(RageGauge, WithoutASliderTheGaugeKeepsItsOwnShownValue) {
  GameObject* ingame = GameObject::Create("Ingame2");
  engine::LogCapture log;
  RageSystem* bare = ingame->AddComponent<RageSystem>();
  Step();
  EXPECT_EQ(log.Count("has no slider (m_RageGage)"), 1);
  bare->InitRageGage();
  bare->m_CurRageGage = 0.5f;
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_NEAR(bare->GetRageGageSlider(), 0.03f, kEps);
  bare->RageGageMinus("Fish_Changerage_Rage_Dec", 0);
  EXPECT_FLOAT_EQ(bare->GetRageGageSlider(), 0);
}

class RageGaugeScene : public testenv::ResourceTest {};

TEST_F(RageGaugeScene, TheFishingSceneGivesTheGaugeItsEmptySlider) {
  InstallClient(7);
  auto op = engine::Scenes::LoadSceneAsync("Scene_Ingame");
  for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().Step();
  ASSERT_TRUE(op->succeeded);
  RageSystem* rage = RageSystem::Find();
  ASSERT_NE(rage, nullptr);
  GameObject* slider = rage->m_RageGage.get();
  ASSERT_NE(slider, nullptr);
  ASSERT_NE(slider->GetComponent<engine::UISlider>(), nullptr);
  rage->InitRageGage();
  EXPECT_FLOAT_EQ(slider->GetComponent<engine::UISlider>()->value(), 0);
}

}  // namespace
