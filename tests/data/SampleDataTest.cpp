#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "data/CConvertKorean.h"
#include "data/TableFixture.h"
#include "data/tables/BanWordList.h"
#include "data/tables/DailyQuests.h"
#include "data/tables/ExpTable.h"
#include "data/tables/HidenCollectionTable.h"
#include "data/tables/LoadingFishInfo.h"
#include "data/tables/LoadingTipTable.h"
#include "data/tables/LocalCashPrice.h"
#include "data/tables/ReadPackageItemIcon.h"
#include "data/tables/SettingTable.h"
#include "data/tables/TutorialTextInfo.h"
#include "data/tables/VibratorData.h"
#include "platform/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// The numbered texts and server texts the code asks for, each with where it is asked and a word
// its English text holds (a shifted table puts other words there). New uses extend these lists.
struct Wanted {
  const char* key;
  const char* usedBy;
  const char* englishWord;
};

constexpr Wanted kNumberedTexts[] = {
    {"24", "network error popup: the message", "network"},
    {"25", "network error popup: the resend button", "Retry"},
    {"26", "network error popup: the back-to-title button", "title"},
    {"61", "mail_note_send_ok: note sent", "sent"},
    {"83", "myitem_repair_all_equpied_cost_fail: nothing to repair", "repair"},
    {"90", "shop failure not_enough_gold: the exchange question", "gold"},
    {"91", "shop failure not_enough_cash: the exchange question", "cash"},
    {"99", "super_raid_join_fail with another code", "raid"},
    {"136", "friend_kakao_fail: the friend list did not load", "friend"},
};

constexpr Wanted kServerTexts[] = {
    {"need_repair_field1", "super_raid_join_fail: the raid error popup", "repair"},
    {"need_equipment_field1", "super_raid_join_fail: the raid error popup", "Equip"},
    {"not_enough_gold", "failure popup of an answer", "gold"},
    {"not_enough_cash", "failure popup of an answer", "cash"},
    {"not_enough_inventory_field1", "failure popup of an answer", "full"},
    {"invalid_nickname", "signup_fail popup", "name"},
};

struct Loaded {
  std::size_t numbered = 0;
  std::string retry;
  std::set<std::string> uiKeys;
  std::set<std::string> serverKeys;
};

bool Mentions(std::string text, std::string word) {
  for (std::string* s : {&text, &word})
    for (char& c : *s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.find(word) != std::string::npos;
}

// The shipped assets folder, with every built-in folder registered as the launcher does.
class SampleData : public testenv::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    RegisterBuiltinFolders();
  }

  // Everything of one language loads from the shipped data, with no error and no warning.
  Loaded LoadAll(LOCAL_LANGUAGE language) {
    ResetClientState();
    UseBuiltinDocuments();
    RegisterBuiltinFolders();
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
    out.retry = CConvertKorean::GetText("25");
    for (const auto& row : *LocalHelper::tableLangUI()) out.uiKeys.insert(row.key);
    for (const auto& row : *LocalHelper::tableLangServer()) out.serverKeys.insert(row.key);
    engine::DestroyImmediate(manager);
    return out;
  }
};

TEST_F(SampleData, EveryLanguageLoadsTheSameTextsInItsOwnWords) {
  const Loaded en = LoadAll(LOCAL_LANGUAGE::EN);
  EXPECT_EQ(en.retry, "Retry");
  EXPECT_NE(CConvertKorean::GetText("24").find('\n'), std::string::npos);  // a two-line text
  std::set<std::string> retries{en.retry};
  for (LOCAL_LANGUAGE language : {LOCAL_LANGUAGE::KR, LOCAL_LANGUAGE::CN, LOCAL_LANGUAGE::JP}) {
    SCOPED_TRACE(EnumName(language));
    const Loaded other = LoadAll(language);
    EXPECT_EQ(other.numbered, en.numbered);
    EXPECT_EQ(other.uiKeys, en.uiKeys);
    EXPECT_EQ(other.serverKeys, en.serverKeys);
    retries.insert(other.retry);
  }
  EXPECT_EQ(retries.size(), 4u);
  EXPECT_GT(en.numbered, 30u);
}

TEST_F(SampleData, EveryLanguageHasTheTextsTheCodeAsksFor) {
  for (LOCAL_LANGUAGE language :
       {LOCAL_LANGUAGE::EN, LOCAL_LANGUAGE::KR, LOCAL_LANGUAGE::CN, LOCAL_LANGUAGE::JP}) {
    SCOPED_TRACE(EnumName(language));
    LoadAll(language);
    const bool english = language == LOCAL_LANGUAGE::EN;
    for (const Wanted& w : kNumberedTexts) {
      const auto it = CConvertKorean::KoreaHashTable.find(w.key);
      if (it == CConvertKorean::KoreaHashTable.end() || it->second.empty()) {
        ADD_FAILURE() << "no text " << w.key << " (" << w.usedBy << ")";
        continue;
      }
      if (english) {
        EXPECT_TRUE(Mentions(it->second, w.englishWord)) << w.key << ": " << it->second;
      }
    }
    for (const Wanted& w : kServerTexts) {
      const std::string text = LocalHelper::GetLangServer(w.key).txt;
      EXPECT_FALSE(text.empty()) << "server text " << w.key << " (" << w.usedBy << ")";
      if (english) {
        EXPECT_TRUE(Mentions(text, w.englishWord)) << w.key << ": " << text;
      }
    }
  }
}

}  // namespace
