/*
 * Loads the data shipped with the game, language by language, and checks that it holds what the
 * code asks for. LoadAll fills the text and CSV tables, and LoadDocuments the XML records with the
 * models, clips and patterns they refer to. Both start from reset state, because the tables are
 * shared by the whole process, and both fail on a logged line above debug level. They return small
 * summaries that the tests compare between languages: keys and counts have to agree, while the
 * visible words have to differ.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "core/state/GameDataObject.h"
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
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlDocument.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "support/fakes/FakeApp.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

// The numbered texts and server texts the code asks for, each with where it is asked and a word
// its English text holds (a shifted table puts other words there). New uses extend these lists.
struct Wanted {
  // A text number, a server text key or a fish file name, depending on the list.
  const char* key;
  const char* usedBy;
  // Compared only with the English texts and without regard to case. The fish list leaves it
  // empty, because its check does not read it.
  const char* englishWord;
};

// Numbers follow from the order of the cells, so one new cell moves every later text up by one. A
// text inserted before "24" would put the error message under "25", where the word "Retry" is
// expected.
constexpr Wanted kNumberedTexts[] = {
    {"24", "network error popup: the message", "network"},
    {"25", "network error popup: the resend button", "Retry"},
    {"26", "network error popup: the back-to-title button", "title"},
    {"61", "mail_note_send_ok: note sent", "sent"},
    {"83", "myitem_repair_all_equpied_cost_fail: nothing to repair", "repair"},
    {"84", "aquarium_move_fish_ok: the fish moved", "moved"},
    {"90", "shop failure not_enough_gold: the exchange question", "gold"},
    {"91", "shop failure not_enough_cash: the exchange question", "cash"},
    {"99", "super_raid_join_fail with another code", "raid"},
    {"109", "aquarium_set_base_ok: the new representative tank", "main tank"},
    {"136", "friend_kakao_fail: the friend list did not load", "friend"},
    {"43", "character creation: the nickname field's prompt", "nickname"},
    {"44", "character creation: the prompt left as the nickname", "nickname"},
    {"119", "character creation: a banned word in the nickname", "word"},
    {"142", "character creation: a nickname too long", "8"},
    {"143", "login_fail forbidden_account", "suspended"},
    {"190", "title terms panel: the first left page", "Terms"},
    {"208", "title terms panel: the last left page", "Terms"},
    {"209", "title terms panel: the first right page", "Privacy"},
    {"222", "title terms panel: the last right page", "Privacy"},
    {"223", "guest sign-in refused: no device id can be kept", "storage"},
};

// These are looked up by name, so an added row does not shift them; the word catches a text stored
// under the wrong key.
constexpr Wanted kServerTexts[] = {
    {"need_repair_field1", "super_raid_join_fail: the raid error popup", "repair"},
    {"need_equipment_field1", "super_raid_join_fail: the raid error popup", "Equip"},
    {"not_enough_gold", "failure popup of an answer", "gold"},
    {"not_enough_cash", "failure popup of an answer", "cash"},
    {"not_enough_inventory_field1", "failure popup of an answer", "full"},
    {"invalid_nickname", "signup_fail popup", "name"},
};

// A copy of what one language loaded. The next LoadAll resets the tables, so a comparison between
// languages needs values that no longer depend on them.
struct Loaded {
  std::size_t numbered = 0;
  std::string retry;
  std::set<std::string> uiKeys;
  std::set<std::string> serverKeys;
};

// Both strings are taken by value and lowered in place, so the caller's texts stay as they are.
// The cast to unsigned char is needed because tolower is undefined for negative values, which the
// bytes of UTF-8 text can have. An empty word is found in every text.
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
    // Repeats the registration from SetUp after the reset, so that each call starts from the same
    // state whichever language was loaded before it.
    ResetClientState();
    UseBuiltinDocuments();
    RegisterBuiltinFolders();
    SavedLanguage::Set(language);
    // Opened before the first read, so that messages from LocalHelper::Init count as well.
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
      // AddComponent is called while the vector is built; the loop only checks the pointers. What
      // these tables hold is checked after the step.
      EXPECT_NE(t, nullptr);
    }
    auto* fish = manager->AddComponent<LoadingFishInfo>();
    // The two fish lists are filled by explicit calls, and each is checked on its own below.
    fish->LoadingFishInfoFileM();
    fish->LoadingFishInfoFileF();
    // Lets the added components start, so the table lookups come after it.
    Step();

    for (const char* name :
         {"Loading_Time", "Catch_wait_time", "Catch_wait_time2", "Start_Landing", "Fishing_max_time",
          "GuideLevel", "Tension_max_Per", "PumpingDistanceValue", "speedvalue", "CastingWaitTime", "Exp_Ani",
          "Exp_progress", "Popup_Acitve_Time", "Gage_reset", "Hold_Guide_Max", "Hold_Guide_Min"}) {
      EXPECT_GT(settings->GetValueBySettingName(name), 0) << name;
    }
    // Ranges 1 to 6 must grow strictly: two equal neighbours fail too.
    for (int i = 2; i <= 6; ++i) EXPECT_GT(settings->GetCastingRange(i), settings->GetCastingRange(i - 1));
    for (const char* id : {"18", "19", "37", "44", "47", "53", "61", "74", "78", "81", "83"}) {
      EXPECT_NE(tutorial->GetTutorialText(id), "") << id;
    }
    for (int tip = 1; tip <= 14; ++tip) EXPECT_NE(LocalHelper::LocalString("tip" + std::to_string(tip)), "");
    EXPECT_NE(LocalHelper::GetLangServer("not_enough_gold").txt, "");
    // rfind with position 0 only looks at the start of the string, so this asks that the title
    // does not begin with "Not found".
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
    // The counts above say only how many lines there were. This puts the text of each one into the
    // test report, and also catches levels other than error and warning.
    for (const auto& line : log.Lines()) {
      if (line.level != LogLevel::Debug) ADD_FAILURE() << line.text;
    }

    Loaded out;
    out.numbered = CConvertKorean::KoreaHashTable.size();
    out.retry = CConvertKorean::GetText("25");
    // Only the keys are kept, since the words differ by language. The set drops repeated keys.
    for (const auto& row : *LocalHelper::tableLangUI()) out.uiKeys.insert(row.key);
    for (const auto& row : *LocalHelper::tableLangServer()) out.serverKeys.insert(row.key);
    // Each call creates its own "SceneManager", so this one is removed before the next language is
    // loaded. The summary is already copied out.
    engine::DestroyImmediate(manager);
    return out;
  }
};

TEST_F(SampleData, EveryLanguageLoadsTheSameTextsInItsOwnWords) {
  const Loaded en = LoadAll(LOCAL_LANGUAGE::EN);
  EXPECT_EQ(en.retry, "Retry");
  // Asked here, while the English table is still the loaded one; the loop below replaces it.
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
  // One distinct word for each of the four languages. A language that showed the English word, or
  // that of another language, would leave fewer than four.
  EXPECT_EQ(retries.size(), 4u);
  EXPECT_GT(en.numbered, 30u);
}

TEST_F(SampleData, EveryLanguageHasTheTextsTheCodeAsksFor) {
  for (LOCAL_LANGUAGE language :
       {LOCAL_LANGUAGE::EN, LOCAL_LANGUAGE::KR, LOCAL_LANGUAGE::CN, LOCAL_LANGUAGE::JP}) {
    SCOPED_TRACE(EnumName(language));
    // The summary is not needed here: the checks below read the tables that the call leaves
    // loaded.
    LoadAll(language);
    const bool english = language == LOCAL_LANGUAGE::EN;
    for (const Wanted& w : kNumberedTexts) {
      const auto it = CConvertKorean::KoreaHashTable.find(w.key);
      if (it == CConvertKorean::KoreaHashTable.end() || it->second.empty()) {
        ADD_FAILURE() << "no text " << w.key << " (" << w.usedBy << ")";
        // Goes on with the next number, so that one run reports every gap, and keeps the iterator
        // from being read when it is the end.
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

// The XML game documents: the fish the code names, and for every record the models, clips and
// patterns it points at.
constexpr Wanted kFishFiles[] = {
    {"f225_11_04", "asset loader: a fish placed with the other orientation", ""},
    {"f109_08_06", "session state: the tutorial fish", ""},
    {"f226_11_05", "landed-fish display: a model turned on its own axes", ""},
    {"f167_11_04", "landed-fish display: a model turned on its own axes", ""},
};

// Indices and map count must be equal in all languages, while the names must not be shared with
// English.
struct LoadedDocuments {
  std::set<int> fishIndices;
  std::set<std::string> fishNames;
  std::set<std::string> stageNames;
  int maps = 0;
};

// Builds on the CSV fixture for its set-up, with the shipped folders registered, but loads the XML
// records and not the tables.
class SampleDocuments : public SampleData {
 protected:
  LoadedDocuments LoadDocuments(LOCAL_LANGUAGE language) {
    // The database and the text helper are reset first, so that no record of the language loaded
    // before can satisfy a check below.
    XmlDatabase::ResetForTests();
    LocalHelper::ResetForTests();
    Subsystems::Reset();
    LocalHelper::Init(language);
    // Installed before InitXmlData, which asks the app for its document and does not read the file
    // itself.
    auto& app = testenv::InstallFake<testenv::FakeApp>();
    std::vector<std::string> asked;
    // Stands in for the asset loader: it notes the request, then parses the document and hands its
    // root to the database at once. The records are therefore ready when InitXmlData returns. A
    // document that cannot be parsed adds nothing, and the lookups below fail.
    app.setCoroutineFuntion = [&](const std::string& ctg, const std::string& file, int map, int count) {
      asked.push_back(ctg + " " + file + " " + std::to_string(map) + " " + std::to_string(count));
      // What the asset loader's XML routine does with it.
      auto doc =
          xmldoc::Parse(GLOBAL::GetBundleDocumentsData(file, ResourceManagementScheme::RESOURCES).text, file);
      if (doc) XmlDatabase::GetInstance()->ChildDebugGameDataElement(doc->document_element());
    };
    LogCapture log;
    XmlDatabase& db = *XmlDatabase::GetInstance();
    db.InitXmlData();
    // Exactly one request is expected: category "Xml", file "balance", map -1 and count 0.
    EXPECT_EQ(asked, std::vector<std::string>{"Xml balance -1 0"});

    for (const Wanted& w : kFishFiles)
      EXPECT_NE(db.GetFishInfoByFishID(w.key), nullptr) << w.key << " (" << w.usedBy << ")";
    LoadedDocuments out;
    for (const auto& [index, fish] : db.m_XmlFishInfoList) {
      SCOPED_TRACE(engine::TextOrEmpty(fish->m_sFileName));
      out.fishIndices.insert(index);
      out.fishNames.insert(fish->m_sKName.value_or(""));
      EXPECT_TRUE(fish->m_FishType == "2" || fish->m_FishType == "3" || fish->m_FishType == "4");
      // Patterns are numbered from 1 in the record but looked up from 0, so pattern 1 asks for
      // entry 0.
      EXPECT_NE(db.GetXmlFishPattern(fish->m_iPattern - 1), nullptr);
      // Strict on purpose: equal limits for length or weight would leave no range and fail.
      EXPECT_LT(fish->m_fMinLength, fish->m_fMaxLength);
      EXPECT_LT(fish->m_fMinWeight, fish->m_fMaxWeight);
      // The fight takes these as shares: of a hit the fish's defence stops, of a turn its reel
      // resistance holds back, of its life a hiding fish regains a second. A whole number would
      // turn every hit into healing.
      for (const engine::OptText* share :
           {&fish->m_FishDef, &fish->m_FishReelRes, &fish->m_FishSbgRecovery}) {
        // Unreadable text fails all three checks, because the fallbacks of -1 and 1 both lie
        // outside the range. "0.25" passes, and so does "0", but "1" does not.
        const auto value = engine::TryParseFloat(engine::TextOrEmpty(*share));
        EXPECT_TRUE(value) << engine::TextOrEmpty(*share);
        EXPECT_GE(value.value_or(-1), 0);
        EXPECT_LT(value.value_or(1), 1);
      }
      // Text that is no number falls back to 0 and fails, just as a life of 0 would.
      EXPECT_GT(engine::TryParseFloat(engine::TextOrEmpty(fish->m_FishLife)).value_or(0), 0);
    }
    for (const auto& [index, animation] : db.m_XmlAnimationList) {
      // Every animation index must have a clip for both characters, not just for one.
      EXPECT_NE(db.GetAnimationOjbect(eAniType::eAniType_Male, index), nullptr) << index;
      EXPECT_NE(db.GetAnimationOjbect(eAniType::eAniType_Female, index), nullptr) << index;
    }
    for (const auto& [index, sound] : db.m_XmlSoundList) {
      EXPECT_NE(db.GetSoundClip(index).m_AudioClip, nullptr) << index;
    }
    EXPECT_NE(db.GetFloatInfo("Float_001"), nullptr);
    // The float's chain from its first clip reaches the swim, where the wait for the bite starts;
    // the twitch (2) and the sink (3) exist.
    {
      bool swims = false;
      int index = 0;
      // Follows m_iNextIndex from clip 0 until the swim is found. A negative index ends the chain,
      // and the limit of ten hops ends a chain that loops back on itself.
      for (int hops = 0; hops < 10 && index >= 0 && !swims; ++hops) {
        const auto clip = db.GetFloatAnimationInfo(index);
        EXPECT_NE(clip, nullptr) << index;
        if (!clip) break;
        // Tested before the index moves on, so a swim clip that is the last of the chain still
        // counts.
        swims = engine::TextOrEmpty(clip->m_sAnimationName[0]) == "ani03_swim";
        index = clip->m_iNextIndex;
      }
      EXPECT_TRUE(swims);
      EXPECT_NE(db.GetFloatAnimationInfo(2), nullptr);
      EXPECT_NE(db.GetFloatAnimationInfo(3), nullptr);
    }
    for (const auto& map : db.m_XmlStageList) {
      ++out.maps;
      for (const auto& stage : map->m_TimeStageInfo) {
        // A map may have empty time slots. They are skipped, and the map itself is still counted.
        if (!stage) continue;
        SCOPED_TRACE(engine::TextOrEmpty(stage->m_sEnName));
        out.stageNames.insert(engine::TextOrEmpty(stage->m_sKrName));
        EXPECT_NE(db.GetFishInfo(stage->m_iTargetBossFishIndex), nullptr);
        EXPECT_TRUE(stage->m_stSun.skyBox && stage->m_stRain.skyBox && stage->m_stSnow.skyBox);
        for (const engine::OptString& model : {stage->m_sBackImageName, stage->m_sGroundName}) {
          // Asks for the model by name in the shipped resources. The object is made only for this
          // check and is destroyed again below.
          engine::GameObject* made = GLOBAL::GetBundlePrefabData(eABRES::Stage, engine::TextOrEmpty(model),
                                                                 ResourceManagementScheme::RESOURCES);
          EXPECT_NE(made, nullptr) << engine::TextOrEmpty(model);
          // Only the ground needs the child "Gbait_point"; the background model has just to exist.
          if (made && model == stage->m_sGroundName) {
            EXPECT_NE(made->FindChild("Gbait_point"), nullptr) << "the ground bait's point";
          }
          if (made) engine::DestroyImmediate(made);
        }
      }
    }
    const GameDataObject& g = *GameDataObject::GetInstance();
    // The wait and tension limits must span a real range, so equal values fail.
    EXPECT_GT(db.m_XmlCatchWaitTime.m_fCatchWaitTime_max, db.m_XmlCatchWaitTime.m_fCatchWaitTime_min);
    EXPECT_GT(g.m_TensionMaxValue, g.m_TensionMinValue);
    EXPECT_GT(g.m_PerpectHoldRealTime, 0);
    EXPECT_GT(g.m_FishNormalRecovery, 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    for (const auto& line : log.Lines()) {
      if (line.level != LogLevel::Debug) ADD_FAILURE() << line.text;
    }
    return out;
  }
};

TEST_F(SampleDocuments, EveryLanguageHasTheSameRecordsInItsOwnWords) {
  const LoadedDocuments en = LoadDocuments(LOCAL_LANGUAGE::EN);
  // An exact count, so a map added to the shipped data has to be entered here too.
  EXPECT_EQ(en.maps, 2);
  EXPECT_GE(en.fishIndices.size(), 6u);
  for (LOCAL_LANGUAGE language : {LOCAL_LANGUAGE::KR, LOCAL_LANGUAGE::CN, LOCAL_LANGUAGE::JP}) {
    SCOPED_TRACE(EnumName(language));
    const LoadedDocuments other = LoadDocuments(language);
    EXPECT_EQ(other.fishIndices, en.fishIndices);
    EXPECT_EQ(other.maps, en.maps);
    // No name may also occur among the English ones, so a text left untranslated fails. A fish
    // without a name is kept as an empty string, so two languages that both lack one fail as well.
    for (const std::string& name : other.fishNames) EXPECT_EQ(en.fishNames.count(name), 0u) << name;
    for (const std::string& name : other.stageNames) EXPECT_EQ(en.stageNames.count(name), 0u) << name;
  }
}

}  // namespace
