#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoFishingFixture.h"
#include "platform/Log.h"

namespace autotest {
namespace {

using S = eIngameState;

class AutoDriver : public AutoTest {
 protected:
  /// Auto fishing on with the bar of a cast running, as AutoStart leaves it.
  Ingame& Casting(bool lucky = false) {
    Ingame& ingame = Ready();
    so().currentAuto = true;
    so().m_IsLuckyCasting = lucky;
    so().bAutoCastingBar = true;
    cStage::GetInstance().m_eGameState = S::eIngameState_Casting;
    Driver().m_ePrevGameState = S::eIngameState_Casting;
    return ingame;
  }
};

// The hook comes strictly after the sink plus 0.5 s, at the best level, and opens the fight.
TEST_F(AutoDriver, HooksStrictlyHalfASecondAfterTheSink) {
  Ingame& ingame = Ready();
  engine::Runtime::Get().StepSeconds(1.5);
  so().currentAuto = true;
  cStage::GetInstance().m_eGameState = S::eIngameState_Waiting;
  Driver().m_ePrevGameState = S::eIngameState_Waiting;
  so().FloatSink = true;
  so().AutoCatchWaitTime2 = StartedAgo(AutoChecker::kHookDelay);
  Driver().Update();
  EXPECT_EQ(Phase(), S::eIngameState_Waiting) << "at exactly 0.5 s";
  EXPECT_TRUE(so().FloatSink);
  EXPECT_FALSE(ShownSelf(Panel("Button_off")));
  EXPECT_FALSE(ShownSelf(Panel("Button_on")));

  so().AutoCatchWaitTime2 = std::nextafter(so().AutoCatchWaitTime2, -1.0f);
  Driver().Update();
  EXPECT_EQ(Phase(), S::eIngameState_Fighting);
  EXPECT_FALSE(so().FloatSink);
  EXPECT_FALSE(so().m_CastingFlage);
  EXPECT_TRUE(so().bCatch) << "the catch result's wait for the fight camera runs";
  EXPECT_EQ(ingame.Per, 15) << "the best level's start bonus";
}

// With the fight camera already up the sink is dropped and nothing else happens.
TEST_F(AutoDriver, ASinkDuringAFightCameraIsDropped) {
  Ready();
  so().currentAuto = true;
  cStage::GetInstance().m_eGameState = S::eIngameState_Waiting;
  AnyAt("FightingCamera")->SetActive(true);
  so().FloatSink = true;
  so().AutoCatchWaitTime2 = Now() - 1;
  Driver().Update();
  EXPECT_FALSE(so().FloatSink);
  EXPECT_EQ(Phase(), S::eIngameState_Waiting);
}

// The driver stands still in the fight and on the screens after it, and while auto is off.
TEST_F(AutoDriver, StandsStillOutsideItsPhasesAndMarks) {
  struct Case {
    const char* name;
    S phase;
    bool autoOn, landingMark, releaseMark;
  };
  for (const Case& c : {Case{"fighting", S::eIngameState_Fighting, true, false, false},
                        Case{"landing", S::eIngameState_Landing, true, false, false},
                        Case{"failed landing", S::eIngameState_LandingX, true, false, false},
                        Case{"result screen marked", S::eIngameState_Casting, true, true, false},
                        Case{"release screen marked", S::eIngameState_Casting, true, false, true},
                        Case{"auto off", S::eIngameState_Casting, false, false, false}}) {
    SCOPED_TRACE(c.name);
    Casting();
    cStage::GetInstance().m_eGameState = c.phase;
    so().currentAuto = c.autoOn;
    so().AutoLandingSuccess = c.landingMark;
    so().AutoRelease = c.releaseMark;
    Driver().Update();
    EXPECT_TRUE(so().bAutoCastingBar);
    EXPECT_TRUE(so().m_SendPacketList.empty());
    NextCase();
  }
}

// The auto cast: the bar stopped on the next frame, and the request by raid alarm, tutorial and luck.
TEST_F(AutoDriver, TheAutoCastSendsItsRequestByKind) {
  struct Case {
    const char* name;
    bool lucky, raidAlarm;
    const char* tutorialStep;
    const char* request;  // sent through the packet sender, or "" for the raid fake
    std::vector<std::string> raidCasts;
  };
  const std::string scene = std::to_string(static_cast<int>(eScene::SCENE_CASTING_OK));
  for (const Case& c :
       {Case{"ordinary", false, false, "", "\"region_id\":\"7\",\"stage_id\":\"1\"", {}},
        Case{"lucky", true, false, "", "\"casting_type\":\"1\"", {}},
        Case{"ordinary is type 2", false, false, "", "\"casting_type\":\"2\"", {}},
        Case{"guided step 6", false, false, "6", "\"region_id\":\"0\",\"stage_id\":\"6\"", {}},
        Case{"super raid alarm", false, true, "", "", {"7,1," + scene + ",2"}}}) {
    SCOPED_TRACE(c.name);
    Casting(c.lucky);
    so().g_RaidAlarmFlage = c.raidAlarm;
    so().g_CurTutorialIndex = c.tutorialStep;
    CastingPoint& bar = Marker(c.lucky);
    bar.ChangeStartCastingBar(true);
    Driver().Update();
    EXPECT_FALSE(so().bAutoCastingBar);
    EXPECT_TRUE(so().m_CastingBtn);
    EXPECT_FALSE(so().m_CastingPacketDone);
    EXPECT_FALSE(bar.GetStartCastingBar());
    EXPECT_EQ(progress->raidCasts, c.raidCasts);
    if (*c.request) {
      const std::string text = LastRequestText("casting");
      EXPECT_NE(text.find(c.request), std::string::npos) << text;
      EXPECT_TRUE(so().IsAutoCasting) << "the auto flag";
    } else {
      EXPECT_TRUE(so().g_RaidBtnSetFlage);
      EXPECT_TRUE(so().g_SuperRaidInvite);
      EXPECT_TRUE(LastRequestText("casting").empty());
    }
    // One cast per round: the next frame sends nothing more.
    const auto sent = so().m_SendPacketList.size();
    Driver().Update();
    EXPECT_EQ(so().m_SendPacketList.size(), sent);
    NextCase();
  }
}

// A cast whose bar is missing is said once; the round waits in Casting, nothing is sent.
TEST_F(AutoDriver, AMissingCastingBarIsLoggedOnceAndTheRoundWaits) {
  engine::LogCapture log;
  Casting();
  engine::DestroyImmediate(Marker().gameObject());
  Driver().Update();
  so().bAutoCastingBar = true;
  Driver().Update();
  EXPECT_EQ(Phase(), S::eIngameState_Casting);
  EXPECT_TRUE(so().m_SendPacketList.empty());
  EXPECT_EQ(log.Count("no casting bar \"CatchPoint\""), 1);
}

// Back at Ready the casting banners go back to their places, hidden, whether auto runs or not.
TEST_F(AutoDriver, ReadyPutsTheCastingBannersBack) {
  Ready();
  const std::string effects = "UI Root (2D)/Camera_ui/Anchor/Casting_After_Effect/";
  AnyAt(effects + "1_Casting")->transform.SetLocalPosition({5, 5, 5});
  AnyAt(effects + "3_Bait/Conform_Stage")->SetActive(true);
  Driver().m_ePrevGameState = S::eIngameState_Waiting;
  Driver().Update();
  EXPECT_EQ(AnyAt(effects + "1_Casting")->transform.localPosition().y, 40);
  EXPECT_EQ(AnyAt(effects + "2_Gbait")->transform.localPosition().y, -50);
  EXPECT_EQ(AnyAt(effects + "3_Bait")->transform.localPosition().z, -680);
  EXPECT_FALSE(ShownSelf(effects + "3_Bait/Conform_Stage"));
  // Only on the change: a banner shown later in Ready stays.
  AnyAt(effects + "3_Bait/Conform_Stage")->SetActive(true);
  Driver().Update();
  EXPECT_TRUE(ShownSelf(effects + "3_Bait/Conform_Stage"));
}

// The screens after a fight show their auto button by the switch; the ready step hides them.
TEST_F(AutoDriver, TheScreensMarkThemselvesAndShowTheirButton) {
  Ready();
  so().currentAuto = true;
  AutoChecker::LandingSuccessAutoBtn();
  EXPECT_TRUE(so().AutoLandingSuccess);
  EXPECT_TRUE(ShownSelf(Panel("Button_off_Success")));
  EXPECT_FALSE(ShownSelf(Panel("Button_on")));
  so().currentAuto = false;
  AutoChecker::ReleaseAutoBtn();
  EXPECT_FALSE(so().AutoLandingSuccess);
  EXPECT_TRUE(so().AutoRelease);
  EXPECT_TRUE(ShownSelf(Panel("Button_on_Release")));
  EXPECT_FALSE(ShownSelf(Panel("Button_off_Success")));
  AutoChecker::HideLandingAutoBtn();
  EXPECT_FALSE(so().AutoRelease);
  for (const char* b : {"Button_on_Success", "Button_off_Success", "Button_on_Release", "Button_off_Release"})
    EXPECT_FALSE(ShownSelf(Panel(b))) << b;
  // Without an auto bait neither button shows.
  so().SavedBaitID = "other";
  AutoChecker::LandingSuccessAutoBtn();
  EXPECT_FALSE(ShownSelf(Panel("Button_on_Success")));
  EXPECT_FALSE(ShownSelf(Panel("Button_off_Success")));
}

}  // namespace
}  // namespace autotest
