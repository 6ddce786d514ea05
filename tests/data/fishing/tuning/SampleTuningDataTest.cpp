/*
 * Loads the sample tuning tables of each language and sweeps the whole input range of every
 * lookup, expecting no gap. Three tables load once per language when their components start, while
 * the two rage tables are read by name, once for each distinct pair that the fish records use. One
 * log capture spans all of it, so a cell that cannot be read fails the test even if no lookup
 * touches its value.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/language/LocalHelper.h"
#include "core/state/GLOBAL.h"
#include "data/TableFixture.h"
#include "data/fishing/tuning/ComBoDamageTable.h"
#include "data/fishing/tuning/PerfectHold.h"
#include "data/fishing/tuning/RageTable.h"
#include "data/fishing/tuning/RageValueTable.h"
#include "data/fishing/tuning/TensionDownValue.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlDocument.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"

namespace {

// Every event the fight reports, and the distance it reports it with.
struct Event {
  const char* key;
  // True if the value is looked up at 0 and at each metre from 1 to 60, false if only at 0.
  bool withDistance;
};
constexpr Event kEvents[] = {
    {"Fish_Distance_Rage_Inc", true},    {"Fish_Realease_Rage_Dec", true},
    {"Fish_Holding_Rage_Inc", false},    {"Fish_Distancedec_Rage_Inc", false},
    {"Fish_Attack_Rage_Inc", false},     {"Fish_SkillAttack_Rage_Inc", false},
    {"Fish_Changerage_Rage_Dec", false}, {"Fish_Changecrazy_Rage_Dec", false},
    {"Fish_ChangeSbg_Rage_Dec", false},
};

class SampleTuningData : public testenv::TableTest {};

TEST_F(SampleTuningData, EveryLanguageHoldsTheTablesOfEveryFishAndTheThreeGlobalOnes) {
  for (LOCAL_LANGUAGE language : kSampleLanguages) {
    SCOPED_TRACE(EnumName(language));
    UseSampleLanguage(language);
    engine::LogCapture log;
    engine::GameObject* manager =
        engine::GameObject::Create(std::string("SceneManager_") + EnumName(language));
    manager->AddComponent<TensionDownValue>();
    manager->AddComponent<PerfectHold>();
    manager->AddComponent<ComBoDamageTable>();
    RageTable* rage = manager->AddComponent<RageTable>();
    RageValueTable* values = manager->AddComponent<RageValueTable>();
    // The components load their documents during this step, so no lookup may come before it.
    Step();

    for (float tension = 0; tension <= 200; tension += 0.5f)
      EXPECT_TRUE(TensionDownValue::GetTensionDownValueByCurrTension(engine::NumberText(tension))) << tension;
    // Adding 0.01f a hundred times need not give exactly 1, so the bound lies slightly above 1 to
    // keep the last step in. A hold type of "0" is the answer when no range matches.
    for (float hold = 0; hold <= 1.0001f; hold += 0.01f)
      EXPECT_NE(PerfectHold::GetPerfectHoldValueByCurrHoldValue(engine::NumberText(hold)).m_HoldType, "0")
          << hold;
    for (int combo = 1; combo <= 19; ++combo)
      EXPECT_TRUE(engine::TryParseFloat(ComBoDamageTable::GetComboDamage(combo))) << combo;

    auto fishDoc = xmldoc::ParseOwned(
        GLOBAL::GetBundleDocumentsData("Fish", ResourceManagementScheme::RESOURCES).text, "Fish");
    ASSERT_TRUE(fishDoc);
    XmlDatabase::GetInstance()->ChildFishInfoElement(std::move(fishDoc));
    // Fish sharing the same two tables collapse into one entry, so each pair is read once. The
    // pair is split again at its first '+', so the first name must not contain one.
    std::set<std::string> named;
    for (const auto& [index, fish] : XmlDatabase::GetInstance()->m_XmlFishInfoList) {
      named.insert(fish->m_RageTable.value_or("") + "+" + fish->m_RageValueTable.value_or(""));
    }
    EXPECT_FALSE(named.empty());
    for (const std::string& pair : named) {
      SCOPED_TRACE(pair);
      const auto plus = pair.find('+');
      // Reading replaces the rows of the previous pair, so the checks below see the current pair
      // alone.
      rage->ReadTable(pair.substr(0, plus));
      values->ReadTable(pair.substr(plus + 1));
      // A row for every two-decimal gauge value, so the shifts never drop to zero on the way.
      for (int step = 0; step <= 100; ++step)
        EXPECT_FLOAT_EQ(rage->GetRageDataByRageGage(step / 100.0f).m_RageValue, step / 100.0f) << step;
      for (const Event& e : kEvents) {
        // 0 is also what a missing row answers, so a shipped value of 0 counts as a gap.
        EXPECT_NE(values->GetRageValueByMeter(e.key, 0), 0) << e.key;
        if (e.withDistance) {
          for (int metre = 1; metre <= 60; ++metre)
            EXPECT_NE(values->GetRageValueByMeter(e.key, static_cast<float>(metre)), 0)
                << e.key << " " << metre;
        }
      }
      EXPECT_GT(values->GetRageValueByMeter("Fish_Attack_Rage_Inc", 0), 0);
      EXPECT_LT(values->GetRageValueByMeter("Fish_Changerage_Rage_Dec", 0), 0);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
  }
}

}  // namespace
