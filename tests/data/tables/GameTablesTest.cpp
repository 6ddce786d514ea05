/*
 * Each test writes small CSV documents with WriteDoc, starts the table components that read them,
 * and then checks what the lookups answer. The documents must be written before the table starts,
 * because that is when rows are parsed and bad cells are reported. Many lookups are static, so
 * tests query them through the class without keeping the component pointer. Rows are matched by
 * column position, and duplicates stay in the lists although a keyed lookup answers the first. A
 * document that ends in a line break yields one extra empty row, which the size checks include.
 */
#include <gtest/gtest.h>

#include <string>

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
using engine::OptString;

namespace {

class GameTables : public testenv::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    UseTempFolders();
  }
};

TEST_F(GameTables, SettingsAreReadByNameWithTheFirstRowWinning) {
  // Loading_Time stands twice, 1.5 before 9, so a lookup that let later rows overwrite earlier
  // ones would show 9. One row carries a third cell, which must not disturb its value.
  WriteDoc("en", "setting.csv",
           "name,value\n"
           "CastingRange0,10\n"
           "CastingRange1,40\n"
           "Loading_Time,1.5\n"
           "CastingWaitTime,0.25,ignored column\n"
           "Loading_Time,9\n"
           "Broken,fast\n"
           "Empty,\n");
  LogCapture log;
  // The capture above has to exist before this call, since the warnings for unreadable values are
  // logged while the rows are read.
  auto* s = Start<SettingTable>();
  EXPECT_EQ(log.Count(LogLevel::Warning, "\"Broken\""), 1);  // reported once, when read
  EXPECT_EQ(log.Count(LogLevel::Warning, "\"Empty\""), 1);

  EXPECT_EQ(s->GetCastingRange(0), 10);
  EXPECT_EQ(s->GetCastingRange(1), 40);
  // The number is appended to "CastingRange" to form the key; CastingRange2 has no row, so the
  // answer is 0.
  EXPECT_EQ(s->GetCastingRange(2), 0);
  EXPECT_FLOAT_EQ(s->GetValueBySettingName("Loading_Time"), 1.5f);
  EXPECT_FLOAT_EQ(s->GetCameraSpeed("Loading_Time"), 1.5f);
  EXPECT_FLOAT_EQ(s->GetCastingWaitTime(), 0.25f);
  EXPECT_FLOAT_EQ(s->GetValueBySettingName("Broken"), 0);
  EXPECT_FLOAT_EQ(s->GetValueBySettingName("Empty"), 0);
  // GetWaitTime answers 0 for a name that GetCameraSpeed resolves to 1.5, so the two are not
  // interchangeable.
  EXPECT_FLOAT_EQ(s->GetWaitTime("Loading_Time"), 0);
  // Seven rows below the header plus the empty last one make 8; both Loading_Time rows are stored.
  EXPECT_EQ(s->m_SettingDataList()->size(), 8u);  // the row after the final line break too
  EXPECT_FALSE(s->m_SettingDataList()->back().m_SettingName);
  EXPECT_FALSE(s->m_SettingDataList()->front().m_LoadingSpeed);

  log.Clear();
  // Callers may ask every frame, so a missing name is logged on the first lookup only: three
  // calls, one warning.
  for (int frame = 0; frame < 3; ++frame) EXPECT_FLOAT_EQ(s->GetValueBySettingName("Missing"), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning, "no setting \"Missing\""), 1);
}

TEST_F(GameTables, AWholeNumberLookupRefusesAFraction) {
  WriteDoc("en", "setting.csv", "name,value\nCastingRange3,1.5");  // no final line break
  auto* s = Start<SettingTable>();
  // 1.5 is neither cut to 1 nor rounded to 2; the whole-number lookup falls back to 0, while the
  // float lookup below still reads the same cell.
  EXPECT_EQ(s->GetCastingRange(3), 0);
  EXPECT_FLOAT_EQ(s->GetValueBySettingName("CastingRange3"), 1.5f);
}

