/*
 * Exercises the fight-result screen from opening to the end of its reveal, plus the experience bar
 * and the auto-fishing countdown. A test writes the catch into the shared state behind `so()`,
 * opens the screen with `OpenResult`, then advances time with `Frames` and reads labels, sprites
 * and visibility back from the scene. Opening also changes that state, for instance by clearing
 * one-shot flags, so tables that reopen the screen set their inputs again on each pass. The size
 * roll follows frame time and the grade follows real time, which is why the reveal tests count
 * frames exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ResultFixture.h"
#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/Subsystems.h"
#include "fishing/fight/results/ResultCountdown.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace resulttest {
namespace {

// The empty subclass gives these tests a suite name of their own while keeping the common fixture.
class ResultOpening : public ResultTest {};

// References are checked before the screen is opened, so an empty one is reported here rather than
// as a null access in another test. The list holds addresses, so the loop inspects the screen's
// own members and not copies.
TEST_F(ResultOpening, TheShippedSceneHoldsEveryObjectTheScreenUses) {
  const IngameResult& r = *result;
  for (const IngameResult::ObjectRef* ref : {&r.fishsize1,
                                             &r.fishsize2,
                                             &r.fishsize3,
                                             &r.fishsize4,
                                             &r.fishsize5,
                                             &r.m_GoldPerHour,
                                             &r.m_Panel_DotAndCm1,
                                             &r.m_Panel_DotAndCm2,
                                             &r.m_Panel_DotAndCm3,
                                             &r.m_Panel_DotAndCm4,
                                             &r.m_StarMakEmpty1,
                                             &r.m_StarMakEmpty2,
                                             &r.m_StarMakEmpty3,
                                             &r.m_StarMakEmpty4,
                                             &r.m_StarMakEmpty5,
                                             &r.m_StarMak1,
                                             &r.m_StarMak2,
                                             &r.m_StarMak3,
                                             &r.m_StarMak4,
                                             &r.m_StarMak5,
                                             &r.m_ExpPlusMark,
                                             &r.m_PanelBoss,
                                             &r.m_PanelRaid,
                                             &r.m_PanelSuperRaid,
                                             &r.fishname,
                                             &r.Lv,
                                             &r.GainExp,
                                             &r.NumericExp,
                                             &r.TotalExp,
                                             &r.m_ResultExpProgress,
                                             &r.Medal,
                                             &r.Grade,
                                             &r.m_FishReleaseBtn,
                                             &r.m_AquaBtn,
                                             &r.m_EventBtn,
                                             &r.m_FishSelectBtn,
                                             &r.m_ItemTakeBtn,
                                             &r.m_ItemBtnOK,
                                             &r.m_ReleaseBtn,
                                             &r.m_ReleaseOffBtn,
                                             &r.m_SellBtn,
                                             &r.m_CharNameObj,
                                             &r.SellCost,
                                             &r.FirstUserID,
                                             &r.FirstUserFishHeight,
                                             &r.NewRecord})
    EXPECT_TRUE(*ref) << "a reference set in the scene is empty";
  const std::string autoPanel = "UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/";
  // A braced list in a range `for` needs one element type. The concatenations already give
  // `std::string`, so the plain literals at the end are wrapped to match.
  for (const std::string& path :
       {kPanel + "Result_btn/Button_Aqua",
        kPanel + "Result_btn/Button_Item Take",
        kPanel + "Result_btn/Button_OK",
        kPanel + "Result_btn/Button_sell",
        kPanel + "Result_btn/Button_release",
        kPanel + "Sprite (blank)",
        kPanel + "Panel_Bonus/Exp_Bonus",
        kPanel + "Panel_Bonus/Gold_Bonus",
        kPanel + "Panel_Top/Sprite (grade_s)",
        kPanel + "NewRecord/newrecord",
        kPanel + "Panel_Exp/ExpProgress/Label_exp",
        kPanel + "Result_btn/Button_release/label_release",
        kPanel + "Result_btn/Button_Event/Label_num",
        autoPanel + "Button_off",
        autoPanel + "Button_on",
        autoPanel + "Panel_Count/Sprite (size_1)",
        autoPanel + "Panel_Count/Sprite (size_2)",
        autoPanel + "Panel_Count/Sprite (size_3)",
        autoPanel + "Panel_Count/Sprite (size_4)",
        autoPanel + "Panel_Count/Sprite (size_5)",
        std::string("UI Root (2D)/Camera_ui/Anchor_Right/Panel_Autofishing_Ingame2/Panel_TopText"),
        std::string("UI Root (2D)/Camera_ui/Anchor/Panel_2/Panel_TimeLimit"),
        std::string("UI Root (2D)/Camera_ui/Anchor/Panel_right_bg/Label_fishpt"),
        std::string("FriendAquaObj/friend"),
        std::string("FriendAquaObj/Btn")})
    EXPECT_NE(At(path), nullptr) << path;
  // `Ingame` and the result screen must point at the same event button, since other tests switch
  // it through one and expect the screen to act on it.
  EXPECT_EQ(Ingame::Current()->eventBtn.get(), r.m_EventBtn.get());
  EXPECT_NE(r.m_ResultExpProgress->GetComponent<engine::UIProgressBar>(), nullptr);
}

TEST_F(ResultOpening, FillsTheScreenFromTheCatch) {
  OpenResult();
  EXPECT_EQ(Text(result->fishname.get()), "[f6f6f6]Bass[-]");
  EXPECT_EQ(Text(result->SellCost.get()), "300");
  EXPECT_EQ(Text(result->FirstUserID.get()), "captain");
  EXPECT_EQ(Text(result->FirstUserFishHeight.get()), "88.1");
  EXPECT_EQ(SpriteOf(At(kPanel + "Panel_Top/Sprite (grade_s)")), "grade_s");
  EXPECT_EQ(Text("UI Root (2D)/Camera_ui/Anchor/Panel_right_bg/Label_fishpt"), "77");
  // Opening leaves the grade and the record mark hidden because the reveal shows them later. The
  // mark is already parked at its stamp position, from which the reveal moves it if the catch gets
  // no stamp.
  EXPECT_FALSE(result->Grade->activeSelf());
  EXPECT_FALSE(result->NewRecord->activeSelf());
  EXPECT_FLOAT_EQ(result->NewRecord->transform.localPosition().x, IngameResult::kNewRecordStampX);
  EXPECT_FALSE(ShownSelf("UI Root (2D)/Camera_ui/Anchor/Panel_2/Panel_TimeLimit"));
  EXPECT_TRUE(Ingame::Current()->fishtabbox->activeSelf());
  EXPECT_FALSE(ShownSelf("FriendAquaObj/friend"));
  // An assertion that stops the test is needed here because the next line dereferences the fish.
  ASSERT_NE(so().CurLandingFish, nullptr);
  EXPECT_EQ(engine::TextOrEmpty(so().CurLandingFish->m_sKName), "Bass");
  EXPECT_EQ(so().CurLandingFishGrade, 3);
  // Stars: the first two of five, no empty ones; the digits wait for the roll.
  const std::vector<bool> stars = {true, true, false, false, false};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(result->m_StarMakList[i]->activeSelf(), stars[i]) << "star " << i + 1;
    EXPECT_FALSE(result->m_StarEmptyMakList[i]->activeSelf()) << "empty star " << i + 1;
    EXPECT_FALSE(result->m_FishSizeList[i]->activeSelf()) << "digit " << i + 1;
  }
  // The experience block.
  EXPECT_EQ(Text(result->Lv.get()), "4");
  EXPECT_EQ(Text(result->m_CharNameObj.get()), "hero");
  EXPECT_EQ(Text(result->NumericExp.get()), "250");
  EXPECT_EQ(Text(result->TotalExp.get()), ExpTable::GetMaxExp(4));
  EXPECT_FALSE(result->GainExp->activeSelf());
  EXPECT_TRUE(result->bResultShow);
  EXPECT_TRUE(result->m_ShowExpSizeFlage);
}

// Rarities 1 and 3 share one colour, 4 and 5 have their own, and values outside 1 to 5 give the
// bare name without colour tags. For the top grade, "5", "6", empty text and text that is not a
// number all end at `grade_ss`, so bad input picks a sprite instead of failing.
TEST_F(ResultOpening, NameColourAndTopGradeFollowTheirTables) {
  const struct {
    int rarity;
    const char* name;
  } names[] = {{1, "[f6f6f6]Bass[-]"},
               {3, "[f6f6f6]Bass[-]"},
               {4, "[ffcc00]Bass[-]"},
               {5, "[d800ff]Bass[-]"},
               {0, "Bass"},
               {6, "Bass"}};
  for (const auto& c : names) {
    so().curFishRarity = c.rarity;
    OpenResult();
    EXPECT_EQ(Text(result->fishname.get()), c.name) << "rarity " << c.rarity;
  }
  const struct {
    const char* grade;
    const char* sprite;
  } grades[] = {{"1", "grade_c"},  {"2", "grade_b"}, {"3", "grade_a"}, {"5", "grade_ss"},
                {"6", "grade_ss"}, {"", "grade_ss"}, {"x", "grade_ss"}};
  for (const auto& c : grades) {
    so().topUserGrade = c.grade;
    OpenResult();
    EXPECT_EQ(SpriteOf(At(kPanel + "Panel_Top/Sprite (grade_s)")), c.sprite)
        << "top grade \"" << c.grade << '"';
  }
}

TEST_F(ResultOpening, ButtonsFollowTheKindOfCatchAndTheRaidFlag) {
  // 1 shown, 0 hidden, - as it was (every button starts shown).
  const struct {
    const char* type;
    bool raidFlag;
    const char* eventPt;
    // For example, "10011-" means Aqua, sell and release shown, Item Take and OK hidden, and the
    // event button left alone. The raid flag outranks the type: "fish" with the flag gives the
    // same row as "creep". An unlisted type such as "other" changes no button.
    const char* expected;  // Aqua, Item Take, OK, sell, release, event
  } cases[] = {
      {"fish", false, "0", "10011-"},     {"fish", false, "5", "100111"},  {"creep", false, "5", "001000"},
      {"treasure", false, "5", "01000-"}, {"raid", false, "5", "0100-0"},  {"riad", false, "5", "0100-0"},
      {"fish", true, "5", "001000"},      {"other", false, "5", "------"},
  };
  const char* buttons[] = {"Button_Aqua", "Button_Item Take", "Button_OK", "Button_sell", "Button_release"};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.raidFlag ? " with the raid flag" : "") + ", event points " +
                 c.eventPt);
    so().curFishType = c.type;
    so().g_RaidBtnSetFlage = c.raidFlag;
    so().raidFishItemGet = true;
    so().eventFishpt = c.eventPt;
    // The buttons are switched on before each opening. Otherwise a button hidden by the previous
    // row would look the same as one this row hid, and "-" could not be checked.
    for (const char* b : buttons) At(kPanel + "Result_btn/" + b)->SetActive(true);
    GameObject* eventBtn = Ingame::Current()->eventBtn.get();
    ASSERT_NE(eventBtn, nullptr);
    eventBtn->SetActive(true);
    OpenResult();
    // Event points "0" hide the event button before the table runs.
    const bool eventBefore = std::string(c.eventPt) != "0";
    // Index 5 is the event button, which is not in `buttons`. For it "-" means the state left by
    // the points check: hidden for "0", shown otherwise.
    for (int i = 0; i < 6; ++i) {
      const bool shown =
          i < 5 ? At(kPanel + "Result_btn/" + buttons[i])->activeSelf() : eventBtn->activeSelf();
      const char want = c.expected[i];
      const bool expected = want == '-' ? (i < 5 ? true : eventBefore) : want == '1';
      EXPECT_EQ(shown, expected) << (i < 5 ? buttons[i] : "event button");
    }
    // Opening uses up the raid flag, so the next row has to set it again if it wants it.
    EXPECT_FALSE(so().g_RaidBtnSetFlage);
    const bool raid = std::string(c.type) == "raid" || std::string(c.type) == "riad";
    // The item flag was set to true above and is expected to fall just for "raid" or "riad"
    // without the raid flag; other catches must leave it up.
    EXPECT_EQ(so().raidFishItemGet, !(raid && !c.raidFlag));
    // The points are written even where the row hides the button: "creep" with "5" expects a
    // hidden event button whose label still reads 5.
    if (eventBefore) {
      EXPECT_EQ(Text(eventBtn->Child("Label_num")), c.eventPt);
    }
  }
}

TEST_F(ResultOpening, CountdownStartsOnlyForAutoFishingOfASellableCatch) {
  // Both flags are required, as the last two rows show by dropping one at a time. With both set,
  // "treasure", "raid" and "riad" still refuse, while "superRaid" counts down like an ordinary
  // fish.
  const struct {
    bool autoBait;
    const char* type;
    bool currentAuto;
    bool starts;
  } cases[] = {{true, "fish", true, true},      {true, "creep", true, true}, {true, "superRaid", true, true},
               {true, "treasure", true, false}, {true, "raid", true, false}, {true, "riad", true, false},
               {false, "fish", true, false},    {true, "fish", false, false}};
  for (const auto& c : cases)
    EXPECT_EQ(IngameResult::StartsCountdown(c.autoBait, c.type, c.currentAuto), c.starts)
        << c.type << " auto bait " << c.autoBait << " auto " << c.currentAuto;

  // Without auto bait worn the opening clears a running countdown and starts none; a last bait
  // turns auto fishing on.
  so().AutoResultNumberCount = true;
  // The last-bait flag is consumed by the opening: it goes down and `LastBaitRelease` comes up in
  // its place, so a second opening would not see it again.
  so().LastBait = true;
  OpenResult();
  EXPECT_FALSE(so().AutoResultNumberCount);
  EXPECT_TRUE(so().currentAuto);
  EXPECT_TRUE(so().LastBaitRelease);
  EXPECT_FALSE(so().LastBait);
  EXPECT_FALSE(ShownSelf("UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Panel_Count"));
  EXPECT_FALSE(ShownSelf("UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_on"));
}

// Here the whole button set is decided by type alone, and an empty type is treated like "fish".
// Nothing is reset between rows, so "treasure" also proves that the release button comes back
// after "creep" hid it.
TEST_F(ResultOpening, ReleaseButtonsFollowTheKindOfCatch) {
  // Release, aqua, event, take, OK, release on, release off, sell.
  const struct {
    const char* type;
    const char* shown;
  } cases[] = {{"fish", "11111111"},     {"", "11111111"},     {"creep", "00001000"},
               {"treasure", "10010000"}, {"raid", "10010000"}, {"riad", "10010000"}};
  for (const auto& c : cases) {
    so().curFishType = c.type;
    result->SetReleaseBtn();
    const IngameResult::ObjectRef* all[] = {
        &result->m_FishReleaseBtn, &result->m_AquaBtn,    &result->m_EventBtn,      &result->m_ItemTakeBtn,
        &result->m_ItemBtnOK,      &result->m_ReleaseBtn, &result->m_ReleaseOffBtn, &result->m_SellBtn};
    for (int i = 0; i < 8; ++i)
      EXPECT_EQ((*all[i])->activeSelf(), c.shown[i] == '1') << c.type << " button " << i;
    // The price is written for each type in the table, including "creep", where the release button
    // itself is hidden.
    EXPECT_EQ(Text(result->m_FishReleaseBtn->Child("label_release")), "300");
  }
}

class ResultReveal : public ResultTest {};

// Frames of 1/16 s: the roll starts at 0.75 s, the grade shows after 1.5 s of real time and the
// digits settle at 1.6875 s.
TEST_F(ResultReveal, RollsTheSizeOnFrameTimeAndShowsTheGradeOnRealTime) {
  // One sixteenth is exact in binary, so the sums carry no rounding error: 12 frames are exactly
  // 0.75 s and 24 are exactly 1.5 s. With a step such as 0.1 the edge checks below could fall on
  // either side.
  constexpr float dt = 0.0625f;
  so().bNewRecord = true;
  OpenResult();
  engine::AudioSource* roll = loops->Source(IngameResult::kRollSound);
  ASSERT_NE(roll, nullptr);
  Frames(11, dt);
  EXPECT_EQ(Digits(), "_____");
  EXPECT_FALSE(roll->isPlaying());
  Frames(1, dt);
  EXPECT_TRUE(roll->isPlaying());
  // While rolling, all five places show a digit, including the leading ones that end up hidden
  // when 45.3 settles as "__453".
  EXPECT_EQ(Digits().find('_'), std::string::npos) << Digits();
  EXPECT_FALSE(result->GainExp->activeSelf()) << "the experience steps from the frame after";
  Frames(6, dt);
  EXPECT_TRUE(result->GainExp->activeSelf());
  // Started once: the looping sound has run on since the first rolling frame.
  EXPECT_GT(roll->time(), 5 * dt);
  EXPECT_EQ(Text(result->m_GoldPerHour.get()), "120");
  // This brings the count to 24 frames. The grade needs more than 1.5 s, so at exactly 1.5 s it is
  // still hidden and the next frame shows it.
  Frames(6, dt);  // 1.5 s: not yet past
  EXPECT_FALSE(result->Grade->activeSelf());
  Frames(1, dt);
  EXPECT_TRUE(result->Grade->activeSelf());
  EXPECT_EQ(SpriteOf(result->Grade.get()), "grade_a");
  EXPECT_TRUE(result->NewRecord->activeSelf());
  EXPECT_FLOAT_EQ(result->NewRecord->transform.localPosition().x, IngameResult::kNewRecordX);
  EXPECT_EQ(SpriteOf(result->NewRecord->Child("newrecord")), "icon_newrecord");
  EXPECT_TRUE(result->m_ShowFishSizeFlage) << "the grade shows before the digits settle";
  // Frame 27 is the last one needed: frames 12 to 27 are 16 frames of 0.0625 s, or one second of
  // rolling with the starting frame included.
  Frames(2, dt);
  EXPECT_EQ(Digits(), "__453");
  EXPECT_FALSE(roll->isPlaying());
  EXPECT_TRUE(result->m_ShowPopupFlage);
  EXPECT_FALSE(result->m_ShowExpSizeFlage);
}

TEST_F(ResultReveal, EachRevealKeepsItsOwnClock) {
  OpenResult();
  // Real time alone shows the grade; the size roll waits for frame time.
  engine::Time::AdvanceRealtime(2.0);
  // The screen needs a frame to notice that real time has moved. This one is short enough to leave
  // the size roll well before its 0.75 s start.
  Frames(1, 0.01f);
  EXPECT_TRUE(result->Grade->activeSelf());
  EXPECT_EQ(Digits(), "_____");
  // Frame time alone rolls and settles the size: 0.76 s, then 1.0 s more.
  Frames(6, 0.125f);
  EXPECT_NE(Digits(), "_____");
  EXPECT_TRUE(result->m_ShowFishSizeFlage);
  // Seven frames add 0.875 s; the frame that started the roll supplies the remaining 0.125 s of
  // the full second.
  Frames(7, 0.125f);
  EXPECT_EQ(Digits(), "__453");
}

// Rarity 4 brings the boss stamp, rarity 5 the raid or super raid stamp by type, and rarity 2
// none. The record mark uses the stamp position when there is a stamp and `kNewRecordX` otherwise.
// When a catch is both a new record and a new fish, the new-fish icon wins.
TEST_F(ResultReveal, StampsAndNewRecordMarksByRarityAndKind) {
  const struct {
    int rarity;
    const char* type;
    bool newRecord, newFish;
    const char* stamps;  // boss, raid, super raid, blocker
    float recordX;
    const char* mark;
  } cases[] = {{4, "fish", true, false, "1001", IngameResult::kNewRecordStampX, "icon_newrecord"},
               {5, "raid", true, false, "0101", IngameResult::kNewRecordStampX, "icon_newrecord"},
               {5, "superRaid", false, true, "0010", IngameResult::kNewRecordStampX, "icon_newfish"},
               {2, "fish", true, true, "0001", IngameResult::kNewRecordX, "icon_newfish"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " rarity " + std::to_string(c.rarity));
    so().curFishRarity = c.rarity;
    so().curFishType = c.type;
    so().bNewRecord = c.newRecord;
    so().bNewFish = c.newFish;
    // `m_FishDone` is raised so that its clearing can be seen. `StempInit` then removes marks left
    // by the previous row, and the blocker is switched on by hand because the super raid row ends
    // with it hidden.
    so().m_FishDone = true;
    result->StempInit();
    At(kPanel + "Sprite (blank)")->SetActive(true);
    OpenResult();
    Frames(14, 0.125f);  // the roll ends at 1.75 s, the grade showed after 1.5 s
    const GameObject* stamps[] = {result->m_PanelBoss.get(), result->m_PanelRaid.get(),
                                  result->m_PanelSuperRaid.get(), At(kPanel + "Sprite (blank)")};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(stamps[i]->activeSelf(), c.stamps[i] == '1') << "stamp " << i;
    EXPECT_TRUE(result->NewRecord->activeSelf());
    EXPECT_FLOAT_EQ(result->NewRecord->transform.localPosition().x, c.recordX);
    EXPECT_EQ(SpriteOf(result->NewRecord->Child("newrecord")), c.mark);
    EXPECT_FALSE(so().m_FishDone);
  }
  result->StempInit();
  EXPECT_FALSE(result->m_PanelRaid->activeSelf());
  EXPECT_FALSE(result->m_PanelSuperRaid->activeSelf());
  EXPECT_FALSE(result->NewRecord->activeSelf());
}

// Digits are aligned to the right with the tenth last, and unused leading places stay hidden: "8"
// becomes "___80". Further decimals are cut, so 45.37 gives 453, and "45." counts as a zero tenth.
// Four whole digits are the limit, so 12345.6 becomes all nines.
TEST_F(ResultReveal, SizeDigitsFitTheFivePlaces) {
  const struct {
    const char* height;
    const char* digits;
  } cases[] = {{"45.37", "__453"}, {"8", "___80"},       {"12.345", "__123"},   {"1234.5", "12345"},
               {"45.", "__450"},   {"12345.6", "99999"}, {"123456789", "99999"}};
  OpenResult();
  engine::LogCapture log;
  for (const auto& c : cases) {
    so().strHeight = c.height;
    // `ShowFishSize` is called directly here, without a new opening, so the digit list of the
    // previous height has to be emptied first.
    result->m_FishHeightList.clear();
    result->ShowFishSize();
    EXPECT_EQ(Digits(), c.digits) << "height " << c.height;
  }
  EXPECT_EQ(log.Count("9999.9 is shown"), 2) << "once per size that does not fit";
}

class ResultExp : public ResultTest {
 protected:
  // `SetExpInfo` comes last because it reads the values stored just before it. The level stays at
  // "4" in each case, so a change in the level label could only come from the screen.
  void Fill(const char* exp, const char* maxExp, bool levelUp, const char* gain = "50") {
    SetTotals(exp, maxExp, "4");
    so().levelUp = levelUp;
    so().curAddExp = gain;
    result->SetExpInfo();
  }
  float Bar() const { return result->m_ResultExpProgress->GetComponent<engine::UIProgressBar>()->value(); }
  std::string Percent() const { return Text(result->m_ResultExpProgress->Child("Label_exp")); }
  bool Bonus(const char* name) const { return ShownSelf(kPanel + "Panel_Bonus/" + name); }
};

// The bar reaches 250 / 1000 = 0.25 on the first step, while the gain starts at 10 and needs more.
// Seven steps run in total; at 10 a step that would be 70, so a reading of 50 shows the cap.
TEST_F(ResultExp, TheGainCountsUpToItselfAndTheBarMovesToItsTarget) {
  Fill("250", "1000", false);
  result->StartExpAni();
  EXPECT_TRUE(result->GainExp->activeSelf());
  EXPECT_TRUE(result->m_ExpPlusMark->activeSelf());
  EXPECT_EQ(Text(result->GainExp.get()), "10");
  EXPECT_FLOAT_EQ(Bar(), 0.25f);
  EXPECT_EQ(Percent(), "25.00");
  for (int i = 0; i < 6; ++i) result->StartExpAni();
  EXPECT_EQ(Text(result->GainExp.get()), "50") << "capped at the gain";
  EXPECT_FLOAT_EQ(Bar(), 0.25f);
}

// The gold mark is switched on although its flag is off, which separates "not touched" (still on)
// from "updated" (off). The first fill takes the bar to 0.5 and leaves the marks alone. The second
// lowers the target to 0.1, below the bar, and that step sets both marks from their flags.
TEST_F(ResultExp, BonusMarksOnlyAfterARefillLowersTheTarget) {
  so().g_ExpBonus = true;
  so().g_GoldBonus = false;
  At(kPanel + "Panel_Bonus/Gold_Bonus")->SetActive(true);
  Fill("500", "1000", false);
  result->StartExpAni();
  result->StartExpAni();
  EXPECT_FALSE(Bonus("Exp_Bonus"));
  EXPECT_TRUE(Bonus("Gold_Bonus")) << "untouched while the bar still reaches its target";
  Fill("100", "1000", false);
  // The flag is raised by hand so that the check at the end can see the step lower it.
  result->m_ExpAni = true;
  result->StartExpAni();
  EXPECT_TRUE(Bonus("Exp_Bonus"));
  EXPECT_FALSE(Bonus("Gold_Bonus"));
  EXPECT_FALSE(result->m_ExpAni);
}

TEST_F(ResultExp, TheBarCapsItsPercentRollsOverAndSurvivesAZeroMaximum) {
  Fill("1500", "1000", false);
  result->StartExpAni();
  EXPECT_EQ(Percent(), "100.00");

  // A level-up past a full bar: the bar rolls over and goes on with what is left over.
  result->InitData();
  // 1200 / 1000 is 1.2. The first step empties the bar and keeps the 0.2 beyond full as the new
  // target; the second moves the bar there and shows 20.00. The level label still reads 4 after
  // the rollover. The tolerance is needed because subtracting 1 from a float near 1.2 is not
  // exact.
  Fill("1200", "1000", true);
  result->StartExpAni();
  EXPECT_FLOAT_EQ(Bar(), 0.0f);
  EXPECT_EQ(Text(result->Lv.get()), "4");
  EXPECT_NEAR(result->m_CurExpProgreesBase, 0.2f, 1e-5f);
  result->StartExpAni();
  EXPECT_NEAR(Bar(), 0.2f, 1e-5f);
  EXPECT_EQ(Percent(), "20.00");

  result->InitData();
  // With a maximum of zero a plain division would give infinity. The screen is expected to show a
  // full bar, and the stored base must stay a number because a NaN would carry into later steps.
  Fill("300", "0", false);
  result->StartExpAni();
  EXPECT_FLOAT_EQ(Bar(), 1.0f);
  EXPECT_EQ(Percent(), "100.00");
  EXPECT_FALSE(std::isnan(result->m_CurExpProgreesBase));
}

// Both totals read as zero here, so the ratio would be 0 / 0, which is NaN in floating point,
// unlike the 300 / 0 of the previous test. The bar is therefore checked for NaN.
TEST_F(ResultExp, TextsThatAreNotNumbersReadZero) {
  Fill("lots", "many", false, "some");
  EXPECT_EQ(Text(result->NumericExp.get()), "0");
  result->StartExpAni();
  EXPECT_EQ(Text(result->GainExp.get()), "0");
  EXPECT_FALSE(std::isnan(Bar()));
}

// Uses the screen through the `IAfterFight` interface, as a caller that does not know the concrete
// class would. The screen object is switched on by hand because `OpenResult` is not called here.
TEST_F(ResultExp, TheFightRoleOpensTheScreenAndShowsTheNewTotals) {
  result->gameObject()->SetActive(true);
  Subsystems::Get<IAfterFight>().SetLandingInfo();
  EXPECT_EQ(Text(result->fishname.get()), "[f6f6f6]Bass[-]");
  // The totals change after the landing info was set, so reading 600 and 60.00 proves that
  // `ShowResultExp` fetches them afresh.
  SetTotals("600", "1000", "4");
  Subsystems::Get<IAfterFight>().ShowResultExp();
  EXPECT_EQ(Text(result->NumericExp.get()), "600");
  EXPECT_EQ(Percent(), "60.00");
  EXPECT_TRUE(result->GainExp->activeSelf());
  // The mark is switched on first so that `StempInit` has something to hide.
  result->NewRecord->SetActive(true);
  Subsystems::Get<IAfterFight>().StempInit();
  EXPECT_FALSE(result->NewRecord->activeSelf());
  so().curFishType = "creep";
  Subsystems::Get<IAfterFight>().SetReleaseBtn();
  EXPECT_FALSE(result->m_AquaBtn->activeSelf());
  EXPECT_TRUE(result->m_ItemBtnOK->activeSelf());
}

class ResultCountdownDigits : public ResultTest {};

TEST_F(ResultCountdownDigits, CountsFiveToOneOnEngineTimeWithStrictEdges) {
  GameObject* count = At("UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Panel_Count");
  ASSERT_NE(count, nullptr);
  // A stray digit is left on to prove that `Start` clears the others; without that the first
  // reading would be "01001" instead of "00001".
  count->Child("Sprite (size_2)")->SetActive(true);
  ResultCountdown::Start(*count);
  EXPECT_TRUE(count->activeSelf());
  EXPECT_TRUE(so().AutoResultNumberCount);
  // Exact equality is fine for these floating-point times because no frame runs between `Start`
  // and this check, so the clock has not moved.
  EXPECT_EQ(so().AutoResultNumberCountTime, engine::Time::time());
  // The string lists the sprites from size 1 to size 5, so "00001" means the five is showing and
  // "10000" the one.
  const auto shown = [&] {
    std::string out;
    for (int i = 1; i <= 5; ++i)
      out += count->Child("Sprite (size_" + std::to_string(i) + ")")->activeSelf() ? '1' : '0';
    return out;
  };
  EXPECT_EQ(shown(), "00001");
  // `StepDigits` gets both the start and the current time as arguments, so a made-up start of 100
  // works and no frames have to run.
  const double t = 100.0;
  // A digit changes after its second has passed, not on it: at +1 the five still shows and at
  // +1.01 the four does. Likewise +5 is still counting and +5.01 has expired, with the one left
  // visible.
  const struct {
    double at;
    const char* digits;
    ResultCountdown::Step step;
  } steps[] = {{t + 1, "00001", ResultCountdown::Step::Counting},
               {t + 1.01, "00010", ResultCountdown::Step::Counting},
               {t + 2.5, "00100", ResultCountdown::Step::Counting},
               {t + 3.5, "01000", ResultCountdown::Step::Counting},
               {t + 4.5, "10000", ResultCountdown::Step::Counting},
               {t + 5, "10000", ResultCountdown::Step::Counting},
               {t + 5.01, "10000", ResultCountdown::Step::Expired}};
  for (const auto& s : steps) {
    EXPECT_EQ(ResultCountdown::StepDigits(*count, t, s.at), s.step) << "at start + " << s.at - t;
    EXPECT_EQ(shown(), s.digits) << "at start + " << s.at - t;
  }
}

}  // namespace
}  // namespace resulttest
