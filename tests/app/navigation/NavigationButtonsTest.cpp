/*
 * Clicks the navigation buttons and checks which scene each asks for, which way back it leaves in
 * m_BeforScene, and what else it touches, such as sounds, tutorial state, raid flags and popups.
 * Most tests build a button from the component registry with Button, call OnClick and read
 * Session() at once, since the click itself writes those values. Settle then steps frames until
 * the move has ended, so that the next click starts from rest. Many buttons ignore a second click
 * for a while, so a test that reuses one has to let engine time pass first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SceneFixture.h"
#include "app/navigation/AppQuit.h"
#include "app/navigation/MoveStageBtn.h"
#include "app/navigation/MoveToFriendAquaFishing.h"
#include "app/navigation/MoveToFriendInfo.h"
#include "app/navigation/SceneMoveButton.h"
#include "core/sound/SoundScript.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Services.h"

using engine::GameObject;

namespace apptest {
namespace {

/// Stands in for the sound manager: records the operations asked of it.
class SoundProbe : public engine::Component {
 public:
  SoundProbe() {
    RegisterMessage("StopSound",
                    [this](const engine::Value& v) { asked.push_back("StopSound " + v.ToText()); });
    RegisterMessage("AllStopSound", [this](const engine::Value&) { asked.push_back("AllStopSound"); });
  }
  std::vector<std::string> asked;
};

class NavigationTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    // A fatal failure here keeps the test body from running, so the tests can rely on starting in
    // the main menu.
    ASSERT_TRUE(MoveTo("Scene_main"));
  }
  /// A fresh button of the registered kind `name`, kept across the scene changes it makes.
  template <class T = engine::Component>
  static T* Button(const std::string& name) {
    const engine::ComponentType* type = engine::ComponentRegistry::Find(name);
    EXPECT_NE(type, nullptr) << name;
    GameObject* obj = GameObject::Create("Button_" + name);
    engine::DontDestroyOnLoad(obj);
    // The cast gives nullptr if the kind registered under this name is not a T. The default
    // Component is enough for calling OnClick; a test names the concrete class when it has to set
    // one of its fields.
    return dynamic_cast<T*>(obj->AddComponentInstance(engine::ComponentRegistry::Make(*type)));
  }
  /// Lets the move requested end (arrival or refusal) and takes the loading screen down.
  void Settle() {
    // Gives up quietly after 120 frames and reports nothing, so a test that depends on the arrival
    // has to check it itself.
    for (int i = 0; i < 120 && Session().IsSceneMove; ++i) Step();
    // Hidden by hand, so that a loading screen seen after the next click was put up by that click.
    Obj("WaitLoading/Camera")->SetActive(false);
    Session().showwaitloadingback = false;
  }
};

TEST_F(NavigationTest, EachButtonRecordsTheWayBackAndMoves) {
  struct Case {
    const char* button;
    const char*
        before;  ///< m_BeforScene after the click; it was "before" and the current scene is the main menu
    const char* next;
    bool loading;
  };
  // Three outcomes for the way back are covered: "before" means the button left it alone, "" means
  // it cleared it, and a scene name means it wrote one. Names are compared exactly, so
  // "Scene_Main" from MoveAquariumBtn and "Scene_main" from MoveMainBtn are different values.
  const Case cases[] = {
      {"MoveAquariumBtn", "Scene_Main", "Scene_Aquarium", true},
      {"MoveAquariumBtn_Ingame", "Scene_Ingame", "Scene_Aquarium", true},
      {"MoveFriendAquariumBtn", "before", "Scene_FriendAquarium", true},
      {"MoveFriends", "", "Scene_Friends", false},
      {"MoveFriends_Ingame", "Scene_Ingame", "Scene_Friends", false},
      {"MoveInGameBtn", "before", "Scene_Ingame", true},
      {"MoveIndexBookBtn", "", "Scene_indexbook", false},
      {"MoveIndexBookBtn_Ingame", "Scene_Ingame", "Scene_indexbook", false},
      {"MoveMailBox", "", "Scene_Mailbox", false},
      {"MoveMailBox_Ingame", "Scene_Ingame", "Scene_Mailbox", false},
      {"MoveMainBtn", "Scene_main", "Scene_main", true},
      {"MoveMyInfoBtn", "Scene_main", "Scene_Myinfo_RE", true},
      {"MoveMyInfoBtn_Ingame", "Scene_Ingame", "Scene_Myinfo_RE", true},
      {"MoveRanking", "", "Scene_Ranking", false},
      {"MoveRanking_Ingame", "Scene_Ingame", "Scene_Ranking", false},
      {"MoveShopBtn", "before", "Scene_shop_RE", true},
      {"MoveShopBtn_Ingame", "Scene_Ingame", "Scene_shop_RE", true},
      {"MoveStageBtn_Ingame", "Scene_Ingame", "Scene_stage", false},
      {"MoveluckBtn", "", "Scene_luck", false},
      {"MoveluckBtn_Ingame", "Scene_Ingame", "Scene_luck", false},
      {"Movecotume", "before", "Scene_shop(2)", false},
      {"CSceneMoveMyinfo", "before", "Scene_Myinfo", false},
      {"CMoveToSceneShop", "before", "Scene_shop", false},
  };
  // Ties the table to the registered rows by number: adding a navigation row without adding a case
  // here fails the test.
  EXPECT_EQ(std::size(cases), kNavigationRows.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    ASSERT_TRUE(MoveTo("Scene_main"));
    // A marker that is no scene name, so an untouched value can be told from one the button wrote.
    Session().m_BeforScene = "before";
    Show("Popup_Basic/Camera");
    auto* button = Button(c.button);
    button->OnClick();
    // Read before Settle steps a frame, so these are the values the click left and not ones
    // changed by the start of the arriving scene.
    EXPECT_EQ(Session().m_BeforScene, c.before);
    EXPECT_EQ(Session().NextScene, c.next);
    EXPECT_EQ(Shown("WaitLoading/Camera"), c.loading);
    EXPECT_TRUE(Session().BackBtnUsePopupStack.empty()) << "the move empties the stacks";
    Settle();
    Show("Popup_Basic/Camera", false);
  }
}

TEST_F(NavigationTest, ASecondClickWithinHalfASecondIsIgnored) {
  auto* button = Button("MoveRanking");
  button->OnClick();
  ASSERT_EQ(Session().NextScene, "Scene_Ranking");
  Settle();
  // A marker: if it survives the next click, that click was ignored.
  Session().NextScene = "unchanged";
  engine::Runtime::Get().StepSeconds(0.4);
  button->OnClick();
  EXPECT_EQ(Session().NextScene, "unchanged");
  // Brings the time since the first click to at least 0.4 + 0.1 = 0.5 seconds. The ignored click
  // must not restart the wait, or this one would come only 0.1 seconds after it and be refused
  // too.
  engine::Runtime::Get().StepSeconds(0.1);
  button->OnClick();
  EXPECT_EQ(Session().NextScene, "Scene_Ranking");
  Settle();

  // The plain components have no debounce.
  auto* plain = Button("CSceneMoveMyinfo");
  plain->OnClick();
  Session().NextScene = "unchanged";
  // Follows the first click with no time in between, and NextScene is still written again.
  plain->OnClick();
  EXPECT_EQ(Session().NextScene, "Scene_Myinfo");
  Settle();
}

TEST_F(NavigationTest, OwnStepsOfTheButtons) {
  SoundScript* sounds = SoundScript::Find();
  ASSERT_NE(sounds, nullptr);
  auto playing = [&](unsigned id) { return sounds->Source(id)->isPlaying(); };
  // Each source gets a clip and is started, so that a later "not playing" can only mean that
  // something stopped it.
  for (unsigned id : {0u, 1u, 4u, 5u}) {
    sounds->Source(id)->clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"sound", 0});
    sounds->ManagedPlaySound(id, true);
    ASSERT_TRUE(playing(id));
  }
  std::vector<std::string> calls;
  character->sendStatInfo = [&] { calls.push_back("stat_info"); };
  // Sales go into the same list as the stat request. The list is compared at the end of the test
  // and holds only "stat_info", which proves that none of these buttons sold a fish.
  fishing->sendSellFish = [&](const std::string& seq) {
    calls.push_back("sell " + seq + (Session().IsSceneMove ? " after the move" : " before the move"));
  };

  auto* aqua = Button<SceneMoveButton>("MoveAquariumBtn");
  aqua->IsMission = true;
  aqua->OnClick();
  EXPECT_TRUE(Session().IsMissionAqua);
  Settle();

  Session().FriendAquaBaseInfoSetFlag = false;
  Button("MoveFriendAquariumBtn")->OnClick();
  EXPECT_TRUE(Session().FriendAquaBaseInfoSetFlag);
  Settle();
  // The aquarium's start stopped every sound but the music and played its own loop.
  EXPECT_TRUE(playing(4));
  // The aquarium stopped these two, so they are started again to give the next buttons something
  // to stop or to spare.
  for (unsigned id : {1u, 5u}) sounds->ManagedPlaySound(id, true);

  // The two index book buttons stop different sounds: this one stops 4 and spares 1 and 5, while
  // the _Ingame one stops 1 and 5.
  Button("MoveIndexBookBtn")->OnClick();
  EXPECT_FALSE(playing(4));
  EXPECT_TRUE(playing(1) && playing(5));
  Settle();
  Button("MoveIndexBookBtn_Ingame")->OnClick();
  EXPECT_FALSE(playing(1) || playing(5));
  EXPECT_TRUE(playing(0)) << "the music plays on";
  Settle();
  sounds->ManagedPlaySound(1, true);
  Button("MoveluckBtn_Ingame")->OnClick();
  EXPECT_FALSE(playing(1));
  EXPECT_TRUE(playing(0));
  Settle();

  // Step "2" survives the return to the main menu. Step "3" does not: it resets the step, the
  // chapter and the tutorial flag together.
  Session().g_CurTutorialIndex = "2";
  Button("MoveMainBtn")->OnClick();
  EXPECT_EQ(Session().g_CurTutorialIndex, "2");
  Settle();
  Session().g_CurTutorialIndex = "3";
  Session().g_TutorialNum = "3";
  Session().m_IsTutorial = true;
  Button("MoveMainBtn")->OnClick();
  EXPECT_EQ(Session().g_CurTutorialIndex, "");
  EXPECT_EQ(Session().g_TutorialNum, "");
  EXPECT_FALSE(Session().m_IsTutorial);
  Settle();

  Session().currentAuto = true;
  Button("MoveShopBtn")->OnClick();
  EXPECT_FALSE(Session().currentAuto);
  Settle();

  // Filled beforehand, so that the empty value after the click shows that the button cleared it.
  Session().SendRankType = "weekly";
  Button("MoveluckBtn")->OnClick();
  EXPECT_EQ(Session().SendRankType, "");
  Settle();

  Show("Popup_Item_Info/Camera");
  Button("MoveMyInfoBtn")->OnClick();
  EXPECT_FALSE(Shown("Popup_Item_Info/Camera"));
  EXPECT_EQ(calls, std::vector<std::string>{"stat_info"});
  Settle();
}

TEST_F(NavigationTest, MyInfoFromElsewhereKeepsTheWayBack) {
  ASSERT_TRUE(MoveTo("Scene_Aquarium"));
  // From the main menu the same button writes "Scene_main". Here the current scene is the
  // aquarium, so the earlier value has to stay.
  Session().m_BeforScene = "Scene_Ingame";
  Button("MoveMyInfoBtn")->OnClick();
  EXPECT_EQ(Session().m_BeforScene, "Scene_Ingame");
}

TEST_F(NavigationTest, TheFishingScenesShopButton) {
  std::vector<std::string> sales;
  // Notes whether the move had already begun when the sale was sent, which makes the order of the
  // two steps part of the expectation.
  fishing->sendSellFish = [&](const std::string& seq) {
    sales.push_back(seq + (Session().IsSceneMove ? " after the move" : " before the move"));
  };
  engine::LogCapture log;
  Session().curFishSeq = "77";

  // During landing the fish is sold first.
  fishing->gameState = eIngameState::eIngameState_Landing;
  auto* shop = Button<SceneMoveButton>("MoveShopBtn_Ingame");
  // The button passes this on to Session().currentAuto: true leaves it on after the click, and
  // false further down turns it off.
  shop->AutoShopMove = true;
  shop->OnClick();
  EXPECT_EQ(sales, std::vector<std::string>{"77 before the move"});
  EXPECT_TRUE(Session().currentAuto);
  EXPECT_EQ(log.Count("==================== auto true 1"), 1);
  Settle();

  // In any other phase nothing is sold; back from a raid the way back is the main menu.
  fishing->gameState = eIngameState::eIngameState_LandingX;
  Session().g_RaidGoBtn = Session().g_RaidAlarmFlage = true;
  // The same button is clicked again, so the half second in which it ignores clicks has to pass
  // first.
  engine::Runtime::Get().StepSeconds(0.5);
  shop->AutoShopMove = false;
  shop->OnClick();
  EXPECT_EQ(sales.size(), 1u);
  EXPECT_EQ(Session().m_BeforScene, "Scene_main");
  EXPECT_FALSE(Session().g_RaidGoBtn);
  EXPECT_FALSE(Session().g_RaidAlarmFlage);
  EXPECT_FALSE(Session().currentAuto);
  EXPECT_EQ(log.Count("==================== auto false 4"), 1);
  Settle();

  // The other raid-return buttons leave the raid flags alone.
  Session().g_RaidGoBtn = true;
  Button("MoveluckBtn_Ingame")->OnClick();
  EXPECT_EQ(Session().m_BeforScene, "Scene_main");
  EXPECT_TRUE(Session().g_RaidGoBtn);
  Settle();
}

TEST_F(NavigationTest, TheStageButtonLocksItselfForOneAndAHalfSeconds) {
  Session().m_IsTutorial = false;
  // Uses the button that belongs to the scene, not one made by Button.
  GameObject* obj = Obj("UI/Camera/Anchor/Panel_mainbutton/ButtonStage");
  auto* stage = obj->GetComponent<MoveStageBtn>();
  ASSERT_NE(stage, nullptr);

  // Without the character's level it stops, and is locked all the same.
  character->basicInfo.lvl = "";
  stage->OnClick();
  EXPECT_EQ(Session().NextScene, "Scene_main");
  character->basicInfo.lvl = "7";
  // 1.4 seconds is still inside the lock, although the click that started it led nowhere. The next
  // 0.2 seconds bring the total to 1.6, past 1.5. The refused click must not renew the lock, or
  // only 0.2 seconds would have passed.
  engine::Runtime::Get().StepSeconds(1.4);
  stage->OnClick();
  EXPECT_EQ(Session().NextScene, "Scene_main");
  engine::Runtime::Get().StepSeconds(0.2);
  // Given a value first, so that the empty string after the click shows that the button cleared
  // it.
  Session().m_BeforScene = "Scene_main";
  stage->OnClick();
  EXPECT_EQ(Session().NextScene, "Scene_stage");
  EXPECT_EQ(Session().m_BeforScene, "");
  ASSERT_TRUE(StepUntilArrived("Scene_stage"));
}

TEST_F(NavigationTest, TheStageButtonInTheTutorial) {
  struct Case {
    const char* step;
    bool retry;
    bool moves;
    const char* shows;
  };
  // With g_TutorialRetry set, step "1" shows the start guide and still moves, while "2" and "3"
  // open their skip popup and stay. Without it step "2" moves like an ordinary click.
  const Case cases[] = {
      {"1", true, true, "Tutorial/Camera/Anchor/guide_gamestart"},
      {"2", true, false, "Tutorial/Camera/Anchor/popup_skip2"},
      {"3", true, false, "Tutorial/Camera/Anchor/popup_skip3"},
      {"2", false, true, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("step ") + c.step + (c.retry ? " with retry" : ""));
    ASSERT_TRUE(MoveTo("Scene_main"));
    Show("Tutorial/Camera");
    Session().m_IsTutorial = true;
    Session().g_TutorialNum = c.step;
    Session().g_TutorialRetry = c.retry;
    engine::LogCapture log;
    Obj("UI/Camera/Anchor/Panel_mainbutton/ButtonStage")->GetComponent<MoveStageBtn>()->OnClick();
    // If the button stays, NextScene still holds the "Scene_main" that MoveTo requested at the top
    // of the loop.
    EXPECT_EQ(Session().NextScene, c.moves ? "Scene_stage" : "Scene_main");
    // Counting the log line also shows that a move was requested once and not twice.
    EXPECT_EQ(log.Count("MoveLoadingScene : Scene_stage"), c.moves ? 1 : 0);
    if (c.shows) {
      EXPECT_TRUE(Shown(c.shows));
    }
    Settle();
    // All three are hidden whichever one the row showed, so the next row cannot pass on a
    // leftover.
    for (const char* guide : {"guide_gamestart", "popup_skip2", "popup_skip3"})
      Show(std::string("Tutorial/Camera/Anchor/") + guide, false);
  }
}

TEST_F(NavigationTest, ButtonsThatDoNotChangeScene) {
  std::vector<int> casts;
  aquarium->sendFriendAquaCasting = [&](int seq) { casts.push_back(seq); };
  Session().selectfriendfishseq = 12;
  Button("MoveToFriendAquaFishing")->OnClick();
  EXPECT_EQ(casts, std::vector<int>{12});

  auto* info = Button<MoveToFriendInfo>("MoveToFriendInfo");
  info->m_FirendShipState = "Y";
  info->OnClick();
  EXPECT_EQ(Session().m_BeforScene, "Scene_Friend");
  EXPECT_EQ(Session().NextScene, "Scene_Frdinfo");
  // The friend is identified by the name of the button's own object, which Button builds as
  // "Button_" plus the kind.
  EXPECT_EQ(Session().SelectFriend, "Button_MoveToFriendInfo");
  EXPECT_EQ(Session().m_SelectFirendState, "Y");
  // NextScene is filled in, yet no move is under way: this button only prepares the session
  // values.
  EXPECT_FALSE(Session().IsSceneMove);

  auto device = std::make_shared<engine::FakeDevice>();
  // Installed before the click, so that the quit request lands in the fake, where it can be read
  // back.
  engine::Services::SetDevice(device);
  engine::LogCapture log;
  Button("AppQuit")->OnClick();
  EXPECT_TRUE(device->QuitRequested());
  EXPECT_EQ(log.Count("App Quit"), 1);
}

}  // namespace
}  // namespace apptest
