/*
 * Writes small CSV documents into temporary folders, starts the fish table components on them and
 * checks what their static lookups answer. The rows live in static lists and in the SharedObject2
 * singleton, so they outlive the component that loaded them, and the fixture empties them around
 * each test. Documents have to be written before the matching Start, because the lookups
 * afterwards answer from the rows loaded by then. A language change is played through by switching
 * the document folder and asking the table list to load again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/language/LocalTableSetter.h"
#include "core/state/SharedObject2.h"
#include "data/TableFixture.h"
#include "data/fish/AnimationList.h"
#include "data/fish/FishAddLifeTable.h"
#include "data/fish/FishAddStrengthTable.h"
#include "data/fish/FishMoveMentTable.h"
#include "data/fish/FishMovePatten.h"
#include "data/fish/FishSizeTable.h"
#include "data/fish/FishTypeHelp.h"
#include "platform/Log.h"

using engine::LogCapture;
using engine::LogLevel;

namespace {

class FishTables : public testenv::TableTest {
 protected:
  void SetUp() override {
    TableTest::SetUp();
    UseTempFolders();
    Clear();
  }
  void TearDown() override {
    Clear();
    TableTest::TearDown();
  }
  // A table that joins these tests needs its static storage emptied here too, or rows loaded by
  // one test would answer lookups in the next.
  static void Clear() {
    FishSizeTable::ResetForTests();
    FishTypeHelp::ResetForTests();
    FishAddLifeTable::m_AddLifeInfoList.clear();
    FishAddStrengthTable::m_AddStrengthInfoList.clear();
    FishMoveMentTable::m_AddMoveMenthInfoList.clear();
    FishMovePatten::m_FishMovePattenList.clear();
    SharedObject2::GetInstance()->AnimationList.clear();
  }
};

TEST_F(FishTables, ScaleIsInterpolatedWithinTheFirstBandHoldingTheSize) {
  WriteDoc("en", "fish_size.csv",
           "min,max,render_min,render_max\n0,50,0.5,1.0\n50,100,1.0,2.0\nx,200,1,1\n150,150,3,4");
  WriteDoc("en", "fish_size_Aqua.csv", "min,max,render_min,render_max\n0,100,0.2,0.4");
  Start<FishSizeTable>();
  struct Case {
    float size;
    float scale;
  };
  // Size 25 lies halfway through 0 to 50, so the scale is 0.5 + 0.5 * 0.5 = 0.75. Size 150 falls
  // in a band of zero width, which answers its render_min of 3 instead of dividing by zero.
  for (const Case& c :
       std::vector<Case>{{25, 0.75f}, {0, 0.5f}, {50, 1.0f}, {75, 1.5f}, {100, 2.0f}, {150, 3}}) {
    EXPECT_FLOAT_EQ(FishSizeTable::GetFishScale(c.size), c.scale) << c.size;
  }
  EXPECT_FLOAT_EQ(FishSizeTable::GetFishAquaScale(50), 0.3f);

  LogCapture log;
  // The unreadable band would scale 1 to 1, so the value alone cannot show that it was passed
  // over; the log count below does.
  EXPECT_FLOAT_EQ(FishSizeTable::GetFishScale(120), 1);  // only the unreadable band would hold it
  EXPECT_FLOAT_EQ(FishSizeTable::GetFishAquaScale(150), 1);
  EXPECT_EQ(log.Count(LogLevel::Debug, "GetFishScale - not fish range : 120"), 1);
  EXPECT_EQ(log.Count(LogLevel::Debug, "GetFishAquaScale - not fish range : 150"), 1);
}

TEST_F(FishTables, GrowthKeysMatchAsTextOnlyAndMovementReadsTheStrengthTable) {
  // 1.5 and 1.50 are equal as numbers but stand in separate rows, and each must be found under its
  // own spelling.
  WriteDoc("en", "Fish_Addlife_Table.csv", "factor,grow\n1,0\n1.5,0.25\n1.50,0.9\n2,0.5");
  WriteDoc("en", "Fish_Addstrength_Table.csv", "factor,grow\n1.2,0.1\n1.20,0.7");
  Start<FishAddLifeTable>();
  Start<FishAddStrengthTable>();
  Start<FishMoveMentTable>();
  EXPECT_EQ(FishAddLifeTable::GetFishAddLifeValue("1.5"), "0.25");
  EXPECT_EQ(FishAddLifeTable::GetFishAddLifeValue("1.50"), "0.9");
  // 1.75 lies between the rows 1.5 and 2, and nothing is interpolated here, unlike the size scale.
  EXPECT_FALSE(FishAddLifeTable::GetFishAddLifeValue("1.75"));
  for (const char* key : {"1.2", "1.20", "1.25"}) {
    EXPECT_EQ(FishMoveMentTable::GetFishAddMoveMentValue(key),
              FishAddStrengthTable::GetFishAddStrengthValue(key))
        << key;
  }
  // The key "1.25" above compares two unset answers, so one real value is pinned here to show that
  // the shared rows are truly read.
  EXPECT_EQ(FishMoveMentTable::GetFishAddMoveMentValue("1.2"), "0.1");
}

TEST_F(FishTables, MovePatternsAreFoundByFishType) {
  // Type 2 stands in two rows; the first one answers, so 10 is expected and not 99.
  WriteDoc("en", "Fish_Moving_Pattern.csv", "type,revers,stay,min,max\n2,10,20,1,3\n3,30,5,2,6\n2,99,99,9,9");
  Start<FishMovePatten>();
  const FishMovePattenData two = FishMovePatten::GetFishMovePattenValueByType("2");
  EXPECT_EQ(two.m_ReversMovePer, "10");
  EXPECT_EQ(two.m_FishMoveMax, "3");
  const FishMovePattenData none = FishMovePatten::GetFishMovePattenValueByType("7");
  EXPECT_FALSE(none.m_FishType || none.m_ReversMovePer || none.m_FishStayPer || none.m_FishMoveMin ||
               none.m_FishMoveMax);
}

TEST_F(FishTables, TypeHelpTextsAreFiledByTypeAndReloadedInTheNewLanguage) {
  WriteDoc("en", "Fish_Type_Comment.csv",
           "idx,txt\n2,Pull left\n3,Hold on\n4,Let it run\n5,Never shown\n2,Reel in");
  WriteDoc("kr", "Fish_Type_Comment.csv", "idx,txt\n4,K run");
  Start<FishTypeHelp>();
  // Row type 2 goes to the first list, 3 to the second and 4 to the third. The row of type 5 lands
  // in none, so four of the five rows are accounted for.
  ASSERT_EQ(FishTypeHelp::Type1FishInfolist.size(), 2u);
  EXPECT_EQ(FishTypeHelp::Type1FishInfolist[1].txt, "Reel in");
  ASSERT_EQ(FishTypeHelp::Type2FishInfolist.size(), 1u);
  ASSERT_EQ(FishTypeHelp::Type3FishInfolist.size(), 1u);
  EXPECT_EQ(FishTypeHelp::Type3FishInfolist[0].txt, "Let it run");

  // The folder index has to change before SetLocalTabel, which loads the tables again from it. The
  // Korean document has only type 4, so an empty first list proves that old rows are dropped and
  // not added to.
  LocalHelper::langIDX = RESOURCE_IDX::DOC_KR;
  LocalTableList::Active().SetLocalTabel();
  EXPECT_TRUE(FishTypeHelp::Type1FishInfolist.empty());
  ASSERT_EQ(FishTypeHelp::Type3FishInfolist.size(), 1u);
  EXPECT_EQ(FishTypeHelp::Type3FishInfolist[0].txt, "K run");
}

TEST_F(FishTables, AnimationListKeepsOnlyRealFileNames) {
  WriteDoc("en", "animation_list.csv",
           "idx,name,file\n1,idle,ani_idle\n2,none,NULL\n3,empty,,x\n4,short\n5,cast,ani_cast");
  LogCapture log;
  Start<AnimationList>();
  const auto& list = SharedObject2::GetInstance()->AnimationList;
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]->filename, "ani_idle");
  EXPECT_EQ(list[1]->filename, "ani_cast");
  EXPECT_EQ(log.Count(LogLevel::Debug, "aa 2"), 1);
  EXPECT_EQ(SharedObject2::GetInstance()->GetAnimationFileCheck("ani_cast"), "ani_cast");
}

TEST_F(FishTables, MissingDocumentsLeaveEmptyTablesThatAnswerTheirDefaults) {
  // A leftover row is planted first: the failed load must still remove it, or the lookup of "1"
  // would answer "9".
  FishAddLifeTable::m_AddLifeInfoList.push_back({"1", "9"});
  LogCapture log;
  Start<FishAddLifeTable>();
  Start<FishMovePatten>();
  Start<FishSizeTable>();
  Start<FishTypeHelp>();
  EXPECT_FALSE(FishAddLifeTable::GetFishAddLifeValue("1"));
  EXPECT_FALSE(FishMovePatten::GetFishMovePattenValueByType("2").m_FishType);
  EXPECT_FLOAT_EQ(FishSizeTable::GetFishScale(10), 1);
  EXPECT_TRUE(FishTypeHelp::Type1FishInfolist.empty());
  // Count looks for the text anywhere in a line, so the shorter name is also found in the line of
  // the longer one.
  EXPECT_EQ(log.Count(LogLevel::Error, "Error : Not Found Bundle : fish_size"), 2);  // and fish_size_Aqua
  for (const char* doc :
       {"Fish_Addlife_Table", "Fish_Moving_Pattern", "fish_size_Aqua", "Fish_Type_Comment"}) {
    EXPECT_EQ(log.Count(LogLevel::Error, std::string("Error : Not Found Bundle : ") + doc), 1) << doc;
  }
}

}  // namespace
