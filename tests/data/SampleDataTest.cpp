#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/BanWordList.h"
#include "data/CConvertKorean.h"
#include "data/DailyQuests.h"
#include "data/ExpTable.h"
#include "data/HidenCollectionTable.h"
#include "data/LoadingFishInfo.h"
#include "data/LoadingTipTable.h"
#include "data/LocalCashPrice.h"
#include "data/ReadPackageItemIcon.h"
#include "data/SettingTable.h"
#include "data/TableFixture.h"
#include "data/TutorialTextInfo.h"
#include "data/VibratorData.h"
#include "platform/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

struct Loaded {
  std::size_t numbered = 0;
  std::string cancel;
  std::set<std::string> uiKeys;
  std::set<std::string> serverKeys;
};

// The shipped assets folder, with every built-in folder registered as the launcher does.
class SampleData : public testenv::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    RegisterBuiltinFolders();
  }

  // Everything of one language loads from the shipped data, with no error and no warning.
  Loaded LoadAll(LOCAL_LANGUAGE language) {
    ResetTables();
    LocalHelper::ResetForTests();
    LocalTableList::ResetForTests();
    SavedLanguage::Set(language);
    LogCapture log;
    LocalHelper::Init(language);
    engine::GameObject* manager = engine::GameObject::Create("SceneManager");
    manager->AddComponent<CConvertKorean>();
    auto* settings = manager->AddComponent<SettingTable>();
    manager->AddComponent<DailyQuests>();
    auto* tutorial = manager->AddComponent<TutorialTextInfo>();
    for (auto* t : std::vector<engine::Component*>{
             manager->AddComponent<ExpTable>(), manager->AddComponent<LoadingTipTable>(),
             manager->AddComponent<LocalCashPrice>(), manager->AddComponent<ReadPackageItemIcon>(),
             manager->AddComponent<HidenCollectionTable>(), manager->AddComponent<BanWordList>(),
             manager->AddComponent<VibratorData>()}) {
      EXPECT_NE(t, nullptr);
    }
    auto* fish = manager->AddComponent<LoadingFishInfo>();
    fish->LoadingFishInfoFileM();
    fish->LoadingFishInfoFileF();
    Step();

    for (const char* name :
         {"Loading_Time", "Catch_wait_time", "Catch_wait_time2", "Start_Landing", "Fishing_max_time",
          "GuideLevel", "Tension_max_Per", "PumpingDistanceValue", "speedvalue", "CastingWaitTime", "Exp_Ani",
          "Exp_progress", "Popup_Acitve_Time", "Gage_reset", "Hold_Guide_Max", "Hold_Guide_Min"}) {
      EXPECT_GT(settings->GetValueBySettingName(name), 0) << name;
    }
    for (int i = 1; i < 4; ++i) EXPECT_GT(settings->GetCastingRange(i), settings->GetCastingRange(i - 1));
    for (const char* id : {"18", "19", "37", "44", "47", "53", "61", "74", "78", "81", "83"}) {
      EXPECT_NE(tutorial->GetTutorialText(id), "") << id;
    }
    for (int tip = 1; tip <= 14; ++tip) EXPECT_NE(LocalHelper::LocalString("tip" + std::to_string(tip)), "");
    EXPECT_NE(LocalHelper::GetLangServer("not_enough_gold").txt, "");
    EXPECT_NE(LocalHelper::GetLangUI("Language_Title").title.rfind("Not found", 0), 0u);
    EXPECT_NE(DailyQuests::GetQuestInfo("d1"), nullptr);
    EXPECT_NE(ExpTable::GetMaxExp(1), "");
    EXPECT_NE(LoadingTipTable::GetLoadingTip("1"), "");
    EXPECT_NE(LocalCashPrice::GetGooglePrice("1"), "");
    EXPECT_NE(ReadPackageItemIcon::GetPackageIconByPackageProdID("pkg_starter"), "");
    EXPECT_TRUE(HidenCollectionTable::IsHidenCollection("col_legend_01"));
    EXPECT_FALSE(BanWordList::BanWordlist.empty());
    EXPECT_NE(VibratorData::GetVibratorInfo("0"), nullptr);
    EXPECT_FALSE(LoadingFishInfo::m_LoadingFishListM.empty());
    EXPECT_FALSE(LoadingFishInfo::m_LoadingFishListF.empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    for (const auto& line : log.Lines()) {
      if (line.level != LogLevel::Debug) ADD_FAILURE() << line.text;
    }

    Loaded out;
    out.numbered = CConvertKorean::KoreaHashTable.size();
    out.cancel = CConvertKorean::GetText("1");
    for (const auto& row : *LocalHelper::tableLangUI()) out.uiKeys.insert(row.key);
    for (const auto& row : *LocalHelper::tableLangServer()) out.serverKeys.insert(row.key);
    engine::DestroyImmediate(manager);
    return out;
  }
};

TEST_F(SampleData, EveryLanguageLoadsTheSameTextsInItsOwnWords) {
  const Loaded en = LoadAll(LOCAL_LANGUAGE::EN);
  EXPECT_EQ(en.cancel, "Cancel");
  EXPECT_NE(CConvertKorean::GetText("15").find('\n'), std::string::npos);  // a two-line text
  std::set<std::string> cancels{en.cancel};
  for (LOCAL_LANGUAGE language : {LOCAL_LANGUAGE::KR, LOCAL_LANGUAGE::CN, LOCAL_LANGUAGE::JP}) {
    SCOPED_TRACE(EnumName(language));
    const Loaded other = LoadAll(language);
    EXPECT_EQ(other.numbered, en.numbered);
    EXPECT_EQ(other.uiKeys, en.uiKeys);
    EXPECT_EQ(other.serverKeys, en.serverKeys);
    cancels.insert(other.cancel);
  }
  EXPECT_EQ(cancels.size(), 4u);
  EXPECT_GT(en.numbered, 30u);
}

}  // namespace
