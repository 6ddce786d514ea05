/*
 * Exercises the visit to a friend's aquarium from the outside. A test writes the shared state,
 * loads the scene, feeds it server answers as JSON and then reads the scene objects, the shared
 * state and the queued requests. The order matters: the start sends its two requests, the tank
 * answer builds the rows and asks for the representative tank's fish, and the fish answer fills
 * the fish rows and starts the model loading. The shared state outlives a scene, so many tests
 * first leave it with values from the player's own aquarium and expect the visit to replace or
 * ignore them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "aquarium/AquariumFixture.h"
#include "aquarium/friend/FriendAquariumManager.h"
#include "aquarium/friend/IngameFriendFishList.h"
#include "aquarium/scene/aquafishcom.h"
#include "aquarium/swim/PathMove.h"
#include "core/sound/SoundScript.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Log.h"
#include "support/fakes/FakeProgress.h"

namespace aquatest {
namespace {

// Object paths, looked up from the scene's root objects. Those ending in a slash take a child name
// directly, while the others need the slash added, as in kQuestion + "/LabelFishname".
const std::string kCrowd = "FishCrowd";
const std::string kUser = "Panel_frienduserdata/";
const std::string kTop = "fish_list/Camera/Anchor - Center/FishTop_Normal/";
const std::string kTitle = std::string("fish_list/") + FriendAquariumManager::kTitle;
const std::string kQuestion = "popup/Camera/Anchor/InGameQuestion";

class FriendAquarium : public AquariumTest {
 protected:
  // The fake is installed before a test loads the scene, so the quest request of the scene's start
  // is recorded there. Clearing the tutorial flag gives the tests the same starting point.
  void SetUp() override {
    AquariumTest::SetUp();
    quests = &testenv::InstallFake<testenv::FakeProgress>();
    so().m_IsTutorial = false;
  }

  /// The visit to "Mika" (level 12, seen `lastAccess` seconds ago) opened from her profile.
  bool Visit(const char* lastAccess = "120") {
    // A null lastAccess leaves TargetTime as it was, so a test that wants it unset must reset it
    // first. The queue is emptied before the load, which leaves just the requests of the scene's
    // start to compare. The result is false when the scene does not load or holds no
    // FriendAquariumManager.
    so().g_VisiteFriendCharID = "Mika";
    so().TargetID = "Mika";
    so().TargetLv = "12";
    if (lastAccess) so().TargetTime = lastAccess;
    so().m_SendPacketList.clear();
    return testenv::LoadSceneAndStart("Scene_FriendAquarium") && FriendAquariumManager::Find();
  }
  void AnswerTanks(const std::vector<json>& tanks) {
    // A failed ASSERT leaves this helper but not the test that called it, so the test runs on and
    // can report follow-up failures.
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "friend_aquarium_list_ok", {{"aquarium_list", tanks}}));
  }
  void AnswerFish(const std::vector<json>& fish) {
    ASSERT_TRUE(
        testenv::CallRowHandler(*analyzer, "friend_aquarium_info_ok", {{"aquarium_fish_list", fish}}));
  }
  /// One fish of a "friend_aquarium_info_ok", with a last visitor the visit does not read.
  static json FriendFish(const std::string& seq, const std::string& id = "1001") {
    // Only the two arguments vary between fish. For id "1003" k_name is "fish_1003" while the row
    // is expected to read "Stone Cod", so k_name is not shown as it stands.
    return {
        {"fishing_seq", seq},     {"fish_id", id},
        {"weight", "1.2"},        {"rarity", "2"},
        {"height", "30"},         {"grade", "3"},
        {"max_clone_qty", "0"},   {"curr_clone_qty", "0"},
        {"k_name", "fish_" + id}, {"last_char", {{"last_access", "60"}, {"char_id", "Ren"}, {"lvl", "7"}}}};
  }
  /// The friend with three tanks, the second the representative one, its fish list asked for.
  void VisitThreeTanks() {
    ASSERT_TRUE(Visit());
    json second = TankOf("2", "Y");
    // The limit of 30 marks this tank: a header showing 30 must have taken it from the second tank
    // and not from its neighbours.
    second["max_fish_cnt"] = "30";
    // Drops the requests of the start, so what is queued afterwards was caused by the tank answer.
    so().m_SendPacketList.clear();
    AnswerTanks({TankOf("1", "N", "120", "150", "10", "aqua_002"), second, TankOf("3")});
  }
  static std::vector<int> Seqs(const std::string& parent) {
    std::vector<int> seqs;
    for (engine::GameObject* child : At(parent)->children()) {
      // A destroyed object can still be listed among the children, and counting it would report
      // rows that are already gone.
      if (child->destroyed()) continue;
      const aquafishcom* fish = child->GetComponent<aquafishcom>();
      // A child without the component yields -1, so a foreign object under the parent fails the
      // comparison instead of being skipped unnoticed.
      seqs.push_back(fish ? fish->seq : -1);
    }
    return seqs;
  }
  // Set in SetUp to the installed fake; its calls list shows what the scene asked of the quest
  // side.
  testenv::FakeProgress* quests = nullptr;

  // Returns a list and not a single row, so that two rows highlighted at once fail a test just as
  // a missing highlight does.
  static std::vector<std::string> Highlighted() {
    std::vector<std::string> rows;
    for (const std::string& seq : Rows(kTanks)) {
      if (ShownSelf(Tank(seq, "Sprite (bg_aquaselect)"))) rows.push_back(seq);
    }
    return rows;
  }
};

TEST_F(FriendAquarium, TheVisitStartsInOrderAndAsksForTheFriendsTanks) {
  so().currAquaEvent = AquaEvent::SelectAqua;  // the own aquarium was left on a chosen tank
  // Also a leftover: the start is expected to put the sale origin back to Aqua, just as it puts
  // the event back to FirstEnter.
  so().status_SellFish = eSellFish::Friend;
  ASSERT_TRUE(Visit());
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"basic_info", "friend_aquarium_list"}));
  // The quest request goes through the fake and not through the packet queue, which is why it is
  // missing from the ids compared above.
  EXPECT_EQ(quests->calls, std::vector<std::string>{"SendQuestInfo"});
  EXPECT_EQ(so().m_SendPacketList[0].m_Scene, eScene::SCENE_AQUA_INFO);
  // The whole object is compared, so an extra or missing key fails too. char_id is the player's
  // own character and target_id the friend whose tanks are wanted.
  EXPECT_EQ(Sent()[1], json({{"category", "Fnd"},
                             {"req_id", "friend_aquarium_list"},
                             {"char_id", "c1"},
                             {"target_id", "Mika"}}));
  EXPECT_EQ(Text(kUser + "Label_id"), "Mika");
  EXPECT_EQ(Text(kUser + "Label_level"), "12");
  EXPECT_EQ(so().status_SellFish, eSellFish::Aqua);
  EXPECT_EQ(so().currAquaEvent, AquaEvent::FirstEnter);
  EXPECT_TRUE(so().IsFriendAqurium);
  SoundScript* sounds = SoundScript::Find();
  ASSERT_NE(sounds, nullptr);
  EXPECT_TRUE(sounds->Source(4)->loop);
}

struct LastAccessCase {
  const char* seconds;  // null: never set
  const char* group;    // "" when none is shown
  const char* shown;
};

TEST_F(FriendAquarium, TheLastAccessShowsOneGroup) {
  // The values sit near the limits between groups. Under an hour the cases give one minute, 86399
  // seconds are 23 whole hours, and 604799 are 6 whole days. 700000 seconds would be 8 whole days
  // but show 7, so the day count is capped. A time never set reads as one minute, and text that is
  // no number shows no group.
  const LastAccessCase cases[] = {{"30", "minute", "1"},  {"59", "minute", "1"},   {"3600", "hour", "1"},
                                  {"7200", "hour", "2"},  {"86399", "hour", "23"}, {"90000", "day", "1"},
                                  {"604799", "day", "6"}, {"700000", "day", "7"},  {nullptr, "minute", "1"},
                                  {"abc", "", ""}};
  const std::pair<std::string, std::string> groups[] = {
      {"day", "day/Label_daynum"}, {"hour", "hour/Label_hournum"}, {"minute", "minute/Label_minnum"}};
  for (const LastAccessCase& c : cases) {
    SCOPED_TRACE(c.seconds ? c.seconds : "never set");
    // Without the reset the case that sets no time would read the 700000 left by the case before
    // it.
    so().TargetTime.reset();
    // A fresh capture for each case keeps the count below from including the message of another
    // case.
    engine::LogCapture log;
    ASSERT_TRUE(Visit(c.seconds));
    for (const auto& [group, label] : groups) {
      EXPECT_EQ(ShownSelf(kUser + group), group == c.group) << group;
      if (group == c.group) {
        EXPECT_EQ(Text(kUser + label), c.shown);
      }
    }
    // The message is expected once for "abc" and not for a time that was never set, which counts
    // as a normal state.
    EXPECT_EQ(log.Count("is no number of seconds"), std::string(c.group).empty() ? 1 : 0);
    EXPECT_TRUE(so().IsFriendAqurium) << "the rest of the start runs";
  }
}

TEST_F(FriendAquarium, TheFriendsTanksAreRowsWithoutBuyRowsAndTheRepresentativeOnesFishAreAskedFor) {
  // The friend also has a tank "1". If the visit kept the selection of the own aquarium, row 1
  // would be highlighted and its fish asked for instead of those of tank 2.
  so().currAquaEvent = AquaEvent::SelectAqua;
  so().selectAquaSeq = "1";  // left by the own aquarium
  engine::LogCapture log;
  VisitThreeTanks();
  EXPECT_EQ(Rows(kTanks), (std::vector<std::string>{"1", "2", "3"}));
  for (const char* seq : {"1", "2", "3"}) {
    EXPECT_EQ(ShownSelf(Tank(seq, "Sprite (icon_represent)")), std::string(seq) == "2") << seq;
    EXPECT_EQ(Text(Tank(seq, "Gold_Now")), "120");
  }
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"2"}) << "the representative row, as the fish shown";
  // The header draws on two tanks here: the title belongs to tank 1, which is "aqua_002", while
  // the limit of 30 below belongs to tank 2.
  EXPECT_EQ(Text(kTitle), "Reef Tank") << "the first tank's title";
  EXPECT_EQ(Text(kTop + "Label_Max_Fish"), "30");
  EXPECT_EQ(so().FriendAquaID, "aqua_001");
  // An ASSERT, since the next check reads the first request and there must be one.
  ASSERT_EQ(SentIds(), std::vector<std::string>{"friend_aquarium_info"});
  EXPECT_EQ(Sent()[0], json({{"category", "Fnd"},
                             {"req_id", "friend_aquarium_info"},
                             {"char_id", "c1"},
                             {"target_id", "Mika"},
                             {"aquarium_seq", "2"}}));
  EXPECT_EQ(log.Count("missing scene object"), 0) << "the rows look up nothing they lack";
}

TEST_F(FriendAquarium, AFriendWithoutARepresentativeTankGetsRowsButNoFishList) {
  ASSERT_TRUE(Visit());
  // With the start's two requests removed, an empty queue proves that the tank answer itself sent
  // nothing.
  so().m_SendPacketList.clear();
  AnswerTanks({TankOf("1"), TankOf("2"), TankOf("3")});
  EXPECT_EQ(Rows(kTanks), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_TRUE(SentIds().empty());
  EXPECT_TRUE(so().FriendAquaID.empty());
  EXPECT_TRUE(Highlighted().empty());
}

TEST_F(FriendAquarium, TheFishRowsEarnNothingSellForNothingAndTheirModelsSwimHere) {
  VisitThreeTanks();
  // A copy of a valid record under a new id, with a file name that has no model. Fish 5003 thus
  // passes the record lookup and fails only later, at loading.
  auto missing = std::make_shared<cFishInfo>(*XmlDatabase::GetInstance()->GetFishInfo(1001));
  missing->m_iIndex = 5003;
  missing->m_sFileName = "f999_missing";
  XmlDatabase::GetInstance()->AddFishInfo(missing);
  // Filled beforehand, so that the later check can see the fish answer empty the list.
  FriendAquariumManager::pathlist = {4, 4};
  SharedObject2::curAquarium = "9";  // the own aquarium's tank last shown
  engine::LogCapture log;
  // The four fish take different ways through the code. 11 and 13 get a row and a model, 12 has no
  // record and gets neither, and 14 gets a row but no model. The rows are therefore 11, 13, 14 and
  // the swimming models 11, 13.
  AnswerFish(
      {FriendFish("11"), FriendFish("12", "9999"), FriendFish("13", "1003"), FriendFish("14", "5003")});
  EXPECT_EQ(log.Count("no fish record for the fish id \"9999\""), 1);
  EXPECT_TRUE(FriendAquariumManager::pathlist.empty());
  ASSERT_EQ(Seqs(kFishRows), (std::vector<int>{11, 13, 14}));
  for (engine::GameObject* row : At(kFishRows)->children()) {
    const aquafishcom* fish = row->GetComponent<aquafishcom>();
    EXPECT_EQ(fish->sell_cost, 0);
    EXPECT_EQ(fish->m_GoldPerHour, "0");
    EXPECT_TRUE(fish->m_LastCharName.empty()) << "the last visitor is not read";
    // The fish row of the player's own aquarium does have this child; a friend's fish earns the
    // visitor nothing, so its row goes without.
    EXPECT_EQ(row->Child("Label_Supply_Value"), nullptr);
  }
  // Index 1 is fish 13, because the unknown fish 12 left no row between them.
  EXPECT_EQ(Text(kFishRows + std::string("/") + Rows(kFishRows)[1] + "/Label_name"), "Stone Cod");
  EXPECT_EQ(Text(kTop + "Label_Now_Fish"), "3");
  // This picture is visible while the models load and is expected to be hidden once LoadModels has
  // finished; the background checked next is a separate object.
  EXPECT_TRUE(ShownSelf(std::string(kPictures) + "/Aqua_back_01"));
  EXPECT_TRUE(ShownSelf("Backgrounds/Aqua_back_01"));
  EXPECT_EQ(SharedObject2::curAquarium, "9") << "the friend's tank runs no gold counter";

  // The models come to this scene's controller; the one that cannot load still ends the loading.
  LoadModels();
  EXPECT_FALSE(so().AquaFishLoading);
  EXPECT_FALSE(ShownSelf(std::string(kPictures) + "/Aqua_back_01"));
  // The controller of the own aquarium is absent from this scene, so the models below can't have
  // been placed by it.
  EXPECT_EQ(AquariumManager::Find(), nullptr);
  EXPECT_EQ(Seqs(kCrowd), (std::vector<int>{11, 13}));
  for (engine::GameObject* holder : At(kCrowd)->children())
    EXPECT_NE(holder->GetComponent<PathMove>(), nullptr);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no AquaManager"), 0);

  // An empty list clears the rows, the models and the loading state.
  AnswerFish({});
  Step();
  EXPECT_TRUE(Rows(kFishRows).empty());
  EXPECT_TRUE(Rows(kCrowd).empty());
  EXPECT_FALSE(so().AquaFishLoading);
  EXPECT_EQ(so().AquaFishLoadingCount, 0);
  EXPECT_FALSE(ShownSelf("WaitLoading/Camera"));
}

TEST_F(FriendAquarium, ChoosingATankShowsItsFishAndItsGoldWithoutDecimals) {
  VisitThreeTanks();
  // The harvest labels show when the scene has them; this one does not, so a stand-in.
  engine::GameObject* havest = engine::GameObject::Create("havest");
  // Created without a parent above, "havest" is a root object, so the labels are found under
  // "havest/" in the checks below.
  for (const char* label : {"Label_Currgold", "Label_Maxgold", "Label_hourgoldnum"})
    engine::GameObject::Create(label, havest)->AddComponent<engine::UILabel>();
  // Sends the tanks again with fractions in tank 1: 120.6 gold is shown as 121, and 0.5 gold a
  // second gives 0.5 * 3600 = 1800 an hour.
  AnswerTanks({TankOf("1", "N", "120.6", "150", "0.5", "aqua_002"), TankOf("2", "Y"), TankOf("3")});
  Click(Tank("1", "Button_enter"), "EnterFriendAquarium");
  ASSERT_EQ(SentIds(), std::vector<std::string>{"friend_aquarium_info"});
  EXPECT_EQ(Sent()[0]["aquarium_seq"], "1");
  EXPECT_EQ(so().FriendAquaID, "aqua_002");
  EXPECT_EQ(so().selectAquaSeq, "1");
  EXPECT_EQ(so().currAquaEvent, AquaEvent::SelectAqua);
  EXPECT_EQ(Highlighted(), std::vector<std::string>{"1"});
  EXPECT_EQ(Text(kTop + "Label_Aqua_Title"), "Reef Tank");
  // No fish list has been answered in this test yet, so the count of 2 comes from the tank's own
  // data.
  EXPECT_EQ(Text(kTop + "Label_Now_Fish"), "2");
  EXPECT_EQ(Text("havest/Label_Currgold"), "121");
  EXPECT_EQ(Text("havest/Label_hourgoldnum"), "1800");
  EXPECT_FLOAT_EQ(
      At(std::string("AquariumList/") + "Camera/Anchor/popup/Anchor - Center/Window Root")->position().x,
      820);
  // Its fish list shows the chosen tank's background.
  AnswerFish({FriendFish("21")});
  // The background follows the chosen tank: "aqua_002" gives Aqua_back_02, where the
  // representative "aqua_001" gives Aqua_back_01.
  EXPECT_TRUE(ShownSelf("Backgrounds/Aqua_back_02"));
}

TEST_F(FriendAquarium, TheEntryPointsOfFishingAFriendsFish) {
  VisitThreeTanks();
  AnswerFish({FriendFish("11"), FriendFish("13", "1003")});
  // The second row, fish 13, is used so that code which just takes the first fish would fail.
  const std::string row = kFishRows + std::string("/") + Rows(kFishRows)[1];
  Click(row, "FriendFishingPopup");
  EXPECT_EQ(so().selectfriendfishseq, 13);
  EXPECT_EQ(so().selectfriendfishName, "Stone Cod");
  EXPECT_TRUE(ShownSelf(kQuestion));
  EXPECT_EQ(Text(kQuestion + "/LabelFishname"), "Stone Cod");

  // The button carries no fish itself. The request's base_fishing_seq "13" comes from the
  // selection that the click on the row stored, so the row must be clicked first.
  Click(kQuestion + "/ButtonFishing", "MoveToFriendAquaFishing");
  ASSERT_EQ(SentIds(), std::vector<std::string>{"friend_aquarium_casting"});
  EXPECT_EQ(Sent()[0], json({{"category", "Fnd"},
                             {"req_id", "friend_aquarium_casting"},
                             {"char_id", "c1"},
                             {"base_fishing_seq", "13"},
                             {"immediate_yn", "N"}}));
  // The fishing scene has no friend-fishing mode: the answer only settles its request.
  engine::LogCapture log;
  analyzer->Dispatch(
      json({{"res_id", "friend_aquarium_casting_ok"}, {"fish_info", {{"fish_id", "1003"}}}}).dump());
  // The casting request was still queued after it was sent; the matching answer is what takes it
  // out.
  EXPECT_TRUE(SentIds().empty());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, ""), 0);

  // The tank list: its button opens it and its refresh asks for the friend's tanks again.
  At("AquariumList/Camera/Anchor/popup")->SetActive(false);
  // The popup was hidden just before, so its being shown afterwards is the work of this button.
  Click("UI/Camera/Anchor/Button_AquaList", "ClickFriendAquaListBtn");
  EXPECT_TRUE(ShownSelf("AquariumList/Camera/Anchor/popup"));
  Click("AquariumList/Camera/Anchor/popup/Anchor - Center/Window Root/Button_refresh", "ClickFriendAquaList");
  ASSERT_EQ(SentIds(), std::vector<std::string>{"friend_aquarium_list"});
  EXPECT_EQ(Sent()[0]["target_id"], "Mika");
}

// Needs no scene: the handler gets a button and a list of its own. The first click with a tank
// number opens the list and asks for the fish, a second click sends nothing more, and without a
// number the list opens but no request goes out.
TEST_F(FriendAquarium, TheInGameFriendFishListAsksOnlyWithATankNumber) {
  for (const char* seq : {"", "77"}) {
    SCOPED_TRACE(*seq ? "a tank" : "no tank");
    so().CurfriendAquaSeq = seq;
    engine::GameObject* button = engine::GameObject::Create(std::string("FriendList_") + seq);
    engine::GameObject* list = engine::GameObject::Create("fish_list", button);
    list->SetActive(false);
    auto* handler = button->AddComponent<IngameFriendFishList>();
    handler->fish_list = list;
    engine::LogCapture log;
    for (int click = 0; click < 2; ++click) {
      // Time passes between the clicks, so the silence of the second one can't be explained by
      // both falling into the same moment.
      engine::Runtime::Get().StepSeconds(1);
      so().m_SendPacketList.clear();
      handler->OnClick();
      EXPECT_TRUE(list->activeSelf());
      const bool asks = click == 0 && *seq;
      EXPECT_EQ(SentIds(),
                asks ? std::vector<std::string>{"friend_aquarium_info"} : std::vector<std::string>{});
      if (asks) {
        EXPECT_EQ(Sent()[0]["aquarium_seq"], "77");
      }
    }
    // The capture spans both clicks, so without a tank number the message is expected once and not
    // once per click.
    EXPECT_EQ(log.Count("no friend's tank is known"), *seq ? 0 : 1);
  }
}

TEST_F(FriendAquarium, AFishSoldWithTheFriendOriginReloadsTheVisit) {
  ASSERT_TRUE(Visit());
  // Set after the visit, because the start puts the origin back to Aqua and would wipe an earlier
  // value.
  so().status_SellFish = eSellFish::Friend;
  analyzer->Dispatch(json{{"res_id", "sell_fish_ok"}}.dump());
  EXPECT_EQ(so().NextScene, "Scene_FriendAquarium");
  so().m_SendPacketList.clear();
  // The answer only names the next scene; loading it takes some frames. The loop ends at the first
  // new request, or after 30 frames so that a reload that never happens fails the checks instead
  // of hanging.
  for (int i = 0; i < 30 && SentIds().empty(); ++i) Step();
  EXPECT_EQ(so().currentScene, "Scene_FriendAquarium");
  EXPECT_NE(FriendAquariumManager::Find(), nullptr);
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"basic_info", "friend_aquarium_list"}));
}

// Every object the visit looks up is in its scene and templates, and the references are set.
TEST_F(FriendAquarium, TheSceneAndTheTemplatesHoldWhatTheVisitLooksUp) {
  ASSERT_TRUE(Visit());
  for (const std::string& p :
       {std::string(kTanks), std::string(kFishRows), kTitle, kUser + "Label_id", kUser + "Label_level",
        kUser + "day/Label_daynum", kUser + "hour/Label_hournum", kUser + "minute/Label_minnum",
        kTop + "Label_Now_Fish", kTop + "Label_Max_Fish", kTop + "Label_Aqua_Title",
        std::string(kPictures) + "/Aqua_back_01", std::string(kPictures) + "/Aqua_back_02",
        std::string(kPictures) + "/Aqua_back_03", std::string("FishCrowd"), std::string("PathCamera/path6"),
        std::string("AquariumList/Camera/Anchor/popup/Anchor - Center/Window Root"),
        kQuestion + "/LabelFishname", std::string("UI/Camera/Anchor/ButtonReturn")})
    EXPECT_NE(At(p), nullptr) << p;
  const FriendAquariumManager& m = *FriendAquariumManager::Find();
  for (const AquaManagerBase::Ref* r : {&m.FishGrid, &m.AquariumGrid, &m.normalAquaFishTop, &m.m_FishCrowd})
    EXPECT_NE(r->get(), nullptr);
  // The friend's scene has three backgrounds, one fewer than the player's own aquarium.
  ASSERT_EQ(m.aquaBackgrounds.size(), 3u);
  for (const AquaManagerBase::Ref& r : m.aquaBackgrounds) EXPECT_NE(r.get(), nullptr);
  EXPECT_NE(At("popup")->GetComponentByName("AquaPopup"), nullptr);

  const std::vector<std::pair<std::string, std::vector<std::string>>> templates = {
      {FriendAquariumManager::kFriendTankRow,
       {"AquaIcon", "Label_name", "Label_nowfish", "Label_maxfish", "Gold_Now", "Sprite (icon_represent)",
        "Sprite (bg_aquaselect)", "Button_enter"}},
      {FriendAquariumManager::kFishRow,
       {"Label_name", "Label_cmnum", "Label_pointnum", "Label_pointtext", "Sprite (icon_star)",
        "Sprite (grade)"}},
  };
  for (const auto& [path, children] : templates) {
    // The children are looked up on an instance made from the template, so the check covers what a
    // row really holds at run time. A template that fails to load stops the test before it is
    // instantiated.
    engine::Template tmpl = engine::LoadTemplate(path);
    ASSERT_TRUE(tmpl) << path;
    engine::GameObject* row = engine::Instantiate(tmpl);
    for (const std::string& c : children) EXPECT_NE(row->Child(c), nullptr) << path << " " << c;
  }
}

}  // namespace
}  // namespace aquatest
