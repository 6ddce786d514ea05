/*
 * Loads the sample stage document once per language and looks up the water and sky names it holds
 * among the real assets. The log is watched over both steps, so a complaint from loading fails the
 * test as well as one from a lookup.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/language/LocalHelper.h"
#include "core/resources/ResourceFixture.h"
#include "core/resources/ResourceMgrEx.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlRecords.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace sessiontest {
namespace {

using SampleStages = testenv::ResourceTest;

// Every stage of the sample stage document, in every language, names a water template and sky
// materials that the assets hold, with light colours on the 0 to 255 scale.
TEST_F(SampleStages, NameWaterAndSkiesTheAssetsHold) {
  // Comes before the loop, which asks for the stage folder by its index.
  RegisterBuiltinFolders();
  for (LOCAL_LANGUAGE language :
       {LOCAL_LANGUAGE::EN, LOCAL_LANGUAGE::KR, LOCAL_LANGUAGE::CN, LOCAL_LANGUAGE::JP}) {
    SCOPED_TRACE(static_cast<int>(language));
    LocalHelper::Init(language);
    // Empties the database, so that stages of the previous language cannot pass for this one's.
    XmlDatabase::ResetForTests();
    XmlDatabase& db = *XmlDatabase::GetInstance();
    engine::LogCapture log;
    db.LoadStageXml();
    ASSERT_FALSE(db.m_XmlStageList.empty());
    const ResourceBundle& stageFolder = ResourceMgrEx::Instance().GetResourceBundle(RESOURCE_IDX::STAGE);
    for (const auto& map : db.m_XmlStageList) {
      for (const auto& stage : map->m_TimeStageInfo) {
        // A map may have empty slots.
        if (!stage) continue;
        const std::string water = engine::TextOrEmpty(stage->m_stWater);
        EXPECT_TRUE(engine::Resources::LoadTemplate("Water (Pro Only)/" + water)) << water;
        for (const stStageLightInfo* look : {&stage->m_stSun, &stage->m_stRain, &stage->m_stSnow}) {
          EXPECT_TRUE(stageFolder.Load<engine::Material>(engine::TextOrEmpty(look->skyBox)))
              << engine::TextOrEmpty(look->skyBox);
          // On a 0 to 1 scale three channels add up to 3 at most, so a larger sum shows the wider
          // scale.
          EXPECT_GT(look->m_LightColor.r + look->m_LightColor.g + look->m_LightColor.b, 3.0f);
        }
      }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
  }
}

}  // namespace
}  // namespace sessiontest
