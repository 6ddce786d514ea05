/*
 * Loads the sample game data once per language and checks that the values which the fishing fight
 * and the vibration look up are present and usable. For each language the test puts the table
 * components on one SceneManager object, steps the engine, and then queries mainly through static
 * members, so the loaded tables act as shared state. A log capture spans the loading and the
 * queries, and a line in it at a level other than Debug fails the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language/LocalHelper.h"
#include "core/language/LocalTableSetter.h"
#include "data/FishingTableFixture.h"
#include "data/tables/VibratorData.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// The global tuning keys the fight asks for.
std::vector<std::string> GlobalKeys() {
  // Builds 44 names: 4 kinds by 2 moods by 4 stats give 32, such as
  // Weighty_Fish_Rage_Movement_Inc, then come 3 recovery keys and 9 hold and tension keys.
  std::vector<std::string> keys;
  for (const char* kind : {"Weighty", "Normal", "Healthy", "Speedy"})
    for (const char* mood : {"Rage", "Crazy"})
      for (const char* stat : {"Movement", "Str", "HoldMovement", "Liferecovery"})
        keys.push_back(std::string(kind) + "_Fish_" + mood + "_" + stat + "_Inc");
  // Weighty is absent from this group, so no such key is demanded for that kind.
  for (const char* kind : {"Normal", "Healthy", "Speedy"})
    keys.push_back(std::string(kind) + "_Fish_Sbg_Sbgrecovery_Inc");
  for (const char* k :
       {"Perfect_Hold_Maxmovecom", "Perfect_Hold_Minmovecom", "Hold_Tension_Revision",
        "Perfect_Hold_Valuesec", "Perfect_Hold_Minsec", "Perfect_Hold_Maxsec", "Perfect_Hold_Revision",
        "Perfect_Hold_Tentionrecovery", "Perfect_Hold_Penaltytension"})
    keys.push_back(k);
  return keys;
}

class SampleFishingData : public testenv::FishingTableTest {
 protected:
  void SetUp() override {
    // GoogleTest calls only the most derived SetUp, so the base setup has to be invoked by hand.
    FishingTableTest::SetUp();
    RegisterBuiltinFolders();
  }
};

TEST_F(SampleFishingData, EveryLanguageHoldsWhatTheFightAndTheVibrationAskFor) {
  for (LOCAL_LANGUAGE language : kSampleLanguages) {
    SCOPED_TRACE(EnumName(language));
    UseSampleLanguage(language);
    // Declared inside the loop and after the language switch, so each language is judged by its
    // own log lines.
    LogCapture log;
    engine::GameObject* manager = engine::GameObject::Create("SceneManager");
    manager->AddComponent<SkillTable>();
    manager->AddComponent<GlobalTable>();
    manager->AddComponent<LevBasicState>();
    manager->AddComponent<LuckyCasting>();
    manager->AddComponent<LuckyCasting2>();
    manager->AddComponent<AutoBaitTable>();
    auto* buffs = manager->AddComponent<LoadBaitBuffScript>();
    manager->AddComponent<ReelSpoolSoundTable>();
    manager->AddComponent<BundleFishRotate>();
    manager->AddComponent<AquaBackTable>();
    manager->AddComponent<AquaFishMoveParse>();
    manager->AddComponent<AquaIconTable>();
    manager->AddComponent<VibratorData>();
    // Components get to start during a step, so the look-ups below must stay after this call.
    Step(2);

    for (const std::string& key : GlobalKeys()) {
      const auto value = GlobalTable::GetFishStateValueByType(key);
      // The key must exist and its text must parse; value is tested first because an absent one
      // must not be dereferenced.
      EXPECT_TRUE(value && engine::TryParseFloat(*value)) << key;
      // A raging or crazed fish regains this share of its life every second: a few hundredths,
      // so that a steady reel still wears it down.
      if (key.ends_with("_Liferecovery_Inc") && value) {
        // The fallback of 1 makes unparsable text fail here as well, since 1 is not below 0.05.
        EXPECT_LT(engine::TryParseFloat(*value).value_or(1), 0.05f) << key;
      }
    }
    for (int id = 2; id <= 17; ++id)
      EXPECT_NE(VibratorData::GetVibratorInfo(std::to_string(id)), nullptr) << id;
    for (int skill = 1; skill <= 3; ++skill) {
      EXPECT_NE(SkillTable::GetSkillValue(skill, 1, eFightingFishState::eFightingFishState_Rage), "0")
          << skill;
      EXPECT_NE(SkillTable::GetSkillCooltime(skill, 1), "0") << skill;
    }
    for (int level = 1; level <= 30; ++level) EXPECT_TRUE(LevBasicState::GetTensionMax(level)) << level;
    EXPECT_GT(LuckyCasting::GetLuckyProbabilityByItemID("B3010_2_Bait_1"), 0);
    EXPECT_GT(LuckyCasting2::GetLuckyProbabilityByItemID("A0001_3_Gbait_5"), 0);
    // The auto baits are baits a player wears outside the tutorial: neither its supplies, which
    // the client swaps for the basic bait there, nor the basic bait itself.
    EXPECT_NE(AutoBaitTable::GetReelSpeed("bait_004"), "");
    for (const char* bait : {"B0001_2_bait_1", "B0002_2_bait_1", "B3010_2_Bait_1"})
      EXPECT_EQ(AutoBaitTable::GetReelSpeed(bait), "") << bait;
    EXPECT_TRUE(buffs->IsStageBait("1", "1", "B0001_2_bait_1"));
    EXPECT_EQ(ReelSpoolSoundTable::GetCurrentSpeedSound(5.5f), "74");
    EXPECT_NE(AquaIconTable::GetAquaIcon("aqua_001"), "");
    EXPECT_FALSE(AquaBackTable::AquaBacklist.empty());
    EXPECT_FALSE(AquaFishMoveParse::fishmovelist.empty());
    EXPECT_FALSE(BundleFishRotate::BundleFishlist.empty());
    // ADD_FAILURE does not end the test, so all offending lines are reported, each with the
    // language from the trace.
    for (const auto& line : log.Lines()) {
      if (line.level != LogLevel::Debug) ADD_FAILURE() << line.text;
    }
    // The next pass creates its own SceneManager, so this one goes first. The checks above are all
    // EXPECT_ kinds; an ASSERT_ would return from the body and skip this call.
    engine::DestroyImmediate(manager);
  }
}

}  // namespace
