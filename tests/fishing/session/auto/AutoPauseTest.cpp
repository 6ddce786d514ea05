#include <gtest/gtest.h>

#include <string>

#include "AutoFishingFixture.h"
#include "fishing/session/auto/AskCashBuyNo.h"
#include "fishing/session/auto/AutoFishingEnd.h"
#include "fishing/session/auto/AutoRestart.h"
#include "fishing/session/auto/AutoStop.h"

namespace autotest {
namespace {

using S = eIngameState;

inline constexpr const char* kNoInven = "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_noinven";
inline constexpr const char* kNoAqua = "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_noaqua";

class AutoPause : public AutoTest {
 protected:
  static AutoRestart& CloseOf(const char* popup, const char* button) {
    return On<AutoRestart>(std::string(popup) + "/" + button);
  }
};

// Two counted popups: the first close lowers the count, the second resumes auto fishing and arms
// the restart, and a close with nothing counted changes nothing.
TEST_F(AutoPause, CountedPopupsResumeOnTheLastClose) {
  Ingame& ingame = Ready();
  so().currentAuto = true;
  AnyAt(kNoInven)->SetActive(true);
  Step();
  EXPECT_FALSE(so().currentAuto);
  EXPECT_TRUE(so().waitAutoFishingPopup);
  EXPECT_EQ(so().AutoPopupCount, 1);
  // A second popup while paused still counts; each counts once however long it stays.
  AnyAt(kNoAqua)->SetActive(true);
  Step(3);
  EXPECT_EQ(so().AutoPopupCount, 2);

  Click(CloseOf(kNoInven, "ButtonExit"));
  EXPECT_EQ(so().AutoPopupCount, 1);
  EXPECT_FALSE(so().currentAuto);
  EXPECT_FALSE(ingame.AutoFishingRestart);

  Click(CloseOf(kNoAqua, "ButtonOk"));
  EXPECT_EQ(so().AutoPopupCount, 0);
  EXPECT_TRUE(so().currentAuto);
  EXPECT_FALSE(so().waitAutoFishingPopup);
  EXPECT_TRUE(ingame.AutoFishingRestart);
  EXPECT_FALSE(ShownSelf("UI Root (2D)/Camera_ui/Anchor_Right/Button_casting"));

  so().currentAuto = false;
  ingame.AutoFishingRestart = false;
  Click(CloseOf(kNoAqua, "ButtonOk"));
  EXPECT_EQ(so().AutoPopupCount, 0);
  EXPECT_FALSE(so().currentAuto);
  EXPECT_FALSE(ingame.AutoFishingRestart);
}

// A popup counts only while an auto bait with some quantity is saved.
TEST_F(AutoPause, APopupCountsOnlyWithASavedAutoBait) {
  for (const char* qty : {"", "0", " "}) {
    SCOPED_TRACE(std::string("quantity \"") + qty + "\"");
    Ready();
    so().currentAuto = true;
    so().SavedBaitQty = qty;
    AnyAt(kNoInven)->SetActive(true);
    Step();
    EXPECT_FALSE(so().currentAuto);
    EXPECT_EQ(so().AutoPopupCount, 0);
    NextCase();
  }
}

// The ending marker: shown it ends auto fishing, hidden it drops the count.
TEST_F(AutoPause, TheAutoNoticeEndsAutoFishing) {
  Ready();
  so().currentAuto = true;
  so().AutoPopupCount = 2;
  GameObject* notice = AnyAt(kNotice);
  notice->SetActive(true);
  EXPECT_FALSE(so().currentAuto);
  EXPECT_TRUE(so().waitAutoFishingPopup);
  EXPECT_TRUE(ShownSelf(Panel("Button_on")));
  EXPECT_TRUE(ShownSelf("UI Root (2D)/Camera_ui/Anchor_Right/Button_casting"));
  notice->SetActive(false);
  EXPECT_EQ(so().AutoPopupCount, 0);
  EXPECT_FALSE(so().waitAutoFishingPopup);
  EXPECT_FALSE(so().currentAuto);
}

// The 3 s restart waits while a counted popup is open, however long ago it was armed, and then
// starts the next round.
TEST_F(AutoPause, TheRestartWaitsOnTheCountHoweverLate) {
  Ingame& ingame = Ready();
  so().currentAuto = true;
  ingame.AutoFishingRestart = true;
  ingame.AutoFishingRestartTime = Now();
  so().AutoPopupCount = 1;
  engine::Runtime::Get().StepSeconds(100);
  EXPECT_EQ(Phase(), S::eIngameState_Ready);
  EXPECT_TRUE(ingame.AutoFishingRestart);
  so().AutoPopupCount = 0;
  Step();
  EXPECT_FALSE(ingame.AutoFishingRestart);
  EXPECT_EQ(Phase(), S::eIngameState_Casting);
}

// The supply report during auto fishing saves the worn bait and arms the restart: the next cast
// goes out 3 s later, not before.
TEST_F(AutoPause, TheSupplyReportStartsTheNextCastThreeSecondsLater) {
  Ingame& ingame = Ready();
  so().currentAuto = true;
  so().SavedBaitQty = "12";
  FishingSupplyInfo::m_BaitQty = "11";
  ingame.ResetAutoFishingUI();
  EXPECT_EQ(so().SavedBaitQty, "11");
  EXPECT_TRUE(ingame.AutoFishingRestart);
  EXPECT_TRUE(ShownSelf(kBanner));
  EXPECT_EQ(Label(std::string(kBanner) + "/QTY"), "11");
  engine::Runtime::Get().StepSeconds(2.9);
  EXPECT_EQ(Phase(), S::eIngameState_Ready);
  engine::Runtime::Get().StepSeconds(0.2);
  EXPECT_EQ(Phase(), S::eIngameState_Casting);
  // The driver stops the bar and sends the auto cast on the next frame.
  Step();
  EXPECT_FALSE(LastRequestText("casting").empty());

  // A report without an auto bait worn stops the restart's round instead.
  NextCase();
  Ingame& again = Ready();
  so().currentAuto = true;
  FishingSupplyInfo::m_BaitID = "B3010_2_Bait_1";
  again.ResetAutoFishingUI();
  EXPECT_FALSE(again.GetAutoBaitEquip());
  engine::Runtime::Get().StepSeconds(3.1);
  EXPECT_FALSE(so().currentAuto);
  EXPECT_EQ(Phase(), S::eIngameState_Ready);
  EXPECT_TRUE(ShownSelf("UI Root (2D)/Camera_ui/Anchor_Right/Button_casting"));
}

// Switching off: the restart and the auto retry are dropped; the guided step 6 keeps auto on.
TEST_F(AutoPause, TheOffButtonStopsEverythingButInGuidedStepSix) {
  Ingame& ingame = Ready();
  so().currentAuto = true;
  so().bAutoRetry = true;
  so().AutoPopupCount = 2;
  ingame.AutoFishingRestart = true;
  AnyAt(kBanner)->SetActive(true);
  Click(On<AutoOff>(Panel("Button_off")));
  EXPECT_FALSE(so().currentAuto);
  EXPECT_FALSE(so().bAutoRetry);
  EXPECT_FALSE(ingame.AutoFishingRestart);
  EXPECT_EQ(so().AutoPopupCount, 0);
  EXPECT_FALSE(ShownSelf(kBanner));
  EXPECT_TRUE(ShownSelf(Panel("Button_on")));
  EXPECT_TRUE(ShownSelf("UI Root (2D)/Camera_ui/Anchor_Right/Button_casting"));

  NextCase();
  Ingame& guided = Ready();
  so().g_CurTutorialIndex = "6";
  so().currentAuto = true;
  so().bAutoRetry = true;
  guided.AutoFishingRestart = true;
  Click(On<AutoOff>(Panel("Button_off")));
  EXPECT_TRUE(so().currentAuto);
  EXPECT_FALSE(so().bAutoRetry);
  EXPECT_FALSE(guided.AutoFishingRestart);
}

// The banner's end button switches auto fishing off the short way; declining the cash purchase
// drops a paid retry that auto fishing was waiting on.
TEST_F(AutoPause, TheBannersEndButtonAndTheCashPromptsNoAreOnTheirScenes) {
  Ready();
  so().currentAuto = true;
  AnyAt(kBanner)->SetActive(true);
  Click(On<AutoFishingEnd>(std::string(kBanner) + "/Button_end"));
  EXPECT_FALSE(so().currentAuto);
  EXPECT_FALSE(ShownSelf(kBanner));
  EXPECT_TRUE(ShownSelf("UI Root (2D)/Camera_ui/Anchor_Right/Button_casting"));

  so().bAutoRetry = true;
  On<AskCashBuyNo>("Popup_Ask_Exchange/Camera/Anchor/Panel_popupBuy1/bt_cancel").OnClick();
  EXPECT_FALSE(so().bAutoRetry);
}

// The HUD refresh: the face follows the switch; without an auto bait auto fishing stops, except
// on a nibble visit.
TEST_F(AutoPause, TheHudRefreshFollowsTheSavedBait) {
  Ingame& ingame = Ready();
  so().currentAuto = true;
  ingame.AutoBaitCheck(false);
  EXPECT_TRUE(ShownSelf(Panel("Button_off")));
  EXPECT_TRUE(so().currentAuto);
  so().SavedBaitID = "other";
  so().AutoNeedle = true;
  ingame.AutoBaitCheck(false);
  EXPECT_TRUE(so().currentAuto);
  so().AutoNeedle = false;
  ingame.AutoBaitCheck(false);
  EXPECT_FALSE(so().currentAuto);
}

}  // namespace
}  // namespace autotest