TEST_F(GameTables, DailyQuestBriefingsGetLineBreaksAndShortRowsLeaveAbsentMembers) {
  // The doubled backslash puts a literal backslash and n into the document, which the loader has
  // to turn into a real line break for the briefing.
  WriteDoc("en", "dailyquest.csv",
           "idx,name,npc,BC,cond,lv,type,compcond,num,exp,gold,cash,skip,icon,extra\n"
           "d1,Morning,Bell,Hello\\nthere,Catch 3,1,catch,any\\nfish,3,50,300,0,5,icon_fish,x\n"
           "d2,Short\n"
           "d1,Duplicate\n");
  Start<DailyQuests>();
  const auto q = DailyQuests::GetQuestInfo("d1");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->name, OptString("Morning"));
  EXPECT_EQ(q->BC, OptString("Hello\nthere"));
  EXPECT_EQ(q->comp_cond, OptString("any\\nfish"));  // only the briefing is changed
  EXPECT_EQ(q->condition_icon, OptString("icon_fish"));
  EXPECT_FALSE(q->AC);  // not a column of this table

  // Row d2 stops after two cells. Later members are absent optionals rather than empty strings, so
  // callers must test them before use.
  const auto shortRow = DailyQuests::GetQuestInfo("d2");
  ASSERT_NE(shortRow, nullptr);
  EXPECT_EQ(shortRow->name, OptString("Short"));
  EXPECT_FALSE(shortRow->BC);
  EXPECT_FALSE(shortRow->skip_price);
  EXPECT_EQ(DailyQuests::GetQuestInfo("d9"), nullptr);
  EXPECT_EQ(DailyQuests::GetQuestInfo(""), nullptr);  // the empty last row has no key
  // Three written rows and the empty last one; the second d1 is kept in the list even though
  // GetQuestInfo never reaches it.
  EXPECT_EQ(DailyQuests::GetQuestList()->size(), 4u);
}

TEST_F(GameTables, ALanguageChangeReloadsOnlyTheLanguageTablesWithoutDuplicates) {
  // The header is a single cell here, which works because columns are found by position and not by
  // header name.
  WriteDoc("en", "dailyquest.csv", "h\nd1,Morning Catch\n");
  WriteDoc("kr", "dailyquest.csv", "h\nd1,아침 낚시\n");
  WriteDoc("en", "Tutorial.csv", "h\n18,Tap to cast\n");
  WriteDoc("kr", "Tutorial.csv", "h\n18,눌러서 던지세요\n");
  WriteDoc("en", "loading_tip.csv", "h\n1,Keep the tension low\n");
  WriteDoc("kr", "loading_tip.csv", "h\n1,장력을 낮게 유지하세요\n");
  Manager()->AddComponent<DailyQuests>();
  auto* tutorial = Manager()->AddComponent<TutorialTextInfo>();
  Manager()->AddComponent<LoadingTipTable>();
  Step();
  // DailyQuests and TutorialTextInfo register for reloading; LoadingTipTable does not, which is
  // why its tip is still English at the end.
  ASSERT_EQ(LocalTableList::Active().size(), 2u);

  // What was handed out before the reload stays valid and unchanged.
  const auto kept = DailyQuests::GetQuestInfo("d1");
  const auto keptList = DailyQuests::GetQuestList();
  // The index must change before the reload, which picks its documents by it.
  LocalHelper::langIDX = RESOURCE_IDX::DOC_KR;
  LocalTableList::Active().SetLocalTabel();
  EXPECT_EQ(kept->name, OptString("Morning Catch"));
  EXPECT_EQ(keptList->at(0).name, OptString("Morning Catch"));
  EXPECT_EQ(DailyQuests::GetQuestInfo("d1")->name, OptString("아침 낚시"));
  // One quest plus the empty last row. A reload that appended instead of replacing would give 4.
  EXPECT_EQ(DailyQuests::GetQuestList()->size(), 2u);
  EXPECT_EQ(tutorial->GetTutorialText("18"), "눌러서 던지세요");
  EXPECT_EQ(tutorial->m_TutorialDataList()->size(), 2u);
  EXPECT_EQ(LoadingTipTable::GetLoadingTip("1"), "Keep the tension low");
}

