/*
 * Opens the release scene with made-up growth entries and checks what it draws, how its bars run
 * and how it closes. ShowRelease hands the entries over as the release answer would; the
 * controller then fills one panel per part and, after a wait of 0.7 s, moves the bars frame by
 * frame until the finished flags are set. Those flags and the bar values live in the controller
 * and outlast a single ShowRelease, so the order of cases inside a test matters. The scene ends
 * through the automatic countdown or the done button, and both lead to the main menu in the
 * tutorial.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ReleaseFixture.h"
#include "core/records/eIngameState.h"
#include "fishing/fight/release/ClickReleaseDone.h"
#include "fishing/fight/results/ResultCountdown.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "platform/Log.h"

namespace releasetest {
namespace {

// ---- the scene and the release click ----

class ReleaseScene : public ReleaseTest {};

// Checks the references set in the scene as well as the paths looked up by name, so that a renamed
// object fails here with its path and not later as a missing sprite or text.
TEST_F(ReleaseScene, TheShippedSceneHoldsEveryObjectTheReleaseUses) {
  for (const ClickFishReleaseBtn::ObjectRef* ref :
       {&release->m_GrowPointObj, &release->m_GrowAccObj, &release->m_GrowHairObj, &release->m_GrowPantsObj,
        &release->m_GrowUpperObj, &release->m_GrowAccProgress, &release->m_GrowHairProgress,
        &release->m_GrowPantsProgress, &release->m_GrowUpperProgress, &release->m_ReleaseFishDummy})
    EXPECT_TRUE(*ref) << "a reference set in the scene is empty";
  std::vector<std::string> paths = {kAnchor + "Panel_fishsize/Label_num",
                                    kAnchor + "Sprite (grade_s)",
                                    kAnchor + "Panel_fishinfo/Label",
                                    kAnchor + "Button_done",
                                    "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_Bshop",
                                    "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_GBshop"};
  for (int i = 1; i <= 5; ++i)
    paths.push_back(kAnchor + "Panel_fishinfo/Panel_rarity/Icon_full_" + std::to_string(i));
  // The four part panels share the same children except for the icon, whose name differs from part
  // to part.
  for (const auto& [part, icon] : std::vector<std::pair<std::string, std::string>>{
           {"5", "ItemHair"}, {"6", "ItemUpper"}, {"7", "ItemPants"}, {"8", "ItemAccesory"}}) {
    for (const std::string& child :
         {icon, std::string("Panel_step/Label_stepnum"), std::string("Sprite (itembox_unique)"),
          std::string("Panel_upgrade/Sprite (icon_levelup)"), std::string("Label_num"),
          std::string("Label_per"), std::string("Progress/Max_text")})
      paths.push_back(PanelOf(part) + "/" + child);
  }
  for (const std::string& path : paths) EXPECT_NE(At(path), nullptr) << path;
  EXPECT_NE(At(kAnchor + "Button_done")->GetComponent<ClickReleaseDone>(), nullptr);
  EXPECT_NE(result->m_FishReleaseBtn->GetComponent<ClickFishReleaseBtn>(), nullptr);
  // The release's own "UI Root (2D)" does not hide the scene's from a look-up by name.
  ShowRelease({});
  ASSERT_TRUE(Shown("Ingame/Release"));
  GameObject* root = GameObject::Find("UI Root (2D)");
  ASSERT_NE(root, nullptr);
  // Having no parent proves that the look-up found the top-level root and not the one below
  // "Ingame/Release", although the release is showing at that moment.
  EXPECT_EQ(root->parent(), nullptr);
}

// Everything the click has to stop, hide or flip is first put into the opposite state: the roll
// sound plays, both shop popups are open and the quest flags are reversed. Otherwise the checks
// would pass without the click doing anything.
TEST_F(ReleaseScene, TheReleaseClickAsksForGrowthAndSendsTheNextModelToTheRelease) {
  OpenResult();
  loops->ManagedPlaySound(IngameResult::kRollSound, true);
  At("Ingame_Popup/Camera/Anchor/Panel/Panel_popup_Bshop")->SetActive(true);
  At("Ingame_Popup/Camera/Anchor/Panel/Panel_popup_GBshop")->SetActive(true);
  so().g_NextQuestShowFlage = true;
  so().g_TutorialQuestShow = false;
  auto* click = result->m_FishReleaseBtn->GetComponent<ClickFishReleaseBtn>();
  click->_current_time = -100;  // past the debounce
  click->OnClick();
  // The request carries the sequence of the catch that the fixture put on show.
  EXPECT_EQ(upgrade->growCostumeRequests, std::vector<std::string>{"9001"});
  EXPECT_TRUE(so().g_ReleaseFish);
  EXPECT_FALSE(loops->Source(IngameResult::kRollSound)->isPlaying());
  EXPECT_FALSE(Shown("Ingame_Popup/Camera/Anchor/Panel/Panel_popup_Bshop"));
  EXPECT_FALSE(Shown("Ingame_Popup/Camera/Anchor/Panel/Panel_popup_GBshop"));
  EXPECT_TRUE(so().g_TutorialQuestShow);
  EXPECT_FALSE(so().g_NextQuestShowFlage);
  // A second click within the debounce sends nothing more.
  click->OnClick();
  EXPECT_EQ(upgrade->growCostumeRequests.size(), 1u);
}

// The rows run in one scene and build on each other: grades 0 and 6 expect "grade_s" only because
// the row with grade 5 came before them. Moving rows changes what those two should show.
TEST_F(ReleaseScene, TheSwitchShowsTheCatchWithGradeAndStars) {
  struct Case {
    int grade;
    int rarity;
    const char* gradeSprite;  // what the grade sprite shows after the switch
    int stars;
  };
  // Grades outside 1..5 leave the sprite as it was; rarities outside 1..5 show no star.
  const std::vector<Case> cases = {{1, 1, "grade_d", 1}, {2, 3, "grade_c", 3}, {3, 5, "grade_b", 5},
                                   {4, 0, "grade_a", 0}, {5, 6, "grade_s", 0}, {0, 2, "grade_s", 2},
                                   {6, 4, "grade_s", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("grade " + std::to_string(c.grade) + ", rarity " + std::to_string(c.rarity));
    so().curFishGrade = c.grade;
    so().m_FishInfo->m_iRarity = c.rarity;
    ShowRelease({});
    // The path constant is a prefix for children, so its last character is cut off to name the
    // panel itself.
    EXPECT_FALSE(Shown(resulttest::kPanel.substr(0, resulttest::kPanel.size() - 1)));
    EXPECT_TRUE(Shown("Ingame/Release"));
    EXPECT_TRUE(Shown(kAnchor + "Sprite (grade_s)"));
    EXPECT_EQ(Sprite(kAnchor + "Sprite (grade_s)"), c.gradeSprite);
    // Stars fill from the left, so a rarity of 3 shows icons 1 to 3 and hides 4 and 5.
    for (int i = 1; i <= 5; ++i)
      EXPECT_EQ(Shown(kAnchor + "Panel_fishinfo/Panel_rarity/Icon_full_" + std::to_string(i)), i <= c.stars)
          << i;
    EXPECT_EQ(Text(kAnchor + "Panel_fishsize/Label_num"), "45.37");
    EXPECT_EQ(Text(kAnchor + "Panel_fishinfo/Label"), "Bass");
    EXPECT_EQ(Text(kGrow + "Label_point"), "300");
  }
  // A whole size is written without decimals: 45.0 reads "45", while 45.37 keeps both digits.
  so().curFishHeight = 45.0f;
  ShowRelease({});
  EXPECT_EQ(Text(kAnchor + "Panel_fishsize/Label_num"), "45");
}

// The first opening draws the stars and the size. For the second the record is gone and the height
// is 12, so the old "45.37" proves that the drawing stopped after hiding the stars.
TEST_F(ReleaseScene, WithoutTheCatchsRecordOnlyTheStarsAreHidden) {
  ShowRelease({Entry("5", "3", "4", "10")});
  so().m_FishInfo.reset();
  so().curFishHeight = 12.0f;
  ShowRelease({Entry("5", "3", "4", "10")});
  for (int i = 1; i <= 5; ++i)
    EXPECT_FALSE(Shown(kAnchor + "Panel_fishinfo/Panel_rarity/Icon_full_" + std::to_string(i)));
  EXPECT_EQ(Text(kAnchor + "Panel_fishsize/Label_num"), "45.37");  // not redrawn
}

TEST_F(ReleaseScene, EntriesDrawOnlyKnownPartsWithAPreviousLevel) {
  struct Case {
    std::vector<GrowCostumeData> growth;
    std::vector<std::string> shown;  // part codes whose panel shows
  };
  // An entry needs a known part code and a previous level that is not empty. A previous level of
  // "0" is a valid one, and a level that did not change still shows its panel.
  const std::vector<Case> cases = {
      {{Entry("5", "3", "4", "10")}, {"5"}},
      {{Entry("5", "", "4", "10")}, {}},
      {{Entry("", "3", "4", "10")}, {}},
      {{Entry("9", "3", "4", "10")}, {}},
      {{Entry("6", "1", "1", "10"), Entry("7", "0", "2", "10"), Entry("8", "5", "5", "10")}, {"6", "7", "8"}},
      {{Entry("8", "3", "3", "10")}, {"8"}},  // a release without a hair entry leaves the hair hidden
  };
  // The cases share one scene, so each opening must also hide the panels of the one before; the
  // last case, for example, has to hide parts 6 and 7 again.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE("case " + std::to_string(i));
    ShowRelease(cases[i].growth);
    for (const char* part : {"5", "6", "7", "8"}) {
      const bool expected =
          std::find(cases[i].shown.begin(), cases[i].shown.end(), part) != cases[i].shown.end();
      EXPECT_EQ(Shown(PanelOf(part)), expected) << "part " << part;
    }
  }
}

// The first bar is the experience before the release over the full bar before it, whereas the
// level label already shows the new level. The frame comes from the grade of the worn costume, not
// from the entry.
TEST_F(ReleaseScene, APartPanelShowsItsItemLevelGradeAndFirstPercentage) {
  struct Case {
    GrowCostumeData entry;
    const char* icon;
    const char* frame;
    bool levelUp;
    float bar;
    const char* percent;
  };
  // Built apart from the table because Entry gives every entry the same item, which the costume
  // index does contain.
  GrowCostumeData unknownItem = Entry("6", "2", "2", "10", "125", "125", "1000", "1000");
  unknownItem.m_ItemID = "not_in_the_table";
  // The percentages are rounded to whole numbers with halves going to the even one: 125 of 1000 is
  // 12.5 and reads "12", 35 of 200 is 17.5 and reads "18", and 5 of 200 is 2.5 and reads "2".
  const std::vector<Case> cases = {
      {Entry("5", "3", "5", "10", "50", "30", "200", "100"), "icon_cap", "itembox_unique", true, 0.5f, "50"},
      // An item the costume index lacks shows the first row's icon; 12.5 % rounds to even.
      {unknownItem, "icon_first", "itembox_normal", false, 0.125f, "12"},
      {Entry("7", "2", "2", "10", "35", "35", "200", "200"), "icon_cap", "itembox_rare", false, 0.175f, "18"},
      // No worn accessory grade: the frame of no item.
      {Entry("8", "2", "3", "10", "5", "5", "200", "200"), "icon_cap", "noEquip", true, 0.025f, "2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("part " + c.entry.m_Parts);
    ShowRelease({c.entry});
    const std::string panel = PanelOf(c.entry.m_Parts);
    const char* iconChild = c.entry.m_Parts == "5"   ? "ItemHair"
                            : c.entry.m_Parts == "6" ? "ItemUpper"
                            : c.entry.m_Parts == "7" ? "ItemPants"
                                                     : "ItemAccesory";
    EXPECT_EQ(Sprite(panel + "/" + iconChild), c.icon);
    EXPECT_EQ(Text(panel + "/Panel_step/Label_stepnum"), c.entry.m_CurrGrowth);
    EXPECT_EQ(Sprite(panel + "/Sprite (itembox_unique)"), c.frame);
    EXPECT_EQ(Shown(panel + "/Panel_upgrade"), c.levelUp);
    EXPECT_EQ(Shown(panel + "/Panel_upgrade/Sprite (icon_levelup)"), c.levelUp);
    if (c.levelUp) {
      EXPECT_EQ(Sprite(panel + "/Panel_upgrade/Sprite (icon_levelup)"), "icon_levelup");
    }
    EXPECT_FLOAT_EQ(Bar(c.entry.m_Parts), c.bar);
    EXPECT_EQ(Percent(c.entry.m_Parts), c.percent);
    // Below the top level the number and its percent sign are visible and the maximum text is not;
    // the next test covers the reverse.
    EXPECT_TRUE(Shown(panel + "/Label_num"));
    EXPECT_TRUE(Shown(panel + "/Label_per"));
    EXPECT_FALSE(Shown(panel + "/Progress/Max_text"));
  }
}

// At the top level the experience no longer matters: 20 or 40 of 100 still draws a full bar. The
// upgrade panel is shown in every row, but its icon needs a level gained in this release and a
// part other than the hair. Over the rows all four parts reach the top once, and their finished
// flags remain, which the end of the test depends on.
TEST_F(ReleaseScene, ATopLevelPartShowsAFullBarAndTheHairNeverItsLevelUpIcon) {
  struct Case {
    const char* part;
    const char* prev;
    bool icon;  // the level-up icon beside "Max_text"
  };
  const std::vector<Case> cases = {{"5", "10", false}, {"5", "9", false}, {"6", "10", false},
                                   {"6", "9", true},   {"7", "9", true},  {"8", "9", true},
                                   {"8", "10", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("part ") + c.part + " from " + c.prev);
    ShowRelease({Entry(c.part, c.prev, "10", "10", "20", "40", "100", "100")});
    const std::string panel = PanelOf(c.part);
    EXPECT_TRUE(Shown(panel + "/Panel_upgrade"));
    EXPECT_EQ(Shown(panel + "/Panel_upgrade/Sprite (icon_levelup)"), c.icon);
    EXPECT_FLOAT_EQ(Bar(c.part), 1.0f);
    EXPECT_TRUE(Shown(panel + "/Progress/Max_text"));
    EXPECT_FALSE(Shown(panel + "/Label_num"));
    EXPECT_FALSE(Shown(panel + "/Label_per"));
  }
  // With every part finished the bars never start: the wait is armed again each frame.
  EXPECT_TRUE(release->m_AccGrowMax);
  // Eight frames of 0.25 s make 2 s, well past the wait of 0.7 s, so a start would have been seen.
  Frames(8, 0.25f);
  EXPECT_FALSE(release->m_StartExpAni);
  EXPECT_FLOAT_EQ(Bar("8"), 1.0f);
}

// ---- the bars ----

class ReleaseBars : public ReleaseTest {};

// A bar moves by 1/400 of its own full size per frame, whatever that size is. From 50 of 100 it
// needs 200 frames to fill, the whole bar of 200 needs 400, and the last 30 of 200 need 60. The
// level counter starts at 2 and drops by one with each filled bar; only at 0 does the bar aim for
// the new experience.
TEST_F(ReleaseBars, ABarFillsOnceForEveryLevelGainedThenRisesToTheNewValue) {
  // Levels 3 -> 5: 50 of 100 up to full, a full bar of 200, then up to 30 of 200.
  ShowRelease({Entry("5", "3", "5", "10", "50", "30", "200", "100")});
  EXPECT_FALSE(release->m_HairGrowMax);
  // Two frames add up to 0.5 s and the third reaches 0.75 s, the first time past the wait.
  Frames(2, 0.25f);
  EXPECT_FALSE(release->m_StartExpAni) << "the bars wait 0.7 s";
  Frames(1, 0.25f);
  ASSERT_TRUE(release->m_StartExpAni);
  const auto bars = [this](int frames) { Frames(frames, 0.01f); };
  bars(100);  // 1/400 of the old full bar per frame
  EXPECT_FLOAT_EQ(Bar("5"), 0.75f);
  // Moving bars write one decimal, unlike the first percentage, which is a whole number.
  EXPECT_EQ(Percent("5"), "75.0");
  EXPECT_EQ(release->m_HairLevUpCnt, 2);
  bars(100);
  EXPECT_FLOAT_EQ(Bar("5"), 1.0f);
  EXPECT_EQ(Percent("5"), "100.0");
  EXPECT_EQ(release->m_HairLevUpCnt, 1);
  // After the first fill the full size changes from the old 100 to the new 200, and the following
  // steps are measured against it.
  EXPECT_FLOAT_EQ(release->m_HairBeforMaxExp, 200.0f);
  bars(200);
  EXPECT_FLOAT_EQ(Bar("5"), 0.5f);
  EXPECT_EQ(Percent("5"), "50.0");
  bars(200);
  EXPECT_EQ(Percent("5"), "100.0");
  EXPECT_EQ(release->m_HairLevUpCnt, 0);
  bars(60);
  EXPECT_FLOAT_EQ(Bar("5"), 0.15f);
  // Reaching the value and finishing are two separate frames: the bar stands at 30 of 200 here,
  // but the flag is set only by the next one.
  EXPECT_FALSE(release->m_HairGrowMax);
  bars(1);
  EXPECT_TRUE(release->m_HairGrowMax);
  EXPECT_FLOAT_EQ(Bar("5"), 0.15f);
  EXPECT_EQ(Percent("5"), "15.0");
  // Every part done: the wait is armed again and nothing moves.
  bars(1);
  // The three parts without an entry count as finished, so the hair alone decides when the run
  // ends.
  EXPECT_FALSE(release->m_StartExpAni);
  EXPECT_FLOAT_EQ(release->delay_startExpAnimCnt, ClickFishReleaseBtn::DELAY_START_EXP_ANIM);
  bars(50);
  EXPECT_FLOAT_EQ(Bar("5"), 0.15f);
}

// A full size of 0 would make a ratio of 0 / 0. The bar is drawn full instead, and the part still
// has to reach its finished flag, or the run would never end.
TEST_F(ReleaseBars, ZeroFullBarsFinishTheirPartWithoutANaN) {
  struct Case {
    GrowCostumeData entry;
    float firstBar;
    float lastBar;
    const char* lastPercent;
  };
  // In the second row only the new full size is 0. No level is gained, so the bar keeps the old
  // size of 100 and rises from 20 to 50.
  const std::vector<Case> cases = {
      // No full size before: a full bar; none now: done at once.
      {Entry("5", "3", "3", "10", "0", "0", "0", "0"), 1.0f, 1.0f, "100.0"},
      {Entry("5", "3", "3", "10", "20", "50", "0", "100"), 0.2f, 0.5f, "50.0"},
      // A level gained from a bar of no size, then up to 40 of 100.
      {Entry("5", "3", "4", "10", "0", "40", "100", "0"), 1.0f, 0.4f, "40.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("before " + c.entry.m_PrevExp + "/" + c.entry.m_PrevMaxExp + ", now " + c.entry.m_CurrExp +
                 "/" + c.entry.m_CurrMaxExp);
    // Cleared so that WaitForBars sees this row's own start and not one left over from the row
    // before.
    release->m_StartExpAni = false;
    ShowRelease({c.entry});
    EXPECT_FLOAT_EQ(Bar("5"), c.firstBar);
    WaitForBars();
    // The longest rise goes to 40 of 100 and takes 160 frames, so 200 leave room for the filling
    // and finishing frames.
    Frames(200, 0.01f);
    EXPECT_TRUE(release->m_HairGrowMax);
    EXPECT_FALSE(std::isnan(release->m_HairBeforExp));
    EXPECT_FLOAT_EQ(Bar("5"), c.lastBar);
    EXPECT_EQ(Percent("5"), c.lastPercent);
    EXPECT_FALSE(release->m_StartExpAni) << "the wait is armed again";
  }
}

TEST_F(ReleaseBars, GrowthTextsThatAreNoNumbersReadZeroLoggedOncePerField) {
  // The capture must exist before the scene opens, because the texts are read during ShowRelease.
  engine::LogCapture log;
  ShowRelease({Entry("5", "3", "3", "10", "lots", "30", "100", "100"),
               Entry("6", "3", "3", "10", "x", "30", "100", "100")});
  EXPECT_FLOAT_EQ(release->m_HairBeforExp, 0.0f);
  EXPECT_FLOAT_EQ(release->m_UpperBeforExp, 0.0f);
  // Two entries have an unreadable value in the same field, yet one warning is expected: the log
  // is limited by field, not by part.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"prev_exp\" is not a whole number"), 1);
  EXPECT_EQ(Percent("5"), "0");
}

// An opening changes the finished flag only for the parts it has entries for. The hair, finished
// at its top level the first time, keeps its flag when the second answer leaves it out, while the
// upper part's flag is cleared for its new bar.
TEST_F(ReleaseBars, APartMissingFromTheAnswerKeepsItsFinishedFlag) {
  ShowRelease({Entry("5", "10", "10", "10"), Entry("6", "3", "3", "10", "0", "100", "100", "100")});
  EXPECT_TRUE(release->m_HairGrowMax);
  WaitForBars();
  // From 0 to 100 of 100 takes 400 frames, and one more sets the flag.
  Frames(401, 0.01f);
  ASSERT_TRUE(release->m_UpperGrowMax);
  // The next release has no hair entry: the hair stays finished and hidden.
  ShowRelease({Entry("6", "3", "3", "10", "0", "50", "100", "100")});
  EXPECT_TRUE(release->m_HairGrowMax);
  EXPECT_FALSE(release->m_UpperGrowMax);
  EXPECT_FALSE(Shown(PanelOf("5")));
}

// ---- the countdown, the tip and the done button ----

class ReleaseEnd : public ReleaseTest {
 protected:
  // Clicks the scene's own done button with the debounce out of the way, so that repeated calls
  // count as real clicks.
  void Done() {
    auto* done = At(kAnchor + "Button_done")->GetComponent<ClickReleaseDone>();
    done->_current_time = -100;  // past the debounce
    done->OnClick();
  }
  static std::string Count() { return "UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Panel_Count"; }
  static std::string Digit(int n) { return Count() + "/Sprite (size_" + std::to_string(n) + ")"; }
};

// The fishing round must come first, since the tutorial round loads the main menu and leaves the
// test from inside the loop.
TEST_F(ReleaseEnd, TheAutoCountdownEndsInTheReadyStepOrInTheTutorialInTheMainMenu) {
  for (const bool tutorial : {false, true}) {
    SCOPED_TRACE(tutorial ? "tutorial" : "fishing");
    so().m_IsTutorial = tutorial;
    // Both names are emptied so that a scene name found afterwards was written in this round.
    so().NextScene.clear();
    so().m_BeforScene.clear();
    so().currentAuto = true;
    ShowRelease({Entry("5", "3", "3", "10")});
    EXPECT_TRUE(so().AutoRelease);
    ASSERT_TRUE(so().AutoResultNumberCount);
    EXPECT_TRUE(Shown(Count()));
    EXPECT_TRUE(Shown(Digit(5)));
    // The extra 0.05 s keeps the following one-second frames just past each change of digit: 1.05
    // s shows 4, 4.05 s shows 1, and 5.05 s ends the count.
    Frames(1, 1.05f);
    EXPECT_TRUE(Shown(Digit(4)));
    EXPECT_FALSE(Shown(Digit(5)));
    Frames(3, 1.0f);
    EXPECT_TRUE(Shown(Digit(1)));
    EXPECT_TRUE(Shown("Ingame/Release"));
    Frames(1, 1.0f);
    EXPECT_FALSE(so().AutoResultNumberCount);
    EXPECT_FALSE(Shown(Count()));
    if (tutorial) {
      EXPECT_FALSE(so().m_IsTutorial);
      EXPECT_EQ(so().NextScene, "Scene_main");
      EXPECT_EQ(so().m_BeforScene, "Scene_main");
      return;  // the main menu loads
    }
    EXPECT_FALSE(Shown("Ingame/Release"));
    EXPECT_EQ(so().NextScene, "");
  }
}

TEST_F(ReleaseEnd, WithoutAutoFishingTheCountStaysHidden) {
  ShowRelease({Entry("5", "3", "3", "10")});
  EXPECT_FALSE(so().AutoResultNumberCount);
  // Shown by hand, so that the next frame has something to hide.
  At(Count())->SetActive(true);
  Frames(1, 0.1f);
  EXPECT_FALSE(Shown(Count()));
  // Thirty frames make 7.5 s, longer than the five-second countdown, and the release must still be
  // open.
  Frames(30, 0.25f);
  EXPECT_TRUE(Shown("Ingame/Release"));
}

// Hair, pants and top rise from 0 to 10 of 100, which takes 40 frames: no tip after 20, one after
// 50. The accessory gains three levels first, 1200 frames of filling, and is still running when
// the tip appears.
TEST_F(ReleaseEnd, TheTutorialTipShowsOnceWhenHairPantsAndTopHaveFinished) {
  std::vector<std::string> tips;
  // The fake hands each requested tip to this function, so the list records both which tips came
  // and how often.
  progress->showTutorial = [&](const std::string& index, GameObject&) { tips.push_back(index); };
  so().m_IsTutorial = true;
  // The accessory's long bar does not hold the tip back.
  ShowRelease({Entry("5", "3", "3", "10", "0", "10", "100", "100"),
               Entry("6", "3", "3", "10", "0", "10", "100", "100"),
               Entry("7", "3", "3", "10", "0", "10", "100", "100"),
               Entry("8", "1", "4", "10", "0", "10", "100", "100")});
  WaitForBars();
  Frames(20, 0.01f);
  EXPECT_TRUE(tips.empty());
  Frames(30, 0.01f);
  EXPECT_EQ(tips, std::vector<std::string>{"47"});
  EXPECT_FALSE(release->m_AccGrowMax);
  EXPECT_TRUE(Shown("Tutorial_TextBox/Camera"));
  // A hundred more frames with the three parts still finished must not ask for the tip again.
  Frames(100, 0.01f);
  EXPECT_EQ(tips.size(), 1u);
}

// Opening the release already moves the stage to the landing state and clears the retry flag. The
// click then closes the release and takes the fishing state back to ready.
TEST_F(ReleaseEnd, TheDoneButtonMarksTheSceneAndReturnsToCasting) {
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Ready;
  so().g_RetryBtnClick = true;
  ShowRelease({Entry("5", "3", "3", "10")});
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_LandingR);
  EXPECT_FALSE(so().g_RetryBtnClick);
  ASSERT_TRUE(CheckFishingState::Set(FishingStateValue::FISHING_LANDING_RELEASE));
  // Made visible again so that the ready step has something to hide.
  result->gameObject()->SetActive(true);
  Done();
  EXPECT_FALSE(Shown("Ingame/Release"));
  EXPECT_FALSE(result->gameObject()->activeSelf()) << "the ready step hides the result";
  EXPECT_EQ(CheckFishingState::Current()->m_CurrFishingState, FishingStateValue::FISHING_READY);
}

TEST_F(ReleaseEnd, InTheTutorialTheDoneButtonGoesToTheMainMenu) {
  ShowRelease({Entry("5", "3", "3", "10")});
  // Set only after the opening, so the click itself must read the flag.
  so().m_IsTutorial = true;
  ASSERT_TRUE(CheckFishingState::Set(FishingStateValue::FISHING_LANDING_RELEASE));
  Done();
  EXPECT_FALSE(so().m_IsTutorial);
  EXPECT_EQ(so().NextScene, "Scene_main");
  EXPECT_EQ(so().m_BeforScene, "Scene_main");
  // The fishing state is left alone here: the tutorial leaves by changing the scene, not through
  // the ready step.
  EXPECT_EQ(CheckFishingState::Current()->m_CurrFishingState, FishingStateValue::FISHING_LANDING_RELEASE);
}

// ---- the fish model ----

TEST_F(ReleaseScene, TheLoadedModelIsScaledPlacedAndBecomesTheLandedFish) {
  // One size row from 0 to 100 with scales from 1 to 3. A fish of 45.37 lies 0.4537 of the way up,
  // which gives a scale of 1 + 0.4537 x 2 = 1.9074.
  FishSizeTable::FishSizelist = {FishSize{"0", "100", "1", "3"}};
  auto fish = std::make_shared<cFish>();
  GameDataObject::GetInstance()->m_Fish = fish;
  ShowRelease({});
  GameObject* dummy = release->m_ReleaseFishDummy.get();
  // A weak handle becomes empty when its object is destroyed, so it can show that the second
  // opening removed the earlier model.
  engine::Weak<GameObject> old = GameObject::Create("old model", dummy);
  ShowRelease({});
  // The old model is only expected to be gone after a frame has passed.
  Frames(1, 0.01f);
  EXPECT_FALSE(old);
  EXPECT_EQ(dummy->childCount(), 0);
  GameObject* model = GameObject::Create("bass");
  Subsystems::Get<IAfterFight>().SetReleaseFish(*model);
  EXPECT_EQ(model->parent(), dummy);
  EXPECT_NEAR(model->transform.localScale().x, 1.0f + 0.4537f * 2.0f, 1e-4f);
  EXPECT_EQ(fish->GetLandingFish(), model);
  // The size table is static and would carry this row into later tests.
  FishSizeTable::ResetForTests();
}

// A name with a folder in it, a step up to the parent folder or no text at all is refused with one
// warning for each opening, and no model is requested.
TEST_F(ReleaseScene, OnlyAPlainFileNameIsAskedForAsAModel) {
  for (const char* file : {"../bass", "fish/bass", ""}) {
    SCOPED_TRACE(file);
    so().m_FishInfo->m_sFileName = engine::OptText(file);
    engine::LogCapture log;
    ShowRelease({});
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is not a plain file name; no model is loaded"), 1);
  }
}

}  // namespace
}  // namespace releasetest
