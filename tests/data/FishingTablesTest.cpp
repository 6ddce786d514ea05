/*
 * Checks how the fishing and aquarium tables read their CSV documents and answer lookups. Each
 * test writes small documents, adds the table components to a manager object and then asks them,
 * mostly through static functions. The lists are static too, so loading a table again adds to what
 * the earlier load left, unless the table empties itself first. A lookup that finds nothing gives
 * an empty optional, an empty text, 0, false or a fixed default, depending on the table.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/FishingTableFixture.h"

using engine::OptString;

namespace {

class FishingTables : public testenv::FishingTableTest {
 protected:
  void SetUp() override {
    FishingTableTest::SetUp();
    UseTempFolders();
  }
};

TEST_F(FishingTables, SpoolSoundBandsIncludeTheirStartAndTheLaterRowWins) {
  // The rows cover a gap from 10 to 20, an overlap from 25 to 30 and a lower bound that is no
  // number.
  WriteDoc("en", "Spool_sounds.csv",
           "soundidx,min_dis,max_dis\n"
           "30,0,5\n"
           "31,5,10\n"
           "40,20,30\n"
           "41,25,30\n"
           "50,x,100\n");
  Start<ReelSpoolSoundTable>();
  struct Case {
    float speed;
    const char* sound;
  };
  // A band holds its start but not its end: 5 belongs to "31", and 10 to no band. 27 lies in both
  // 20-30 and 25-30, and the later row gives "41". Speeds outside the bands get "69"; 60 does too,
  // so the row with "x" covers nothing, although its upper bound is 100.
  const Case cases[] = {{0, "30"},     {4.99f, "30"}, {5, "31"},  {9.99f, "31"}, {10, "69"},
                        {-0.1f, "69"}, {22, "40"},    {27, "41"}, {30, "69"},    {60, "69"}};
  for (const Case& c : cases)
    EXPECT_EQ(ReelSpoolSoundTable::GetCurrentSpeedSound(c.speed), c.sound) << c.speed;
}

TEST_F(FishingTables, TheGlobalTableIsReadOneFrameAfterItStarts) {
  WriteDoc("en", "Global_Table.csv",
           "name,value\n"
           "Perfect_Hold_Minsec,0.5\n"
           "Hold_Tension_Revision,0.25,ignored\n"
           "Perfect_Hold_Minsec,9\n"
           "Lonely\n");
  Manager()->AddComponent<GlobalTable>();
  Step();  // starts; the read waits for the next frame
  EXPECT_FALSE(GlobalTable::GetFishStateValueByType("Perfect_Hold_Minsec"));
  Step();
  // The name is listed twice, and the first row wins: 0.5 and not 9.
  EXPECT_EQ(GlobalTable::GetFishStateValueByType("Perfect_Hold_Minsec"), OptString("0.5"));
  EXPECT_EQ(GlobalTable::GetFishStateValueByType("Hold_Tension_Revision"), OptString("0.25"));
  EXPECT_FALSE(GlobalTable::GetFishStateValueByType("Lonely"));  // a single column: no value
  EXPECT_FALSE(GlobalTable::GetFishStateValueByType("Missing"));

  // The text routine of the asset loader appends the same way, to what is there.
  CSVReader more;
  more.parse("name,value\nExtra,3\n", false);
  GlobalTable::AppendRows(more);
  EXPECT_EQ(GlobalTable::GetFishStateValueByType("Extra"), OptString("3"));
  CSVReader headerOnly;
  headerOnly.parse("name,value", false);
  // Taken before the call: the header row is skipped, so a document with nothing else adds no
  // rows.
  const std::size_t rows = GlobalTable::m_GlobalTableList()->size();
  GlobalTable::AppendRows(headerOnly);
  EXPECT_EQ(GlobalTable::m_GlobalTableList()->size(), rows);
}

TEST_F(FishingTables, LevelTuningMatchesTheLevelsDecimalText) {
  // The level is turned into text and compared as text, so 7 matches "7" but not "07". The "07"
  // row comes first and would answer with 999 if the cells were compared as numbers.
  WriteDoc("en", "Lv_Basic_Status.csv",
           "lev,rec,grow,speed,max\n"
           "1,1.1,2,3,100\n"
           "07,9,9,9,999\n"
           "7,1.5,2.5,3.5,140\n");
  Start<LevBasicState>();
  EXPECT_EQ(LevBasicState::GetTensionRecovery(1), OptString("1.1"));
  EXPECT_EQ(LevBasicState::GetTensionGrow(7), OptString("2.5"));
  EXPECT_EQ(LevBasicState::GetReelingSpeed(7), OptString("3.5"));
  EXPECT_EQ(LevBasicState::GetTensionMax(7), OptString("140"));
  EXPECT_FALSE(LevBasicState::GetTensionMax(0));
}

TEST_F(FishingTables, LuckyChancesAreWholePercentsOfTheirOwnList) {
  WriteDoc("en", "Lucky_Casting.csv", "id,name,p\nbait_001,Worm,5\nbait_002,Shrimp,ten\nbait_003,Lure,2.5\n");
  WriteDoc("en", "Lucky_Casting2.csv", "id,name,p\ngbait_001,Mix,15\n");
  Start<LuckyCasting>();
  Start<LuckyCasting2>();
  EXPECT_EQ(LuckyCasting::GetLuckyProbabilityByItemID("bait_001"), 5);
  // Neither "ten" nor "2.5" is a whole number, so both count as 0, the same answer as for an id
  // that is not listed.
  EXPECT_EQ(LuckyCasting::GetLuckyProbabilityByItemID("bait_002"), 0);
  EXPECT_EQ(LuckyCasting::GetLuckyProbabilityByItemID("bait_003"), 0);
  EXPECT_EQ(LuckyCasting::GetLuckyProbabilityByItemID("bait_404"), 0);
  EXPECT_EQ(LuckyCasting::GetLuckyProbabilityByItemID("gbait_001"), 0);
  EXPECT_EQ(LuckyCasting2::GetLuckyProbabilityByItemID("gbait_001"), 15);
}

TEST_F(FishingTables, StageBaitNeedsRegionStageAndBaitTogether) {
  WriteDoc("en", "bait_buff_script.csv", "region,stage,bait\n1,1,bait_002\n1,2,bait_003\n");
  auto* buffs = Start<LoadBaitBuffScript>();
  // Each false case below matches a row in two of its three fields, so a check that left one field
  // out would be caught.
  EXPECT_TRUE(buffs->IsStageBait("1", "1", "bait_002"));
  EXPECT_FALSE(buffs->IsStageBait("1", "2", "bait_002"));  // the right bait in another stage
  EXPECT_FALSE(buffs->IsStageBait("2", "1", "bait_002"));
  EXPECT_TRUE(buffs->IsStageBait("1", "2", "bait_003"));
}

// An auto bait is a listed id, exactly; a row without an id and the blank last line make no bait one.
TEST_F(FishingTables, AnAutoBaitIsAListedIdAndNoBaitNeverIs) {
  WriteDoc("en", "Bait_AutoList.csv", "ID,a,b,c,d,e,speed\nbait_002,20,10,30,40,20,1.2\n,1,1,1,1,1,1\n\n");
  Start<AutoBaitTable>();
  EXPECT_TRUE(AutoBaitTable::IsAutoBait("bait_002"));
  // No id, a mere prefix, another case and a trailing space: the comparison is exact. The empty id
  // is refused even though the document has a row with an empty id cell.
  for (const char* id : {"", "bait_00", "Bait_002", "bait_002 "})
    EXPECT_FALSE(AutoBaitTable::IsAutoBait(id)) << id;
}

TEST_F(FishingTables, TablesThatDoNotEmptyFirstAppendWhenLoadedAgain) {
  WriteDoc("en", "Bait_AutoList.csv", "ID,a,b,c,d,e,speed\nbait_002,20,10,30,40,20,1.2\n");
  WriteDoc("en", "Lv_Basic_Status.csv", "lev,rec,grow,speed,max\n1,1,2,3,100\n");
  WriteDoc("en", "aqualium_Icon.csv", "id,icon\naqua_001,Icon_aqua_001\n");
  WriteDoc("en", "Aqua_Back_panel.csv", "id,back\naqua_001,Aqua_back_01\n");
  WriteDoc("en", "Aqua_pattern.csv", "idx,a,b,c,d,e,f,eye\n1,2,5,0.5,1.5,20,60,0\n");
  WriteDoc("en", "Bundle_Fish_Rotate.csv", "n,name,landing,collection\n1,f226_11_05,a,b\n");
  // The second pass starts every table again on the same documents, without clearing anything in
  // between.
  for (int load = 0; load < 2; ++load) {
    Start<AutoBaitTable>();
    Start<LevBasicState>();
    Start<AquaIconTable>();
    Start<AquaBackTable>();
    Manager()->AddComponent<AquaFishMoveParse>();  // reads when created
    Start<BundleFishRotate>();
  }
  EXPECT_EQ(AutoBaitTable::AutoBaitlist()->size(), 4u);  // each load also keeps the empty last line
  EXPECT_EQ(AutoBaitTable::GetReelSpeed("bait_002"), "1.2");
  EXPECT_EQ(AutoBaitTable::GetReelSpeed("bait_001"), "");
  // This table keeps only the data row, so two loads give two entries and not four.
  EXPECT_EQ(LevBasicState::m_LevBasicStateInfoList()->size(), 2u);
  EXPECT_EQ(AquaIconTable::GetAquaIcon("aqua_001"), "Icon_aqua_001");
  EXPECT_EQ(AquaIconTable::GetAquaIcon("aqua_002"), "");
  EXPECT_EQ(AquaBackTable::AquaBacklist.size(), 4u);
  EXPECT_EQ(AquaBackTable::AquaBacklist[0].Back, OptString("Aqua_back_01"));
  ASSERT_EQ(AquaFishMoveParse::fishmovelist.size(), 4u);
  // The value comes from the eighth and last column of the row.
  EXPECT_EQ(AquaFishMoveParse::fishmovelist[0].b_EyeUpDown, OptString("0"));
  EXPECT_EQ(BundleFishRotate::BundleFishlist.size(), 4u);
}

}  // namespace