TEST_F(GameTables, KeyedLookupsAnswerTheFirstMatchOrTheirDefault) {
  WriteDoc("en", "Tutorial.csv", "index,text\n18,First\\nline\n18,Second\n");
  WriteDoc("en", "experience_table.csv", "idx,NeedExp,NumericExp\n1,100,10\n5,2500,50\n6\n");
  WriteDoc("en", "loading_tip.csv", "index,tip\n1,Tip one\n2,Tip two\n");
  // Each shop reads its own price column: the third, fifth and seventh cell. Row 2 ends after its
  // second cell, so its prices come back as empty strings.
  WriteDoc("en", "Price_Table.csv", "idx,ic,ip,gc,gp,nc,np\n1,100,$0.99,100,$0.89,100,$0.79\n2,550\n");
  WriteDoc("en", "Item_Package.csv", "prod,icon\npkg_a,icon_a\npkg_a,icon_b\n");
  WriteDoc("en", "Hiden_Collection.csv", "idx,name\ncol_in_zero,col_hidden\n");
  WriteDoc("en", "BanWordList.csv", "idx,word\n1,admin\n2,operator\n");
  auto* tutorial = Start<TutorialTextInfo>();
  Start<ExpTable>();
  Start<LoadingTipTable>();
  Start<LocalCashPrice>();
  Start<ReadPackageItemIcon>();
  Start<HidenCollectionTable>();
  Start<BanWordList>();

  EXPECT_EQ(tutorial->GetTutorialText("18"), "First\nline");
  EXPECT_EQ(tutorial->GetTutorialText("19"), "");
  // The key is the level plus one: 4 finds row 5 with 2500, 5 finds row 6 without a second cell,
  // and 6 looks for a row 7 that does not exist.
  EXPECT_EQ(ExpTable::GetMaxExp(4), "2500");  // the row of the next level
  EXPECT_EQ(ExpTable::GetMaxExp(5), "");      // a row without NeedExp
  EXPECT_EQ(ExpTable::GetMaxExp(6), "");      // the highest level
  EXPECT_EQ(LoadingTipTable::GetLoadingTip("2"), "Tip two");
  EXPECT_EQ(LoadingTipTable::GetLoadingTip("3"), "");
  // The size is therefore one more than the number of tips, and an index drawn from it can hit a
  // row without text.
  EXPECT_EQ(LoadingTipTable::GetLoadingTipSize(), 3);  // the empty last row counts
  EXPECT_EQ(LocalCashPrice::GetiOSPrice("1"), "$0.99");
  EXPECT_EQ(LocalCashPrice::GetGooglePrice("1"), "$0.89");
  EXPECT_EQ(LocalCashPrice::GetNstorePrice("1"), "$0.79");
  EXPECT_EQ(LocalCashPrice::GetGooglePrice("2"), "");
  EXPECT_EQ(LocalCashPrice::GetiOSPrice("3"), "");
  EXPECT_EQ(ReadPackageItemIcon::GetPackageIconByPackageProdID("pkg_a"), "icon_a");
  EXPECT_EQ(ReadPackageItemIcon::GetPackageIconByPackageProdID("pkg_b"), "");
  EXPECT_TRUE(HidenCollectionTable::IsHidenCollection("col_hidden"));
  EXPECT_FALSE(HidenCollectionTable::IsHidenCollection("col_in_zero"));  // column 0 is not kept
  ASSERT_EQ(BanWordList::BanWordlist.size(), 3u);
  // The list is indexed by position from 0, not by the idx column, so word 2 is at index 1.
  EXPECT_EQ(BanWordList::BanWordlist[1].word, OptString("operator"));
}

