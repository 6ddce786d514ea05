/*
 * Checks the tutorial's click handlers by their outward effects: the text that follows, the guide
 * objects shown or hidden, the flags flipped and the requests queued. Most tests go through
 * Next(), which names a text, shows the box and clicks one ClickTutorialNext component; the
 * reward-button test clicks a ClickTutorialCom instead. Input and outcome both travel through the
 * SharedObject2 singleton, so a table row writes the fields it depends on, clicks, and reads the
 * same object back. Because that state outlives a row, rows start by undoing what an earlier one
 * may have left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/tables/TutorialTextInfo.h"
#include "fishing/session/auto/AutoOn.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "progress/tutorial/ClickTutorialCom.h"
#include "progress/tutorial/ClickTutorialNext.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

using engine::GameObject;

namespace {

const std::string kT = "Tutorial/";
const std::string kA = "Tutorial/Camera/Anchor/";
const std::string kL = "Tutorial/Camera/Anchor_Left/";
// No trailing slash, unlike the prefixes above: this path is itself looked up as the object that
// is shown and hidden, so paths below it bring their own "/".
const std::string kBox = "Tutorial_TextBox/Camera";

// The whole client on its persistent scene, where the text box and the overlays live; the
// fishing scene's mask beside it.
class TutorialStepsTest : public testenv::ClientTest {
 protected:
  // The order matters: the button is looked up in the persistent scene, so that has to be loaded
  // first. A failed ASSERT here is fatal, and GoogleTest then skips the test body, which would
  // otherwise use a null `next`.
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "Tide";
    next = testenv::At(kBox + "/Anchor/TutorialTip/Button_next")->GetComponent<ClickTutorialNext>();
    ASSERT_NE(next, nullptr);
    // The title's screen root stands in for the fishing scene's.
    GameObject* root = GameObject::Find("UI Root (2D)");
    if (!root) root = GameObject::Create("UI Root (2D)");
    // The innermost Create runs first, so the chain is built from the root down and ends as "UI
    // Root (2D)/Camera_ui/Anchor_Right/BgMask/bg".
    mask = GameObject::Create(
        "bg", GameObject::Create("BgMask",
                                 GameObject::Create("Anchor_Right", GameObject::Create("Camera_ui", root))));
    // Drops what setting up has queued, so that the first Sent() of a test returns the requests of
    // its own steps.
    so().m_SendPacketList.clear();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static GameObject* Box() { return testenv::At(kBox); }
  // Looks the wording up in the loaded table, so the expectations follow the table's content and
  // name texts by id alone.
  static std::string Text(const char* id) {
    return GameObject::Find("SceneManager")->GetComponent<TutorialTextInfo>()->GetTutorialText(id);
  }
  /// The requests sent since the last call, as "req_id" or "req_id tutorial_id complete_type".
  static std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList) {
      const nlohmann::json body = nlohmann::json::parse(p.m_PackData);
      std::string line = p.m_ReqID;
      // This request is spelled out because its id and type are what the rows compare. An absent
      // field prints as "?", so a body with just tutorial_id "1" reads "tutorial_complete 1 ?" and
      // fails the comparison visibly instead of throwing.
      if (p.m_ReqID == "tutorial_complete")
        line += " " + body.value("tutorial_id", "?") + " " + body.value("complete_type", "?");
      out.push_back(line);
    }
    // Emptying the shared list is what separates the table rows; without it a row would also see
    // the requests of the rows before it.
    so().m_SendPacketList.clear();
    return out;
  }
  /// Clicks next on text `id` with the box shown and the debounce window behind it.
  void Next(const std::string& id) {
    // Needed for several steps in one test: a repeated click made without this reset is ignored,
    // as the two-quick-clicks test checks.
    next->_current_time = -1;
    so().m_TutorialIndex = id;
    // Shown beforehand, so a box found hidden afterwards was hidden by the step itself.
    Box()->SetActive(true);
    next->OnClick();
  }

  ClickTutorialNext* next = nullptr;
  GameObject* mask = nullptr;
};

using Flag = bool SharedObject2::*;

// Runs the steps as a table. A row names the text clicked and the chapter it is clicked in, then
// the complete outcome expected of the objects, flags and requests it lists.
TEST_F(TutorialStepsTest, EachRowShowsHidesWritesAndReportsAsListed) {
  struct Case {
    const char* id;
    const char* chapter;
    bool boxShown;
    // Equal to `id` when the step opens no further text, since Next() has already written `id`
    // into the index.
    std::string next;  // the text last shown after the step
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    // Compared as a whole and in order, so an empty list demands that the step sends nothing.
    std::vector<std::string> sent;
    // The two flag lists have defaults so that rows can stop early. A row that just clears flags
    // still needs an empty `set` in between, as "37" has.
    std::vector<Flag> set = {};
    std::vector<Flag> cleared = {};
  };
  const std::string skill = kL + "popup_skill/";
  const std::string item = kA + "Item_Enchant/";
  const std::string raid = kA + "guide_Superraid/guide_Superraid4";
  // The chapter can change a step's outcome for the same text. "12" leads to "13" in chapter 2 but
  // does nothing in chapter 1, while "13" in chapter 1 still hides skill1 although its text stays.
  // Following texts need not be neighbours: "58" leads to "60", and "59" has no step.
  const Case cases[] = {
      {"12", "2", true, "13", {skill + "skill1"}, {}, {}},
      {"12", "1", true, "12", {}, {}, {}},  // the guard: nothing at all
      {"13", "2", true, "14", {skill + "skill2"}, {skill + "skill1"}, {}},
      {"13", "1", true, "13", {}, {skill + "skill1"}, {}},
      {"14", "2", true, "15", {}, {skill + "skill2"}, {}},
      {"14", "3", true, "14", {}, {skill + "skill2"}, {}},
      {"15",
       "2",
       false,
       "15",
       {skill + "anim_arrow1"},
       {},
       {},
       {&SharedObject2::m_UseSkill1},
       {&SharedObject2::m_UseSkill2, &SharedObject2::m_UseSkill3, &SharedObject2::m_StopIngame}},
      {"16",
       "2",
       false,
       "16",
       {skill + "anim_arrow2"},
       {},
       {},
       {&SharedObject2::m_UseSkill2},
       {&SharedObject2::m_UseSkill1, &SharedObject2::m_UseSkill3, &SharedObject2::m_StopIngame}},
      {"17",
       "2",
       false,
       "17",
       {skill + "anim_arrow3"},
       {},
       {},
       {&SharedObject2::m_UseSkill3},
       {&SharedObject2::m_UseSkill1, &SharedObject2::m_UseSkill2, &SharedObject2::m_StopIngame}},
      {"18", "1", false, "18", {kA + "guide_randing3"}, {}, {}},
      {"19", "1", false, "19", {}, {}, {"tutorial_complete 1 complete"}},
      {"37", "2", false, "37", {kA + "guide_randing"}, {}, {}, {}, {&SharedObject2::g_TuturialStopFlage}},
      {"46", "3", false, "46", {kA + "guide_randing2"}, {}, {}},
      {"48", "3", false, "48", {}, {}, {"tutorial_complete 3 complete"}},
      {"53", "4", true, "54", {}, {}, {}},
      {"54", "4", true, "55", {item + "Enchant1"}, {}, {}},
      {"55", "4", false, "55", {item + "Enchant2"}, {item + "Enchant1"}, {}},
      {"56", "4", false, "56", {item + "Enchant4"}, {}, {}},
      {"57", "4", false, "57", {item + "Enchant6"}, {}, {}},
      {"58", "4", true, "60", {}, {}, {}},
      {"60",
       "0",
       false,
       "60",
       {},
       {},
       {"tutorial_complete 4 complete", "myitem_equip"},
       {},
       {&SharedObject2::g_ItemTutorial, &SharedObject2::g_MyRoomEnchantYN}},
      {"61", "5", false, "61", {kA + "Skill_Enchant/Enchant1"}, {}, {}},
      {"62", "5", false, "62", {kA + "Skill_Enchant/Enchant2"}, {}, {}},
      {"63",
       "0",
       false,
       "63",
       {},
       {},
       {"tutorial_complete 5 complete"},
       {},
       {&SharedObject2::g_ItemTutorial, &SharedObject2::g_MyRoomSkillEnchantTutorial,
        &SharedObject2::g_MyRoomSkillEnchantDone, &SharedObject2::g_MyRoomSkillTutorialYN}},
      {"72",
       "6",
       false,
       "72",
       {kL + "guide_Autofishing/guide_Autofishing1"},
       {},
       {},
       {&SharedObject2::g_AutoGuide}},
      {"74",
       "6",
       false,
       "74",
       {},
       {kA + "guide_Autofishing/guide_Autofishing5"},
       {"tutorial_complete 6 complete"},
       {},
       {&SharedObject2::g_ItemTutorial}},
      {"76", "7", false, "76", {kL + "guide_Gbait/guide_Gbait1"}, {}, {}},
      {"77", "7", false, "77", {kA + "guide_casting1"}, {}, {}, {}, {&SharedObject2::g_GbaitGuide}},
      {"78",
       "7",
       false,
       "78",
       {},
       {},
       {"tutorial_complete 7 complete"},
       {},
       {&SharedObject2::g_ItemTutorial}},
      {"81", "8", false, "81", {}, {}, {}, {&SharedObject2::g_SuperRaidGuideAppear}},
      {"82", "8", false, "82", {kA + "guide_casting1"}, {}, {}, {&SharedObject2::g_SuperRaidGuideFighting}},
      {"84", "8", true, "85", {}, {raid}, {}},
      {"85", "8", true, "86", {}, {}, {}},
      {"86", "8", true, "87", {}, {}, {}},
      {"87", "8", true, "88", {}, {}, {}},
      {"88",
       "8",
       false,
       "88",
       {},
       {},
       {"tutorial_complete 8 complete", "supply_info"},
       {&SharedObject2::g_TutorialCompPupUp, &SharedObject2::g_LastTutorialQuestPupUpBtn},
       {&SharedObject2::g_SuperRaidGuideFighting, &SharedObject2::g_ItemTutorial}},
  };
  // Two different amounts, so the label checks after the loop can tell the fields apart: the sale
  // and release labels must read "120", the keep label "3600".
  so().curFishSellCost = "120";
  so().GoldPerHour = "3600";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " in chapter " + c.chapter);
    so().g_TutorialNum = c.chapter;
    // Objects and flags start in the opposite of the expected state. A step that does nothing
    // would therefore fail its row, instead of passing on what an earlier row left behind.
    for (const std::string& path : c.shown) testenv::At(path)->SetActive(false);
    for (const std::string& path : c.hidden) testenv::At(path)->SetActive(true);
    for (Flag f : c.set) so().*f = false;
    for (Flag f : c.cleared) so().*f = true;
    // Refilled for each row because some steps blank it; "74" and "78" do, as the next test shows.
    so().g_BeforQuestNum = "2";
    Next(c.id);
    EXPECT_EQ(Box()->activeSelf(), c.boxShown);
    EXPECT_EQ(so().m_TutorialIndex, c.next);
    // The label is compared just when the step opened a new text. Next() sets the index without
    // writing the label, so after a row such as "12" in chapter 1 the label still holds whatever
    // was written before.
    if (c.boxShown && c.next != c.id) {
      EXPECT_EQ(testenv::LabelText(kBox + "/Anchor/TutorialTip/Panel_Tip/Label_tip"), Text(c.next.c_str()));
    }
    for (const std::string& path : c.shown) EXPECT_TRUE(testenv::ShownSelf(path)) << path;
    for (const std::string& path : c.hidden) EXPECT_FALSE(testenv::ShownSelf(path)) << path;
    for (Flag f : c.set) EXPECT_TRUE(so().*f);
    for (Flag f : c.cleared) EXPECT_FALSE(so().*f);
    // Reading the requests also drains them, so this has to run even for rows that expect none.
    EXPECT_EQ(Sent(), c.sent);
  }
  // The gold labels of the sale, keep and release guides.
  EXPECT_EQ(testenv::LabelText(kA + "guide_randing3/Button_sell/label_takegold"), "120");
  EXPECT_EQ(testenv::LabelText(kA + "guide_randing/Button_Aqua/Panel_Fish_Output"), "3600");
  EXPECT_EQ(testenv::LabelText(kA + "guide_randing2/Button_release/label_release"), "120");
}

TEST_F(TutorialStepsTest, TheGuidedTutorialsEndsSetTheirIdsAndClearTheQuestMarks) {
  so().g_BeforQuestRegionID = "1";
  so().g_BeforQuestStageID = "1";
  so().g_BeforQuestNum = "3";
  Next("74");
  // The joined string is empty only if all three parts are; before the click it was "113".
  EXPECT_EQ(so().g_BeforQuestRegionID + so().g_BeforQuestStageID + so().g_BeforQuestNum, "");
  so().g_BeforQuestNum = "4";
  Next("78");
  EXPECT_EQ(so().g_BeforQuestNum, "");
  // No chapter is set beforehand: the step has to write "4" itself, and "63" must then replace it
  // with "5".
  Next("60");
  EXPECT_EQ(so().g_TutorialNum, "4");
  Next("63");
  EXPECT_EQ(so().g_TutorialNum, "5");
  // Filled first, so that the empty value after "88" is a change made by that step.
  so().g_TutorialNibbleIndex = "8";
  Next("88");
  EXPECT_EQ(so().g_TutorialNibbleIndex, "");
  // After the enchant tutorials' reward: back to the fishing scene with the loading screen.
  so().g_TutorialNum = "4";
  // Both ids start at "4", so reading "0" from them below proves that the step reset them.
  so().g_CurTutorialIndex = "4";
  Next("70");
  EXPECT_FALSE(Box()->activeSelf());
  EXPECT_EQ(so().NextScene, "Scene_Ingame");
  EXPECT_TRUE(so().g_NextQuestShowFlage);
  EXPECT_EQ(so().g_TutorialNum, "0");
  EXPECT_EQ(so().g_CurTutorialIndex, "0");
}

// One text, "20", with four outcomes chosen by the chapter and the replay flag. Chapter 3 opens
// "39" with or without a replay, chapter 2 closes the box and shows guide_casting2, and the replay
// in chapter "0" closes it and names the main menu as the next scene.
TEST_F(TutorialStepsTest, TextTwentyLeadsIntoTheNextChapterAndEndsAReplayOnTheMainMenu) {
  struct Case {
    const char* chapter;
    bool replay;
    bool boxShown;
    const char* text;
    bool casting2;
    const char* nextScene;
  };
  const Case cases[] = {
      {"2", false, false, "20", true, ""},
      {"3", false, true, "39", false, ""},
      {"0", true, false, "20", false, "Scene_main"},
      {"3", true, true, "39", false, ""},  // chapter 3's replay goes on in the fishing scene
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("chapter ") + c.chapter + (c.replay ? " replayed" : ""));
    so().g_TutorialNum = c.chapter;
    so().g_TutorialReRe = c.replay;
    // The third row leaves "Scene_main" here, which would fail the fourth row's empty expectation.
    so().NextScene.clear();
    // The first row shows this object, so it is hidden again before the rows that expect it to
    // stay hidden.
    testenv::At(kA + "guide_casting2")->SetActive(false);
    Next("20");
    EXPECT_EQ(Box()->activeSelf(), c.boxShown);
    EXPECT_EQ(so().m_TutorialIndex, c.text);
    EXPECT_EQ(testenv::ShownSelf(kA + "guide_casting2"), c.casting2);
    EXPECT_EQ(so().NextScene, c.nextScene);
    // Expected in all rows: the step drops the replay flag even in chapter 3, where the replay
    // carries on.
    EXPECT_FALSE(so().g_TutorialReRe);
  }
}

TEST_F(TutorialStepsTest, UnlistedAndUnsetTextsOnlySetTheMaskAndTwoQuickClicksActOnce) {
  so().currentScene = "Scene_Ingame";
  // The empty id stands for no text set at all and must behave like the numbered ids without a
  // step: box and text stay, and no request goes out.
  for (const char* id : {"99", "38", "59", ""}) {
    SCOPED_TRACE(std::string("text \"") + id + "\"");
    EXPECT_FALSE(ClickTutorialNext::IsListed(id));
    // Hidden first, so the mask seen afterwards was put there by the click, which sets it even
    // when the text has no step.
    mask->SetActive(false);
    Next(id);
    EXPECT_TRUE(Box()->activeSelf());
    EXPECT_EQ(so().m_TutorialIndex, id);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_TRUE(Sent().empty());
  }
  // The mask follows the box a step hides.
  Next("47");
  // The loop left the mask shown, so it was "47" that hid it.
  EXPECT_FALSE(mask->activeSelf());

  so().g_TutorialNum = "1";
  Next("6");
  EXPECT_EQ(so().m_TutorialIndex, "7");
  // Clicked directly, since Next() would reset the click time. If this second click counted, it
  // would act on "7"; the unchanged index and the hidden guide_time show that it did not.
  next->OnClick();
  EXPECT_EQ(so().m_TutorialIndex, "7");
  EXPECT_FALSE(testenv::ShownSelf(kL + "guide_time"));
}

TEST_F(TutorialStepsTest, TheRewardButtonLeadsOnByTheTutorialJustEnded) {
  auto* button = testenv::At(kA + "popup_complete/Button_ok")->GetComponent<ClickTutorialCom>();
  ASSERT_NE(button, nullptr);
  // Together with currentScene below, this makes the client count as being in the fishing scene
  // without loading it.
  GameObject::Create("Ingame");
  GameObject* alarm = testenv::At(kA + "popup_alarm");
  struct Case {
    const char* ended;
    bool compPopUp;
    bool boxBefore;
    bool boxShown;
    const char* text;  // the text last shown after the click
  };
  // "6", "7" and "8" close an open box without a new text. "0" with the popup flag leaves the box
  // as it was, so it appears once closed and once open; without the flag, "0" opens "20".
  const Case cases[] = {
      {"4", false, false, true, "70"}, {"5", true, false, true, "70"},  {"6", false, true, false, "x"},
      {"7", false, true, false, "x"},  {"8", false, true, false, "x"},  {"0", true, false, false, "x"},
      {"0", true, true, true, "x"},    {"0", false, false, true, "20"}, {"2", false, false, true, "20"},
  };
  so().currentScene = "Scene_Ingame";
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ended) + (c.compPopUp ? " with the popup flag" : ""));
    // The reward button keeps its own click time, which has to be reset before each row's click.
    button->_current_time = -1;
    so().g_CurTutorialIndex = c.ended;
    so().g_TutorialCompPupUp = c.compPopUp;
    // A marker that is no text id: a row that still reads "x" afterwards opened no text.
    so().m_TutorialIndex = "x";
    alarm->SetActive(true);
    Box()->SetActive(c.boxBefore);
    button->OnClick();
    EXPECT_EQ(Box()->activeSelf(), c.boxShown);
    EXPECT_EQ(so().m_TutorialIndex, c.text);
    // Only the branch of the opening chapters consumes the flag.
    EXPECT_EQ(so().g_TutorialCompPupUp,
              c.compPopUp && std::string("45678").find(c.ended[0]) != std::string::npos);
    // The click uses up the ended tutorial's id whatever branch it took, which is why each row
    // sets it again.
    EXPECT_EQ(so().g_CurTutorialIndex, "0");
    EXPECT_FALSE(alarm->activeSelf());
    EXPECT_EQ(mask->activeSelf(), c.boxShown);
  }
}

TEST_F(TutorialStepsTest, TheAutoFishingAndRaidStepsReachTheFishingScenesControls) {
  // The real scene is needed here, as both steps act on controls that live in it.
  auto op = engine::Scenes::LoadSceneAsync("Scene_Ingame");
  // The load advances with the runtime's frames. The limit of ten keeps a load that never finishes
  // from hanging the test; the ASSERT below reports it instead.
  for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().Step();
  ASSERT_TRUE(op->succeeded);
  // "73" starts one auto-fishing cast through the auto button.
  so().g_CurTutorialIndex = "6";
  // Cleared so that the true value below can come from the cast that "73" starts.
  so().bAutoCastingBar = false;
  auto* autoOn =
      testenv::At("UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_on")->GetComponent<AutoOn>();
  ASSERT_NE(autoOn, nullptr);
  autoOn->_current_time = -1;  // its own half-second guard behind it
  Next("73");
  EXPECT_TRUE(testenv::ShownSelf(kA + "guide_Autofishing/guide_Autofishing5"));
  EXPECT_TRUE(so().bAutoCastingBar);
  // "83" brings up the raid give-up button of the failed-landing screen.
  const std::string giveUp =
      "Ingame/LandingX/UI Root (2D)/Camera/Anchor/Panel/Panel/Panel_btn/Button_Raidgiveup";
  // The path is checked on its own first, so a moved button fails here and not as a step that did
  // not show it.
  ASSERT_NE(testenv::At(giveUp), nullptr);
  testenv::At(giveUp)->SetActive(false);
  Next("83");
  EXPECT_FALSE(Box()->activeSelf());
  EXPECT_TRUE(testenv::ShownSelf(giveUp));
}

}  // namespace
