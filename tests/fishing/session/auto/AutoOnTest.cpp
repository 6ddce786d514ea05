/*
 * Switches auto fishing on through the AutoOn button, either by a press (PressOn) or by calling
 * the start directly (Start). Both helpers move the button's time mark one second back, so its
 * debounce does not block them. The two table tests change a ready scene through the shared client
 * state, act once, and compare the auto switch, the queued request ids and the round's phase.
 * NextCase then rebuilds client and scene, so no row sees what an earlier one left. The other two
 * tests cover the debounce itself and the bait count on the banner.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AutoFishingFixture.h"
#include "character/worn/ItemCount.h"
#include "core/popups/PopupAfter.h"

namespace autotest {
namespace {

using S = eIngameState;
using V = std::vector<std::string>;

class AutoOnPress : public AutoTest {};

// The press of "Button_on" by phase and by what stops it; each case from a ready scene.
TEST_F(AutoOnPress, SwitchesOnByPhaseOrSaysWhyNot) {
  // Rows fill these fields by position, so a new or moved field shifts every row. Both setUp and
  // check may be nullptr; the loop tests them before calling.
  struct Case {
    const char* name;
    S phase;
    std::function<void()> setUp;
    bool autoOn;   // auto fishing runs afterwards
    V requests;    // request ids sent by the press
    S phaseAfter;  // the round's phase afterwards
    std::function<void(testenv::FakeFight&)> check;
  };
  // The rows down to "guided start" are refusals: auto stays off and the phase does not move. The
  // rows after it switch auto on, and only the one from Ready changes the phase.
  const std::vector<Case> cases = {
      {"tutorial",
       S::eIngameState_Ready,
       [] { so().m_IsTutorial = true; },
       false,
       {},
       S::eIngameState_Ready,
       nullptr},
      {"guided step other than 6",
       S::eIngameState_Ready,
       [] { so().g_CurTutorialIndex = "5"; },
       false,
       {},
       S::eIngameState_Ready,
       nullptr},
      {"worn-out rod",
       S::eIngameState_Ready,
       [] { ItemCount::GetInstance()->RodCount = "0"; },
       false,
       {"myitem_repair_all_equpied_cost"},
       S::eIngameState_Ready,
       nullptr},
      {"worn-out float",
       S::eIngameState_Ready,
       [] { ItemCount::GetInstance()->FloatCount = "0"; },
       false,
       {"myitem_repair_all_equpied_cost"},
       S::eIngameState_Ready,
       nullptr},
      {"no auto bait, ready",
       S::eIngameState_Ready,
       [] { so().SavedBaitID = "B3010_2_Bait_1"; },
       false,
       {},
       S::eIngameState_Ready,
       [](testenv::FakeFight&) { EXPECT_TRUE(NoticeShows("98")); }},
      {"quantity -1, ready",
       S::eIngameState_Ready,
       [] { so().SavedBaitQty = "-1"; },
       false,
       {},
       S::eIngameState_Ready,
       [](testenv::FakeFight&) { EXPECT_TRUE(NoticeShows("98")); }},
      {"no quantity, ready with a retry pending",
       S::eIngameState_Ready,
       [] {
         // A blank quantity counts as none. With a retry pending the answer is the basic popup
         // with text 112, not the notice with text 98 that the two rows above get in Ready.
         so().SavedBaitQty = " ";
         so().g_Retry = true;
       },
       false,
       {},
       S::eIngameState_Ready,
       [](testenv::FakeFight&) { EXPECT_TRUE(BasicPopupShows("112")); }},
      {"no auto bait, fighting",
       S::eIngameState_Fighting,
       [] { so().SavedBaitID = "other"; },
       false,
       {},
       S::eIngameState_Fighting,
       [](testenv::FakeFight&) { EXPECT_TRUE(BasicPopupShows("112")); }},
      {"no auto bait, waiting: nothing shown",
       S::eIngameState_Waiting,
       [] { so().SavedBaitID = "other"; },
       false,
       {},
       S::eIngameState_Waiting,
       [](testenv::FakeFight&) {
         // The saved bait is the same "other" as in the fighting row, so the phase alone decides
         // that this refusal shows neither popup.
         EXPECT_FALSE(ShownSelf(kNotice));
         EXPECT_FALSE(ShownSelf("Popup_Basic/Camera"));
       }},
      {"super raid",
       S::eIngameState_Ready,
       [] { so().g_RaidStart = true; },
       false,
       {},
       S::eIngameState_Ready,
       [](testenv::FakeFight&) {
         EXPECT_TRUE(BasicPopupShows("111"));
         EXPECT_EQ(AnyAt("Popup_Basic/Camera/Anchor/popup_a-1")->GetComponent<PopupAfter>()->res_id,
                   "Event_AutoFishing_Raid");
       }},
      {"guided start",
       S::eIngameState_Ready,
       [] { so().g_AutoGuideStart = true; },
       false,
       {},
       S::eIngameState_Ready,
       nullptr},
      {"ready: the round starts",
       S::eIngameState_Ready,
       nullptr,
       true,
       {},
       S::eIngameState_Casting,
       [](testenv::FakeFight&) {
         EXPECT_TRUE(ShownSelf(kBanner));
         EXPECT_EQ(Label(std::string(kBanner) + "/QTY"), "12");
         // The press only raises this flag and moves to Casting. The cast request is sent by the
         // AutoChecker driver on a later frame, which is why the row expects no requests yet.
         EXPECT_TRUE(so().bAutoCastingBar);
       }},
      {"landing: the result screen counts down",
       S::eIngameState_Landing,
       nullptr,
       true,
       {},
       S::eIngameState_Landing,
       [](testenv::FakeFight&) {
         // On the result screen this button replaces both ordinary ones, and the phase stays at
         // Landing: the press starts the countdown, not a cast.
         EXPECT_TRUE(ShownSelf(Panel("Button_off_Success")));
         EXPECT_FALSE(ShownSelf(Panel("Button_off")));
         EXPECT_FALSE(ShownSelf(Panel("Button_on")));
         EXPECT_TRUE(ShownSelf(Panel("Panel_Count/Sprite (size_5)")));
         EXPECT_TRUE(so().AutoResultNumberCount);
       }},
      {"release: the release screen counts down",
       S::eIngameState_LandingR,
       nullptr,
       true,
       {},
       S::eIngameState_LandingR,
       [](testenv::FakeFight&) {
         // The release screen uses the same Panel_Count as the landing screen but its own button,
         // so the landing one must stay hidden.
         EXPECT_TRUE(ShownSelf(Panel("Button_off_Release")));
         EXPECT_FALSE(ShownSelf(Panel("Button_off_Success")));
         EXPECT_TRUE(ShownSelf(Panel("Panel_Count")));
       }},
      {"failed landing: its own switch counts down",
       S::eIngameState_LandingX,
       nullptr,
       true,
       {},
       S::eIngameState_LandingX,
       [](testenv::FakeFight&) {
         // This screen carries its own switch and countdown under Ingame/LandingX, so the paths
         // are written out instead of built with Panel().
         EXPECT_TRUE(ShownSelf("Ingame/LandingX/Panel_Autofishing/Button_off"));
         EXPECT_FALSE(ShownSelf("Ingame/LandingX/Panel_Autofishing/Button_on"));
         EXPECT_TRUE(ShownSelf("Ingame/LandingX/Panel_Autofishing/Panel_Count/Sprite (size_5)"));
         EXPECT_TRUE(so().AutoResultNumberCount);
       }},
      {"fighting: one release step, then the reel goes auto",
       S::eIngameState_Fighting,
       [] {
         for (const char* shown : {"UI Root (2D)/Camera_ui/Anchor_Right/Panel_1",
                                   "UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Reel_BG"})
           AnyAt(shown)->SetActive(true);
       },
       true,
       {},
       S::eIngameState_Fighting,
       [](testenv::FakeFight& fight) {
         // Comparing the whole call list also fails on a second release or on any other call the
         // fake records.
         EXPECT_EQ(fight.calls, V{"ReelFishingRelease"});
         EXPECT_TRUE(ShownSelf(kBanner));
         EXPECT_TRUE(ShownSelf(Panel("Button_off")));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ready();
    // The phase is written directly after Ready() has built the scene, and before setUp, so a
    // row's setUp sees the phase it is meant for.
    cStage::GetInstance().m_eGameState = c.phase;
    if (c.setUp) c.setUp();
    PressOn();
    V ids;
    // Ids are collected in queue order and compared as a whole list, so an unexpected extra
    // request fails the row too.
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    EXPECT_EQ(so().currentAuto, c.autoOn);
    EXPECT_EQ(ids, c.requests);
    EXPECT_EQ(Phase(), c.phaseAfter);
    if (c.check) c.check(*fight);
    NextCase();
  }
}

// The press itself is not held back; the start is, for half a second on the AutoOn object.
TEST_F(AutoOnPress, TwoStartsWithinHalfASecondStartOneRound) {
  Ready();
  AutoOn& on = OnButton();
  PressOn();
  ASSERT_EQ(Phase(), S::eIngameState_Casting);
  // Puts the phase back by hand, so that a later Casting can only come from another start.
  cStage::GetInstance().m_eGameState = S::eIngameState_Ready;
  Step(3);
  // Calls OnClick directly because PressOn would move the time mark back and let this start
  // through.
  on.OnClick();
  EXPECT_EQ(Phase(), S::eIngameState_Ready) << "a second start within 0.5 s";
  // Half a second on top of the three steps already taken puts the gap past the debounce, and the
  // same click now starts a round.
  engine::Runtime::Get().StepSeconds(0.5);
  on.OnClick();
  EXPECT_EQ(Phase(), S::eIngameState_Casting);
}

// The start's own branches: no bait, the kit, the line, the last bait and the super-raid cancel.
TEST_F(AutoOnPress, AutoStartStopsForBaitAndKitAndCancelsForASuperRaid) {
  // Unlike the table above, setUp is called without a null check, so every row must supply one.
  // There is no starting phase either, as each row begins in Ready.
  struct Case {
    const char* name;
    std::function<void()> setUp;
    bool autoOn;
    V offers;  // quick-supply offers "item,kind"
    V requests;
    S phaseAfter;
  };
  // Missing bait turns auto off, while a worn-out rod or a missing line only holds back the cast
  // and leaves auto on. The super-raid row is the reverse: the round reaches Casting, yet auto
  // ends up off.
  const std::vector<Case> cases = {
      {"no bait, the last one offered",
       [] {
         so().SavedBaitQty.clear();
         so().m_LastBaitID = "B0002_2_bait_1";
       },
       false,
       {"B0002_2_bait_1,Bait"},
       {},
       S::eIngameState_Ready},
      {"no bait, the basic bait is no last bait",
       [] {
         // With this id as the last bait no quick-supply offer is made, whereas "B0002_2_bait_1"
         // in the row above is offered back as "B0002_2_bait_1,Bait".
         so().SavedBaitQty.clear();
         so().m_LastBaitID = "B3010_2_Bait_1";
       },
       false,
       {},
       {},
       S::eIngameState_Ready},
      {"worn-out rod: auto stays on, no cast",
       [] { ItemCount::GetInstance()->RodCount = "0"; },
       true,
       {},
       {"myitem_repair_all_equpied_cost"},
       S::eIngameState_Ready},
      {"no line: the last line offered",
       [] {
         // The remembered line id decides the offer; the next row leaves it unset and gets
         // "B1000_1_Fishinggut_1" instead.
         FishingSupplyInfo::m_LineQty = "";
         so().m_LastLineID = "B1001_1_Fishinggut_2";
       },
       true,
       {"B1001_1_Fishinggut_2,Line"},
       {},
       S::eIngameState_Ready},
      {"no line and none before: the basic line offered",
       [] { FishingSupplyInfo::m_LineQty = ""; },
       true,
       {"B1000_1_Fishinggut_1,Line"},
       {},
       S::eIngameState_Ready},
      {"a super raid came: the round starts and auto ends",
       [] { so().superraidautocancel = true; },
       false,
       {},
       {},
       S::eIngameState_Casting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ready();
    c.setUp();
    // Goes straight to AutoStart and skips the checks made in OnClick. That is why a worn-out rod
    // leaves auto on here but off in the press table, with the same repair request in both.
    Start();
    V ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    EXPECT_EQ(so().currentAuto, c.autoOn);
    EXPECT_EQ(shop->fastSupplyOffers, c.offers);
    EXPECT_EQ(ids, c.requests);
    EXPECT_EQ(Phase(), c.phaseAfter);
    // Checked for every row, though only the last one sets it: the start has to use the mark up,
    // or it would still be there for the next start.
    EXPECT_FALSE(so().superraidautocancel);
    if (so().SavedBaitQty.empty() && so().m_LastBaitID.empty()) {
      EXPECT_TRUE(NoticeShows("112"));
    }
    NextCase();
  }
}

// A quantity of "1" makes the round that starts the last one; the banner reads whole numbers.
TEST_F(AutoOnPress, TheLastBaitMarksItsRoundAndTheBannerReadsTheCount) {
  Ready();
  // The quantity below is 7, not 1, so LastBait has to come from this mark, which is set before
  // the start.
  so().RecvLastBait = true;
  // The banner shows the parsed number, so the leading zeros go and "007" reads "7".
  so().SavedBaitQty = "007";
  Start();
  EXPECT_TRUE(so().LastBait);
  EXPECT_EQ(Label(std::string(kBanner) + "/QTY"), "7");

  // A count that does not read is shown as it came, and the round still starts.
  NextCase();
  Ready();
  // Digits followed by a letter are not cut down to 12; the banner keeps the text whole, and the
  // bad count does not stop the cast.
  so().SavedBaitQty = "12a";
  Start();
  EXPECT_EQ(Label(std::string(kBanner) + "/QTY"), "12a");
  EXPECT_EQ(Phase(), S::eIngameState_Casting);
}

}  // namespace
}  // namespace autotest
