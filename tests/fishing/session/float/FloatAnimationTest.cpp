#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "character/model/cCharacter.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/IFloats.h"
#include "core/interfaces/Subsystems.h"
#include "fishing/session/casting/CastingFixture.h"
#include "fishing/session/float/cFloat.h"
#include "fishing/session/float/cFloatAnimation.h"
#include "fishing/session/state/CheckFishingState.h"
#include "platform/Animation.h"
#include "platform/Log.h"

namespace castingtest {
namespace {

constexpr float kWait = 4.0f;
constexpr float kFake = 1.0f;
constexpr float kWindows[4] = {1, 2, 3, 4};
constexpr float kMaxTime = 6.0f;

class FloatBite : public CastingTest {
 protected:
  void SetUp() override {
    CastingTest::SetUp();
    XmlDatabase& db = *XmlDatabase::GetInstance();
    db.m_XmlCatchWaitTime = {3, 8, 0.5f, 1.5f, kWindows[0], kWindows[1], kWindows[2], kWindows[3], kMaxTime};
    db.m_XmlFloatAnimationList.clear();
    const struct {
      int index;
      const char* clip;
      int next;
    } records[] = {
        {0, "ani01_drop", 1}, {1, "ani03_swim", -1}, {2, "ani02_twitch", 1}, {3, "ani04_sink", -1}};
    for (const auto& r : records) {
      auto record = std::make_shared<stAnimation>();
      record->m_iIndex = r.index;
      record->m_sAnimationName[0] = std::string(r.clip);
      record->m_iNextIndex = r.next;
      db.AddFloatAnimationInfo(record);
    }
    equipSelectInfo::mFloatName.clear();
  }

  static void Frame(float dt) { engine::Runtime::Get().StepFrames(1, dt); }

