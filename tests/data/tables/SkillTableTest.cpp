/*
 * Each test starts from one skill document loaded by the fixture and checks the strings that the
 * static SkillTable lookups return for a skill index and level. The value lookup scales the base
 * value by the fish state, given as an argument or taken from the running fight; the time lookups
 * ignore the state. A failed lookup answers "0" rather than an empty string. The last tests switch
 * the language and reload, which replaces the static row list for all lookups.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/language/LocalTableSetter.h"
#include "data/FishingTableFixture.h"
#include "data/tables/SkillTable.h"
#include "platform/Log.h"
#include "support/fakes/FakeApp.h"
#include "support/fakes/FakeFight.h"

using engine::LogCapture;
using engine::LogLevel;
using State = eFightingFishState;

namespace {

class SkillTableTest : public testenv::FishingTableTest {
 protected:
  void SetUp() override {
    FishingTableTest::SetUp();
    UseTempFolders();
    // The second and third cells, idx and lvl, form the key; the name is not used for lookups. The
    // two Twice rows share key 4/1 so that tests can tell first-match from last-match lookups.
    WriteDoc("en", "Skill_Lvtable.csv",
             "name,idx,lvl,cooltime,cutSceneTime,value,crazy,rage,hide,extra\n"
             "Reel,2,3,12,1.5,2,0.25,0.5,1,x\n"
             "Guard,1,1,20,2,2.50,0.1,0.2,0.3\n"
             "Guard,1,2,18,2,3,0.1,0.2,0.3\n"
             "Strike,3,1,30,2.5,1.1,0.1,0.2,0.3\n"
             "Twice,4,1,9,1,1,0,0,0\n"
             "Twice,4,1,8,1,4,1,1,1\n"
             "Broken,5,1,9,1,fast,0,0,0\n"
             "BadRage,6,1,9,1,2,0,lots,0\n");
    table = Start<SkillTable>();
  }
  // Needed only to start the StopVibe coroutine; the lookups are static.
  SkillTable* table = nullptr;
};

TEST_F(SkillTableTest, ValueByFishState) {
  struct Case {
    int idx, level;
    State state;
    const char* value;
  };
  // Rage, Crazy and Hide give value * (1 + factor). Reel has value 2 with factors 0.5, 0.25 and 1,
  // hence 3, 2.5 and 4. Normal returns the cell text unchanged, so "2.50" keeps its zero, while
  // Grogy and None always give "0".
  const Case cases[] = {
      {2, 3, State::eFightingFishState_Rage, "3"},
      {2, 3, State::eFightingFishState_Crazy, "2.5"},
      {2, 3, State::eFightingFishState_Hide, "4"},
      {2, 3, State::eFightingFishState_Normal, "2"},
      {2, 3, State::eFightingFishState_Grogy, "0"},
      {2, 3, State::eFightingFishState_None, "0"},
      {1, 1, State::eFightingFishState_Normal, "2.50"},  // as written
      {1, 1, State::eFightingFishState_Rage, "3"},
      {3, 1, State::eFightingFishState_Rage, "1.32"},  // a float product, seven digits at most
      {4, 1, State::eFightingFishState_Normal, "4"},   // the last matching row decides
      {4, 1, State::eFightingFishState_Rage, "8"},
      {9, 9, State::eFightingFishState_Normal, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SkillTable::GetSkillValue(c.idx, c.level, c.state), c.value)
        << c.idx << "/" << c.level << " state " << static_cast<int>(c.state);
  }
}

TEST_F(SkillTableTest, TheStateComesFromTheFightingFishWhenThereIsOne) {
  EXPECT_EQ(SkillTable::GetSkillValue(2, 3), "2");  // no fighting fish: Normal
  auto& fight = testenv::InstallFake<testenv::FakeFight>();
  fight.fishState = State::eFightingFishState_Rage;
  // The fight already reports Rage, but without an object named "FightingFish" the state still
  // counts as Normal.
  EXPECT_EQ(SkillTable::GetSkillValue(2, 3), "2");
  engine::GameObject::Create("FightingFish");
  EXPECT_EQ(SkillTable::GetSkillValue(2, 3), "3");
  fight.fishState = State::eFightingFishState_Grogy;
  EXPECT_EQ(SkillTable::GetSkillValue(2, 3), "0");
}

TEST_F(SkillTableTest, LookupsLogOnlyWhatTheyFindAndLeaveVibrationAlone) {
  auto& app = testenv::InstallFake<testenv::FakeApp>();
  int stops = 0;
  app.stopVibe = [&] { ++stops; };
  LogCapture log;
  EXPECT_EQ(SkillTable::GetSkillValue(7, 7), "0");
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(SkillTable::GetSkillValue(2, 3), "2");
  EXPECT_EQ(log.Count(LogLevel::Debug, "Skill base value : 2"), 1);
  EXPECT_EQ(log.Count(LogLevel::Debug, "Current Fish State : 0.5"), 1);
  // A long run after the lookups shows that they did not schedule a delayed stop of the vibration.
  Step(600);
  EXPECT_EQ(stops, 0);

  // Started explicitly, the coroutine stops the vibration once: not yet after 20 steps, but by 40.
  table->StartCoroutine(table->StopVibe(0.5f));
  Step(20);
  EXPECT_EQ(stops, 0);
  Step(20);
  EXPECT_EQ(stops, 1);
}

TEST_F(SkillTableTest, ANonNumberGivesTheDefaultWithAWarning) {
  LogCapture log;
  EXPECT_EQ(SkillTable::GetSkillValue(5, 1, State::eFightingFishState_Normal), "0");
  // An unreadable rage factor gives "0", not the unscaled 2. The Normal lookup below never needs
  // that cell, so it answers 2 and adds no warning.
  EXPECT_EQ(SkillTable::GetSkillValue(6, 1, State::eFightingFishState_Rage), "0");
  EXPECT_EQ(SkillTable::GetSkillValue(6, 1, State::eFightingFishState_Normal), "2");
  EXPECT_EQ(log.Count(LogLevel::Warning, "no value number"), 1);
  EXPECT_EQ(log.Count(LogLevel::Warning, "no rage number"), 1);
}

TEST_F(SkillTableTest, CoolAndCutSceneTimesOfTheFirstRow) {
  EXPECT_EQ(SkillTable::GetSkillCooltime(1, 2), "18");
  // Times come from the first matching row, 9 rather than 8, whereas GetSkillValue takes the last
  // one for the same key.
  EXPECT_EQ(SkillTable::GetSkillCooltime(4, 1), "9");
  EXPECT_EQ(SkillTable::GetSkillCooltime(1, 10), "0");
  EXPECT_EQ(SkillTable::GetSkillCutScenetime(3, 1), "2.5");
  EXPECT_EQ(SkillTable::GetSkillCutScenetime(3, 2), "0");
}

TEST_F(SkillTableTest, ALanguageChangeReloadsTheTableWhole) {
  const std::size_t rows = SkillTable::SkillEffectlist.size();
  WriteDoc("kr", "Skill_Lvtable.csv",
           "name,idx,lvl,cooltime,cutSceneTime,value,crazy,rage,hide\nReel,2,3,6,1,5,0,0,0\n");
  LocalHelper::langIDX = RESOURCE_IDX::DOC_KR;
  LocalTableList::Active().SetLocalTabel();
  // Fewer rows than before proves that the old ones were dropped; appending would have raised the
  // count.
  EXPECT_LT(SkillTable::SkillEffectlist.size(), rows);
  EXPECT_EQ(SkillTable::GetSkillCooltime(2, 3), "6");
  // Guard exists only in the English document, and there is no fallback to it.
  EXPECT_EQ(SkillTable::GetSkillCooltime(1, 1), "0");
}

TEST_F(SkillTableTest, AMissingTableAnswersZeroEverywhere) {
  LocalHelper::langIDX = RESOURCE_IDX::DOC_JP;  // no table there
  LogCapture log;
  // The fixture has already loaded the English rows, so this also shows that a failed reload
  // empties the list instead of leaving stale rows.
  LocalTableList::Active().SetLocalTabel();
  EXPECT_GE(log.Count(LogLevel::Error, "Skill_Lvtable"), 1);
  EXPECT_TRUE(SkillTable::SkillEffectlist.empty());
  EXPECT_EQ(SkillTable::GetSkillValue(2, 3), "0");
  EXPECT_EQ(SkillTable::GetSkillCooltime(2, 3), "0");
}

}  // namespace
