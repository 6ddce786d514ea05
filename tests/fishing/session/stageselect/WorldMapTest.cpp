/*
 * Follows the player from the world map into a fishing stage. Opening the screen reads the level
 * and decides which maps are open and which are marked; a map press asks the server for the stage
 * list, and a stage press sends the requests that lead to the fishing scene. The chosen map, stage
 * and zone live in the session and game data objects, so they carry over between scenes. Cases
 * script the test server before the press that needs its answer, and step the client until its
 * requests are answered.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "fishing/session/stageselect/MonsterFishCheck.h"
#include "fishing/session/stageselect/SelectStageBtn.h"
#include "fishing/session/stageselect/StageSelectFixture.h"
#include "platform/Log.h"

namespace stageselecttest {
namespace {

using WorldMap = StageSelectTest;

const std::vector<int> kMaps = {1, 2, 3, 4, 5, 6, 101};

// For one level text, the maps that can be entered and those with the recommended icon; each map
// not in a set must show the opposite.
struct GateCase {
  const char* level;
  std::set<int> open;
  std::set<int> marked;
};

// The gates are 9, 17, 25, 33 and 41 for maps 2 to 6, and 32 for map 101; map 1 has none. The
// levels sit on each gate and just below it. The icon marks the highest open map of 1 to 6, and
// map 101 as well once it is open: level 32 marks 4 and 101.
TEST_F(WorldMap, OpensAndMarksTheMapsByLevelAtEachGate) {
  const std::vector<GateCase> cases = {
      {"8", {1}, {1}},
      {"9", {1, 2}, {2}},
      {"16", {1, 2}, {2}},
      {"17", {1, 2, 3}, {3}},
      {"24", {1, 2, 3}, {3}},
      {"25", {1, 2, 3, 4}, {4}},
      {"31", {1, 2, 3, 4}, {4}},
      {"32", {1, 2, 3, 4, 101}, {4, 101}},
      {"33", {1, 2, 3, 4, 5, 101}, {5, 101}},
      {"40", {1, 2, 3, 4, 5, 101}, {5, 101}},
      {"41", {1, 2, 3, 4, 5, 6, 101}, {6, 101}},
      {"70", {1, 2, 3, 4, 5, 6, 101}, {6, 101}},
      {"level nine", {1}, {1}},  // unreadable: read as 0
  };
  for (const GateCase& c : cases) {
    ASSERT_TRUE(Open(c.level)) << c.level;
    for (int map : kMaps) {
      const std::string button = MapButton(map);
      const bool open = c.open.count(map) > 0;
      EXPECT_EQ(ActiveSelf(button + "/PanelEnter"), open) << "level " << c.level << " map " << map;
      EXPECT_EQ(ActiveSelf(button + "/PanelNot"), !open) << "level " << c.level << " map " << map;
      EXPECT_EQ(ActiveSelf(button + "/Sprite (icon_recomend)"), c.marked.count(map) > 0)
          << "level " << c.level << " map " << map;
    }
  }
}

TEST_F(WorldMap, AnUnreadableLevelIsLoggedAndReadAsZero) {
  // The level is read while the screen starts, so the capture has to be in place before Open.
  engine::LogCapture log;
  ASSERT_TRUE(Open(""));
  EXPECT_TRUE(log.Contains("the player's level \"\" is no whole number; read as 0"));
  EXPECT_TRUE(ActiveSelf(MapButton(1) + "/Sprite (icon_recomend)"));
}

TEST_F(WorldMap, TheZoneThePlayerLeftIsShownAgain) {
  ASSERT_TRUE(Open("40"));
  EXPECT_TRUE(ActiveSelf(kPanel + "/Panel_stage"));
  EXPECT_FALSE(ActiveSelf(kPanel + "/Panel_Back/Sprite_arrow_left"));
  Click(kPanel + "/Panel_Back/Sprite_arrow_right");
  // The zone is kept in the session and not in the scene, which is how the next Open can find it.
  EXPECT_EQ(Session().current_region, 1);

  ASSERT_TRUE(Open("40"));
  EXPECT_FALSE(ActiveSelf(kPanel + "/Panel_stage"));
  EXPECT_TRUE(ActiveSelf(kPanel + "/Panel_stage_world2"));
  EXPECT_TRUE(ActiveSelf(kPanel + "/Panel_Back/Sprite_arrow_left"));
  // There are two zones, so each end hides the arrow that would lead past it.
  EXPECT_FALSE(ActiveSelf(kPanel + "/Panel_Back/Sprite_arrow_right"));
  auto sprite = [](const std::string& path) {
    return Obj(path)->GetComponent<engine::UISprite>()->spriteName;
  };
  EXPECT_EQ(sprite(kPanel + "/Panel_Back/Sprite (stagebg)"), "Stage_bg_map2");
  EXPECT_EQ(sprite(kPanel + "/Panel_Back/PanelScene/Sprite (LabelSpace)"), "bg_maptitle_america");

  Click(kPanel + "/Panel_Back/Sprite_arrow_left");
  EXPECT_EQ(Session().current_region, 0);
  EXPECT_TRUE(ActiveSelf(kPanel + "/Panel_stage"));
  EXPECT_EQ(sprite(kPanel + "/Panel_Back/Sprite (stagebg)"), "Stage_bg_map");
  EXPECT_EQ(sprite(kPanel + "/Panel_Back/PanelScene/Sprite (LabelSpace)"), "bg_maptitle_asia");
}

TEST_F(WorldMap, TheScreenStartAsksForTheBasicValuesAndShowsTheTutorialGuide) {
  // The base set-up clears this flag, so it is set here, before the screen starts and reads it.
  Session().m_IsTutorial = true;
  std::vector<std::string> tips;
  // The fake hands each tutorial request to this function, which must be in place before Open
  // because the first one comes during the start.
  progress->showTutorial = [&](const std::string& index, GameObject&) { tips.push_back(index); };
  ASSERT_TRUE(Open("1"));
  EXPECT_EQ(SentIds().back(), "basic_info");
  EXPECT_TRUE(ActiveSelf("Tutorial/Camera/Anchor/guide_stageselect1"));
  EXPECT_TRUE(ActiveSelf("Tutorial_TextBox/Camera"));
  EXPECT_EQ(tips, std::vector<std::string>{"49"});
  // Map 1's window moves the guide on to the stage items.
  StageList().ShowStageInfo(1);
  EXPECT_FALSE(ActiveSelf("Tutorial/Camera/Anchor/guide_stageselect1"));
  EXPECT_TRUE(ActiveSelf("Tutorial/Camera/Anchor/guide_stageselect2"));
  // The list keeps growing, so two entries also prove that the first tip was not asked for twice.
  EXPECT_EQ(tips, (std::vector<std::string>{"49", "50"}));
}

// The tutorial's guides go once their step is done: the main menu's guide to this screen when the
// screen opens, this screen's guides to its map and stage buttons when it is left.
TEST_F(WorldMap, TheTutorialsGuidesGoOnceTheirStepIsDone) {
  Session().m_IsTutorial = true;
  // The guides belong to the persistent scene, so this pointer stays usable across the scene
  // changes below.
  GameObject* guides = Obj("Tutorial/Camera/Anchor");
  ASSERT_NE(guides, nullptr);
  guides->Child("guide_gamestart")->SetActive(true);  // the main menu's stage button showed it
  ASSERT_TRUE(Open("1"));
  EXPECT_FALSE(ActiveSelf("Tutorial/Camera/Anchor/guide_gamestart"));
  EXPECT_TRUE(ActiveSelf("Tutorial/Camera/Anchor/guide_stageselect1"));
  StageList().ShowStageInfo(1);
  ASSERT_TRUE(ActiveSelf("Tutorial/Camera/Anchor/guide_stageselect2"));

  auto leave = engine::Scenes::LoadSceneAsync("Demo_Title");
  // The limit on steps turns a load that never finishes into a failed assertion instead of a test
  // that hangs.
  for (int i = 0; i < 60 && !leave->isDone; ++i) Step();
  ASSERT_TRUE(leave->succeeded);
  Step();
  EXPECT_FALSE(ActiveSelf("Tutorial/Camera/Anchor/guide_stageselect1"));
  EXPECT_FALSE(ActiveSelf("Tutorial/Camera/Anchor/guide_stageselect2"));
  // Left before a map was chosen, the first guide goes too.
  guides->Child("guide_stageselect1")->SetActive(true);
  ASSERT_TRUE(Open("1"));
  auto again = engine::Scenes::LoadSceneAsync("Demo_Title");
  for (int i = 0; i < 60 && !again->isDone; ++i) Step();
  Step();
  EXPECT_FALSE(ActiveSelf("Tutorial/Camera/Anchor/guide_stageselect1"));
}

TEST_F(WorldMap, AClosedMapShowsOnlyItsPopupAfterTheViewsAreReset) {
  ASSERT_TRUE(Open("8"));
  MonsterFishCheck* check = MonsterFishCheck::Find();
  ASSERT_NE(check, nullptr);
  // Two flags are cleared first so that the reset has something to undo.
  check->_2Stage = check->_4Stage = false;
  // Open has already waited for its own requests, so a later difference could only come from the
  // map press.
  const size_t sent = server.Received().size();
  Click(MapButton(2));
  EXPECT_TRUE(ActiveSelf(kPanel + "/Popup_NotOpen"));
  EXPECT_TRUE(check->_1Stage && check->_2Stage && check->_3Stage && check->_4Stage);
  // Level 8 is one short of map 2's gate, so the press must leave no map selected.
  EXPECT_EQ(Data().m_iMapID, -1);
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_EQ(server.Received().size(), sent);

  Click(kPanel + "/Popup_NotOpen/Button_Close");
  EXPECT_FALSE(ActiveSelf(kPanel + "/Popup_NotOpen"));
  Click(MapButton(1));
  EXPECT_EQ(Data().m_iMapID, 1);
  ASSERT_TRUE(StepUntilAnswered());
  ASSERT_FALSE(server.Received().empty());
  // The map id travels as text, in quotes, and not as a number.
  EXPECT_NE(server.Received().back().find(R"("req_id":"region_info","region_id":"1")"), std::string::npos);
}

TEST_F(WorldMap, TheStageButtonTakesStagesOneToSix) {
  struct Case {
    const char* name;
    std::optional<int> stage;
  };
  // The name must be "stage_" in lower case followed by a single digit from 1 to 6. "stage_10" is
  // refused rather than read as stage 1, and a name without a digit gives no stage.
  for (const Case& c : std::vector<Case>{{"stage_1", 1},
                                         {"stage_4", 4},
                                         {"stage_5", 5},
                                         {"stage_6", 6},
                                         {"stage_7", std::nullopt},
                                         {"stage_0", std::nullopt},
                                         {"stage_10", std::nullopt},
                                         {"stage_", std::nullopt},
                                         {"Stage_1", std::nullopt}})
    EXPECT_EQ(SelectStageBtn::StageNumber(c.name), c.stage) << c.name;
}

// From the map press to the fishing scene: the stage list opens the map's window, the stage press
// clears a pending raid, asks for the skills and enters the stage; the answer loads the fishing scene.
TEST_F(WorldMap, AStagePressEntersTheStageAndTheAnswerLoadsTheFishingScene) {
  server.Script("region_info", testpeers::Answer(R"({"category":"Fnd","res_id":"region_info_ok","stage_list":[
      {"stage_id":"1","raid_fish":"1001","curr_collect":"1","max_collect":"6","clear_yn":"N","raid_clear_yn":"Y"},
      {"stage_id":"2","raid_fish":"1002","curr_collect":"0","max_collect":"6","clear_yn":"N","raid_clear_yn":"N"},
      {"stage_id":"3","raid_fish":"1003","curr_collect":"0","max_collect":"6","clear_yn":"N","raid_clear_yn":"N"},
      {"stage_id":"4","raid_fish":"1004","curr_collect":"0","max_collect":"6","clear_yn":"N","raid_clear_yn":"N"}]})"));
  // The stage press's answers wait until the order of its requests has been read.
  auto held = std::make_shared<std::atomic<bool>>(true);
  testpeers::Reply skills = testpeers::Answer(R"({"category":"Fnd","res_id":"skill_info_ok"})");
  // Both replies share this one flag, so a single store later releases them together.
  skills.held = held;
  testpeers::Reply entry =
      testpeers::Answer(R"({"category":"Fnd","res_id":"enter_stage_ok","weather":"rain"})");
  entry.held = held;
  // The scripts must be set before the stage press sends these requests, or the server would give
  // its default answers.
  server.Script("skill_info", skills);
  server.Script("enter_stage", entry);
  ASSERT_TRUE(Open("1"));
  Click(MapButton(1));
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_TRUE(ActiveSelf("UI Root (2DStageSelect)/Camera/Anchor - Center/Window Root1"));
  EXPECT_EQ(Text(ItemPath(1, 1) + "/Label_fishname"), "Silver Herring");
  ASSERT_TRUE(ActiveSelf(ItemPath(1, 1) + "/stage_1"));

  // Both flags stand for a raid still pending from before; the press has to clear them so that the
  // stage is entered as a normal one.
  Session().g_IsSuperRaid = true;
  Session().g_RaidAlarmFlage = true;
  Click(ItemPath(1, 1) + "/stage_1");
  EXPECT_FALSE(Session().g_IsSuperRaid);
  EXPECT_FALSE(Session().g_RaidAlarmFlage);
  EXPECT_EQ(Data().m_iSelectedStage, 1);
  // With the answers held back, the client's list still contains both requests, in the order they
  // were sent.
  std::vector<std::string> pending;
  for (const PacketData& p : Session().m_SendPacketList) pending.push_back(p.m_ReqID);
  EXPECT_EQ(pending, (std::vector<std::string>{"skill_info", "enter_stage"}));
  *held = false;
  ASSERT_TRUE(StepUntilAnswered());
  bool entered = false;
  // The search covers each received message, because the entry request need not be the last one.
  // Both fragments must be in the same message.
  for (const std::string& text : server.Received())
    entered = entered || (text.find(R"("req_id":"enter_stage","char_id")") != std::string::npos &&
                          text.find(R"("region_id":"1","stage_id":"1")") != std::string::npos);
  EXPECT_TRUE(entered);
  EXPECT_EQ(Session().NextScene, "Scene_Ingame");
  // The weather word in the entry answer is stored as a number: "rain" becomes 1.
  EXPECT_EQ(Data().m_iStageWeather, 1);
}

TEST_F(WorldMap, AStageButtonOfAnotherNameEntersThePreviouslySelectedStage) {
  ASSERT_TRUE(Open("1"));
  // Map 2 and stage 3 differ from the pressed item, which is item 2 of map 1, so the request
  // reveals where its ids came from.
  Data().m_iMapID = 2;
  Data().m_iSelectedStage = 3;
  GameObject* button = Obj(ItemPath(1, 2) + "/stage_2");
  // The new name gives no stage number, so the press leaves the selected stage as it was. The path
  // used for the click below has to follow the rename.
  button->SetName("Button_Enter");
  // The window is switched on directly, since choosing a map on the world map would overwrite the
  // map id set above.
  Obj("UI Root (2DStageSelect)/Camera/Anchor - Center/Window Root1")->SetActive(true);
  Click(ItemPath(1, 2) + "/Button_Enter");
  ASSERT_TRUE(StepUntilAnswered());
  EXPECT_EQ(Data().m_iSelectedStage, 3);
  int entries = 0;
  for (const std::string& text : server.Received())
    if (text.find(R"("req_id":"enter_stage")") != std::string::npos) {
      ++entries;
      EXPECT_NE(text.find(R"("region_id":"2","stage_id":"3")"), std::string::npos) << text;
    }
  // The check inside the loop passes when nothing was sent, so the count is what proves that
  // exactly one entry request went out.
  EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace stageselecttest
