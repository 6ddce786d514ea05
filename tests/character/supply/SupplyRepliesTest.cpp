/*
 * Feeds supply reports to the code that tracks the worn line, bait and ground bait, and reads what
 * they leave in FishingSupplyInfo, useSelectInfo, ItemCount and SharedObject2. A report often
 * depends on the one before it: a last piece is remembered when its quantity is "1" and used when
 * the next report finds the slot empty. The order of the Receive calls is therefore part of most
 * of these tests. Popups, casting effects and guides also need the fishing scene, which those
 * tests build first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/KitFixture.h"
#include "character/requests/CharacterPackets.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/SupplyReplies.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/ItemCount.h"
#include "core/state/GameDataObject.h"
#include "data/fishing/AutoBaitTable.h"
#include "data/fishing/LoadBaitBuffScript.h"
#include "platform/Log.h"

namespace {

using chartest::KitTest;
using F = FishingSupplyInfo;
using S = eScene;

// Adds helpers that fill the bait buff table and the supply table, and empties the auto-bait table
// after each test.
class WornSupplies : public KitTest {
 protected:
  void TearDown() override {
    // The auto-bait table is reached through static functions and isn't owned by the fixture, so a
    // row added by one test has to be removed before the next one.
    AutoBaitTable::ResetForTests();
    KitTest::TearDown();
  }
  SharedObject2& so() { return *SharedObject2::GetInstance(); }
  // The bait buff table of the persistent scene, with exactly `rows`.
  void StageBaits(std::vector<BaitBuffData> rows) {
    auto* buffs = engine::GameObject::Find("SceneManager")->GetComponent<LoadBaitBuffScript>();
    // A failed ASSERT returns from this helper only; the calling test is marked as failed but runs
    // on with the old rows.
    ASSERT_NE(buffs, nullptr);
    buffs->m_BaitList = std::move(rows);
  }
  // A ground bait in the supply table with its icon.
  void SupplyRow(const std::string& id, const std::string& icon) {
    // Stores the row's position under its id, taken before the push so that it points at this row.
    UseInfo row;
    row.ItemID = id;
    row.Item_Icon = icon;
    so().HashTableUse[id] = std::to_string(so().useList.size());
    so().useList.push_back(row);
  }
};

// Before any report the fields hold no value, which differs from the empty string of a slot
// reported as empty. Code that reads them has to expect both.
TEST_F(WornSupplies, UnsetUntilTheFirstReportThenEmptySlotsAreEmpty) {
  EXPECT_FALSE(F::m_LineID.has_value());
  EXPECT_FALSE(F::m_ChumQty.has_value());
  BuildFishingScene();
  so().m_LastLineID = "old_line";
  so().m_LastBaitID = "old_bait";
  Receive(SupplyAnswer(SupplyBlock()));
  EXPECT_EQ(F::m_LineID, "");
  EXPECT_EQ(F::m_ChumQty, "");
  EXPECT_EQ(ItemCount::GetInstance()->LineCount, "");
  EXPECT_EQ(ItemCount::GetInstance()->BaitCount, "");
  // The ground bait count stays unset after an empty report, while the counts of line and bait
  // become empty strings.
  EXPECT_FALSE(ItemCount::GetInstance()->GBaitCount.has_value());
  // An empty slot doesn't erase the last worn ids. The quick-supply offer needs them right after a
  // slot has run empty.
  EXPECT_EQ(so().m_LastLineID, "old_line");
  EXPECT_EQ(so().m_LastBaitID, "old_bait");
  // With no bait worn and none remembered, g_UseBait is still true and the id is empty, so the
  // flag alone doesn't prove that a bait is there.
  EXPECT_TRUE(so().g_UseBait);
  EXPECT_EQ(so().g_UseBaitID, "");
  EXPECT_FALSE(so().g_UseGBait);
  EXPECT_EQ(fishing->calls, std::vector<std::string>{"CloseFishPopup(SupplyEmpty)"});
}

// A complete report is followed by one without "chum_qty" and one without any block. Each logs an
// error. The second carries a readable "L2", which must not get through: a report is taken over as
// a whole or not at all.
TEST_F(WornSupplies, ABlockWithAMissingMemberChangesNothing) {
  Receive(SupplyAnswer(SupplyBlock({{"line_id", "L1"}, {"bait_id", "B1"}, {"bait_qty", "5"}})));
  nlohmann::json broken = SupplyBlock({{"line_id", "L2"}});
  broken.erase("chum_qty");
  engine::LogCapture log;
  Receive(SupplyAnswer(broken));
  Receive(R"({"res_id":"supply_info_ok"})");
  EXPECT_EQ(log.Count("Recv Error : "), 2);
  EXPECT_EQ(F::m_LineID, "L1");
  EXPECT_EQ(F::m_BaitQty, "5");
  EXPECT_EQ(useSelectInfo::mLineName, "L1");
}

// The second report has an empty line slot and a new bait. The line memory keeps "L1" while the
// bait memory moves on to "B2", so the two are updated independently.
TEST_F(WornSupplies, TheQuickSupplyRemembersTheLastWornLineAndBait) {
  Receive(SupplyAnswer(SupplyBlock({{"line_id", "L1"}, {"bait_id", "B1"}})));
  Receive(SupplyAnswer(SupplyBlock({{"bait_id", "B2"}})));
  EXPECT_EQ(so().m_LastLineID, "L1");
  EXPECT_EQ(so().m_LastBaitID, "B2");
}

// Ground-bait tracking over a run of reports: the first change of the process records the
// ground bait twice and raises nothing; later changes move the old id along.
TEST_F(WornSupplies, GroundBaitTrackingOverASequenceOfReports) {
  struct Step {
    const char* chum;
    const char* curr;
    const char* before;
    bool onFlag;
    bool emptyFlag;
  };
  // The rows build on each other and can't be reordered. The change from G1 to G2 moves G1 into
  // g_BeforChumID; the empty slot then moves G2 there and raises g_ChumEmptyFlage. With the first
  // ground bait both ids become G1, so the start value "NoChum" isn't carried along as an old id.
  const std::vector<Step> steps = {
      {"", "", "NoChum", true, false},   // same as the start value: nothing moves
      {"G1", "G1", "G1", false, false},  // first ground bait of the process
      {"G1", "G1", "G1", false, false},  // unchanged
      {"G2", "G2", "G1", false, false},  // changed
      {"", "", "G2", false, true},       // ran out
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.chum);
    // A worn ground bait gets the quantity "3", since "1" would also start the handling of a last
    // piece.
    Receive(SupplyAnswer(SupplyBlock({{"chum_id", s.chum}, {"chum_qty", *s.chum ? "3" : ""}})));
    EXPECT_EQ(so().g_CurrChumID, s.curr);
    EXPECT_EQ(so().g_BeforChumID, s.before);
    EXPECT_EQ(so().g_ChumOnFlage, s.onFlag);
    EXPECT_EQ(so().g_ChumEmptyFlage, s.emptyFlag);
  }
}

TEST_F(WornSupplies, TheLastAutoBaitIsRememberedAndUsedByTheNextReport) {
  const std::string autoBait = "bait_auto";
  AutoBaitTable::AddForTests({.ID = autoBait});
  // Both flags start raised, so finding them down afterwards proves that the report lowered them.
  so().LastBait = so().LastBaitRelease = true;
  Receive(SupplyAnswer(SupplyBlock({{"bait_id", autoBait}, {"bait_grade", "2"}, {"bait_qty", "1"}})));
  EXPECT_TRUE(so().RecvLastBait);
  EXPECT_FALSE(so().LastBait);
  EXPECT_FALSE(so().LastBaitRelease);
  EXPECT_TRUE(so().g_LastBait);
  EXPECT_EQ(so().g_LastBaitID, autoBait);

  // The slot is now empty, and the remembered bait takes its place with its grade "2". The memory
  // serves once: its flag and its id are cleared by the same report.
  Receive(SupplyAnswer(SupplyBlock()));
  EXPECT_FALSE(so().RecvLastBait);
  EXPECT_EQ(so().g_UseBaitID, autoBait);
  EXPECT_EQ(so().g_UseBaitGrade, "2");
  EXPECT_TRUE(so().g_UseBait);
  EXPECT_FALSE(so().g_LastBait);
  EXPECT_EQ(so().g_LastBaitID, "");
}

TEST_F(WornSupplies, TheLastGroundBaitStaysShownOnceUsedUp) {
  BuildFishingScene();
  SupplyRow("G9", "A2040_3_Gbait_3");
  Receive(SupplyAnswer(SupplyBlock({{"chum_id", "G9"}, {"chum_grade", "3"}, {"chum_qty", "1"}})));
  EXPECT_TRUE(so().g_LastGBait);
  EXPECT_TRUE(so().g_LastGBaitFlage);
  engine::GameObject* model = engine::GameObject::FindWithTag("Gbait");
  // Another kind is switched on by hand, so the report has to hide it as well as show the right
  // one.
  model->Child("Gbait_c")->SetActive(true);

  // The slot is empty, but G9 is still shown from memory. Its icon "A2040_3_Gbait_3" comes from
  // the supply row added above and selects the model part Gbait_a.
  Receive(SupplyAnswer(SupplyBlock()));
  EXPECT_EQ(useSelectInfo::mGBaitName, "G9");
  EXPECT_TRUE(so().g_UseGBait);
  EXPECT_EQ(so().g_UseGBaitID, "G9");
  EXPECT_EQ(so().g_UseGBaitGrade, "3");
  // The tracking does see the ground bait as run out, even though the display keeps it.
  EXPECT_TRUE(so().g_ChumEmptyFlage);
  EXPECT_EQ(so().g_BeforChumID, "G9");
  // Collects whatever part is visible, so two parts shown together would fail too.
  std::vector<std::string> shown;
  for (const char* c : {"Gbait_c", "Gbait_b", "Gbait_a", "Gbait_high", "GbaitStar"})
    if (model->Child(c)->activeSelf()) shown.push_back(c);
  EXPECT_EQ(shown, std::vector<std::string>{"Gbait_a"});
  EXPECT_EQ(so().SelectItemIcon, "A2040_3_Gbait_3");
  EXPECT_FALSE(so().g_LastGBait);
  EXPECT_TRUE(so().g_LastGBaitFlage);  // the cast press consumes it
  EXPECT_EQ(so().g_LastGBaitID, "");
}

// A line quantity of "1" copies id and grade and raises the flag within the same report; no empty
// report has to follow.
TEST_F(WornSupplies, TheLastLineIsRememberedForTheFight) {
  Receive(SupplyAnswer(SupplyBlock({{"line_id", "L7"}, {"line_grade", "1"}, {"line_qty", "1"}})));
  EXPECT_TRUE(so().g_LastLineFlage);
  EXPECT_EQ(so().g_LastLineID, "L7");
  EXPECT_EQ(so().g_LastLineGrade, "1");
  EXPECT_EQ(ItemCount::GetInstance()->LineCount, "1");
}

// Which bait the casting effect shows, and whether it suits the stage.
TEST_F(WornSupplies, TheBaitInUse) {
  // Map 2 and stage 1 match the first two rows below. "B_other" is listed for map 1, so it can be
  // used here but doesn't suit the stage.
  GameDataObject::GetInstance()->m_iMapID = 2;
  GameDataObject::GetInstance()->m_iSelectedStage = 1;
  StageBaits({{"2", "1", "B_stage"}, {"2", "1", "B3010_2_Bait_1"}, {"1", "1", "B_other"}});
  struct Case {
    const char* worn;
    const char* remembered;  // last piece of the report before, "" for none
    bool useBait, stageBait, basicPopup;
    const char* useID;
  };
  // A worn bait is judged directly; with an empty slot the remembered one is judged by the same
  // rule. An empty slot after a last "B_stage" gives that id and a stage bait, while without a
  // memory the id is empty and the stage flag false.
  const std::vector<Case> cases = {
      {"B_stage", "", true, true, false, "B_stage"},
      {"B3010_2_Bait_1", "", true, true, false, "B3010_2_Bait_1"},  // the basic bait of this stage
      {"B_other", "", true, false, false, "B_other"},
      {"", "", true, false, false, ""},
      {"", "B_stage", true, true, false, "B_stage"},
      {"", "B_other", true, false, false, "B_other"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.worn) + "/" + c.remembered);
    // The quantity "1" makes this report leave a memory. The worn baits of the next report have
    // "4", so they leave none behind for the following row.
    if (*c.remembered) Receive(SupplyAnswer(SupplyBlock({{"bait_id", c.remembered}, {"bait_qty", "1"}})));
    Receive(SupplyAnswer(SupplyBlock({{"bait_id", c.worn}, {"bait_qty", *c.worn ? "4" : ""}})));
    EXPECT_EQ(so().g_UseBait, c.useBait);
    EXPECT_EQ(so().g_StageBait, c.stageBait);
    EXPECT_EQ(so().g_BasicBaitPopUp, c.basicPopup);
    EXPECT_EQ(so().g_UseBaitID, c.useID);
  }
  // Elsewhere the basic bait only earns the hint, worn or remembered.
  StageBaits({});
  // No row matches any more, so the basic bait isn't used and the hint is raised. The quantity "1"
  // also makes it the remembered bait for the second half.
  Receive(SupplyAnswer(SupplyBlock({{"bait_id", "B3010_2_Bait_1"}, {"bait_qty", "1"}})));
  EXPECT_FALSE(so().g_UseBait);
  EXPECT_TRUE(so().g_BasicBaitPopUp);
  // Lowered by hand, so the empty report has to raise the hint itself.
  so().g_BasicBaitPopUp = false;
  Receive(SupplyAnswer(SupplyBlock()));
  EXPECT_FALSE(so().g_UseBait);
  EXPECT_TRUE(so().g_BasicBaitPopUp);
  EXPECT_EQ(so().g_UseBaitID, "B3010_2_Bait_1");
}

// The combined answer's block differs from "supply_info_ok" in four ways.
TEST_F(WornSupplies, TheTwinsDiffer) {
  BuildFishingScene();
  // The state on which the two paths part. Both get the same block, so a different result comes
  // from the path and not from the data.
  so().currentAuto = true;
  so().g_CurTutorialIndex = "6";
  so().RecvLastBait = true;
  const nlohmann::json block =
      SupplyBlock({{"bait_id", "B0002_2_bait_1"}, {"bait_qty", "3"}, {"chum_id", "G5"}});

  RecvSupplyInfoCommendOK(block, S::SCENE_DEFAULT);
  EXPECT_TRUE(so().RecvLastBait);  // never cleared by the combined block
  EXPECT_EQ(so().SavedBaitQty, "3");
  EXPECT_EQ(so().g_GBaitEffectID, "G5");
  EXPECT_EQ(Pending(), std::vector<std::string>{"myitem_equip_supply@26"});  // swapped at step "6"
  EXPECT_EQ(std::count(fishing->calls.begin(), fishing->calls.end(), "ResetAutoFishingUI"), 0);

  ClearPending();
  fishing->calls.clear();
  // Blanked after the combined block wrote "G5" into it; it stays blank because the plain report
  // doesn't write it.
  so().g_GBaitEffectID = "";
  Receive(SupplyAnswer(block));
  EXPECT_FALSE(so().RecvLastBait);
  EXPECT_EQ(so().g_GBaitEffectID, "");
  EXPECT_TRUE(Pending().empty());  // kept at step "6"
  EXPECT_EQ(std::count(fishing->calls.begin(), fishing->calls.end(), "ResetAutoFishingUI"), 1);
}

// At index "3" the tutorial bait is replaced by an equip request and the tutorial ground bait is
// taken off. At "7" the ground bait may stay, so one request remains.
TEST_F(WornSupplies, TutorialSuppliesOutsideTheirStepAreSwappedOut) {
  so().g_CurTutorialIndex = "3";
  Receive(SupplyAnswer(SupplyBlock({{"bait_id", "B0001_2_bait_1"}, {"chum_id", "A0001_3_Gbait_5"}})));
  EXPECT_EQ(Pending(), (std::vector<std::string>{"myitem_equip_supply@26", "myitem_unequip_supply@26"}));
  ClearPending();
  so().g_CurTutorialIndex = "7";
  Receive(SupplyAnswer(SupplyBlock({{"bait_id", "B0001_2_bait_1"}, {"chum_id", "A0001_3_Gbait_5"}})));
  EXPECT_EQ(Pending(), std::vector<std::string>{"myitem_equip_supply@26"});
}

TEST_F(WornSupplies, TheOpenScreensAreRedrawn) {
  engine::GameObject::Create("MyInfoManager");
  // The request notes the asking screen, which the handler of the following report consults to
  // decide what to redraw.
  CharacterPackets::SendMyEquipSupplyInfo(S::SCENE_MY_ROOM_INFO);
  Receive(SupplyAnswer(SupplyBlock()));
  EXPECT_EQ(inventory->calls, std::vector<std::string>{"SetMyItemSupply"});
  EXPECT_TRUE(shop->calls.empty());
  EXPECT_TRUE(fishing->calls.empty());
}

TEST_F(WornSupplies, AWaitingCastIsPlayedOnlyInTheFishingScene) {
  // Outside the fishing scene nothing plays and the slot stays.
  CharacterPackets::SendMyEquipSupplyInfo(S::SCENE_CASTING_START);
  Receive(SupplyAnswer(SupplyBlock()));
  EXPECT_TRUE(fishing->calls.empty());
  EXPECT_EQ(so().SendScene, S::SCENE_CASTING_START);

  // A resumed cast: the next report that names no screen plays it.
  BuildFishingScene();
  // This flag needs two reports: the first lowers it and notes a waiting cast in SendScene, the
  // second plays that cast.
  so().g_FishingNotAuto = true;
  CharacterPackets::SendMyEquipSupplyInfo(S::SCENE_DEFAULT);
  Receive(SupplyAnswer(SupplyBlock()));
  EXPECT_EQ(so().SendScene, S::SCENE_CASTING_START);
  EXPECT_FALSE(so().g_FishingNotAuto);
  fishing->calls.clear();
  Receive(SupplyAnswer(SupplyBlock()));
  // The offer popup is closed before the casting effect starts, and the tension is set last.
  EXPECT_EQ(fishing->calls,
            (std::vector<std::string>{"CloseFishPopup(SupplyEmpty)", "SetCastingEffect", "SetStartTension"}));
}

TEST_F(WornSupplies, TheTutorialGuidesThatWaitForAReport) {
  BuildFishingScene();
  // Three guides wait at once. The auto-fishing guide starts and lowers its flag, while the flag
  // of the ground-bait guide stays raised after this report.
  so().g_AutoGuide = true;
  so().g_GbaitGuide = true;
  so().g_SuperRaidGuide = true;
  std::string tutorialText;
  // Records the tutorial index together with the label it is written to, so "77@Label_tip" pins
  // both.
  progress->showTutorial = [&](const std::string& index, engine::GameObject& obj) {
    tutorialText = index + "@" + obj.name();
  };
  engine::GameObject* tutorial = engine::GameObject::Find("Tutorial");
  // Switched on beforehand, so the report has to hide it when it opens the first page.
  tutorial->Child("Camera/Anchor/guide_Autofishing/guide_Autofishing4")->SetActive(true);
  Receive(SupplyAnswer(SupplyBlock()));
  EXPECT_FALSE(tutorial->Child("Camera/Anchor/guide_Autofishing/guide_Autofishing4")->activeSelf());
  EXPECT_TRUE(tutorial->Child("Camera/Anchor_Left/guide_Autofishing/guide_Autofishing1")->activeSelf());
  EXPECT_TRUE(so().g_AutoGuideStart);
  EXPECT_FALSE(so().g_AutoGuide);
  EXPECT_TRUE(so().g_GbaitGuide);
  engine::GameObject* box = engine::GameObject::Find("Tutorial_TextBox");
  EXPECT_TRUE(box->Child("Camera")->activeSelf());
  EXPECT_TRUE(box->Child("Camera/Anchor/TutorialTip/Panel_char/Sprite_Laban")->activeSelf());
  EXPECT_FALSE(box->Child("Camera/Anchor/TutorialTip/Panel_char/Sprite_Chunhyang")->activeSelf());
  EXPECT_EQ(tutorialText, "77@Label_tip");
  EXPECT_TRUE(tutorial->Child("Camera/Anchor/guide_casting1")->activeSelf());
  EXPECT_FALSE(so().g_SuperRaidGuideCasting1);
}

}  // namespace
