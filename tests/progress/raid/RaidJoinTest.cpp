// Joining a raid from the list: the click, the answer's set-up from the list entry, and the
// refusals and the joins that cannot start.
#include <gtest/gtest.h>

#include "RaidFixture.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/language/LocalHelper.h"
#include "data/CConvertKorean.h"
#include "data/xml/XmlRecords.h"
#include "platform/Log.h"

namespace raidtest {
namespace {

// Runs a join through its three stages: a click on a list entry, the server's answer, and the
// stage entry that follows. Joined builds a one-raid list and clicks its button, which leaves the
// raid's seq, the clicked button and g_RaidStart in the shared state. The answer then takes the
// fight's values from that list entry, so the entry must still exist when it arrives. A refusal, a
// vanished entry or an unknown fish must clear g_RaidStart, because a later stage refusal acts
// differently while a join is running.
class RaidJoin : public RaidTest {
 protected:
  void SetUp() override {
    RaidTest::SetUp();
    // These are per-cents on top of the level's base values. Three different numbers are used so
    // that a mixed-up stat shows in the results.
    CCharacterStatusInfo::Total.m_TensionEnhance = "10";
    CCharacterStatusInfo::Total.m_ReelSpeed = "20";
    CCharacterStatusInfo::Total.m_TensionRecovery = "50";
  }
  void TearDown() override {
    // Total is static and outlives the test, so it is reset here to keep the bonuses out of tests
    // that run later.
    CCharacterStatusInfo::Total = {};
    RaidTest::TearDown();
  }
  /// The list with `raid` built, and its join button clicked.
  void Joined(json raid) {
    // The list request comes first because it shows the placeholder that BuildList waits on. Rows
    // are named by their seq, which is how the click below finds its button.
    Raids().SetRaidListInMenu();
    List({raid});
    BuildList();
    Click(kGrid + "/" + raid["super_raid_seq"].get<std::string>() + "/Button_Join", "ClickGoRaid");
  }
  /// A join that started nothing: the flag cleared and the list asked for again.
  void ExpectNotStarted(engine::LogCapture& log) {
    // The caller must open the log capture just before the answer, so that the count of one
    // belongs to that answer.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the raid does not start"), 1);
    EXPECT_FALSE(so().g_RaidStart);
    EXPECT_FALSE(so().g_RaidGoBtn);
    // This compares the whole queue, so the caller has to empty it after the join click.
    EXPECT_EQ(SentIds(), std::vector<std::string>{"super_raid_list"});
    EXPECT_TRUE(ShownSelf(kFake));
  }
};

TEST_F(RaidJoin, TheClickAsksToJoinTheEntrysRaid) {
  Joined(Raid("901"));
  EXPECT_EQ(so().g_FriendRaidFishSeq, "901");
  // The clicked button itself is kept, which ties the pending join to its row in the list.
  EXPECT_EQ(so().g_RaidList.get(), At(kGrid + "/901/Button_Join"));
  EXPECT_TRUE(so().g_RaidStart);
  EXPECT_EQ(SentTexts(),
            std::vector<std::string>{
                R"({"category":"Fnd","req_id":"super_raid_join","char_id":"c1","super_raid_seq":"901"})"});
}

TEST_F(RaidJoin, TheAnswerSetsTheFightUpFromTheListEntry) {
  json raid = Raid("901", "3200");
  // Both values differ from the defaults of Raid ("1.0" and "8"), so the checks below prove that
  // they come from this entry.
  raid["factor"] = "1.2";
  raid["time_limit"] = "45";
  Joined(raid);
  // Drops the join request, so that the later check on ids sees just what the answer queues.
  so().m_SendPacketList.clear();
  // The answer's own hit points are not read.
  Answer("super_raid_join_ok", {{"remain_hp", "4100"}});

  EXPECT_TRUE(so().g_RaidGoBtn);
  EXPECT_TRUE(so().g_IsSuperRaid);
  EXPECT_TRUE(so().g_RaidBtnSetFlage);
  EXPECT_EQ(so().g_FishClass, "4");
  EXPECT_EQ(so().curFishType, "superRaid");
  EXPECT_EQ(GameDataObject::GetInstance()->m_iMapID, 1);
  EXPECT_EQ(GameDataObject::GetInstance()->m_iSelectedStage, 2);
  EXPECT_EQ(GameDataObject::GetInstance()->m_iFightFish, 1003);
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"enter_stage", "skill_info"}));
  // The entry's region "1" and stage "2" go out as strings here and are also stored as the numbers
  // 1 and 2 above.
  EXPECT_NE(SentText("enter_stage").find(R"("region_id":"1","stage_id":"2")"), std::string::npos);
  EXPECT_EQ(so().SendScene, eScene::SCENE_STAGE_INFO);

  EXPECT_EQ(so().curFishID, "1003");
  EXPECT_EQ(so().curFishSeq, "901");
  EXPECT_EQ(so().strHeight, "88.5");
  EXPECT_FLOAT_EQ(so().curFishHeight, 88.5f);
  EXPECT_FLOAT_EQ(so().curFishWeight, 7.5f);
  EXPECT_FLOAT_EQ(so().m_FishFactor, 1.2f);
  ASSERT_NE(so().m_FishInfo, nullptr);
  EXPECT_EQ(so().m_FishInfo->m_iIndex, 1003);
  // Stone Cod: strength 32 and movement 1.75, both grown by the factor's row "1.2" (0.06);
  // level 12: tension 160, reeling 2.2, recovery 1.6, grow 1.76, with the stat per-cents.
  EXPECT_FLOAT_EQ(so().m_CurFishStrength, 32 * 1.06f);
  EXPECT_FLOAT_EQ(so().m_CurFishBasicMoveValue, 1.75f * 1.06f);
  // The enhancement of "10" raises 160 by ten per cent to 176.
  EXPECT_FLOAT_EQ(so().m_CurFishMaxTension, 160 * 1.1f);
  EXPECT_FLOAT_EQ(so().m_PlayerCurTension, 45);
  // "20" gives 2.2 * 1.2 = 2.64, and "50" below gives 1.6 * 1.5 = 2.4.
  EXPECT_FLOAT_EQ(so().m_CurReelingSpeed, 2.2f * 1.2f);
  EXPECT_FLOAT_EQ(so().m_TensionRecovery, 1.6f * 1.5f);
  EXPECT_FLOAT_EQ(so().m_BasicTensionGrow, 1.76f);
  EXPECT_FLOAT_EQ(so().curFishMaxHP, 5000);
  // 3200 is the list entry's value; 4100 here would mean that the answer's own number was used.
  EXPECT_FLOAT_EQ(so().curFisHp, 3200);
  EXPECT_FLOAT_EQ(so().g_RaidFishCurHP, 3200);
  EXPECT_EQ(so().curFishRarity, 2);
  EXPECT_EQ(so().curFishGrade, 4);
  EXPECT_EQ(so().time_limit, "45");
  EXPECT_FALSE(so().bFriendAqua);
}

