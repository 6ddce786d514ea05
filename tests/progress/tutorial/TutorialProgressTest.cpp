/*
 * Checks how tutorial progress travels between the client and the server: the text of the requests
 * sent, and what the answers do to the shared state and the popups. Answers are handed straight to
 * the row handlers of a PacketAnalyzer_fishing, and requests are read back from the send queue in
 * SharedObject2, so no server is involved. Because that queue and the state are shared, the tests
 * drain the one and preset the other before each check. The later tests drive the offer panel and
 * the item grant, which build on the armed tutorial index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/supply/FishingSupplyInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "progress/tutorial/TutorialOffer.h"
#include "progress/tutorial/TutorialPackets.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

using engine::GameObject;
using nlohmann::json;

namespace {

const std::string kPopup = "Tutorial/Camera/Anchor/popup_complete";
const std::string kOffer = "UI/Camera/Anchor/Panel_TutorialYN";

// The whole client on its persistent scene, the character "Tide".
class TutorialProgressTest : public testenv::ClientTest {
 protected:
  // The persistent scene must load before the analyzer is made and the tests look up its objects.
  // A failed assertion here keeps the test body from running, so the body never meets a null
  // analyzer.
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    // Drops whatever start-up queued, so the first Sent() or SentIds() of a test holds only that
    // test's requests.
    so().m_SendPacketList.clear();
    GameDataObject::GetInstance()->m_sLastPlayID = "Tide";
    analyzer = GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  void Answer(const std::string& resId, json body) {
    // A failed ASSERT leaves only this helper, not the calling test, whose own checks still run
    // afterwards.
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body)));
  }
  // Returns the full request texts and empties the queue, so each call reports only what was
  // queued since the last one. Calling it twice in a row gives an empty second list.
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList) out.push_back(p.m_PackData);
    so().m_SendPacketList.clear();
    return out;
  }
  // Drains the same queue as Sent() but keeps only the request ids; whichever of the two is called
  // first takes the entries.
  static std::vector<std::string> SentIds() {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList) out.push_back(p.m_ReqID);
    so().m_SendPacketList.clear();
    return out;
  }
  static long Count(const std::vector<std::string>& ids, const std::string& id) {
    return std::count(ids.begin(), ids.end(), id);
  }
  // Sets the quest that the current-tutorial and completion handlers compare against, so it has to
  // be called before Answer().
  static void OnQuest(const char* region, const char* stage, const char* num) {
    so().g_CompQuestRegionID = region;
    so().g_CompQuestStageID = stage;
    so().g_CompQuestNum = num;
  }
  /// Opens the fishing scene, where the offer panel lives.
  static bool OpenFishingScene() {
    // Loading is asynchronous and advances with the runtime's steps. Ten steps are the limit; a
    // load still unfinished by then is reported through succeeded instead of hanging the test.
    auto op = engine::Scenes::LoadSceneAsync("Scene_Ingame");
    for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().Step();
    return op->succeeded;
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

TEST_F(TutorialProgressTest, RequestsCarryTheirMembersInOrder) {
  ITutorial& tutorial = Subsystems::Get<ITutorial>();
  so().g_TutorialNum = "2";
  // Passing "0" makes the request take its id from g_TutorialNum, here "2", while the "5" on the
  // next line is sent as given.
  tutorial.SendTutorialComplete("complete", "0");
  tutorial.SendTutorialComplete("skip", "5");
  tutorial.SendCurrentTutorial();
  TutorialPackets::SendTutorialList();
  tutorial.SendTutorialItemCreate("8");
  // Whole strings are compared, so a change in member order fails as well as a wrong value. The
  // list request, for example, puts char_id first, unlike the others.
  EXPECT_EQ(
      Sent(),
      (std::vector<std::string>{
          R"({"category":"Fnd","req_id":"tutorial_complete","tutorial_id":"2","complete_type":"complete","char_id":"Tide"})",
          R"({"category":"Fnd","req_id":"tutorial_complete","tutorial_id":"5","complete_type":"skip","char_id":"Tide"})",
          R"({"category":"Fnd","req_id":"current_tutorial","char_id":"Tide"})",
          R"({"char_id":"Tide","category":"Fnd","req_id":"tutorial_list"})",
          R"({"category":"Fnd","req_id":"tutorial_item_create","char_id":"Tide","tutorial_id":"8"})",
      }));
  for (const char* chapter : {"1", "3"}) {
    so().g_TutorialNum = chapter;
    tutorial.SendTutorialComplete("complete", "0");
    // Sent() empties the queue on each pass, so at(0) is this chapter's request; had nothing been
    // sent, at() would throw rather than read past the end.
    EXPECT_NE(Sent().at(0).find(std::string("\"tutorial_id\":\"") + chapter + "\""), std::string::npos)
        << chapter;
  }
}

TEST_F(TutorialProgressTest, TheCurrentTutorialArmsAGuidedTutorialOffItsOwnQuest) {
  struct Case {
    const char* id;
    const char* region;
    const char* stage;
    const char* num;
    const char* armed;
  };
  // Each id has one quest number on stage 1-1 that blocks it: 1 for "4", 3 for "6", 4 for "7" and
  // 5 for "8". So "6" on 1-1 number 3 gives "", but on 1-1 number 4 it is armed. Stage 2-2 does
  // not arm "6" either, and the id "9" or a missing one arms nothing.
  const std::vector<Case> cases = {
      {"4", "1", "1", "1", ""},  {"4", "1", "1", "2", "4"}, {"6", "1", "1", "3", ""},
      {"6", "1", "1", "4", "6"}, {"7", "1", "1", "4", ""},  {"7", "1", "1", "3", "7"},
      {"8", "1", "1", "5", ""},  {"8", "1", "1", "1", "8"}, {"6", "2", "2", "4", ""},
      {"6", "2", "1", "3", "6"},  // another region's stage 1 is no quest 1-1
      {"9", "1", "1", "1", ""},  {"", "1", "1", "1", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " on " + c.region + "-" + c.stage + " #" + c.num);
    OnQuest(c.region, c.stage, c.num);
    // The "x" proves that the handler writes the index even when it arms nothing, since "" is then
    // expected rather than the old value.
    so().g_CurTutorialIndex = "x";
    so().currentAuto = true;
    json body = json::object();
    // An empty id leaves the member out of the body altogether, which tests an answer without
    // curr_tutorial_id.
    if (*c.id) body["curr_tutorial_id"] = c.id;
    Answer("current_tutorial_ok", body);
    EXPECT_EQ(so().g_CurTutorialIndex, c.armed);
    // The received id is kept here whether or not it was armed, so a blocked "6" leaves "6" here
    // and "" in the current index.
    EXPECT_EQ(so().g_TutorialNibbleIndex, c.id);
    // currentAuto starts as true and is turned off only when a tutorial is armed.
    EXPECT_EQ(so().currentAuto, std::string(c.armed).empty());
  }
  // The skill tutorial waits for the skill levels.
  OnQuest("1", "1", "3");
  so().m_SendPacketList.clear();
  // Tutorial 5 is not armed at once: the handler raises a flag, leaves the index empty and asks
  // for skill_info.
  Answer("current_tutorial_ok", {{"curr_tutorial_id", "5"}});
  EXPECT_TRUE(so().g_CheckTutorial_5);
  EXPECT_EQ(so().g_CurTutorialIndex, "");
  EXPECT_EQ(SentIds(), std::vector<std::string>{"skill_info"});
}

TEST_F(TutorialProgressTest, ACompletionMovesTheChapterOnAndShowsItsReward) {
  struct Case {
    const char* name;
    const char* num;
    bool retry;  // a first run
    json body;
    const char* nextNum;
    bool tutorial;
    bool shown;
    const char* icon;
  };
  // A first run steps 1 to 2 and 2 to 3, and chapter 3 ends at "0" with m_IsTutorial down. A
  // replay goes to "0" straight from chapter 1. A quantity of "0" keeps the popup closed although
  // its icon and label are still filled in.
  const std::vector<Case> cases = {
      {"chapter 1",
       "1",
       true,
       {{"reward_type", "gold"}, {"reward_qty", "100"}},
       "2",
       true,
       true,
       "icon_gold"},
      {"chapter 2", "2", true, {{"reward_type", "cash"}, {"reward_qty", "5"}}, "3", true, true, "icon_cash"},
      {"chapter 3",
       "3",
       true,
       {{"reward_type", "gold"}, {"reward_qty", "0"}},
       "0",
       false,
       false,
       "icon_gold"},
      {"replay of chapter 1",
       "1",
       false,
       {{"reward_type", "gold"}, {"reward_qty", "0"}},
       "0",
       false,
       false,
       "icon_gold"},
      // A reward that cannot be shown does not stop the tutorial.
      {"no reward fields", "1", true, json::object(), "2", true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    so().g_TutorialNum = c.num;
    so().g_TutorialRetry = c.retry;
    so().m_IsTutorial = true;
    // The popup starts in the opposite state to the one expected, so the handler has to open or
    // close it for the check to pass.
    testenv::At(kPopup)->SetActive(!c.shown);
    Answer("tutorial_complete_ok", c.body);
    EXPECT_EQ(so().g_TutorialNum, c.nextNum);
    EXPECT_EQ(so().m_IsTutorial, c.tutorial);
    EXPECT_EQ(testenv::ShownSelf(kPopup), c.shown);
    // The row without reward fields has no icon to compare. The guard also keeps
    // body["reward_qty"] from being read where it is missing, which is undefined on a const json
    // object.
    if (*c.icon) {
      EXPECT_EQ(
          testenv::At(kPopup + "/Panel/Sprite (icon_gold)")->GetComponent<engine::UISprite>()->spriteName,
          c.icon);
      EXPECT_EQ(testenv::LabelText(kPopup + "/Panel/Label"), c.body["reward_qty"].get<std::string>());
    }
    EXPECT_EQ(SentIds(), std::vector<std::string>{"basic_info"});
  }
}

TEST_F(TutorialProgressTest, AGuidedTutorialsEndDisarmsItOnlyOffTheFirstStage) {
  struct Case {
    const char* region;
    const char* stage;
    const char* index;
  };
  // The index is dropped to "0" only when neither the region nor the stage is "1": 2-3 disarms,
  // while 1-3 and 2-1 both keep "6".
  for (const Case& c : std::vector<Case>{{"2", "3", "0"}, {"1", "3", "6"}, {"2", "1", "6"}}) {
    SCOPED_TRACE(std::string(c.region) + "-" + c.stage);
    OnQuest(c.region, c.stage, "1");
    so().g_TutorialNum = "6";
    so().g_TutorialRetry = true;
    so().g_CurTutorialIndex = "6";
    Answer("tutorial_complete_ok", {{"reward_type", "gold"}, {"reward_qty", "10"}});
    EXPECT_EQ(so().g_CurTutorialIndex, c.index);
    // Unlike chapters 1 and 2, a guided tutorial's number does not move on, even with the retry
    // flag up.
    EXPECT_EQ(so().g_TutorialNum, "6");
  }
}

TEST_F(TutorialProgressTest, TheOfferShowsEachGuidedTutorial) {
  // The panel at kOffer belongs to the fishing scene, so looking it up before this load would not
  // find it.
  ASSERT_TRUE(OpenFishingScene());
  struct Case {
    const char* id;
    std::string label;
    bool first;
    std::vector<std::string> sent;
  };
  // An empty label means the name is not compared for that row. The flag picks the portrait: the
  // first for "4" to "6", the second for "7" and "8".
  const std::vector<Case> cases = {
      {"4", CConvertKorean::GetText("100"), true, {}},
      {"5", CConvertKorean::GetText("101"), true, {}},
      {"6", "", true, {}},
      {"7", "", false, {}},
      {"8", "", false, {}},
  };
  SentIds();  // what the scene's opening asked for
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    so().g_ItemTutorial = false;
    // Closed again before each start, so a panel left open by the previous row cannot pass for
    // this one.
    testenv::At(kOffer)->SetActive(false);
    Subsystems::Get<ITutorial>().StartTutorial(c.id);
    EXPECT_TRUE(testenv::ShownSelf(kOffer));
    EXPECT_TRUE(so().g_ItemTutorial);
    if (!c.label.empty()) {
      EXPECT_EQ(testenv::LabelText(kOffer + "/Label_Name"), c.label);
    }
    EXPECT_EQ(testenv::ShownSelf(kOffer + "/Panel_char/Sprite_Chunhyang"), c.first);
    EXPECT_EQ(testenv::ShownSelf(kOffer + "/Panel_char/Sprite_Laban"), !c.first);
    // Nothing lent is worn: neither the rod list nor the bait's removal is asked for.
    for (const std::string& id : SentIds())
      EXPECT_TRUE(id != "myitem_list" && id != "myitem_unequip_supply") << id;
  }
  // The last row started "8", and that is what this flag reflects.
  EXPECT_TRUE(so().g_Tutorial8);

  // The lent rod asks for the rod list; the lent bait is taken off.
  equipSelectInfo::mRodID = TutorialOffer::kTutorialRod;
  Subsystems::Get<ITutorial>().StartTutorial("4");
  // Only the one id is counted, as starting a tutorial may queue other requests too.
  EXPECT_EQ(Count(SentIds(), "myitem_list"), 1);
  FishingSupplyInfo::m_BaitID = TutorialOffer::kTutorialBait;
  Subsystems::Get<ITutorial>().StartTutorial("8");
  EXPECT_EQ(Count(SentIds(), "myitem_unequip_supply"), 1);

  // Another id changes nothing, logged once.
  so().g_ItemTutorial = false;
  testenv::At(kOffer)->SetActive(false);
  // The capture starts here, so warnings from the earlier starts are not in its count.
  engine::LogCapture log;
  Subsystems::Get<ITutorial>().StartTutorial("9");
  Subsystems::Get<ITutorial>().StartTutorial("9");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"9\""), 1);
  EXPECT_FALSE(so().g_ItemTutorial);
  EXPECT_FALSE(testenv::ShownSelf(kOffer));

  // The item tutorial's end puts the basic rod back on.
  so().g_BasicRodSeq = "1001";
  Subsystems::Get<ITutorial>().StartTutorial("4");
  // Drains what starting "4" queued, so the last entry checked below comes from StopTutorial.
  SentIds();
  Subsystems::Get<ITutorial>().StopTutorial("4");
  EXPECT_FALSE(testenv::ShownSelf(kOffer));
  EXPECT_FALSE(so().g_ItemTutorial);
  EXPECT_EQ(so().SelectItemCtg, "0");
  // back() on an empty vector is undefined, so the test must stop here if nothing was queued.
  ASSERT_FALSE(so().m_SendPacketList.empty());
  EXPECT_EQ(so().m_SendPacketList.back().m_ReqID, "myitem_equip");
  EXPECT_EQ(so().m_SendPacketList.back().m_Scene, eScene::SCENE_IN_GAME);
}

TEST_F(TutorialProgressTest, TheGrantIsAskedForAnArmedTutorialOutsideARaid) {
  struct Case {
    const char* armed;
    bool raid;
    bool asked;
  };
  // Both "0" and "" count as no armed tutorial, and a raid blocks the grant even with "6" armed.
  // The return value and the queued request must agree in each case.
  for (const Case& c :
       std::vector<Case>{{"6", false, true}, {"6", true, false}, {"0", false, false}, {"", false, false}}) {
    SCOPED_TRACE(std::string(c.armed) + (c.raid ? " raid" : ""));
    so().g_CurTutorialIndex = c.armed;
    so().g_RaidStart = c.raid;
    EXPECT_EQ(TutorialOffer::SetMyRoomTutorial(), c.asked);
    EXPECT_EQ(SentIds(),
              c.asked ? std::vector<std::string>{"tutorial_item_create"} : std::vector<std::string>{});
  }
}

}  // namespace
