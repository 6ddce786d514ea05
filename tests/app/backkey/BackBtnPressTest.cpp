/*
 * Presses the back key in the real scenes and checks what one press does: nothing, close a popup
 * or panel, change the scene, or offer to quit. A test reaches a scene through MoveTo, arranges
 * session state and visible objects, presses, and then reads the popups, the session's stacks and
 * the active scene. The road to a scene matters, because the scene a press returns to depends on
 * the ones visited before. Presses are also held apart by a time guard, so the timing test sends
 * the key directly where the gap itself is under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/SceneFixture.h"
#include "app/backkey/BackBtnObjDecrease.h"
#include "core/popups/SetBackBtnPopup.h"
#include "core/popups/ShowBackBtnObj.h"
#include "platform/Input.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

namespace apptest {
namespace {

using BackKeyTest = SceneTest;

// The popup's camera object stands for the popup: tests show, hide and query it through this path.
constexpr const char* kExit = "Popup_Exit/Camera";

// Each case sets one blocking condition and expects the press to do nothing. The second press,
// with the condition removed, proves that this condition was what stopped the first.
TEST_F(BackKeyTest, PressesThatAreDropped) {
  struct Case {
    const char* why;
    std::function<void(SharedObject2&)> set;
  };
  const Case cases[] = {
      {"scene change under way", [](SharedObject2& so) { so.IsSceneMove = true; }},
      {"loading screen up", [](SharedObject2& so) { so.showwaitloadingback = true; }},
      {"aquarium fish loading", [](SharedObject2& so) { so.AquaFishLoading = true; }},
      {"requested scene not arrived", [](SharedObject2& so) { so.NextScene = "Scene_shop_RE"; }},
      {"request pending",
       [](SharedObject2& so) {
         so.m_SendPacketList.push_back({"basic_info", "{}", true});
       }},
      {"basic popup up", [](SharedObject2&) { Show("Popup_Basic/Camera"); }},
  };
  ASSERT_TRUE(MoveTo("Scene_main"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    c.set(Session());
    PressBack();
    EXPECT_FALSE(Shown(kExit));
    // Put back as it was; the same press now offers to quit.
    Session().IsSceneMove = Session().showwaitloadingback = Session().AquaFishLoading = false;
    // A requested scene counts as arrived when it is the current one, so the name of the scene the
    // test stands in lifts the block.
    Session().NextScene = "Scene_main";
    Session().m_SendPacketList.clear();
    Show("Popup_Basic/Camera", false);
    PressBack();
    EXPECT_TRUE(Shown(kExit));
    // A quit popup left open would make the next case fail at its first check.
    Show(kExit, false);
  }
}

// Follows the guard through presses that count and presses that do not. PressBack can be called
// back to back with both presses taking effect, so the short gaps are made by hand with
// StepSeconds and a direct key press.
TEST_F(BackKeyTest, OneSecondBetweenPressesThatCount) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  PressBack();
  ASSERT_TRUE(Shown(kExit));
  engine::Runtime::Get().StepSeconds(0.6);
  // Only 0.6 s after the press that opened the popup, so this one is ignored and the popup stays
  // up.
  engine::Input::KeyPress(engine::KeyCode::Escape);
  Step();
  EXPECT_TRUE(Shown(kExit)) << "a press 0.6 s later counts";
  PressBack();
  EXPECT_FALSE(Shown(kExit)) << "a press 1.0 s later closes the popup";

  // A press dropped by a later check still starts the guard.
  Session().m_SendPacketList.push_back({"basic_info", "{}", true});
  PressBack();
  Session().m_SendPacketList.clear();
  engine::Runtime::Get().StepSeconds(0.6);
  engine::Input::KeyPress(engine::KeyCode::Escape);
  Step();
  // The pending request is gone by now, so only the guard started by the dropped press can still
  // hold the popup back.
  EXPECT_FALSE(Shown(kExit));
  PressBack();
  EXPECT_TRUE(Shown(kExit));
}

// Covers both kinds of stack entry: popups that are simply closed, and panels that are closed in
// exchange for the one they cover.
TEST_F(BackKeyTest, StacksCloseTheTopMostFirst) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  // Two popups that register themselves: each press closes one.
  ASSERT_NE(Obj("Popup_Basic_2/Camera")->GetComponent<SetBackBtnPopup>(), nullptr);
  // The order of these two calls is the order on the stack: the quit popup is shown last, so the
  // first press closes it and leaves one entry.
  Show("Popup_Basic_2/Camera");
  Show(kExit);
  ASSERT_EQ(Session().BackBtnUsePopupStack.size(), 2u);
  PressBack();
  EXPECT_FALSE(Shown(kExit));
  EXPECT_TRUE(Shown("Popup_Basic_2/Camera"));
  EXPECT_EQ(Session().BackBtnUsePopupStack.size(), 1u);
  PressBack();
  EXPECT_FALSE(Shown("Popup_Basic_2/Camera"));
  EXPECT_TRUE(Session().BackBtnUsePopupStack.empty());

  // A covering panel gives back the panel it covers.
  GameObject* covered = Obj("UI/Camera/Anchor/Panel_mainbutton");
  GameObject* cover = Obj("UI/Camera/Anchor/Panel_TutorialYN");
  auto* registration = cover->AddComponent<ShowBackBtnObj>();
  // Filled in before the cover is switched on, so the panel to give back is already known when the
  // cover appears.
  registration->ShowObj = covered;
  covered->SetActive(false);
  cover->SetActive(true);
  PressBack();
  EXPECT_FALSE(cover->activeSelf());
  EXPECT_TRUE(covered->activeSelf());
  // The cover and the covered panel sit on two stacks that belong together, and one press removes
  // an entry from both.
  EXPECT_TRUE(Session().BackBtnHideObjStack.empty());
  EXPECT_TRUE(Session().BackBtnShowObjStack.empty());
  // The press was used up by the panel, so it does not go on to offer quitting.
  EXPECT_FALSE(Shown(kExit));
}

// One click drops one entry: the popup stack goes first, and the hide and show stacks are touched
// only when it is empty. With one popup and one hide/show pair, the first click leaves the pair
// and the second removes both halves.
TEST_F(BackKeyTest, TheDecreaseButtonDropsAnEntryAndShowsNothing) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  GameObject* button = GameObject::Create("Close");
  auto* decrease = button->AddComponent<BackBtnObjDecrease>();
  GameObject* a = Obj("Popup_Basic_2");
  GameObject* b = Obj("UserData");
  Session().BackBtnUsePopupStack.emplace_back(a);
  Session().BackBtnHideObjStack.emplace_back(a);
  Session().BackBtnShowObjStack.emplace_back(b);
  decrease->OnClick();
  EXPECT_TRUE(Session().BackBtnUsePopupStack.empty());
  EXPECT_EQ(Session().BackBtnHideObjStack.size(), 1u);
  engine::Runtime::Get().StepSeconds(0.5);
  decrease->OnClick();
  EXPECT_TRUE(Session().BackBtnHideObjStack.empty());
  EXPECT_TRUE(Session().BackBtnShowObjStack.empty());
  // Only the bookkeeping shrinks; the objects that the entries pointed to keep their active state.
  EXPECT_TRUE(a->activeSelf());
  EXPECT_TRUE(b->activeSelf());
}

// While a tutorial index such as "2" is set, a press passes over the popup stack. In Scene_main it
// offers to quit, and in Scene_stage it does nothing.
TEST_F(BackKeyTest, TheTutorialOnlyOffersToQuitInTheMainMenu) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  Show("Popup_Basic_2/Camera");
  ASSERT_EQ(Session().BackBtnUsePopupStack.size(), 1u);
  Session().g_CurTutorialIndex = "2";
  PressBack();
  EXPECT_TRUE(Shown(kExit));
  EXPECT_TRUE(Shown("Popup_Basic_2/Camera")) << "the stacks wait";
  // Hidden by hand, so that the check in Scene_stage sees only what the next press does.
  Show(kExit, false);
  ASSERT_TRUE(MoveTo("Scene_stage"));
  PressBack();
  EXPECT_FALSE(Shown(kExit));
  EXPECT_EQ(engine::Scenes::activeSceneName(), "Scene_stage");
}

TEST_F(BackKeyTest, ATutorialsEndLeavesTheKeyWorking) {
  // The reward popup's button leaves "0" behind once a tutorial is over.
  ASSERT_TRUE(MoveTo("Scene_main"));
  Show("Popup_Basic_2/Camera");
  // "0" is treated as no tutorial: the press closes the registered popup, where "2" would have
  // left it open and offered to quit.
  Session().g_CurTutorialIndex = "0";
  PressBack();
  EXPECT_FALSE(Shown("Popup_Basic_2/Camera"));
  EXPECT_FALSE(Shown(kExit));
}

// Per scene: what is set up, then where one press leads.
TEST_F(BackKeyTest, RulesOfEachScene) {
  struct Case {
    const char* name;
    std::vector<const char*> road;  ///< scenes visited, the last one current
    std::function<void(SceneTest&)> set;
    const char* sceneAfter;
    std::function<bool()> check;  ///< what else holds after the press
  };
  // Most rows need no further setup or no check beyond the scene name; these two fill the fields
  // so that the loop can call both without testing for empty functions.
  auto none = [](SceneTest&) {};
  auto ok = [] { return true; };
  // Many scenes have a row where something open or running takes or blocks the press, and a row
  // where nothing does and the press leaves the scene. The two shop rows that leave show how the
  // target is chosen: the road main, stage, shop leads back to Scene_stage, but with m_BeforScene
  // overwritten by "Scene_main" the same road ends there instead.
  const Case cases[] = {
      {"main menu offers to quit", {"Scene_main"}, none, "Scene_main", [] { return Shown(kExit); }},
      {"title offers to quit", {"Scene_Title"}, none, "Scene_Title", [] { return Shown(kExit); }},
      {"shop returns to the stage select",
       {"Scene_main", "Scene_stage", "Scene_shop_RE"},
       none,
       "Scene_stage",
       ok},
      {"shop returns to the main menu when asked",
       {"Scene_main", "Scene_stage", "Scene_shop_RE"},
       [](SceneTest&) { Session().m_BeforScene = "Scene_main"; },
       "Scene_main",
       ok},
      {"shop waits for its purchase popup",
       {"Scene_main", "Scene_shop_RE"},
       [](SceneTest&) { Show("Popup_BuyCash/Camera"); },
       "Scene_shop_RE",
       ok},
      {"shop closes a package panel",
       {"Scene_main", "Scene_shop_RE"},
       [](SceneTest&) { Show("UI/PanelItemList/Panel_Package_popup2"); },
       "Scene_shop_RE",
       [] { return !Shown("UI/PanelItemList/Panel_Package_popup2"); }},
      {"my info waits for its popup",
       {"Scene_main", "Scene_Myinfo_RE"},
       [](SceneTest&) { Show("UI/Camera/Anchor/Panel_Synth"); },
       "Scene_Myinfo_RE",
       ok},
      {"my info returns", {"Scene_main", "Scene_Myinfo_RE"}, none, "Scene_main", ok},
      {"lucky machine waits for the draw",
       {"Scene_main", "Scene_luck"},
       [](SceneTest&) { Session().m_LuckPlayFlage = true; },
       "Scene_luck",
       ok},
      {"lucky machine returns", {"Scene_main", "Scene_luck"}, none, "Scene_main", ok},
      {"mailbox closes its friend list",
       {"Scene_main", "Scene_Mailbox"},
       [](SceneTest&) { Show("UI Root (2D)/Camera/Anchor/Panel_popup/Panel_FriendsList"); },
       "Scene_Mailbox",
       [] { return !Shown("UI Root (2D)/Camera/Anchor/Panel_popup/Panel_FriendsList"); }},
      {"mailbox returns", {"Scene_main", "Scene_Mailbox"}, none, "Scene_main", ok},
      {"collection book closes its fish list",
       {"Scene_main", "Scene_indexbook"},
       [](SceneTest&) { Show("BackGround/Camera/IndexAnchor/PopupFishlist"); },
       "Scene_indexbook",
       [] { return !Shown("BackGround/Camera/IndexAnchor/PopupFishlist"); }},
      {"fishing closes the upgrade detail",
       {"Scene_main", "Scene_Ingame"},
       [](SceneTest&) { Show("UI Root (2D)/Camera_ui/Anchor_Right/Myinfo_UpgradeDetail"); },
       "Scene_Ingame",
       [] { return !Shown("UI Root (2D)/Camera_ui/Anchor_Right/Myinfo_UpgradeDetail"); }},
      {"fishing opens the pause popup when ready",
       {"Scene_main", "Scene_Ingame"},
       none,
       "Scene_Ingame",
       [] {
         // Pausing also requires the item panel to be hidden, so both halves are checked.
         return Shown("UI Root (2D)/Camera_ui/Anchor/Panel_Pause") &&
                !Shown("UI Root (2D)/Camera_ui/Anchor/PanelItem");
       }},
      {"fishing during a fight does nothing",
       {"Scene_main", "Scene_Ingame"},
       [](SceneTest& t) { t.fishing->gameState = eIngameState::eIngameState_Fighting; },
       "Scene_Ingame",
       [] { return !Shown("UI Root (2D)/Camera_ui/Anchor/Panel_Pause"); }},
      {"friend aquarium always returns to the friend info",
       {"Scene_main", "Scene_FriendAquarium"},
       [](SceneTest&) { Show(kExit); },
       "Scene_Frdinfo",
       ok},
      {"friend info returns to the friend list",
       {"Scene_main", "Scene_Frdinfo"},
       none,
       "Scene_Friends",
       [] { return Session().m_BeforScene == "Scene_main"; }},
      {"friend info closes its stat panel",
       {"Scene_main", "Scene_Frdinfo"},
       [](SceneTest&) { GameObject::Create("Panel_Stat_Ex(Clone)", Obj("UI/Camera/Anchor")); },
       "Scene_Frdinfo",
       [] { return !Shown("UI/Camera/Anchor/Panel_Stat_Ex(Clone)"); }},
      {"friend list returns", {"Scene_main", "Scene_stage", "Scene_Friends"}, none, "Scene_stage", ok},
      {"aquarium shows the fish that has no room",
       {"Scene_main", "Scene_Aquarium"},
       [](SceneTest&) {
         // The session carries the fish that found no room. The press shows a panel instead of
         // leaving, with the name and the cost copied into its labels as "Carp" and "300".
         Session().AddToAquaFail = true;
         Session().AddToAquaFailFish = "f101";
         Session().AddToAquaFailFishName = "Carp";
         Session().AddToAquaFailFishCost = "300";
       },
       "Scene_Aquarium",
       [] {
         const std::string panel = "Aquarium_Popup/Camera/Anchor/Panel/Panel_aquafull_exit";
         return Shown(panel) && Obj(panel + "/Label_name")->GetComponent<engine::UILabel>()->text == "Carp" &&
                Obj(panel + "/Label_price")->GetComponent<engine::UILabel>()->text == "300";
       }},
      {"aquarium returns", {"Scene_main", "Scene_Aquarium"}, none, "Scene_main", ok},
      {"character creation ignores the key",
       {"Scene_Character"},
       none,
       "Scene_Character",
       [] { return !Shown(kExit); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework prepares the fixture once per test, not once per row. Rebuilding it here keeps
    // the session, stacks and visited scenes of one row out of the next.
    TearDown();
    SetUp();
    for (const char* scene : c.road) ASSERT_TRUE(MoveTo(scene)) << scene;
    // Applied after the last arrival, because arriving records the previous scene and would
    // overwrite a value such as m_BeforScene set earlier.
    c.set(*this);
    PressBack();
    // A scene change takes frames to complete, so the name is compared only after the expected
    // scene has had time to arrive.
    StepUntilArrived(c.sceneAfter);
    EXPECT_EQ(engine::Scenes::activeSceneName(), c.sceneAfter);
    EXPECT_TRUE(c.check());
  }
}

// The session keeps the scene by name, while the key handler keeps the current and the previous
// scene by number. After main and then friends these are 2 for Scene_Friends and 11 for
// Scene_main.
TEST_F(BackKeyTest, ArrivalRecordsTheSceneAndTheOneBefore) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  ASSERT_TRUE(MoveTo("Scene_Friends"));
  EXPECT_EQ(Session().currentScene, "Scene_Friends");
  EXPECT_EQ(BackKey().curlevel, 2);
  EXPECT_EQ(BackKey().prelevel, 11);
  // Reloading the same scene changes neither.
  Session().currentScene = "changed";
  ASSERT_TRUE(MoveTo("Scene_Friends"));
  // Had the reload counted as an arrival, the previous scene would now be 2, the friends scene
  // itself.
  EXPECT_EQ(BackKey().prelevel, 11);
  // The marker written before the reload survives, which shows that the name was not recorded
  // again.
  EXPECT_EQ(Session().currentScene, "changed");
  EXPECT_EQ(BackBtnPress::transNumberToSceneName(17), "otherScene");
}

}  // namespace
}  // namespace apptest
