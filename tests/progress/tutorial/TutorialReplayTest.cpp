/*
 * Drives the tutorial replay screens through their own button handlers, from the main menu's
 * chapter list to the yes/no panel and the intro popups. A list answer fills the entries, clicking
 * an entry arms its chapter and opens the panel, and the panel's buttons start the replay or
 * report a skip. The steps meet in SharedObject2, so the tests set its fields before a click and
 * read them, with the queued requests, afterwards. Scenes must be loaded before their objects are
 * looked up, and the first test checks that the named paths exist.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "fishing/session/auto/AutoOn.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "progress/tutorial/ClickTutorialCom.h"
#include "progress/tutorial/ClickTutorialNext.h"
#include "progress/tutorial/replay/ClickTutorialBtn.h"
#include "progress/tutorial/replay/ClickTutorialPenal.h"
#include "progress/tutorial/replay/ClickTutorialRe.h"
#include "progress/tutorial/replay/ClickTutorialSkipAndContinue.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

using engine::GameObject;
using nlohmann::json;

namespace {

// This one ends in a slash and takes an entry name directly, whereas kYN, kBox and kBasic need a
// leading slash on what is added.
const std::string kList = "UI/Camera/Anchor/Panel_TutorialList/";
const std::string kYN = "UI/Camera/Anchor/Panel_TutorialYN";
const std::string kA = "Tutorial/Camera/Anchor/";
const std::string kBox = "Tutorial_TextBox/Camera";
const std::string kBasic = "Popup_Basic/Camera";

// Steps the runtime until the load is done, ten times at most, so a load that hangs shows up as
// false and not as an endless test.
bool LoadScene(const char* name) {
  auto op = engine::Scenes::LoadSceneAsync(name);
  for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().Step();
  return op->succeeded;
}

template <class C>
C* On(const std::string& path) {
  // A missing object yields nullptr here, so checks on a path fail cleanly instead of calling
  // GetComponent through a null pointer. Callers that use the result directly rely on the path
  // being there.
  GameObject* obj = testenv::At(path);
  return obj ? obj->GetComponent<C>() : nullptr;
}

// The whole client on its persistent scene, the character "Tide".
class TutorialReplayTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    // When this fails the test body is not run, so the analyzer left null is not used.
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "Tide";
    analyzer = GameObject::Create("PacketAnalyzer")->AddComponent<PacketAnalyzer_fishing>();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  /// The requests sent since the last call, as "req_id" or "req_id tutorial_id complete_type".
  static std::vector<std::string> Sent() {
    // Emptying the queue at the end is what makes each call start afresh; some tests call it only
    // for that effect, to discard what loading a scene queued.
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList) {
      std::string line = p.m_ReqID;
      if (p.m_ReqID == "tutorial_complete") {
        const json body = json::parse(p.m_PackData);
        // A field missing from the request shows up as "?", so the comparison fails with a
        // readable line instead of an exception. A declined chapter 2 reads "tutorial_complete 2
        // skip".
        line += " " + body.value("tutorial_id", "?") + " " + body.value("complete_type", "?");
      }
      out.push_back(line);
    }
    so().m_SendPacketList.clear();
    return out;
  }
  /// Clicks the handler `C` on the object at `path` with the debounce window behind it.
  template <class C>
  static void Click(const std::string& path) {
    C* button = On<C>(path);
    // The assertion leaves only Click() when the handler is missing; the test goes on, and its
    // later checks see the state unchanged.
    ASSERT_NE(button, nullptr) << path;
    button->_current_time = -1;
    button->OnClick();
  }
  void List(json entries) {
    // Wraps the entries in the body the list handler expects and runs it directly, without a
    // request having been sent.
    ASSERT_TRUE(
        testenv::CallRowHandler(*analyzer, "tutorial_list_ok", json{{"tutorial_list", std::move(entries)}}));
  }
  // Taking json for both counts lets a test pass them as text or as numbers, for instance "1" or
  // 5.
  static json Entry(json taken, json cap) { return json{{"reward_cnt", taken}, {"max_reward", cap}}; }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

// A renamed or moved scene object would otherwise surface only when its tutorial step is reached.
// Where a click is needed the handler component is checked as well as the object.
TEST_F(TutorialReplayTest, EveryObjectTheStepsListAndButtonsNameIsInTheirScenes) {
  // The persistent scene: the text box, the overlays of the step table, the reward and intro popups.
  const std::string l = "Tutorial/Camera/Anchor_Left/";
  // These are checked before any other scene is loaded, so they must all come from the persistent
  // scene.
  std::vector<std::string> paths = {
      kBox + "/Anchor/TutorialTip/Panel_Tip/Label_tip",
      kBox + "/Anchor/TutorialTip/Panel_char/Sprite_Chunhyang",
      kBox + "/Anchor/TutorialTip/Panel_char/Sprite_Laban",
      kA + "BgMask/bg",
      kA + "guide_gamestart",
      kA + "guide_hp",
      kA + "guide_tension",
      kA + "guide_reel",
      l + "guide_time",
      kA + "guide_randing/Button_Aqua/Panel_Fish_Output",
      kA + "guide_randing2/Button_release/label_release",
      kA + "guide_randing3/Button_sell/label_takegold",
      kA + "Item_Enchant/Enchant1",
      kA + "Item_Enchant/Enchant2",
      kA + "Item_Enchant/Enchant4",
      kA + "Item_Enchant/Enchant6",
      kA + "Skill_Enchant/Enchant1",
      kA + "Skill_Enchant/Enchant2",
      l + "guide_Autofishing/guide_Autofishing1",
      kA + "guide_Autofishing/guide_Autofishing5",
      l + "guide_Gbait/guide_Gbait1",
      l + "guide_Superraid/guide_Superraid1",
      kA + "guide_Superraid/guide_Superraid4",
      kA + "popup_alarm/range",
      kA + "popup_alarm/tension_high",
      kA + "popup_alarm/tension_low",
      kBasic + "/Anchor/popup_a-1/text",
  };
  for (int i = 1; i <= 4; ++i) paths.push_back(kA + "guide_casting" + std::to_string(i));
  for (const char* name :
       {"Panel_rage1", "Panel_rage2", "Panel_rage3", "fish_state1", "fish_state2", "fish_state3"})
    paths.push_back(kA + "popup_fish/" + name);
  for (const char* name : {"skill1", "skill2", "anim_arrow1", "anim_arrow2", "anim_arrow3"})
    paths.push_back(l + "popup_skill/" + name);
  // The holding panels skip number 5, so this list cannot be turned into a plain range.
  for (int i : {1, 2, 3, 4, 6, 7}) paths.push_back(kA + "guide_holding/Panel_hold" + std::to_string(i));
  // EXPECT rather than ASSERT, so one run reports all the missing paths together.
  for (const std::string& path : paths) EXPECT_NE(testenv::At(path), nullptr) << path;
  for (const char* popup : {"popup_skip", "popup_skip2", "popup_skip3"})
    for (const char* button : {"/Play", "/Skip"})
      EXPECT_NE(On<ClickTutorialSkipAndContinue>(kA + popup + button), nullptr) << popup << button;
  EXPECT_NE(On<ClickTutorialCom>(kA + "popup_complete/Button_ok"), nullptr);
  EXPECT_NE(On<ClickTutorialNext>(kBox + "/Anchor/TutorialTip/Button_next"), nullptr);

  // The main menu: the list, its button and the yes/no panel.
  ASSERT_TRUE(LoadScene("Scene_main"));
  EXPECT_NE(On<ClickTutorialBtn>("UI/Camera/Anchor/Panel_OtherBtn/Button_Tutorial"), nullptr);
  for (const char* entry : {"Panel_1", "Panel_2", "Panel_3"}) {
    EXPECT_NE(On<ClickTutorialPenal>(kList + entry), nullptr) << entry;
    for (const char* label : {"/Label_nownum", "/Label_maxnum"})
      EXPECT_NE(On<engine::UILabel>(kList + entry + label), nullptr) << entry << label;
  }
  // The yes/no panel sits at the same path in the main menu and in the fishing scene, so the check
  // is kept in one place and run after each load.
  const auto panelHolds = [] {
    for (const char* label : {"/Label_Name", "/Label_Num"})
      EXPECT_NE(On<engine::UILabel>(kYN + label), nullptr) << label;
    for (const char* portrait : {"/Panel_char/Sprite_Chunhyang", "/Panel_char/Sprite_Laban"})
      EXPECT_NE(testenv::At(kYN + portrait), nullptr) << portrait;
    for (const char* button : {"/Btn_Ok", "/Btn_exit"})
      EXPECT_NE(On<ClickTutorialRe>(kYN + button), nullptr) << button;
  };
  panelHolds();

  // The fishing scene: the offer panel, the auto button, the raid give-up, the bait preview and
  // the mask.
  ASSERT_TRUE(LoadScene("Scene_Ingame"));
  // Now kYN resolves to the fishing scene's panel, so this second call is not a repeat of the
  // first.
  panelHolds();
  EXPECT_NE(On<AutoOn>("UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_on"), nullptr);
  EXPECT_NE(testenv::At("Ingame/LandingX/UI Root (2D)/Camera/Anchor/Panel/Panel/Panel_btn/Button_Raidgiveup"),
            nullptr);
  EXPECT_NE(testenv::At("Castingpoint/CastingCamera/BaitRenderTarget/Camera"), nullptr);
  EXPECT_NE(testenv::At("UI Root (2D)/Camera_ui/Anchor_Right/BgMask/bg"), nullptr);
}

TEST_F(TutorialReplayTest, TheListShowsEachChaptersRewardsCappedAndIgnoresWhatItCannotRead) {
  ASSERT_TRUE(LoadScene("Scene_main"));
  engine::LogCapture log;
  // Under, at and over the cap; the counts as numbers in the third.
  List(json::array({Entry("1", "3"), Entry("3", "3"), Entry(5, 3)}));
  // Joins the two labels as "taken/cap", so an entry drawn empty reads "/".
  const auto shown = [](const char* entry) {
    return testenv::LabelText(kList + entry + "/Label_nownum") + "/" +
           testenv::LabelText(kList + entry + "/Label_maxnum");
  };
  EXPECT_EQ(shown("Panel_1"), "1/3");
  EXPECT_EQ(shown("Panel_2"), "3/3");
  // The third entry was sent as 5 of 3, and the label is held at the cap.
  EXPECT_EQ(shown("Panel_3"), "3/3");
  EXPECT_EQ(On<ClickTutorialPenal>(kList + "Panel_3")->m_RewardCnt, "5");  // the text as received
  EXPECT_EQ(On<ClickTutorialPenal>(kList + "Panel_3")->m_MaxCnt, "3");

  // Counts that are no numbers draw the entry empty; a fourth entry has no slot.
  List(json::array({Entry("one", "3"), Entry("0", ""), Entry("0", "2"), Entry("0", "9")}));
  EXPECT_EQ(shown("Panel_1"), "/");
  // An empty cap counts as unreadable just like the word "one", so this entry is blank even though
  // its taken count was "0".
  EXPECT_EQ(shown("Panel_2"), "/");
  // Two bad entries ahead of it do not stop the third, and the surplus fourth, "0" of "9", does
  // not overwrite it.
  EXPECT_EQ(shown("Panel_3"), "0/2");
  // The stored count is cleared along with the labels; the "1" from the first list must not stay
  // behind, or a click would act on it.
  EXPECT_EQ(On<ClickTutorialPenal>(kList + "Panel_1")->m_RewardCnt, "");
  // One message for each unreadable entry, which are the first two.
  EXPECT_EQ(log.Count("not numbers"), 2);
  EXPECT_EQ(log.Count("the rest are not shown"), 1);

  // An empty list leaves the entries as they were.
  List(json::array());
  // Still the value from the second list, so an empty answer neither clears nor redraws.
  EXPECT_EQ(shown("Panel_3"), "0/2");
}

TEST_F(TutorialReplayTest, AnEntryOffersItsChapterOrSaysItsRewardsAreUsedUp) {
  ASSERT_TRUE(LoadScene("Scene_main"));
  struct Case {
    const char* entry;
    const char* description;
    const char* chapter;
    bool hp;
    bool stopFlag;
  };
  // The last two columns are side effects that differ by chapter: chapter 1 raises m_TutorialHp,
  // chapter 2 raises the stop flag and chapter 3 neither.
  const Case cases[] = {{"Panel_1", "62", "1", true, false},
                        {"Panel_2", "63", "2", false, true},
                        {"Panel_3", "64", "3", false, false}};
  // Taken counts of 0, 1 and 2 under a cap of 3 leave 3, 2 and 1 rewards, so each panel number
  // tells the entries apart.
  List(json::array({Entry("0", "3"), Entry("1", "3"), Entry("2", "3")}));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    // The fields are preset to values the click should change, or to false where a flag should
    // stay down, so nothing carries over from the previous entry.
    so().m_TutorialHp = false;
    so().g_TuturialStopFlage = false;
    so().g_TutorialReRe = false;
    so().g_TutorialFloat = true;
    so().current_region = 4;
    testenv::At(kYN)->SetActive(false);
    testenv::At(kBox + "/Anchor/TutorialTip/Panel_char/Sprite_Chunhyang")->SetActive(false);
    // The portraits start the wrong way round, so the click has to swap them.
    testenv::At(kBox + "/Anchor/TutorialTip/Panel_char/Sprite_Laban")->SetActive(true);
    Click<ClickTutorialPenal>(kList + c.entry);
    EXPECT_TRUE(testenv::ShownSelf(kYN));
    EXPECT_FALSE(so().g_TutorialFloat);
    EXPECT_EQ(testenv::LabelText(kYN + "/Label_Name"), CConvertKorean::GetText(c.description));
    // The number shown is what remains, not what was taken: for chapter "2" it is 3 - ('2' - '1')
    // = 2, matching 3 - 1 from the list.
    EXPECT_EQ(testenv::LabelText(kYN + "/Label_Num"), std::to_string(3 - (c.chapter[0] - '1')));
    // The entry hands its chapter to the yes button, which is why an entry has to be clicked
    // before a replay is accepted.
    EXPECT_EQ(On<ClickTutorialRe>(kYN + "/Btn_Ok")->m_TutorialIndex, c.chapter);
    EXPECT_EQ(so().g_CurTutorialIndex, c.chapter);
    EXPECT_EQ(so().current_region, 0);
    EXPECT_TRUE(so().g_TutorialReRe);
    EXPECT_EQ(so().m_TutorialHp, c.hp);
    EXPECT_EQ(so().g_TuturialStopFlage, c.stopFlag);
    EXPECT_TRUE(testenv::ShownSelf(kBox + "/Anchor/TutorialTip/Panel_char/Sprite_Chunhyang"));
    EXPECT_FALSE(testenv::ShownSelf(kBox + "/Anchor/TutorialTip/Panel_char/Sprite_Laban"));
  }

  // At the cap: the basic popup with UI text "181", nothing offered.
  List(json::array({Entry("3", "3")}));
  testenv::At(kYN)->SetActive(false);
  // The "x" stays in place through the rest of the test, so any entry that armed a chapter would
  // show.
  so().g_CurTutorialIndex = "x";
  Click<ClickTutorialPenal>(kList + "Panel_1");
  EXPECT_TRUE(testenv::ShownSelf(kBasic));
  EXPECT_EQ(testenv::LabelText(kBasic + "/Anchor/popup_a-1/text"), CConvertKorean::GetText("181"));
  EXPECT_FALSE(testenv::ShownSelf(kYN));
  EXPECT_EQ(so().g_CurTutorialIndex, "x");

  // Before any list answer (or after one it could not read) an entry offers nothing.
  testenv::At(kBasic)->SetActive(false);
  // Unreadable counts leave the entry with nothing stored, so the click opens neither the used-up
  // popup nor the offer.
  List(json::array({Entry("a", "b")}));
  Click<ClickTutorialPenal>(kList + "Panel_1");
  EXPECT_FALSE(testenv::ShownSelf(kBasic));
  EXPECT_FALSE(testenv::ShownSelf(kYN));
  EXPECT_EQ(so().g_CurTutorialIndex, "x");
}

TEST_F(TutorialReplayTest, YesStartsTheReplayOrTheGuidedTutorialAndNoReportsASkip) {
  ASSERT_TRUE(LoadScene("Scene_main"));
  // Discards what loading the main menu queued, so the first comparison sees only the click's
  // request.
  Sent();
  // A declined replay reports the chapter skipped; nothing is reported with no tutorial armed.
  for (const char* armed : {"2", "0"}) {
    SCOPED_TRACE(std::string("no to ") + armed);
    so().g_CurTutorialIndex = armed;
    Click<ClickTutorialRe>(kYN + "/Btn_exit");
    // The skip carries the armed index itself, so "2" gives "tutorial_complete 2 skip" and "0"
    // sends nothing.
    EXPECT_EQ(Sent(), armed[0] == '0'
                          ? std::vector<std::string>{}
                          : std::vector<std::string>{std::string("tutorial_complete ") + armed + " skip"});
  }
  // Yes to a replay of chapter 2: the stage select without the loading screen.
  List(json::array({Entry("0", "3"), Entry("1", "3")}));
  // Clicking the entry arms chapter 2 and sets the yes button's index, which the click on Btn_Ok
  // below depends on.
  Click<ClickTutorialPenal>(kList + "Panel_2");
  // Each flag starts at the opposite of what is expected after the click. Retry has to go down,
  // because a completion with it down ends the replay instead of moving on to the next chapter.
  so().g_TutorialRetry = true;
  so().m_IsTutorial = false;
  so().m_StopIngame = false;
  so().m_BeforScene = "Scene_main";
  Click<ClickTutorialRe>(kYN + "/Btn_Ok");
  EXPECT_EQ(so().g_TutorialNum, "2");
  EXPECT_TRUE(so().m_IsTutorial);
  EXPECT_TRUE(so().m_StopIngame);
  EXPECT_FALSE(so().g_TutorialRetry);
  EXPECT_FALSE(testenv::ShownSelf(kYN));
  EXPECT_EQ(so().NextScene, "Scene_stage");
  // The previous scene is blanked together with the move to the stage select; here it began as
  // "Scene_main".
  EXPECT_EQ(so().m_BeforScene, "");
}

TEST_F(TutorialReplayTest, YesToEachGuidedTutorialArmsItsFirstStep) {
  ASSERT_TRUE(LoadScene("Scene_Ingame"));
  using Flag = bool SharedObject2::*;
  // An "x" as text means that no tutorial text was shown, since m_TutorialIndex is preset to it.
  // The flags are pointers to members, so a row can name the fields that its tutorial must raise.
  struct Case {
    const char* armed;
    const char* tutorialNum;  // after the click
    const char* nextScene;
    const char* text;  // the text last shown
    bool boxShown;
    bool second;  // the second portrait
    std::vector<Flag> set;
    std::string guide = "";
  };
  // "4" and "5" move to the my-info scene and leave the chapter number at "1". "6" to "8" stay in
  // the fishing scene and take over the number; the first two of those show a text, while "8"
  // opens a guide overlay instead.
  const Case cases[] = {
      {"4",
       "1",
       "Scene_Myinfo_RE",
       "x",
       false,
       false,
       {&SharedObject2::g_MyRoomTutorial, &SharedObject2::g_MyRoomEnchantYN}},
      {"5",
       "1",
       "Scene_Myinfo_RE",
       "x",
       false,
       false,
       {&SharedObject2::g_MyRoomSkillEnchantTutorial, &SharedObject2::g_MyRoomSkillTutorialYN}},
      {"6", "6", "", "72", true, false, {}},
      {"7", "7", "", "76", true, true, {&SharedObject2::g_GBaitGuideStart, &SharedObject2::g_GbaitGuide}},
      {"8",
       "8",
       "",
       "x",
       false,
       false,
       {&SharedObject2::g_SuperRaidGuide},
       "Tutorial/Camera/Anchor_Left/guide_Superraid/guide_Superraid1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.armed);
    // The armed index is set by hand, so the yes button is tested without the offer that would
    // normally come before it.
    so().g_CurTutorialIndex = c.armed;
    so().g_TutorialNum = "1";
    // Cleared for each row, so an empty value afterwards means that the click asked for no scene.
    so().NextScene.clear();
    so().m_TutorialIndex = "x";
    testenv::At(kBox)->SetActive(false);
    testenv::At(kBox + "/Anchor/TutorialTip/Panel_char/Sprite_Laban")->SetActive(false);
    // Lowered first, otherwise a flag already up would pass without the click having raised it.
    for (Flag f : c.set) so().*f = false;
    Click<ClickTutorialRe>(kYN + "/Btn_Ok");
    EXPECT_EQ(so().g_TutorialNum, c.tutorialNum);
    EXPECT_EQ(so().NextScene, c.nextScene);
    EXPECT_EQ(so().m_TutorialIndex, c.text);
    EXPECT_EQ(testenv::ShownSelf(kBox), c.boxShown);
    EXPECT_EQ(testenv::ShownSelf(kBox + "/Anchor/TutorialTip/Panel_char/Sprite_Laban"), c.second);
    for (Flag f : c.set) EXPECT_TRUE(so().*f);
    if (!c.guide.empty()) {
      EXPECT_TRUE(testenv::ShownSelf(c.guide));
    }
  }
}

TEST_F(TutorialReplayTest, TheIntroPopupsPlayTheChapterOrSkipIt) {
  Sent();
  // Play in chapter 1 stays where it is and shows text "2"; in chapters 2 and 3 it goes to the
  // stage select.
  struct Case {
    const char* chapter;
    const char* nextScene;
    bool boxShown;
  };
  // No scene is loaded here: the intro popups belong to the persistent scene, and for chapters 2
  // and 3 it is enough that the next scene is named.
  for (const Case& c :
       {Case{"1", "", true}, Case{"2", "Scene_stage", false}, Case{"3", "Scene_stage", false}}) {
    SCOPED_TRACE(std::string("play in chapter ") + c.chapter);
    so().g_TutorialNum = c.chapter;
    so().NextScene.clear();
    so().m_BeforScene = "Scene_main";
    testenv::At(kBox)->SetActive(false);
    // Opened by hand, so the check that it closes after Play means something.
    testenv::At(kA + "popup_skip")->SetActive(true);
    Click<ClickTutorialSkipAndContinue>(kA + "popup_skip/Play");
    EXPECT_EQ(so().NextScene, c.nextScene);
    EXPECT_EQ(testenv::ShownSelf(kBox), c.boxShown);
    EXPECT_FALSE(testenv::ShownSelf(kA + "popup_skip"));
    if (c.boxShown) {
      EXPECT_EQ(so().m_TutorialIndex, "2");
    } else {
      // Only the chapters that leave for the stage select blank the previous scene, so chapter 1
      // is not checked for it.
      EXPECT_EQ(so().m_BeforScene, "");
    }
  }
  // Covers all three chapters at once, as nothing has drained the queue since the start of the
  // test: Play reports nothing to the server.
  EXPECT_TRUE(Sent().empty());

  // Skip reports the chapter skipped, ends the tutorial's hold and shows text "20".
  so().g_TutorialNum = "2";
  so().m_IsTutorial = true;
  so().m_StopIngame = true;
  // All three popups are opened although only the second one's button is clicked, to show that a
  // skip closes the others too.
  for (const char* popup : {"popup_skip", "popup_skip2", "popup_skip3"})
    testenv::At(kA + popup)->SetActive(true);
  Click<ClickTutorialSkipAndContinue>(kA + "popup_skip2/Skip");
  // The chapter reported comes from g_TutorialNum, set to "2" above, unlike the panel's refusal,
  // which reports the armed index.
  EXPECT_EQ(Sent(), std::vector<std::string>{"tutorial_complete 2 skip"});
  for (const char* popup : {"popup_skip", "popup_skip2", "popup_skip3"})
    EXPECT_FALSE(testenv::ShownSelf(kA + popup));
  EXPECT_FALSE(so().m_IsTutorial);
  EXPECT_FALSE(so().m_StopIngame);
  EXPECT_TRUE(testenv::ShownSelf(kBox));
  EXPECT_EQ(so().m_TutorialIndex, "20");
}

TEST_F(TutorialReplayTest, TheTutorialButtonAsksForTheList) {
  ASSERT_TRUE(LoadScene("Scene_main"));
  // Opening the menu may queue requests of its own, and without this drain they would mix with the
  // one the button sends.
  Sent();
  Click<ClickTutorialBtn>("UI/Camera/Anchor/Panel_OtherBtn/Button_Tutorial");
  EXPECT_EQ(Sent(), std::vector<std::string>{"tutorial_list"});
}

}  // namespace
