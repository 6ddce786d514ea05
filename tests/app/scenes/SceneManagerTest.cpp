/*
 * Checks the scene manager with the real scene files: scene changes with and without the loading
 * screen, what survives them, the touch blocker, the duties of each frame, the on-screen log and
 * effect sounds. A change is requested by setting NextScene in the session and calling
 * MoveLoadingScene; the load then takes frames, so a test steps until the arrival before it looks
 * at the result. In these tests nothing takes the loading screen down after an arrival, so those
 * that raise it hide it by hand. The last test runs without any scene, to see the manager create
 * itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneFixture.h"
#include "app/assets/AssetLoad.h"
#include "app/scenes/Touch_Block_Check.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/Subsystems.h"
#include "data/CConvertKorean.h"
#include "net/transport/NetworkManager.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Screen.h"
#include "platform/Time.h"

using engine::GameObject;
using engine::LogCapture;
using engine::Weak;

namespace apptest {
namespace {

using SceneManagerTest = SceneTest;

// Collects weak references, so that a root destroyed by a later scene change reads as false
// instead of leaving a dangling pointer.
std::vector<Weak<GameObject>> PersistentRoots() {
  std::vector<Weak<GameObject>> out;
  for (GameObject* r : engine::Runtime::Get().roots()) {
    if (r->persistent()) out.emplace_back(r);
  }
  return out;
}

TEST_F(SceneManagerTest, TheObjectsSceneChangesRelyOnArePersistentRoots) {
  for (const char* name :
       {"SceneManager",       "WaitLoading",        "Touch_Block",      "MusicSound",
        "EffectSound",        "LoopSoundManager",   "HostCom",          "LoadingCircle",
        "UserData",           "GlobalQuest",        "Tutorial",         "Tutorial_TextBox",
        "Popup_Basic",        "Popup_Basic_2",      "Popup_NetError",   "Popup_NetError_Ingame",
        "Popup_Server_Close", "Popup_Ask_Exchange", "Popup_Inven_Full", "Popup_Exit",
        "Popup_LevUp",        "Popup_NewStage",     "Popup_Quest"}) {
    GameObject* root = Obj(name);
    ASSERT_NE(root, nullptr) << name;
    EXPECT_TRUE(root->persistent()) << name;
  }
  // These two are children; they stay because their persistent parent does.
  ASSERT_NE(Obj("SceneManager/PacketSender"), nullptr);
  ASSERT_NE(Obj("SceneManager/PacketAnalyzer"), nullptr);
}

// Every screen is reached through the scene manager, with and without the loading screen; each
// arrival is recorded, the persistent roots stay and the stacks are empty.
TEST_F(SceneManagerTest, EveryScreenIsReachedAndKeepsThePersistentRoots) {
  // The recorded name is kept apart from the scene's own name because they can differ:
  // Scene_Character is recorded as otherScene. The level is the number the back key holds after
  // the arrival.
  struct Case {
    const char* scene;
    const char* recorded;
    int level;
  };
  const Case cases[] = {
      {"Scene_main", "Scene_main", 11},
      {"Scene_stage", "Scene_stage", 15},
      {"Scene_Ingame", "Scene_Ingame", 8},
      {"Scene_Aquarium", "Scene_Aquarium", 3},
      {"Scene_Friends", "Scene_Friends", 2},
      {"Scene_Frdinfo", "Scene_Frdinfo", 5},
      {"Scene_FriendAquarium", "Scene_FriendAquarium", 6},
      {"Scene_indexbook", "Scene_indexbook", 7},
      {"Scene_luck", "Scene_luck", 9},
      {"Scene_Mailbox", "Scene_Mailbox", 10},
      {"Scene_Myinfo_RE", "Scene_Myinfo_RE", 12},
      {"Scene_Ranking", "Scene_Ranking", 13},
      {"Scene_shop_RE", "Scene_shop_RE", 14},
      {"Scene_Character", "otherScene", 4},
      {"Scene_Title", "Scene_Title", 16},
  };
  // Taken once, before the first move, so each of the 30 changes below (15 scenes, twice) is
  // measured against the same set.
  const auto persistent = PersistentRoots();
  // Guards the loop over the roots: with an empty list it would pass without checking anything.
  ASSERT_GT(persistent.size(), 20u);
  for (bool loading : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.scene) + (loading ? " with the loading screen" : ""));
      GameObject* popup = Obj("Popup_Basic/Camera");
      popup->SetActive(true);  // registers itself on the use-popup stack
      // The other two stacks are filled by hand, so that finding them empty further down proves
      // they were cleared.
      Session().BackBtnHideObjStack.emplace_back(Obj("Popup_Exit"));
      Session().BackBtnShowObjStack.emplace_back(Obj("UserData"));
      Session().NextScene = c.scene;
      SceneManager::GetInstance()->MoveLoadingScene(loading);
      // No frame has passed yet: the stacks are emptied and the loading screen is raised within
      // the call itself.
      EXPECT_TRUE(Session().BackBtnUsePopupStack.empty());
      EXPECT_TRUE(Session().BackBtnHideObjStack.empty());
      EXPECT_TRUE(Session().BackBtnShowObjStack.empty());
      EXPECT_EQ(Shown("WaitLoading/Camera"), loading);
      EXPECT_EQ(Session().showwaitloadingback, loading);
      ASSERT_TRUE(StepUntilArrived(c.scene));
      EXPECT_EQ(Session().currentScene, c.recorded);
      EXPECT_EQ(BackKey().curlevel, c.level);
      EXPECT_EQ(Subsystems::Get<IScenes>().CurLevel(), c.level);
      for (const auto& r : persistent) EXPECT_TRUE(r) << "a persistent root went with the old scene";
      // The arriving screen's controller hides the loading screen.
      Obj("WaitLoading/Camera")->SetActive(false);
      Session().showwaitloadingback = false;
      // Hidden again, so that the next pass really changes it from hidden to shown and it
      // registers once more.
      popup->SetActive(false);
    }
  }
}

TEST_F(SceneManagerTest, TheOldScreensObjectsGoAndTheNewOnesCome) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  EXPECT_TRUE(Shown("MainScene"));
  // These are static and would outlive the scene, so the change has to reset them.
  AssetLoad::prevRod = "rod";
  AssetLoad::prevHair = "hair";
  AssetLoad::prevUpper = "upper";
  AssetLoad::prevPants = "pants";
  ASSERT_TRUE(MoveTo("Scene_shop_RE", true));
  // Joined into one string, which is empty only if all four parts are.
  EXPECT_EQ(AssetLoad::prevRod + AssetLoad::prevHair + AssetLoad::prevUpper + AssetLoad::prevPants, "")
      << "the parts remembered for the model are forgotten";
  EXPECT_FALSE(Shown("MainScene"));
  EXPECT_TRUE(Shown("MyShopManager"));
  EXPECT_EQ(SceneManager::GetInstance()->m_sCurScene, "Scene_main");  // the loading screen loaded the shop
}

TEST_F(SceneManagerTest, TheLoadingScreenShowsOneOfItsTipPanels) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  // The first and the last of the five tips, so an index off by one at either end shows.
  for (int n : {1, 5}) {
    // Fixes the next random draw to n, which picks the tip of the same number.
    engine::Random::Script({static_cast<double>(n)});
    // The target alternates, so both passes are real changes: main to stage, then stage to main.
    Session().NextScene = n == 1 ? "Scene_stage" : "Scene_main";
    SceneManager::GetInstance()->MoveLoadingScene(true);
    for (int i = 1; i <= 5; ++i) {
      const std::string tip = "WaitLoading/Camera/Anchor/Tips/Loading_Tip_" + std::to_string(i);
      EXPECT_EQ(Shown(tip), i == n) << tip;
    }
    ASSERT_TRUE(StepUntilArrived(Session().NextScene));
    Obj("WaitLoading/Camera")->SetActive(false);
    Session().showwaitloadingback = false;
  }
}

TEST_F(SceneManagerTest, TheTouchBlockerLastsFromTheRequestToTheArrival) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  EXPECT_FALSE(Shown("Touch_Block/Camera"));
  Session().NextScene = "Scene_stage";
  SceneManager::GetInstance()->MoveLoadingScene(false);
  EXPECT_TRUE(Shown("Touch_Block/Camera"));
  ASSERT_TRUE(StepUntilArrived("Scene_stage"));
  // The blocker needs one more frame after the arrival before it is down.
  Step();
  EXPECT_FALSE(Shown("Touch_Block/Camera"));

  // A change to the scene already current raises nothing.
  Session().NextScene = "Scene_stage";
  SceneManager::GetInstance()->MoveLoadingScene(false);
  EXPECT_FALSE(Shown("Touch_Block/Camera"));
  ASSERT_TRUE(StepUntilArrived("Scene_stage"));
}

TEST_F(SceneManagerTest, TheTouchBlockerGivesUpAfterFiveSeconds) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  // A requested scene that never reports its arrival.
  Session().NextScene = "Scene_stage";
  // Only the check is called, not MoveLoadingScene. The session now asks for a scene that nobody
  // loads, so the arrival that would lower the blocker never comes.
  auto* block = Obj("Touch_Block")->GetComponent<Touch_Block_Check>();
  block->CheckBlock();
  ASSERT_TRUE(Shown("Touch_Block/Camera"));
  // 4.9 s stays below the limit, and 4.9 + 0.2 = 5.1 s is past it.
  engine::Runtime::Get().StepSeconds(4.9);
  EXPECT_TRUE(Shown("Touch_Block/Camera"));
  engine::Runtime::Get().StepSeconds(0.2);
  EXPECT_FALSE(Shown("Touch_Block/Camera"));
  // Down again, it rises again on the next check.
  block->CheckBlock();
  EXPECT_TRUE(Shown("Touch_Block/Camera"));
}

TEST_F(SceneManagerTest, AScreenThatCannotBeLoadedLeavesTheCurrentOneUsable) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  LogCapture log;
  for (bool loading : {false, true}) {
    // Not among the scenes that can be loaded; the similar one used elsewhere is Scene_Myinfo_RE.
    // Afterwards NextScene must be back at the active scene, or the manager would go on waiting
    // for an arrival.
    Session().NextScene = "Scene_Myinfo";
    SceneManager::GetInstance()->MoveLoadingScene(loading);
    Step(3);
    EXPECT_EQ(engine::Scenes::activeSceneName(), "Scene_main");
    EXPECT_FALSE(Session().IsSceneMove);
    EXPECT_EQ(Session().NextScene, "Scene_main");
    EXPECT_FALSE(Shown("WaitLoading/Camera"));
    EXPECT_FALSE(Session().showwaitloadingback);
    Step();
    EXPECT_FALSE(Shown("Touch_Block/Camera"));
  }
  // One error for each pass of the loop, with and without the loading screen.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "scene change to Scene_Myinfo called off"), 2);
  // The back key works again.
  PressBack();
  EXPECT_TRUE(Shown("Popup_Exit/Camera"));
}

TEST_F(SceneManagerTest, PerFrameDutiesInTheirOrder) {
  std::vector<std::string> calls;
  progress->checkCompQuest = [&] { calls.push_back("quest"); };
  // The callback clears the request flag itself. If it stayed set, the parts would be asked for
  // again on the second frame below.
  character->setParts = [&] {
    calls.push_back("parts");
    Session().SetParts = false;
  };
  engine::Time::SetTimeScale(0.5f);
  Step();
  // A single frame puts the changed time scale back to normal speed.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_EQ(calls, std::vector<std::string>{"quest"});
  calls.clear();
  Session().SetParts = true;
  Step(2);
  // Two frames: in the first the quest check runs before the parts, in the second only the quest
  // check is left.
  EXPECT_EQ(calls, (std::vector<std::string>{"quest", "parts", "quest"}));
}

TEST_F(SceneManagerTest, TheOnScreenLogHoldsAtMostTwentyNineLines) {
  SceneManager* manager = SceneManager::GetInstance();
  for (int i = 1; i <= 29; ++i) manager->LogText("line");
  EXPECT_EQ(manager->m_LogCount, 29);
  // Each entry takes 5 characters, the 4 of the word and one more, so 29 entries make 145. The
  // next call empties text and counter instead of adding a thirtieth line.
  EXPECT_EQ(manager->m_LogText.size(), 29u * 5);
  manager->LogText("line");
  EXPECT_EQ(manager->m_LogCount, 0);
  EXPECT_EQ(manager->m_LogText, "");
}

TEST_F(SceneManagerTest, EffectSoundsPlayOnceOnTheEffectSourceUnlessMuted) {
  LogCapture log;
  SceneManager* manager = SceneManager::GetInstance();
  using engine::AudioEvent;
  using engine::AudioLog;
  AudioLog::Clear();
  // While muted, even an unknown name logs nothing: the mute is decided before the lookup can
  // complain.
  Session().m_EffectSoundMute = true;
  manager->PlayEffectSound(1);
  manager->PlayEffectSound("btn_click");
  manager->PlayEffectSound("no_such_sound");
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::OneShot), 0);
  EXPECT_EQ(log.Count("PlayEffectSound"), 0);
  EXPECT_EQ(log.Count("SOUND Name"), 0);

  Session().m_EffectSoundMute = false;
  manager->PlayEffectSound(1);
  manager->PlayEffectSound(1);  // overlaps the first
  manager->PlayEffectSound("btn_click");
  // Number 1 stands for popup_open, and playing it again does not replace the first, so both are
  // counted.
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::OneShot, "popup_open"), 2);
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::OneShot, "btn_click"), 1);
  for (const AudioEvent& e : AudioLog::Events()) EXPECT_EQ(e.source, "/EffectSound");
  EXPECT_EQ(log.Count("PlayEffectSound Name : btn_click"), 1);
  manager->PlayEffectSound("no_such_sound");
  EXPECT_EQ(log.Count("SOUND Name    no_such_sound is Not Found"), 1);
  // An unknown name still gets the ordinary line besides the one saying it was not found, but no
  // sound is played.
  EXPECT_EQ(log.Count("PlayEffectSound Name : no_such_sound"), 1);
  manager->PlayEffectSound(999);
  // Two popup_open and one btn_click; the number 999 added none.
  EXPECT_EQ(AudioLog::Count(AudioEvent::Kind::OneShot), 3);
}

TEST_F(SceneManagerTest, TheDispatcherLogsTheSceneLevelTheBackKeyRecorded) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  ASSERT_TRUE(MoveTo("Scene_stage"));
  LogCapture log;
  // The packet goes straight into the receive list, and the next frame dispatches it. The digits
  // after the bracket in the log line are the level, 15 for Scene_stage.
  NetworkManager::GetInstance()->m_PacketList->Add(R"({"res_id":"nothing_ok"})");
  Step();
  EXPECT_EQ(log.Count(")icurScene : 15"), 1);
  BackKey().curlevel = 9;  // what the back key holds, not the engine's own index
  NetworkManager::GetInstance()->m_PacketList->Add(R"({"res_id":"nothing_ok"})");
  Step();
  EXPECT_EQ(log.Count(")icurScene : 9"), 1);
}

TEST_F(SceneManagerTest, TheLanguageTablesRegisterWithTheSceneManager) {
  SceneManager* manager = SceneManager::GetInstance();
  // Compares addresses: the active list has to be the manager's own member, not an equal copy.
  EXPECT_EQ(&LocalTableList::Active(), &manager->localList);
  ASSERT_GE(manager->localList.size(), 1u);
  EXPECT_EQ(manager->localList.at(0), Obj("SceneManager")->GetComponent<CConvertKorean>());
}

TEST_F(SceneManagerTest, TheScreenFollowsTheLandscapeSideTheDeviceIsHeldIn) {
  using engine::Screen;
  Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
  Screen::SetDeviceOrientation(engine::DeviceOrientation::LandscapeRight);
  SceneManager::CheckViewRot();
  EXPECT_EQ(Screen::Orientation(), engine::ScreenOrientation::LandscapeRight);
  // Portrait is no landscape side, so the screen keeps the side it had.
  Screen::SetDeviceOrientation(engine::DeviceOrientation::Portrait);
  SceneManager::CheckViewRot();
  EXPECT_EQ(Screen::Orientation(), engine::ScreenOrientation::LandscapeRight);
  Screen::SetDeviceOrientation(engine::DeviceOrientation::LandscapeLeft);
  SceneManager::CheckViewRot();
  EXPECT_EQ(Screen::Orientation(), engine::ScreenOrientation::LandscapeLeft);
}

TEST_F(SceneManagerTest, TheInstanceIsTheOneOnThePersistentObject) {
  EXPECT_EQ(SceneManager::GetInstance(), Obj("SceneManager")->GetComponent<SceneManager>());
}

// Built on the plain engine fixture, because the scene fixture already brings a manager with it.
class SceneManagerAloneTest : public testenv::EngineTest {
 protected:
  // The runtime goes first and takes the manager with it. The language list lives inside that
  // manager, so its registration is reset next, before the base class finishes.
  void TearDown() override {
    engine::Runtime::Reset();
    LocalTableList::ResetForTests();
    EngineTest::TearDown();
  }
};

// GetInstance() makes the object, names it and keeps it across scenes; the second call has to
// return the same one and not make another.
TEST_F(SceneManagerAloneTest, WithoutOneAPersistentOneIsMade) {
  UseTempAssets();
  SceneManager* made = SceneManager::GetInstance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "SceneManager");
  EXPECT_TRUE(made->gameObject()->persistent());
  EXPECT_EQ(SceneManager::GetInstance(), made);
}

}  // namespace
}  // namespace apptest