TEST_F(RaidJoin, ARefusedJoinEndsTheJoinSoARefusedStageEntryStaysOnTheMenu) {
  struct Case {
    const char* code;
    const char* popup;
  };
  // The two equipment codes open the raid's own popup with the server text for the code, while
  // "already_dead" goes to the basic popup with a fixed text.
  for (const Case& c : {Case{"need_repair_field1", "UI/Camera/Anchor/Popup_Raid_Error"},
                        Case{"need_equipment_field1", "UI/Camera/Anchor/Popup_Raid_Error"},
                        Case{"already_dead", "Popup_Basic/Camera"}}) {
    SCOPED_TRACE(c.code);
    // Both popups are hidden first, so a popup left open by the previous case cannot pass for this
    // one's.
    At("UI/Camera/Anchor/Popup_Raid_Error")->SetActive(false);
    At("Popup_Basic/Camera")->SetActive(false);
    // Each refusal clears the flag, so it has to be raised again for every case.
    so().g_RaidStart = true;
    Answer("super_raid_join_fail", {{"code", c.code}});
    EXPECT_FALSE(so().g_RaidStart);
    EXPECT_TRUE(ShownSelf(c.popup));
    if (std::string(c.popup) == "Popup_Basic/Camera") {
      EXPECT_EQ(Text("Popup_Basic/Camera/Anchor/popup_a-1/text"), CConvertKorean::GetText("99"));
    } else {
      EXPECT_EQ(Text(std::string(c.popup) + "/text"), LocalHelper::GetLangServer(c.code).txt);
    }
  }
  // With the join ended, a refused stage entry loads nothing.
  GameDataObject::GetInstance()->m_strStageWeather = "rain";
  // "rain" is a marker: the stage fallback would overwrite it with "sunny", as the next test
  // shows.
  Answer("enter_stage_fail", {{"code", "stage_closed"}});
  EXPECT_EQ(GameDataObject::GetInstance()->m_strStageWeather, "rain");
}

TEST_F(RaidJoin, AStageEntryRefusedDuringAJoinStillEntersTheSunnyStage) {
  Joined(Raid("901"));
  // The answer has no members at all, and the join still goes ahead because the list entry
  // supplies the values.
  Answer("super_raid_join_ok", json::object());
  GameDataObject::GetInstance()->m_strStageWeather = "rain";
  Answer("enter_stage_fail", {{"code", "stage_closed"}});
  EXPECT_EQ(GameDataObject::GetInstance()->m_strStageWeather, "sunny");
}

TEST_F(RaidJoin, AJoinWhoseEntryIsGoneOrWhoseFishIsUnknownStartsNothing) {
  {
    SCOPED_TRACE("the entry removed by a new list request");
    Joined(Raid("901"));
    // A new request destroys the rows, including the button kept in g_RaidList. The frame after it
    // lets the removal finish before the answer arrives.
    Raids().SetRaidListInMenu();
    Step();
    so().m_SendPacketList.clear();
    engine::LogCapture log;
    Answer("super_raid_join_ok", json::object());
    ExpectNotStarted(log);
  }
  {
    SCOPED_TRACE("a fish the table lacks");
    // The middle arguments repeat the defaults just to reach the fish id; "4242" is the part that
    // matters. Here the entry exists, so it is the fish lookup that stops the join.
    Joined(Raid("902", "3200", "600", "4", "4242"));
    so().m_SendPacketList.clear();
    engine::LogCapture log;
    Answer("super_raid_join_ok", json::object());
    ExpectNotStarted(log);
  }
}

}  // namespace
}  // namespace raidtest