TEST_F(GameTables, EveryVibrationRowIsAPatternTheHeaderToo) {
  WriteDoc("en", "VibInfo.csv", "index,vibe,rest,cnt\n0,80,40,1\n1,200,100,2\n");
  Start<VibratorData>();
  // Header, two patterns and the empty last row make 4. Position and index differ: pattern "1" is
  // the third element, so look patterns up by key.
  ASSERT_EQ(VibratorData::GetVibratorList()->size(), 4u);
  EXPECT_EQ((*VibratorData::GetVibratorList())[0].m_VibratorIndex, OptString("index"));
  const auto v = VibratorData::GetVibratorInfo("1");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->m_VibratorTime, OptString("200"));
  EXPECT_EQ(v->m_VibratorRestTime, OptString("100"));
  EXPECT_EQ(v->m_VibratorCnt, OptString("2"));
  EXPECT_EQ(VibratorData::GetVibratorInfo("7"), nullptr);
}

TEST_F(GameTables, LoadingFishRowsKeepUpToSevenItemsAndAbsentCellsForShortRows) {
  WriteDoc("en", "Loading_FishList_M.csv",
           "idx,scale,x,y,i1,i2,i3,i4,i5,i6,i7,extra\n"
           "1,1.0,-120,40,rod,line,bait,top,pants,hair,acc,dropped\n"
           "2,0.9,80,-20,rod2,line2\n");
  WriteDoc("en", "Loading_FishList_W.csv", "idx,scale,x,y\n1,1.0,0,0\n");
  auto* fish = Manager()->AddComponent<LoadingFishInfo>();
  // The two load methods are called directly, with no Step in between, and fill separate static
  // lists.
  fish->LoadingFishInfoFileM();
  fish->LoadingFishInfoFileF();
  ASSERT_EQ(LoadingFishInfo::m_LoadingFishListM.size(), 3u);
  const LoadingFish& full = LoadingFishInfo::m_LoadingFishListM[0];
  // Items are the fifth to eleventh cells; the twelfth, "dropped", is ignored.
  ASSERT_EQ(full.m_ItemList.size(), 7u);
  EXPECT_EQ(full.m_ItemList.back(), OptString("acc"));
  const LoadingFish& shortRow = LoadingFishInfo::m_LoadingFishListM[1];
  // The header's width sets the number of items, not the row's: row 2 has only two item cells but
  // still gets seven entries, the last five absent.
  ASSERT_EQ(shortRow.m_ItemList.size(), 7u);
  EXPECT_EQ(shortRow.m_ItemList[1], OptString("line2"));
  for (int i = 2; i < 7; ++i) EXPECT_FALSE(shortRow.m_ItemList[i]) << i;
  // The F list is filled from the document whose name ends in W.
  ASSERT_EQ(LoadingFishInfo::m_LoadingFishListF.size(), 2u);
  EXPECT_TRUE(LoadingFishInfo::m_LoadingFishListF[0].m_ItemList.empty());  // the file is four columns wide
}

TEST_F(GameTables, MissingDocumentsLeaveEmptyTablesThatAnswerDefaults) {
  LogCapture log;
  auto* s = Start<SettingTable>();
  auto* tutorial = Start<TutorialTextInfo>();
  Start<DailyQuests>();
  Start<VibratorData>();
  Start<ExpTable>();
  // One error for each of the five tables started. Lookups must then still answer their defaults:
  // 0, an empty string or null.
  EXPECT_EQ(log.Count(LogLevel::Error, "Error : Not Found Bundle : "), 5);
  EXPECT_FLOAT_EQ(s->GetValueBySettingName("Loading_Time"), 0);
  EXPECT_EQ(tutorial->GetTutorialText("18"), "");
  EXPECT_EQ(DailyQuests::GetQuestInfo("d1"), nullptr);
  EXPECT_EQ(VibratorData::GetVibratorInfo("0"), nullptr);
  EXPECT_EQ(ExpTable::GetMaxExp(1), "");
}

}  // namespace
