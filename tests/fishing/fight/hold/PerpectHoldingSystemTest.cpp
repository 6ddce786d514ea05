/*
 * Exercises the perfect hold: holding the reel fills a gauge over a standard time, and the release
 * grades the gauge, which changes tension, combo counter, cool time and effects. The fixture
 * builds the objects by hand, writes its own tables, and switches off the frame steps of the reel,
 * the scene controller and the HUD, so that the numbers depend on the hold alone. Tests call
 * InitHoldGage, then PerfectHolding once per frame, then CheckPerfectHolding, or set the gauge and
 * release at once. Status, fish and global rows are shared state, set afresh in SetUp. One derived
 * fixture damages the combo table, and the last test looks the same objects up in the real fishing
 * scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../StillFish.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LanguageFixture.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/csv/CSVReader.h"
#include "data/fishing/GlobalTable.h"
#include "data/fishing/tuning/ComBoDamageTable.h"
#include "data/fishing/tuning/PerfectHold.h"
#include "data/tables/SettingTable.h"
#include "data/xml/XmlRecords.h"
#include "fishing/fight/fish/cFightingFish.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hold/PerpectHoldingSystem.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/reel/cReel2.h"
#include "fishing/session/ingame/Ingame.h"
#include "main/ClientRoot.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneFile.h"
#include "platform/Scenes.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "support/LoopSounds.h"

namespace {

using engine::GameObject;
using S = eFightingFishState;

// Absolute tolerance for gauges and times that come from quotients and summed frames, where exact
// float equality is not to be expected.
constexpr float kEps = 1e-4f;

// Grades with a gap between 0.5 and 0.52; "bad" covers an empty gauge.
constexpr const char* kGrades =
    "type,min,max,cooltime,downvalue\n"
    "bad,0,0.5,3,0.25\n"
    "good,0.52,0.7,2,0.5\n"
    "great,0.7,0.9,1.5,1\n"
    "perfect,0.9,1,1,2\n";

/// Combo rows "1" to "19": hit n deals 5 × (n − 1) times the attack.
std::string ComboRows() {
  std::string text = "idx,combo,damage\n";
  // Row i serves hit i + 1, because the first perfect deals nothing: row 1 holds 5 for hit 2 and
  // row 19 holds 95 for hit 20.
  for (int i = 1; i <= 19; ++i)
    text += std::to_string(i) + "," + std::to_string(i + 1) + "," + std::to_string(5 * i) + "\n";
  return text;
}

void GlobalRows(float minSec, float maxSec, float revision) {
  // AppendRows adds to what the table holds, so the old rows go first. This lets a test call the
  // function again with other bounds.
  GlobalTable::ResetForTests();
  CSVReader reader;
  reader.parse("name,value\nPerfect_Hold_Valuesec,1.5\nPerfect_Hold_Minsec," + std::to_string(minSec) +
                   "\nPerfect_Hold_Maxsec," + std::to_string(maxSec) + "\nPerfect_Hold_Revision," +
                   std::to_string(revision) +
                   "\nPerfect_Hold_Tentionrecovery,5\nPerfect_Hold_Penaltytension,10\n",
               false);
  GlobalTable::AppendRows(reader);
}

// "Ingame" with the perfect hold, its two bars, the judgement effects and the cool-time label;
// the fight HUD over the tension and health gauges; a reel that stays still; the hold guide under
// "Tutorial"; the loop sounds; tables written for the cases (V 1.5 s, Min 0.5 s, Max 3 s, R 0.8).
class PerfectHoldTest : public testenv::LanguageTest {
 protected:
  void SetUp() override {
    LanguageTest::SetUp();
    InstallClient(7);
    UseTempFolders();
    WriteDoc("en", "perfecthold.csv", kGrades);
    // Virtual, and called from SetUp rather than a constructor, so a derived fixture's own rows
    // are the ones written.
    WriteDoc("en", "perfectholdComboDamage.csv", ComboDoc());
    WriteDoc("en", "setting.csv", "name,value\nHold_Guide_Min,0.55\nHold_Guide_Max,0.75\n");
    WriteAsset("2D/Prefebs/DamagePerfectHold.prefab",
               "object \"DamagePerfectHold\" active=false\nobject \"DamagePerfectHold/Label_critical\"\n"
               "  component UILabel\n");
    WriteAsset("2D/Prefebs/Perfect_Holding_Sucess.prefab", "object \"Perfect_Holding_Sucess\"\n");
    GlobalRows(0.5f, 3, 0.8f);
    GameObject* manager = GameObject::Create("SceneManager");
    manager->AddComponent<PerfectHold>();
    manager->AddComponent<ComBoDamageTable>();
    manager->AddComponent<SettingTable>();
    loops = testenv::MakeLoopSounds();

    GameObject* tutorial = GameObject::Create("Tutorial");
    // Gives the path Tutorial/Camera/Anchor/guide_holding/Panel_hold8, the same one the last test
    // expects in the persistent scene's file.
    guide = GameObject::Create("Panel_hold8", Chain(tutorial, {"Camera", "Anchor", "guide_holding"}));
    guide->SetActive(false);

    GameObject* ui = GameObject::Create("UI Root (2D)");
    GameObject* camera = GameObject::Create("Camera_ui", ui);
    GameObject* reelObject = GameObject::Create("Reel_BG", Chain(camera, {"Anchor_Right", "Panel_1"}));
    reel = reelObject->AddComponent<cReel2>();
    // With its frame step off, the reel's tension changes only through the calls a test makes, so
    // exact values can be expected.
    reel->SetEnabled(false);
    coolTime =
        GameObject::Create("Perfect_Hold_Cooltime", Chain(camera, {"Anchor_Center", "Panel_PerfectHold_01"}));
    coolTime->AddComponent<engine::UILabel>();

    GameObject* effects = GameObject::Create("PanelEffect");
    for (const char* name :
         {"Perfect_Holding_Perfect", "Perfect_Holding_Great", "Perfect_Holding_Good", "Perfect_Holding_Bad"})
      judgements.push_back(GameObject::Create(name, effects));
    GameObject* panel = GameObject::Create("Panel", judgements[0]);
    comboLabel = GameObject::Create("Label_PerfectCombo", panel);
    // A leftover text, so that the empty text expected after a first perfect must have been
    // written by the hold.
    comboLabel->AddComponent<engine::UILabel>()->text = "old";
    comboSprite = GameObject::Create("Perfect_effect", panel);

    GameObject* root = GameObject::Create("Ingame");
    scene = root->AddComponent<Ingame>();
    scene->SetEnabled(false);
    hud = root->AddComponent<IngameFightUI>();
    hud->SetEnabled(false);
    scene->m_UIIngame.m_RodGauge = Bar("Progress Bar2_01");
    scene->m_UIIngame.m_FishHealthGauge = Bar("Progress Bar1");
    scene->m_DamageEffectParent = scene->m_DamageEffectParent_Perfect = GameObject::Create("Numbers");
    hold = root->AddComponent<PerpectHoldingSystem>();
    hold->m_PerfectHoldProgress1 = Bar("Progress_Hold1");
    hold->m_PerfectHoldProgress2 = Bar("Progress_Hold2");
    // Set to a nonzero value before the first frame, so that the start test sees the counter being
    // zeroed and not merely left at a default.
    hold->counter_perfect_holding = 7;
    Step();  // the tables and the hold start

    SharedObject2& so = Shared();
    so.m_IsTutorial = false;
    // These feed the numbers expected below. A release recovers 4 × 5 = 20 times the grade's
    // downvalue, holding too long adds 2 × 10 = 20, and the bar shows tension / 200, so 100 reads
    // as 0.5.
    so.m_CurFishMaxTension = 200;
    so.m_TensionRecovery = 4;
    so.m_CurFishStrength = 100;
    so.m_FinalTensionGrowValue = 2;
    so.m_FishInfo = std::make_shared<cFishInfo>();
    so.m_FishInfo->m_FishType = "1";
    // A defence of 0.2 lets 0.8 of a hit through: attack 100 with a combo factor of 5 deals 100 ×
    // 0.8 × 5 = 400.
    so.m_FishInfo->m_FishDef = "0.2";
    SStatusInfo& stats = CCharacterStatusInfo::Total;
    stats.Atk = "100";
    stats.m_HoldTimeEnhance = "0";
    stats.m_PHTensionPenalty = "0";
    stats.m_PHTensionRecovery = "0";
    reel->m_fAccumTension = 100;
  }
  void TearDown() override {
    // These singletons outlast the test: the fish is let go while the base fixture still stands,
    // and the rows are dropped so that a later test does not read them.
    GameDataObject::GetInstance()->m_Fish.reset();
    GlobalTable::ResetForTests();
    LanguageTest::TearDown();
  }

  virtual std::string ComboDoc() const { return ComboRows(); }
  static GameObject* Chain(GameObject* from, std::initializer_list<const char*> names) {
    // Creates a child for each name and returns the deepest one. It does not look for existing
    // objects, so two chains with a common beginning would double that part.
    for (const char* name : names) from = GameObject::Create(name, from);
    return from;
  }
  static GameObject* Bar(const char* name) {
    GameObject* obj = GameObject::Create(name);
    obj->AddComponent<engine::UIProgressBar>();
    return obj;
  }
  static SharedObject2& Shared() { return *SharedObject2::GetInstance(); }
  // With the default of 0 a frame runs but no time passes, so a cool time does not move.
  void Step(float dt = 0) { engine::Runtime::Get().Step(dt); }

  /// One frame of `dt` seconds in which the finger holds still on the reel.
  void HoldFrame(float dt) {
    // The step comes first because it sets the frame's length, which PerfectHolding then adds to
    // the hold. The gauge grows by dt / standard time, for example 0.1 / 1.5 = 0.067.
    Step(dt);
    hold->PerfectHolding();
  }
  /// A hold of `frames` frames of 0.1 s, then its release.
  void HoldAndRelease(int frames) {
    hold->InitHoldGage();
    for (int i = 0; i < frames; ++i) HoldFrame(0.1f);
    hold->CheckPerfectHolding();
  }
  /// A release judged with the gauge at `value`.
  void ReleaseAt(float value) {
    SetGauge(value);
    // Takes the place of the held frames: while this flag is down, CheckPerfectHolding returns
    // without judging, whatever the gauge shows.
    hold->m_PerfectHolding = true;
    hold->CheckPerfectHolding();
  }
  void SetGauge(float value) {
    hold->m_PerfectHoldProgress1->GetComponent<engine::UIProgressBar>()->SetValue(value);
  }
  float Gauge() const { return hold->GetPerfectHoldingProgressValue(); }
  float SecondBarAlpha() const {
    return hold->m_PerfectHoldProgress2->GetComponent<engine::UIProgressBar>()->alpha();
  }
  std::string ComboText() const { return comboLabel->GetComponent<engine::UILabel>()->text; }
  std::string CoolText() const { return coolTime->GetComponent<engine::UILabel>()->text; }
  float TensionShown() const {
    return scene->m_UIIngame.m_RodGauge->GetComponent<engine::UIProgressBar>()->value();
  }
  /// The judgement effects on show, by grade name.
  std::string Judged() const {
    // In the order in which SetUp fills judgements; the two lists must change together.
    static const char* names[] = {"perfect", "great", "good", "bad"};
    std::string out;
    // Names are joined, so two effects on show at once read as "perfectgreat" and fail a
    // comparison with one grade.
    for (size_t k = 0; k < judgements.size(); ++k)
      if (judgements[k]->activeSelf()) out += names[k];
    return out;
  }
  int PerfectNumbers() const { return static_cast<int>(scene->m_DamageEffectList_Perfect.size()); }
  std::string LastPerfectNumber() const {
    // The list must not be empty here, so call this after a combo hit has shown a number.
    GameObject* number = scene->m_DamageEffectList_Perfect.back().m_EffectObj_Perfect.get();
    return number->Child("Label_critical")->GetComponent<engine::UILabel>()->text;
  }
  static bool AnyComboFlag() {
    const SharedObject2& so = Shared();
    for (const bool* flag :
         {&so.comboDamage_X2, &so.comboDamage_X3, &so.comboDamage_X10, &so.comboDamage_X20})
      if (*flag) return true;
    return false;
  }
  /// A fish on the line in `state` with `remain` strength, holding still.
  cFish& FishIn(S state, float remain) {
    // Hooking replaces the fish that GameDataObject owns, so a reference from an earlier call must
    // not be used any more.
    cFish& fish = fighttest::HookStillFish(state);
    fish.m_FightingFishInfo.m_fRemainStrength = remain;
    fish.m_FightingFishInfo.m_fStrength = 1e6f;
    return fish;
  }

  SoundScript* loops = nullptr;
  cReel2* reel = nullptr;
  Ingame* scene = nullptr;
  IngameFightUI* hud = nullptr;
  PerpectHoldingSystem* hold = nullptr;
  GameObject* guide = nullptr;
  GameObject* coolTime = nullptr;
  GameObject* comboLabel = nullptr;
  GameObject* comboSprite = nullptr;
  std::vector<GameObject*> judgements;
};

TEST_F(PerfectHoldTest, StartZeroesTheCounterHidesTheLabelsAndReadsTheGuideBounds) {
  EXPECT_EQ(hold->counter_perfect_holding, 0);
  EXPECT_FALSE(coolTime->activeSelf());
  EXPECT_FALSE(comboLabel->activeSelf());
  EXPECT_FALSE(comboSprite->activeSelf());
  EXPECT_FLOAT_EQ(hold->m_GuideMin, 0.55f);
  EXPECT_FLOAT_EQ(hold->m_GuideMax, 0.75f);
  // Both flags up is the armed state of the guide, which the end of a fight has to restore as
  // well.
  EXPECT_TRUE(hold->m_PerfectHoldingGuideStart);
  EXPECT_TRUE(hold->m_PerfectHoldingGuideEnd);
}

TEST_F(PerfectHoldTest, TheStandardTimeFollowsTheStrengthRatioWithinItsBounds) {
  struct Case {
    const char* name;
    float strength, atk, enhance;
    bool live;  // strength from the hiding fish's type data
    float minSec, maxSec, revision;
    float compare, time;
  };
  // The times follow 1.5 − compare / revision + enhance / 10, with compare = (strength − atk) /
  // atk. "Twice as strong" gives 1.5 − 1 / 0.8 + 0.5 = 0.75. Strength 400 gives 1.5 − 3 / 0.8,
  // which is negative and rises to Min. A zero attack or a zero revision makes its quotient 0,
  // leaving the plain 1.5.
  const Case cases[] = {
      {"as strong as the attack", 100, 100, 0, false, 0.5f, 3, 0.8f, 0, 1.5f},
      {"bonus added as tenths", 100, 100, 7, false, 0.5f, 3, 0.8f, 0, 2.2f},
      {"twice as strong", 200, 100, 5, false, 0.5f, 3, 0.8f, 1, 0.75f},
      {"hiding, live strength", 100, 100, 0, true, 0.5f, 3, 0.8f, -1, 2.75f},
      {"clamped to Max", 100, 100, 20, false, 0.5f, 3, 0.8f, 0, 3},
      {"clamped to Min", 400, 100, 0, false, 0.5f, 3, 0.8f, 3, 0.5f},
      {"Min wins over Max", 100, 100, 0, false, 2, 1, 0.8f, 0, 2},
      {"zero attack", 100, 0, 0, false, 0.5f, 3, 0.8f, 0, 1.5f},
      {"zero revision", 200, 100, 0, false, 0.5f, 3, 0, 1, 1.5f},
  };
  for (const Case& c : cases) {
    // All inputs are in place before InitHoldGage and the first held frame, between which the
    // standard time is worked out.
    GlobalRows(c.minSec, c.maxSec, c.revision);
    CCharacterStatusInfo::Total.Atk = std::to_string(c.atk);
    CCharacterStatusInfo::Total.m_HoldTimeEnhance = std::to_string(c.enhance);
    Shared().m_CurFishStrength = c.strength;
    GameDataObject::GetInstance()->m_PerpectHoldRealTime = c.live ? 1 : 0;
    // A hiding fish's type data is all zeros, so the live strength is 0 and the compare value (0 −
    // 100) / 100 = −1, whatever m_CurFishStrength holds.
    if (c.live) FishIn(S::eFightingFishState_Hide, 100);
    hold->InitHoldGage();
    HoldFrame(0.1f);
    EXPECT_NEAR(hold->m_PerpectHoldCompareValue, c.compare, kEps) << c.name;
    EXPECT_NEAR(hold->m_PerpectHoldingStandardTime, c.time, kEps) << c.name;
    EXPECT_NEAR(Gauge(), 0.1f / c.time, kEps) << c.name;
    hold->CheckPerfectHolding();
    // The short hold above is graded "bad" and starts a cool time; this ends it, so the next case
    // begins fresh.
    hold->InitProgressBar();
  }
}

TEST_F(PerfectHoldTest, TheGaugeFillsOverTheStandardTimeAndIsOverOnlyPastIt) {
  // T = 1.5 s: six frames of 0.25 s reach it exactly, which is not yet over.
  hold->InitHoldGage();
  // 0.25 is exact in binary, so six frames add up to 1.5 without rounding. Frames of 0.1 s could
  // land on either side of the limit.
  for (int i = 1; i <= 6; ++i) {
    HoldFrame(0.25f);
    EXPECT_NEAR(Gauge(), i / 6.0f, kEps);
    EXPECT_FALSE(hold->IsHoldingOver()) << i;
  }
  HoldFrame(0.25f);
  EXPECT_TRUE(hold->IsHoldingOver());
  EXPECT_FLOAT_EQ(Gauge(), 1);
  // Running past the time does not end the hold: the flag stays up and the loop sound plays on,
  // and it takes the release below to finish it.
  EXPECT_TRUE(hold->m_PerfectHolding);
  EXPECT_TRUE(loops->Source(43)->isPlaying());
  // The release still judges the full gauge, then empties it.
  hold->CheckPerfectHolding();
  EXPECT_EQ(Judged(), "perfect");
  EXPECT_FLOAT_EQ(Gauge(), 0);
  EXPECT_FLOAT_EQ(hold->m_PerfectHoldingTimeValue, 0);
  EXPECT_FALSE(hold->IsHoldingOver());
}

TEST_F(PerfectHoldTest, TheHoldGuideShowsAtItsLowerBoundAndHidesAtItsUpperOnce) {
  hold->InitHoldGage();
  std::vector<bool> shown;
  for (int i = 0; i < 14; ++i) {  // 0.1 s frames of a 1.5 s hold: 0.533, 0.6, ..., 0.8, ...
    HoldFrame(0.1f);
    shown.push_back(guide->activeSelf());
  }
  // Frames 9 to 11 stand at 0.6, 0.667 and 0.733, between the bounds of 0.55 and 0.75. Frame 12,
  // at 0.8, is past the upper one.
  const std::vector<bool> expected = {false, false, false, false, false, false, false,
                                      false, true,  true,  true,  false, false, false};
  EXPECT_EQ(shown, expected);
  // A new hold re-arms it; the release hides it.
  hold->InitHoldGage();
  // Nine frames bring the gauge to 0.6, so the release comes while the guide is on show.
  for (int i = 0; i < 9; ++i) HoldFrame(0.1f);
  EXPECT_TRUE(guide->activeSelf());
  hold->CheckPerfectHolding();
  EXPECT_FALSE(guide->activeSelf());
}

TEST_F(PerfectHoldTest, TheOverTimePenaltyShrinksWithTheBonusAndTurnsIntoARelief) {
  struct Case {
    const char* bonus;
    float tension;
  };
  // P = 2 × 10 × (1 − bonus / 100) on a tension of 100.
  for (const Case& c : {Case{"0", 120}, Case{"100", 100}, Case{"150", 90}, Case{"1200", 0}}) {
    CCharacterStatusInfo::Total.m_PHTensionPenalty = c.bonus;
    // Each call adds to the tension, so it is set back for each case. A bonus of 150 gives 20 ×
    // −0.5 = −10, hence 90; a bonus of 1200 gives −220, and the tension stops at 0.
    reel->m_fAccumTension = 100;
    hold->PerfectHoldingOverTension();
    EXPECT_FLOAT_EQ(reel->GetCurTension(), c.tension) << c.bonus;
    EXPECT_NEAR(TensionShown(), std::max(c.tension, 0.0f) / 200, kEps) << c.bonus;
  }
}

TEST_F(PerfectHoldTest, AReleaseIsJudgedByItsGaugeValue) {
  struct Case {
    float gauge;
    const char* judged;
    int counter;  // from 3 before
    float coolTime;
    float tension;  // from 100; the base recovery is 4 × 5 = 20
  };
  // A value on a shared edge goes to the lower grade: 0.7 ends "good" and begins "great", and is
  // judged "good". 0.51 falls in the gap, so it matches no row and leaves counter, tension and
  // cool time alone. The tension drops by 20 × downvalue, so a perfect gives 100 − 20 × 2 = 60.
  const Case cases[] = {
      {0.3f, "bad", 0, 3, 95},     {0.5f, "bad", 0, 3, 95},      {0.6f, "good", 0, 2, 90},
      {0.7f, "good", 0, 2, 90},    {0.9f, "great", 0, 1.5f, 80}, {0.95f, "perfect", 4, 1, 60},
      {1.0f, "perfect", 4, 1, 60}, {0.51f, "", 3, 0, 100},
  };
  for (const Case& c : cases) {
    // Ends the cool time of the case before, which would otherwise block this release from being
    // judged.
    hold->InitProgressBar();
    hold->counter_perfect_holding = 3;
    reel->m_fAccumTension = 100;
    // Emptied so that the size checked below counts this release alone.
    reel->m_HoldingEffectList.clear();
    ReleaseAt(c.gauge);
    EXPECT_EQ(Judged(), c.judged) << c.gauge;
    EXPECT_EQ(hold->counter_perfect_holding, c.counter) << c.gauge;
    EXPECT_FLOAT_EQ(reel->GetCurTension(), c.tension) << c.gauge;
    const bool graded = *c.judged != '\0';
    EXPECT_EQ(hold->m_PerfectHoldingShowCoolTime, graded) << c.gauge;
    EXPECT_EQ(coolTime->activeSelf(), graded) << c.gauge;
    // The second bar is see-through during a cool time and opaque otherwise.
    EXPECT_FLOAT_EQ(SecondBarAlpha(), graded ? 0 : 1) << c.gauge;
    if (graded) {
      EXPECT_FLOAT_EQ(hold->m_PerfectHoldingCoolTimeValue, c.coolTime) << c.gauge;
    }
    EXPECT_EQ(reel->m_HoldingEffectList.size(), graded ? 1u : 0u) << c.gauge;  // "bad" too
    EXPECT_FLOAT_EQ(Gauge(), 0) << c.gauge;
    EXPECT_FALSE(hold->m_PerfectHolding) << c.gauge;
  }
  // Without a hold since the last check, a release does nothing.
  hold->InitProgressBar();
  SetGauge(1);
  hold->CheckPerfectHolding();
  EXPECT_EQ(Judged(), "");
  // The gauge staying full shows that the check returned early, since a release after a hold
  // empties it even when no grade matches.
  EXPECT_FLOAT_EQ(Gauge(), 1);
}

TEST_F(PerfectHoldTest, TheRecoveryBonusRaisesEveryRecoveryAndTheTensionStopsAtZero) {
  CCharacterStatusInfo::Total.m_PHTensionRecovery = "50";
  ReleaseAt(0.8f);  // great: 1 × 4 × 5 × 1.5
  EXPECT_FLOAT_EQ(reel->GetCurTension(), 70);
  EXPECT_NEAR(TensionShown(), 70.0f / 200, kEps);
  hold->InitProgressBar();
  // A perfect recovers 2 × 4 × 5 × 1.5 = 60, more than the 10 set here, so the result has to stop
  // at 0.
  reel->m_fAccumTension = 10;
  ReleaseAt(1);  // perfect: 60
  EXPECT_FLOAT_EQ(reel->GetCurTension(), 0);
}

TEST_F(PerfectHoldTest, PerfectsInARowDealComboDamageFromTheSecondToTheTwentieth) {
  cFish& fish = FishIn(S::eFightingFishState_Normal, 1e6f);
  float remain = 1e6f;
  // Three hits go past the last combo row. The counter keeps rising to 23, but hits 21 to 23 deal
  // nothing and the label stays at X20.
  for (int n = 1; n <= 23; ++n) {
    const int numbersBefore = PerfectNumbers();
    ReleaseAt(1);
    ASSERT_EQ(Judged(), "perfect") << n;
    EXPECT_EQ(hold->counter_perfect_holding, n);
    // Hit 2 takes 400 and hit 20 takes 7600. All nineteen add up to 76000, far below the 1000000
    // the fish starts with, so it stays Normal throughout.
    if (n >= 2 && n <= 20) remain -= 100 * (1 - 0.2f) * 5 * (n - 1);
    // Floats just below 1000000 are 0.0625 apart, hence the wide tolerance of 1.
    EXPECT_NEAR(fish.m_FightingFishInfo.m_fRemainStrength, remain, 1) << n;
    // Each hit reaches the display with its flag raised: a perfect-hold number, flag spent.
    EXPECT_EQ(PerfectNumbers(), numbersBefore + (n >= 2 && n <= 20 ? 1 : 0)) << n;
    if (n >= 2 && n <= 20) {
      EXPECT_EQ(LastPerfectNumber(), "-" + std::to_string(400 * (n - 1))) << n;
    }
    EXPECT_FALSE(AnyComboFlag()) << n;
    EXPECT_EQ(ComboText(), n == 1 ? "" : "X" + std::to_string(std::min(n, 20))) << n;
    EXPECT_TRUE(comboLabel->activeSelf()) << n;
    EXPECT_EQ(comboSprite->activeSelf(), n != 1) << n;
    Step(1);  // the cool time of a perfect runs out
    EXPECT_FALSE(hold->m_PerfectHoldingShowCoolTime) << n;
  }
  // Another grade resets the streak: the next perfect is the first again.
  ReleaseAt(0.8f);
  EXPECT_EQ(hold->counter_perfect_holding, 0);
  // Longer than the 1.5 s cool time of a "great", so the next perfect is judged.
  Step(2);
  ReleaseAt(1);
  EXPECT_EQ(hold->counter_perfect_holding, 1);
  EXPECT_EQ(ComboText(), "");
  EXPECT_NEAR(fish.m_FightingFishInfo.m_fRemainStrength, remain, 1);
}

TEST_F(PerfectHoldTest, AComboHitBelowZeroMakesTheFishGrogyButExactlyZeroDoesNot) {
  struct Case {
    float remain;
    S state;
  };
  for (const Case& c : {Case{50, S::eFightingFishState_Grogy}, Case{80, S::eFightingFishState_Normal}}) {
    cFish& fish = FishIn(S::eFightingFishState_Normal, c.remain);
    // Called directly to choose a factor of 1, since the smallest in the table is 5.
    hold->PerfectHoldingComboCounter(2, true, 1);  // 100 × 0.8
    // 50 − 80 is −30, which is stored as 0 and makes the fish Grogy. 80 − 80 is exactly 0 and
    // leaves the state as it was.
    EXPECT_FLOAT_EQ(fish.m_FightingFishInfo.m_fRemainStrength, 0) << c.remain;
    EXPECT_EQ(fish.GetFightingFishState(), c.state) << c.remain;
    EXPECT_EQ(hold->counter_perfect_holding, 2);
    EXPECT_EQ(ComboText(), "X2");
  }
}

// Row "2" holds no number and row "3" is missing.
class DamagedComboTable : public PerfectHoldTest {
 protected:
  std::string ComboDoc() const override {
    // Hit 2 still finds a good row, hit 3 finds text in place of its damage and hit 4 finds no
    // row, so the faults come after a hit that works.
    std::string rows = "idx,combo,damage\n1,2,5\n2,3,abc\n";
    for (int i = 4; i <= 19; ++i) rows += std::to_string(i) + "," + std::to_string(i + 1) + ",1\n";
    return rows;
  }
};

TEST_F(DamagedComboTable, AMissingOrMalformedComboFactorDealsNothingAndIsLoggedOnce) {
  cFish& fish = FishIn(S::eFightingFishState_Normal, 1000);
  engine::LogCapture log;
  float remain = 1000;
  for (float hit : {0.0f, 400.0f, 0.0f, 0.0f}) {  // hits 1 to 4: none, row "1", "abc", missing
    ReleaseAt(1);
    remain -= hit;
    EXPECT_FLOAT_EQ(fish.m_FightingFishInfo.m_fRemainStrength, remain);
    EXPECT_FALSE(AnyComboFlag());  // a hit of 0 leaves no flag for the next ordinary hit
    Step(1);
  }
  // The streak counts perfect releases, not damage, so hits that deal nothing still raise the
  // counter and the label.
  EXPECT_EQ(hold->counter_perfect_holding, 4);
  EXPECT_EQ(ComboText(), "X4");
  // One line covers both faults, the text and the missing row.
  EXPECT_EQ(log.Count("perfectholdComboDamage"), 1);
}

TEST_F(PerfectHoldTest, TheCoolTimeBlocksJudgementButNotTheGaugeSoundOrPenalty) {
  ReleaseAt(0.2f);  // bad: 3 s
  EXPECT_EQ(Judged(), "bad");
  Step(0.25f);
  // 3 − 0.25 leaves 2.75 s, shown with one decimal.
  EXPECT_EQ(CoolText(), "2.8");
  EXPECT_TRUE(coolTime->activeSelf());
  EXPECT_FLOAT_EQ(SecondBarAlpha(), 0);

  // Hides the "bad" effect, so that an empty Judged() after the next release means nothing new was
  // shown.
  hold->InitHoldingEffect();
  reel->m_fAccumTension = 100;
  hold->counter_perfect_holding = 5;
  // Silenced first, so that the sound found playing below was started by this hold.
  loops->StopSound(43);
  hold->InitHoldGage();
  // These 1.6 s run inside the cool time, which had 2.75 s left and still has 1.15 s at the
  // release. The Step(2) further down then carries it past its end.
  for (int i = 0; i < 16; ++i) HoldFrame(0.1f);  // past the 1.5 s standard time
  EXPECT_FLOAT_EQ(Gauge(), 1);
  EXPECT_TRUE(loops->Source(43)->isPlaying());
  EXPECT_TRUE(hold->m_PerfectHolding);
  EXPECT_FALSE(guide->activeSelf());
  ASSERT_TRUE(hold->IsHoldingOver());
  hold->PerfectHoldingOverTension();
  EXPECT_FLOAT_EQ(reel->GetCurTension(), 120);

  hold->CheckPerfectHolding();
  EXPECT_EQ(Judged(), "");
  EXPECT_EQ(hold->counter_perfect_holding, 5);
  EXPECT_FLOAT_EQ(reel->GetCurTension(), 120);
  // A release that is not judged still empties the gauge.
  EXPECT_FLOAT_EQ(Gauge(), 0);

  // When the cool time ends with the finger off the reel, the emptied gauge is not judged: the
  // "bad" row covers 0 and would recover tension and start a cool time for no hold.
  Step(2);
  EXPECT_FALSE(hold->m_PerfectHoldingShowCoolTime);
  EXPECT_FALSE(coolTime->activeSelf());
  EXPECT_FLOAT_EQ(SecondBarAlpha(), 1);
  hold->CheckPerfectHolding();
  EXPECT_EQ(Judged(), "");
  EXPECT_FLOAT_EQ(reel->GetCurTension(), 120);
  EXPECT_FALSE(hold->m_PerfectHoldingShowCoolTime);
  EXPECT_EQ(hold->counter_perfect_holding, 5);
}

TEST_F(PerfectHoldTest, TheEndOfAFightEndsTheCoolTimeSoTheNextFirstReleaseIsJudged) {
  ReleaseAt(0.2f);  // bad: 3 s of cool time
  // Puts the guide in its used-up state, so that the flags found up below were raised by the
  // reset.
  hold->m_PerfectHoldingGuideStart = hold->m_PerfectHoldingGuideEnd = false;
  guide->SetActive(true);
  IFightDisplay& display = Subsystems::Get<IFightDisplay>();
  // The end of a fight reaches the hold through the display role, as these two calls. The first
  // ends the cool time, without which the next fight's first release would go unjudged.
  display.InitProgressBar();
  display.InitHoldingEffect();
  EXPECT_EQ(Judged(), "");
  EXPECT_FALSE(hold->m_PerfectHoldingShowCoolTime);
  EXPECT_FALSE(coolTime->activeSelf());
  EXPECT_FLOAT_EQ(SecondBarAlpha(), 1);
  EXPECT_FALSE(guide->activeSelf());
  EXPECT_TRUE(hold->m_PerfectHoldingGuideStart && hold->m_PerfectHoldingGuideEnd);
  EXPECT_FALSE(hold->m_PerfectHolding);

  ReleaseAt(1);
  ReleaseAt(1);  // blocked by the perfect's cool time
  Step(1);
  ReleaseAt(1);
  // Three releases but a count of 2: the first and third are judged, and the blocked one neither
  // adds to the streak nor breaks it.
  EXPECT_EQ(hold->counter_perfect_holding, 2);
  display.ResetPerfectHoldCounter();
  EXPECT_EQ(hold->counter_perfect_holding, 0);
}

class PerfectHoldScene : public testenv::ResourceTest {};

TEST_F(PerfectHoldScene, TheFishingSceneGivesTheHoldEveryObjectItLooksUp) {
  InstallClient(7);
  // Opened before the scene loads, so that complaints from lookups made during loading are counted
  // too.
  engine::LogCapture log;
  auto op = engine::Scenes::LoadSceneAsync("Scene_Ingame");
  for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().Step();
  ASSERT_TRUE(op->succeeded);
  // One more frame after loading, so that the hold has started and made its lookups before its
  // fields are read.
  engine::Runtime::Get().Step();
  PerpectHoldingSystem* hold = PerpectHoldingSystem::Find();
  ASSERT_NE(hold, nullptr);
  for (const auto* bar : {&hold->m_PerfectHoldProgress1, &hold->m_PerfectHoldProgress2})
    EXPECT_TRUE(*bar && (*bar)->GetComponent<engine::UIProgressBar>());
  for (const auto* obj :
       {&hold->m_PerfectHoldingPerfect, &hold->m_PerfectHoldingGreat, &hold->m_PerfectHoldingGood,
        &hold->m_PerfectHoldingBad, &hold->m_PerfectHoldingPerfect_Combo_Sprite})
    EXPECT_TRUE(*obj);
  for (const auto* label : {&hold->m_PerfectHoldingCoolTime, &hold->m_PerfectHoldingPerfect_Combo_Label})
    EXPECT_TRUE(*label && (*label)->GetComponent<engine::UILabel>());
  EXPECT_TRUE(hold->m_Ingame);
  // Both spellings are counted and summed, so a single complaint of either kind fails the test.
  EXPECT_EQ(log.Count("perfect hold") + log.Count("Perfect_Hold"), 0);

  // The guide belongs to the persistent scene, so that scene's file is read as data rather than
  // searched for among the live objects.
  const auto manager = engine::LoadSceneFile(engine::Scenes::AssetsRoot() + "/scenes/SceneManager.scene");
  ASSERT_TRUE(manager);
  bool guide = false;
  for (const engine::ObjectDesc& o : manager->objects)
    guide = guide || o.path == "Tutorial/Camera/Anchor/guide_holding/Panel_hold8";
  EXPECT_TRUE(guide);
}

}  // namespace