  /// The cast shown in the fishing scene: the character's float, then its model as the asset
  /// loader makes it, with the wait drawn as kWait.
  cFloatAnimation& Cast(Ingame& ingame) {
    ingame.m_CastingWaitTimeFlage = false;
    so().m_CastingFlage = true;
    GameDataObject::GetInstance()->m_MyCharacter->CreateFloatItem(0);
    GameObject* model = GameObject::Create("Float_001");
    auto* animation = model->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    for (const auto& [name, length] : {std::pair{"ani01_drop", 1.0f}, std::pair{"ani03_swim", 2.0f},
                                       std::pair{"ani02_twitch", 0.5f}, std::pair{"ani04_sink", 1.5f}}) {
      auto clip = std::make_shared<engine::AnimationClip>();
      clip->name = name;
      clip->length = length;
      animation->AddClip(clip, name);
    }
    so().g_FloatObject = model;
    engine::Random::Script({kWait});
    Subsystems::Get<IFloats>().AttachFloatAnimation(*model);
    auto* floatAnimation = model->GetComponent<cFloatAnimation>();
    EXPECT_FLOAT_EQ(floatAnimation->m_fWaitingTime, kWait);
    EXPECT_EQ(floatAnimation->m_iPlayIndex, 0);
    return *floatAnimation;
  }
  /// Steps until the drop has chained to the swim (the fake delay drawn as kFake).
  static void ToSwim(cFloatAnimation& f) {
    engine::Random::Script({kFake});
    Frame(1.01f);
    ASSERT_EQ(f.m_sCurrAniname, "ani03_swim");
  }
  /// A tap of the catch button past its debounce.
  static void Tap() { Press(CatchButton()); }
};

// Without chum the wait counts from the swim's start; the bite opens the windows and tells auto
// fishing; with chum it counts from the end of the throw.
TEST_F(FloatBite, BiteTimingWithAndWithoutChum) {
  for (const bool chum : {false, true}) {
    SCOPED_TRACE(chum ? "with chum" : "without chum");
    Ingame& ingame = Ready();
    useSelectInfo::mGBaitName = chum ? "A2020_3_Gbait_1" : "";
    cFloatAnimation& f = Cast(ingame);
    ToSwim(f);
    if (chum) {
      EXPECT_FALSE(f.m_bReadySinkTime);
      for (int frame = 0; frame < 10; ++frame) Frame(1.0f);
      EXPECT_FALSE(f.m_bEnableCatch);
      engine::Random::Script({kFake});
      Subsystems::Get<IFloats>().ResetWaitTime(*f.gameObject());
    }
    ASSERT_TRUE(f.m_bReadySinkTime);
    EXPECT_FLOAT_EQ(f.m_fStartWatingTime, Now());
    f.m_bReadyFake = false;  // the twitch is another test's
    const float start = f.m_fStartWatingTime;
    while (Now() + 0.25f <= start + kWait) {
      Frame(0.25f);
      ASSERT_FALSE(f.m_bEnableCatch) << Now() - start;
    }
    Frame(0.25f);
    EXPECT_TRUE(f.m_bEnableCatch);
    EXPECT_EQ(f.m_iPlayIndex, cFloatAnimation::kSinkAnimation);
    EXPECT_FLOAT_EQ(f.m_fSinkTime, Now());
    EXPECT_TRUE(so().FloatSink);
    EXPECT_FLOAT_EQ(so().AutoCatchWaitTime2, Now());
    so().FloatSink = false;
    useSelectInfo::mGBaitName.clear();
  }
}

// The fake bite vibrates on the frame it is armed and twitches only after its delay; the twitch
// chains back to the swim without re-arming.
TEST_F(FloatBite, FakeBiteVibratesThenTwitches) {
  Ingame& ingame = Ready();
  cFloatAnimation& f = Cast(ingame);
  engine::LogCapture log;
  ToSwim(f);
  EXPECT_TRUE(f.m_bReadyFake);
  Frame(0.01f);  // the first frame armed
  EXPECT_EQ(log.Count("Index : 3 "), 1);
  EXPECT_EQ(f.m_iPlayIndex, 1);
  Frame(kFake / 2);
  EXPECT_EQ(f.m_iPlayIndex, 1);
  EXPECT_EQ(log.Count("Index : 3 "), 1);
  Frame(kFake);
  EXPECT_EQ(f.m_iPlayIndex, cFloatAnimation::kFakeBiteAnimation);
  EXPECT_FALSE(f.m_bReadyFake);
  EXPECT_TRUE(f.m_VibFlage);
  Frame(0.5f);  // the twitch's length
  EXPECT_EQ(f.m_sCurrAniname, "ani03_swim");
  EXPECT_FALSE(f.m_bReadyFake);
  EXPECT_EQ(log.Count("Index : 3 "), 1);
  // The swim's next index is -1: the chain ends there (the bite held off).
  f.m_bReadySinkTime = false;
  Frame(3.0f);
  EXPECT_EQ(f.m_iPlayIndex, 1);
  EXPECT_FALSE(f.m_bStartAnimation);
}

// A tap at the end of a window gets that window's grade; just after it gets the next; before the
// bite or after the last window it misses.
TEST_F(FloatBite, CatchLevelsAtEachWindowEnd) {
  Ingame& ingame = Ready();
  cFloatAnimation& f = Cast(ingame);
  EXPECT_EQ(f.GetCatchTime(), eCatchLevel::eCatchLevel_5);  // no bite yet
  f.m_bReadySinkTime = false;
  f.m_bReadyFake = false;
  Frame(20.0f);  // a clock where a whole second less is exact
  f.m_bEnableCatch = true;
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    f.m_fSinkTime = Now() - kWindows[k];
    ASSERT_EQ(Now() - f.m_fSinkTime, kWindows[k]);
    EXPECT_EQ(f.GetCatchTime(), static_cast<eCatchLevel>(k));
    f.m_fSinkTime = Now() - kWindows[k] - 0.01f;
    EXPECT_EQ(f.GetCatchTime(), static_cast<eCatchLevel>(k + 1));
  }
  f.m_fSinkTime = Now() + 0.5f;
  EXPECT_EQ(f.GetCatchTime(), eCatchLevel::eCatchLevel_5);
  f.m_fSinkTime = Now();
  EXPECT_EQ(f.GetCatchTime(), eCatchLevel::eCatchLevel_1);
}

// The tap grades through the character's float: a hook goes to the fight, a miss back to ready.
TEST_F(FloatBite, TheTapHandsItsGradeToTheRound) {
  struct Case {
    float sinceBite;
    int per;  // the coming fight's start bonus; -1 for a miss
    bool missed;
  };
  for (const Case& c :
       {Case{kWindows[0], 15, false}, Case{kWindows[2], 5, false}, Case{kWindows[3] + 0.5f, -1, true}}) {
    SCOPED_TRACE(c.sinceBite);
    Ingame& ingame = Ready();
    cFloatAnimation& f = Cast(ingame);
    f.m_bEnableCatch = true;
    f.m_fSinkTime = Now() - c.sinceBite;
    Tap();
    EXPECT_EQ(ingame.Per, c.per);
    EXPECT_EQ(so().g_CasttingFalse, c.missed);
    EXPECT_FALSE(so().m_CastingFlage);
    EXPECT_TRUE(CheckFishingState::Current()->CheckFishingStageByStateValue(
        c.missed ? FishingStateValue::FISHING_READY : FishingStateValue::FISHING_FIGHTING));
    EXPECT_FLOAT_EQ(ingame.m_Reel_BG->transform.localPosition().x, 270);
    // One grade per cast: a second tap does nothing.
    ingame.Per = 99;
    Tap();
    EXPECT_EQ(ingame.Per, 99);
  }
}

// No tap within the time-out misses by itself and takes the float away, except under auto
// fishing and the super-raid guide.
TEST_F(FloatBite, CatchTimeOutUnlessAutoOrGuide) {
  struct Case {
    const char* name;
    bool autoFishing, guide, timesOut;
  };
  for (const Case& c : {Case{"ordinary", false, false, true}, Case{"auto fishing", true, false, false},
                        Case{"super-raid guide", false, true, false}}) {
    SCOPED_TRACE(c.name);
    Ingame& ingame = Ready();
    cFloatAnimation& f = Cast(ingame);
    so().currentAuto = c.autoFishing;
    so().g_SuperRaidGuide = c.guide;
    f.m_bEnableCatch = true;
    f.m_fSinkTime = Now() - kMaxTime;
    engine::Weak<GameObject> model = f.gameObject();
    Frame(0.01f);
    EXPECT_EQ(model.get() == nullptr, c.timesOut);
    if (!c.timesOut) {
      EXPECT_TRUE(f.m_bEnableCatch);
      EXPECT_EQ(ingame.Per, -1);  // nothing was graded
    } else {
      EXPECT_TRUE(so().bCatchfailWait);  // the round took the miss
      EXPECT_TRUE(
          CheckFishingState::Current()->CheckFishingStageByStateValue(FishingStateValue::FISHING_READY));
    }
    so().currentAuto = false;
    so().g_SuperRaidGuide = false;
  }
}

// Guided steps 7 and 8: the float sinks but the windows stay closed; the tap still hooks at the
// best grade. The scripted tutorial's bite waits for its own tap.
TEST_F(FloatBite, GuidedStepsKeepTheWindowsClosed) {
  for (const char* step : {"7", "8"}) {
    SCOPED_TRACE(step);
    Ingame& ingame = Ready();
    so().g_CurTutorialIndex = step;
    cFloatAnimation& f = Cast(ingame);
    ToSwim(f);
    f.m_fStartWatingTime = Now() - kWait;
    Frame(0.01f);
    EXPECT_EQ(f.m_iPlayIndex, cFloatAnimation::kSinkAnimation);
    EXPECT_FALSE(f.m_bReadySinkTime);
    EXPECT_FALSE(f.m_bEnableCatch);
    Tap();
    EXPECT_EQ(ingame.Per, 15);
    EXPECT_TRUE(so().g_CasttingFalse);  // the real grade still decides the state
    so().g_CurTutorialIndex.clear();
  }
}

// The scripted tutorial holds the float after its first clip in step 1 until released; its bite
// shows the tap guide, and its tap hooks at the best grade (step 2 also draws the tension).
TEST_F(FloatBite, TutorialHoldsTheFloatAndItsTap) {
  std::vector<std::string> texts;
  progress->showTutorial = [&](const std::string& index, engine::GameObject&) { texts.push_back(index); };
  Ingame& ingame = Ready();
  so().m_IsTutorial = true;
  so().g_TutorialNum = "1";
  cFloatAnimation& f = Cast(ingame);
  Frame(1.01f);
  Frame(1.01f);
  EXPECT_EQ(f.m_iPlayIndex, 0);  // held
  EXPECT_TRUE(f.m_bStartAnimation);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "5"), 1);  // once for the whole hold
  f.m_TutorialFloat = true;
  engine::Random::Script({kFake});
  Frame(0.01f);
  EXPECT_EQ(f.m_sCurrAniname, "ani03_swim");

  f.m_bReadyFake = false;
  f.m_fStartWatingTime = Now() - kWait;
  Frame(0.01f);
  EXPECT_TRUE(so().g_TutorialFloat);
  EXPECT_FALSE(f.m_bEnableCatch);
  EXPECT_TRUE(AnyAt("Tutorial/Camera/Anchor/guide_casting2")->activeSelf());

  so().g_TutorialNum = "2";
  so().m_StopIngame = true;
  Tap();
  EXPECT_EQ(ingame.Per, 15);
  EXPECT_FALSE(so().m_StopIngame);
  EXPECT_NE(std::find(fight->calls.begin(), fight->calls.end(), "SetTensionUI(80)"), fight->calls.end());
  EXPECT_FALSE(so().m_CastingFlage);
  EXPECT_FALSE(AnyAt("Tutorial/Camera/Anchor/guide_casting2")->activeSelf());
}

// A worn float without a record is said once; that cast has no model and every tap misses.
TEST_F(FloatBite, AMissingFloatRecordIsSaidOnce) {
  Ingame& ingame = Ready();
  equipSelectInfo::mFloatName = "no_such_float";
  engine::LogCapture log;
  for (int cast = 0; cast < 2; ++cast) GameDataObject::GetInstance()->m_MyCharacter->CreateFloatItem(0);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no \"Float\" record"), 1);
  const cFloat& floatItem = *GameDataObject::GetInstance()->m_MyCharacter->m_CharacterItem.m_Float;
  EXPECT_EQ(floatItem.GetFloatObject(), nullptr);
  EXPECT_EQ(floatItem.IsCatchSuccess(), eCatchLevel::eCatchLevel_5);
  so().m_CastingFlage = true;
  Tap();
  EXPECT_EQ(ingame.Per, -1);
  EXPECT_TRUE(so().g_CasttingFalse);
}

}  // namespace
}  // namespace castingtest
