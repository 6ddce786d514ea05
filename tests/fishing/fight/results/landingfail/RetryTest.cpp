/*
 * Drives the failed-landing screen as a player would and checks what each way out of it changes:
 * asking for a retry, cancelling the automatic countdown, and giving up. It also turns the landed
 * model. The tests set shared state through so(), open the screen, call a component's OnClick,
 * feed in an answer with Receive where one is due, and then read panels, flags and queued packets.
 * Frames of a chosen length move the clock to just before or just past a deadline. Both fixtures
 * let a second pass in SetUp, because the buttons do not take a click straight away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LandingFixture.h"
#include "data/CConvertKorean.h"
#include "fishing/fight/results/landingfail/LandingFailMove.h"
#include "fishing/fight/results/landingfail/LandingFishRotate.h"
#include "fishing/fight/results/landingfail/Retry.h"
#include "fishing/fight/results/landingfail/RetryCancel.h"
#include "fishing/fight/results/landingfail/RetryObj.h"
#include "platform/Log.h"
#include "support/fakes/FakeProgress.h"

namespace landingtest {
namespace {

const std::string kRetryButton = kMain + "Panel_btn/Button_retry";

class LandingRetry : public LandingTest {
 protected:
  void SetUp() override {
    LandingTest::SetUp();
    // The base SetUp has to run first, because RetryObj is looked up among the objects it leaves
    // behind. If the ASSERT below fails, googletest skips the test body, so the tests use retryObj
    // without a null check.
    retryObj = At("RetryObj") ? At("RetryObj")->GetComponent<RetryObj>() : nullptr;
    ASSERT_NE(retryObj, nullptr);
    // Past the buttons' first debounce.
    Frames(2, 0.5f);
  }
  /// Opens the screen and runs its first frame, as the player sees it before any click.
  void OpenShown() {
    Open();
    Step();
  }
  void ClickRetry() { At(kRetryButton)->GetComponent<Retry>()->OnClick(); }
  // Returns the bodies of the queued retry packets in list order. The tests do not empty the list
  // between clicks, so its size is a running count: 1, still 1, then 2 in the click test.
  static std::vector<std::string> RetryRequests() {
    std::vector<std::string> out;
    for (const PacketData& p : so().m_SendPacketList)
      if (p.m_ReqID == "retry") out.push_back(p.m_PackData);
    return out;
  }

  RetryObj* retryObj = nullptr;
};

TEST_F(LandingRetry, TheClickAsksOnceHidesThePanelAndTheAutoButtons) {
  AutoBait("2");
  so().waitAutoFishingPopup = true;
  OpenShown();
  // One character per listed button, in the same order: 1 is shown and 0 is hidden, so "10" means
  // Button_on alone.
  EXPECT_EQ(Shown(kAuto, {"Button_on", "Button_off"}), "10");
  ClickRetry();
  EXPECT_FALSE(MainPanelShown());
  EXPECT_TRUE(so().g_RetryBtnClick);
  EXPECT_TRUE(so().bAutoRetry);
  EXPECT_EQ(Shown(kAuto, {"Button_on", "Button_off"}), "00");
  // ASSERT rather than EXPECT, because the next line reads element 0 and must not run on an empty
  // list.
  ASSERT_EQ(RetryRequests().size(), 1u);
  EXPECT_NE(RetryRequests()[0].find("\"fishing_seq\":\"4711\""), std::string::npos) << RetryRequests()[0];
  // A second click within half a second sends nothing; a later one asks again.
  Frames(1, 0.25f);
  ClickRetry();
  EXPECT_EQ(RetryRequests().size(), 1u);
  // This brings the clock to 0.75 s after the first click; the ignored one came at 0.25 s.
  Frames(1, 0.5f);
  ClickRetry();
  EXPECT_EQ(RetryRequests().size(), 2u);
}

TEST_F(LandingRetry, ASequenceThatIsNoNumberSendsNothingAndLeavesTheScreenAsItIs) {
  // The text starts with digits, so a parser that stops at the first bad character would accept
  // 47. The whole string has to be a number. Nothing may stay changed after the refusal, or the
  // player would be left without a panel, waiting for an answer to a request that was never
  // queued.
  so().curFishSeq = "47x1";
  so().waitAutoFishingPopup = true;
  OpenShown();
  engine::LogCapture log;
  ClickRetry();
  EXPECT_TRUE(RetryRequests().empty());
  EXPECT_EQ(log.Count("\"47x1\" is no decimal number"), 1);
  EXPECT_TRUE(MainPanelShown());
  EXPECT_FALSE(so().g_RetryBtnClick);
  EXPECT_FALSE(so().bAutoRetry);
}

TEST_F(LandingRetry, AGrantedRetryHandsOverStrictlyAfterOneAndAHalfSeconds) {
  OpenShown();
  ClickRetry();
  Receive(R"({"res_id":"retry_ok"})");
  EXPECT_TRUE(retryObj->bRetryWait);
  // The answer stamps the current time as the start of the wait, and the frames below are counted
  // from that moment.
  EXPECT_EQ(retryObj->fTime, engine::Time::time());
  EXPECT_TRUE(ScreenShown());
  EXPECT_TRUE(ShownSelf(kRoot + "UI/effect_white"));
  EXPECT_TRUE(so().bRetry && so().g_Retry);
  // The re-shown screen keeps the flags the answer set.
  Frames(5, 0.25f);  // start + 1.25
  EXPECT_TRUE(so().bRetry && so().g_Retry);
  // Six frames of 0.25 s make exactly 1.5 s, without rounding, since a quarter is exact in binary.
  // The comparison is strict, so equality still waits and the seventh frame, at 1.75 s, closes the
  // screen.
  Frames(1, 0.25f);  // start + 1.5: not yet
  EXPECT_TRUE(ScreenShown());
  EXPECT_TRUE(retryObj->bRetryWait);
  Frames(1, 0.25f);
  EXPECT_FALSE(ScreenShown());
  EXPECT_FALSE(retryObj->bRetryWait);
  // The ready step counts the same fish in.
  EXPECT_TRUE(Ingame::Current()->b321);
}

TEST_F(LandingRetry, ARefusedRetryBringsBackThePanelTheAutoButtonsAndThePurchaseQuestion) {
  // The two shortage codes raise the purchase question, each with its own text key and popup type,
  // while retry_over only restores the screen. The text column is a key into KoreaHashTable, so
  // "91" is expected on the label as "text 91".
  const struct {
    const char* code;
    bool question;
    const char* text;
    const char* type;
  } cases[] = {{"not_enough_cash", true, "91", "Cash"},
               {"not_enough_gold", true, "90", "Gold"},
               {"retry_over", false, "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    CConvertKorean::KoreaHashTable["90"] = "text 90";
    CConvertKorean::KoreaHashTable["91"] = "text 91";
    // All cases share one fixture, so leftovers are cleared first. Without the popup reset, the
    // question raised by a shortage case would still be showing when retry_over expects none.
    AutoBaitTable::ResetForTests();
    AutoBait("2");
    so().g_CurPopupType.clear();
    At("Popup_Ask_Exchange/Camera")->SetActive(false);
    OpenShown();
    ClickRetry();
    ASSERT_FALSE(MainPanelShown());
    Receive(std::string(R"({"res_id":"retry_fail","code":")") + c.code + "\"}");
    EXPECT_TRUE(MainPanelShown());
    EXPECT_EQ(Shown(kAuto, {"Button_on", "Button_off"}), "10");
    EXPECT_EQ(ShownSelf("Popup_Ask_Exchange/Camera"), c.question);
    if (c.question) {
      EXPECT_EQ(testenv::LabelText("Popup_Ask_Exchange/Camera/Anchor/Panel_popupBuy1/LabelQuestion"),
                std::string("text ") + c.text);
      EXPECT_EQ(so().g_CurPopupType, c.type);
    }
    // One second of frames takes the shared retry button past its half-second debounce before the
    // next case clicks it.
    Frames(2, 0.5f);
  }
}

TEST_F(LandingRetry, RetryCancelShowsFiveAgainAndFishingReturnsFiveSecondsAfterTheClick) {
  so().currentAuto = true;
  OpenShown();
  Frames(12, 0.25f);  // just past start + 3: the digit 2
  // The place in the string is the digit: "01000" shows 2, and "00001" after the click shows 5.
  EXPECT_EQ(Digits(), "01000");
  At(kAuto + "Button_RetryCancel")->GetComponent<RetryCancel>()->OnClick();
  const double clicked = engine::Time::time();
  EXPECT_EQ(so().AutoResultNumberCountTime, clicked);
  EXPECT_EQ(Digits(), "00001");
  EXPECT_TRUE(so().AutoResultNumberCount);
  EXPECT_TRUE(ShownSelf(kAuto + "Panel_Count"));
  // The five seconds run anew from the click, although the old count already stood at 2. Twenty
  // quarter-second frames reach the limit exactly, where the screen must still stand, and one more
  // passes it.
  Frames(20, 0.25f);  // click + 5
  EXPECT_TRUE(ScreenShown());
  Frames(1, 0.25f);
  EXPECT_FALSE(ScreenShown());
}

class LandingGiveUp : public LandingTest {
 protected:
  void SetUp() override {
    LandingTest::SetUp();
    Frames(2, 0.5f);
  }
};

TEST_F(LandingGiveUp, EachModeLeavesItsOwnWay) {
  auto& progress = static_cast<testenv::FakeProgress&>(Subsystems::Get<IRaids>());
  // The friend aquarium row sets the invitation and raid flags too, yet expects its own scene and
  // no invitation, so that way takes precedence over the raid.
  const struct {
    const char* name;
    bool friendAqua, invite, raidGo;
    const char* nextScene;  // "" when the scene stays
    const char* invites;    // the fish seqs invited for
  } cases[] = {{"plain", false, false, false, "", ""},
               {"raid with an invitation", false, true, true, "Scene_main", "seq9"},
               {"raid", false, false, true, "Scene_main", ""},
               {"friend aquarium", true, true, true, "Scene_FriendAquarium", ""}};
  // The scene changes leave on a later frame, so no frame runs between the cases; each case
  // clicks a button of its own, past its first debounce.
  int button = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    progress.raidInvites.clear();
    so().NextScene.clear();
    so().bFriendAqua = c.friendAqua;
    so().FriendAquaBaseInfoSetFlag = false;
    so().g_SuperRaidInvite = c.invite;
    so().g_FriendRaidFishSeq = "seq9";
    so().g_RaidGoBtn = c.raidGo;
    so().g_RaidAlarmFlage = true;
    so().g_RaidBtnSetFlage = true;
    so().g_RaidGiveUpBtn = true;
    Ingame& ingame = *Ingame::Current();
    ingame.m_FightingCamera->SetActive(true);
    ingame.m_MainCamera->SetActive(false);
    Open();
    GameObject::Create("GiveUp" + std::to_string(++button))->AddComponent<LandingFailMove>()->OnClick();
    EXPECT_FALSE(so().g_RaidGiveUpBtn);
    EXPECT_EQ(so().NextScene, c.nextScene);
    EXPECT_EQ(so().FriendAquaBaseInfoSetFlag, c.friendAqua);
    // Joining the entries checks their number as well: a repeated invitation would read
    // "seq9seq9".
    std::string invites;
    for (const auto& seq : progress.raidInvites) invites += seq;
    EXPECT_EQ(invites, c.invites);
    if (c.friendAqua) {
      // Straight out: nothing else changes.
      EXPECT_TRUE(so().g_SuperRaidInvite);
      EXPECT_TRUE(ScreenShown());
      EXPECT_TRUE(ingame.m_FightingCamera->activeSelf());
    } else {
      EXPECT_FALSE(so().g_SuperRaidInvite);
      EXPECT_FALSE(so().g_RaidGoBtn);
      // Both flags start out true and each way clears one of them: a raid clears g_RaidAlarmFlage,
      // a plain return clears g_RaidBtnSetFlage.
      EXPECT_EQ(so().g_RaidAlarmFlage, !c.raidGo);
      EXPECT_EQ(so().g_RaidBtnSetFlage, c.raidGo);
      // Back to casting closes the screen; leaving for a raid leaves it to the scene change.
      EXPECT_EQ(ScreenShown(), c.raidGo);
      EXPECT_FALSE(ingame.m_FightingCamera->activeSelf());
      EXPECT_TRUE(ingame.m_MainCamera->activeSelf());
    }
    // The raid and friend aquarium ways leave the screen showing, so it is switched off by hand
    // before the next case opens it.
    At("Ingame/LandingX")->SetActive(false);
  }
}

TEST_F(LandingGiveUp, TheTurntableTurnsOnlyTheTaggedModelWhileSwitchedOn) {
  GameObject* box = Ingame::Current()->fishtabbox.get();
  ASSERT_NE(box, nullptr);
  LandingFishRotate* turntable = box->GetComponent<LandingFishRotate>();
  ASSERT_NE(turntable, nullptr);
  turntable->OnPress(true);
  EXPECT_TRUE(turntable->bRotate);
  turntable->OnPress(false);
  EXPECT_FALSE(turntable->bRotate);

  GameObject* untagged = GameObject::Create("f_lost");
  turntable->bEnable = true;
  // This drag finds no tagged object and must not be added up, or the total below would be 75
  // instead of 45. bRotate is false since the release above, yet the later drags do turn the
  // model, so bEnable is the switch that matters here.
  turntable->OnDrag({30, 0});
  EXPECT_FLOAT_EQ(turntable->rotatex, 0);  // nothing to turn
  GameObject* landed = GameObject::Create("f_landed");
  landed->tag = "LandingFish";
  turntable->OnDrag({30, 10});
  turntable->OnDrag({15, -4});
  EXPECT_FLOAT_EQ(turntable->rotatex, 45);
  EXPECT_FLOAT_EQ(turntable->rotatey, 6);
  // Horizontal travel, 30 + 15 = 45, becomes the angle about y, and vertical travel, 10 - 4 = 6,
  // the angle about z.
  const engine::Vector3 angles = landed->transform.localEulerAngles();
  EXPECT_NEAR(angles.x, 0, 1e-3);
  EXPECT_NEAR(angles.y, 45, 1e-3);
  EXPECT_NEAR(angles.z, 6, 1e-3);
  EXPECT_NEAR(untagged->transform.localEulerAngles().y, 0, 1e-3);
  // The ready step switches it off; a drag then changes nothing.
  Subsystems::Get<IAfterFight>().SetLandingFishRotate(*box, false);
  turntable->OnDrag({90, 90});
  EXPECT_FLOAT_EQ(turntable->rotatex, 45);
}

}  // namespace
}  // namespace landingtest
