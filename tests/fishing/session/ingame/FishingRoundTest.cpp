#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "IngameFixture.h"
#include "core/state/GameDataObject.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Audio.h"
#include "platform/UIScrollView.h"
#include "support/HandlerCall.h"

namespace ingametest {
namespace {

using V = std::vector<std::string>;

class FishingRound : public IngameTest {
 protected:
  /// The ids of the pending requests, without their screens.
  static V Ids() {
    V ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    return ids;
  }
  /// The loop sounds now playing.
  std::vector<engine::AudioSource*> PlayingSources() const {
    std::vector<engine::AudioSource*> playing;
    for (const SoundScript::Slot& slot : SoundScript::Slots()) {
      engine::GameObject* source = (loops->*slot.field).get();
      auto* audio = source ? source->GetComponent<engine::AudioSource>() : nullptr;
      if (audio && audio->isPlaying()) playing.push_back(audio);
    }
    return playing;
  }
  /// A fight under way, as the step opens it after a best catch.
  void Fighting(Ingame& ingame) {
    so().time_limit = "60";
    ingame.StartFighting(15);
    ASSERT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Fighting);
    so().m_SendPacketList.clear();
    fight->calls.clear();
  }
};

// The requests of the ready state, in order, by the way the round comes back.
TEST_F(FishingRound, FishingReadySendsItsRequestSetInOrder) {
  Ingame& ingame = Open();
  for (const char* popup : {"Panel_popup_GBshop", "Panel_popup_Bshop"})
    AnyAt(std::string("Ingame_Popup/Camera/Anchor/Panel/") + popup)->SetActive(true);
  ingame.FishingReady(false);
  EXPECT_EQ(Requests(), (V{"combined", "main_scene_info@3"}));
  // The shop offers close with every return to ready.
  for (const char* popup : {"Panel_popup_GBshop", "Panel_popup_Bshop"})
    EXPECT_FALSE(AnyAt(std::string("Ingame_Popup/Camera/Anchor/Panel/") + popup)->activeSelf()) << popup;

  so().m_SendPacketList.clear();
  so().currentAuto = true;
  ingame.FishingReady(false);
  EXPECT_EQ(Requests(),
            (V{"basic_info@3", "equip_info@0", "supply_info@0", "stat_info", "main_scene_info@3"}));

  so().m_SendPacketList.clear();
  so().currentAuto = false;
  so().bRetry = true;
  ingame.FishingReady(false);
  EXPECT_EQ(Requests(), (V{"basic_info@3", "equip_info@0", "main_scene_info@3"}));
  EXPECT_TRUE(ingame.b321);
  EXPECT_FALSE(so().bRetry);
  EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor_Center/_321/_3"));
  EXPECT_TRUE(AnyAt("FightingCamera")->activeSelf());
  EXPECT_FALSE(AnyAt("Main Camera")->activeSelf());
  // Every way back also asks for the quests in progress.
  int questInfo = 0;
  for (const std::string& call : progress->calls) questInfo += call == "SendQuestInfo";
  EXPECT_GE(questInfo, 3);
}

// The scene's own start, with auto fishing still on from before, takes the auto branch and then
// turns auto fishing off.
TEST_F(FishingRound, ASceneStartDuringAutoFishingSendsTheAutoSetThenStopsIt) {
  so().currentAuto = true;
  Open(true);
  EXPECT_EQ(Ids(),
            (V{"basic_info", "equip_info", "supply_info", "stat_info", "main_scene_info", "supply_info"}));
  EXPECT_FALSE(so().currentAuto);
}

TEST_F(FishingRound, CatchResultGivesTheStartBonusAndLabelsOfTheGrade) {
  struct Case {
    int level;
    int per;
    V shown;
  };
  const std::vector<Case> cases = {
      {0, 15, {"perfectcatch", "health15"}},
      {1, 10, {"greatcatch", "health10"}},
      {2, 5, {"nicecatch", "health5"}},
      {3, 1, {"normalcatch"}},
  };
  const V labels = {"perfectcatch", "health15", "greatcatch", "health10",
                    "nicecatch",    "health5",  "normalcatch"};
  Ingame& ingame = Open();
  for (const Case& c : cases) {
    for (const std::string& label : labels) AnyAt("PanelEffect/PanelCatch/" + label)->SetActive(false);
    ingame.CatchResult(c.level);
    EXPECT_EQ(ingame.Per, c.per) << c.level;
    EXPECT_TRUE(so().bCatch) << c.level;
    for (const std::string& label : labels) {
      const bool expected = std::find(c.shown.begin(), c.shown.end(), label) != c.shown.end();
      EXPECT_EQ(Shown("PanelEffect/PanelCatch/" + label), expected) << c.level << " " << label;
    }
  }
  // A miss: no fight, the kit is asked for again and the round ends.
  so().m_SendPacketList.clear();
  so().g_RaidAlarmFlage = true;
  ingame.CatchResult(4);
  EXPECT_EQ(ingame.Per, -1);
  EXPECT_EQ(Requests(), (V{"equip_info@0", "supply_info@0"}));
  EXPECT_TRUE(so().bCatchfailWait);
  EXPECT_TRUE(so().g_CastingFailAniFlage);
  EXPECT_FALSE(so().g_RaidAlarmFlage);
  EXPECT_FALSE(Shown("PanelEffect/PanelCatch"));
  // A grade past the miss does nothing more.
  ingame.CatchResult(5);
  EXPECT_EQ(ingame.Per, -1);
}

TEST_F(FishingRound, AMissInTheSuperRaidGuideStillOpensTheGuideFight) {
  Ingame& ingame = Open();
  so().g_SuperRaidGuide = true;
  so().bCatchfailWait = false;
  ingame.CatchResult(4);
  EXPECT_EQ(ingame.Per, 1);
  EXPECT_TRUE(Requests().empty());
  EXPECT_FALSE(so().bCatchfailWait);
  EXPECT_TRUE(so().bCatch);
}

// The tension growth of the coming fight, before and after its bounds, and the warning of a fish
// one reel turn cannot hold.
TEST_F(FishingRound, CatchResultSetsTheTensionGrowthAndWarnsOfAStrongFish) {
  struct Case {
    const char* name;
    float strength, attack;
    float finalGrow;  // unclamped
    bool warning;
  };
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_TensionMaxValue = 1.5f;
  data.m_TensionMinValue = 0.5f;
  data.m_MaxAngle = 360;
  so().m_BasicTensionGrow = 10;
  so().m_CurFishMaxTension = 14;
  CCharacterStatusInfo::Total.m_TensionResist = "0";
  const std::vector<Case> cases = {
      // grow 10 → one turn 10 < 14
      {"as strong as the attack", 20, 20, 10, false},
      // grow 20 clamped to 15 → 15 ≥ 14
      {"twice as strong, capped", 40, 20, 20, true},
      // grow 2.5 raised to 5
      {"weak, raised to the floor", 5, 20, 2.5f, false},
      // a zero attack divides by nothing: taken as 0, grow 10
      {"no attack", 20, 0, 10, false},
  };
  Ingame& ingame = Open();
  for (const Case& c : cases) {
    fight->normalStrength = c.strength;
    CCharacterStatusInfo::Total.Atk = std::to_string(c.attack);
    AnyAt("PanelEffect/PanelCatch/Fish_Warning_Panel")->SetActive(false);
    ingame.CatchResult(0);
    EXPECT_FLOAT_EQ(so().m_FinalTensionGrowValue, c.finalGrow) << c.name;
    EXPECT_EQ(Shown("PanelEffect/PanelCatch/Fish_Warning_Panel"), c.warning) << c.name;
    EXPECT_FLOAT_EQ(ingame.m_WaitTime, c.warning ? 2.5f : 1.2f) << c.name;  // the sample's two waits
  }
}

TEST_F(FishingRound, StartFightingOpensOnlyOneFight) {
  Ingame& ingame = Open();
  // A catch bar still up: nothing.
  AnyAt("UI Root (2D)/Camera_ui/Anchor_Center/Catch_Bar")->SetActive(true);
  ingame.StartFighting(10);
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Ready);
  AnyAt("UI Root (2D)/Camera_ui/Anchor_Center/Catch_Bar")->SetActive(false);

  // The fighting camera already up (a fight under way) and nothing that asks for another.
  AnyAt("FightingCamera")->SetActive(true);
  ingame.StartFighting(10);
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Ready);
  EXPECT_EQ(fight->createdPer, -100);
  // A nibble fish asks for it once.
  so().AutoNeedleFighting = true;
  ingame.StartFighting(10);
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Fighting);
  EXPECT_FALSE(so().AutoNeedleFighting);
  EXPECT_EQ(fight->createdPer, 10);

  // Without the fighting camera the fight opens and the retry flags go.
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Ready;
  AnyAt("FightingCamera")->SetActive(false);
  so().bRetry = true;
  so().time_limit = "42";
  ingame.StartFighting(5);
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Fighting);
  EXPECT_FALSE(so().bRetry);
  EXPECT_TRUE(so().bFight);
  EXPECT_FLOAT_EQ(ingame.limit_time, 42);
  EXPECT_FLOAT_EQ(ingame.m_MaxLimitTime, 60);  // the sample's "Fishing_max_time"
  EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor/Panel_2/Panel_TimeLimit"));
  EXPECT_EQ(testenv::LabelText("UI Root (2D)/Camera_ui/Anchor/Panel_2/Panel_TimeLimit/Fish_TimeLimit"), "42");
  EXPECT_TRUE(AnyAt("FightingCamera")->activeSelf());
  EXPECT_FALSE(AnyAt("Main Camera")->activeSelf());
}

TEST_F(FishingRound, ARaidButtonEntryFightsWithTheRaidFishsLife) {
  Ingame& ingame = Open();
  so().g_RaidGoBtn = true;
  so().curFisHp = 700;
  so().curFishMaxHP = 1000;
  ingame.StartFighting(1);
  EXPECT_EQ(fight->createdPer, 15);
  EXPECT_FLOAT_EQ(fight->remainStrength, 700);
  EXPECT_FLOAT_EQ(fight->strength, 1000);
  EXPECT_NE(std::find(fight->calls.begin(), fight->calls.end(), "SetFishHealthUI(700.000000)"),
            fight->calls.end());
}

// The two ends: what they ask of the fight, in order, the loop sounds they stop, and the report.
TEST_F(FishingRound, TheEndsOfAFightRunTheirStepsInOrder) {
  Ingame& ingame = Open();
  Fighting(ingame);
  // The reel's loop sounds, started as a fight leaves them; the landing starts sound 20 itself.
  loops->ManagedPlaySound(20, false);
  const std::vector<engine::AudioSource*> landingSound = PlayingSources();
  loops->StopSound(20);
  for (unsigned sound : {29u, 30u, 31u, 32u, 33u, 34u, 35u, 36u, 37u, 38u, 39u, 13u, 3u, 42u})
    loops->ManagedPlaySound(sound, true);
  const std::vector<engine::AudioSource*> reelSounds = PlayingSources();
  ASSERT_FALSE(reelSounds.empty());
  ingame.FightingSuccess();
  // The landing reset hides the skill buttons and starts the reel over.
  EXPECT_EQ(fight->calls, (V{"SetSkillCoolTime", "HideSkillTouchUI", "DestroyFightingFish",
                             "ShowSkillButtons(false)", "InitializeReel", "InitRageGage", "InitProgressBar",
                             "ResetPerpectOverHoldingEffect", "InitHoldingEffect"}));
  for (engine::AudioSource* source : reelSounds)
    if (std::find(landingSound.begin(), landingSound.end(), source) == landingSound.end()) {
      EXPECT_FALSE(source->isPlaying()) << source->gameObject()->name();
    }
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Landing);
  EXPECT_TRUE(ingame.m_bStartLanding);
  EXPECT_FALSE(so().bFight);
  EXPECT_TRUE(so().m_FishgSuccess);
  EXPECT_TRUE(so().g_FishLanding);
  EXPECT_EQ(Ids(), (V{"fishing_done", "basic_info"}));
  EXPECT_NE(LastRequestText("fishing_done").find("\"success_yn\":\"Y\""), std::string::npos);
  EXPECT_TRUE(AnyAt("LandingCamera")->activeSelf());
  EXPECT_FALSE(AnyAt("FightingCamera")->activeSelf());
  EXPECT_EQ(AnyAt("FightingCamera")->transform.localPosition(), (engine::Vector3{0, 3.2f, 0}));
}

// A landing report the server refuses returns the won round to a castable ready: the landing
// view closes, the cast button is back and the landing wait is disarmed.
TEST_F(FishingRound, ARefusedLandingReportAfterAWonFightLeavesACastableRound) {
  Ingame& ingame = Open();
  Fighting(ingame);
  ingame.FightingSuccess();
  ASSERT_TRUE(ingame.m_bStartLanding);
  ASSERT_TRUE(AnyAt("LandingCamera")->activeSelf());
  ASSERT_EQ(so().FishingDoneSuccess.value_or(""), "Y");
  so().m_SendPacketList.clear();
  auto* analyzer = GameObject::Find("PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
  ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "fishing_done_fail", {{"code", "unknown_error"}}));
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Ready);
  EXPECT_EQ(CheckFishingState::Current()->m_CurrFishingState, FishingStateValue::FISHING_READY);
  EXPECT_FALSE(ingame.m_bStartLanding);
  EXPECT_FALSE(AnyAt("LandingCamera")->activeSelf());
  EXPECT_TRUE(AnyAt("Main Camera")->activeSelf());
  EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor_Right/Button_casting"));
  EXPECT_EQ(Requests(), (V{"combined", "main_scene_info@3"}));  // as after any ready
  // The landing wait stays disarmed: no catch result opens later.
  engine::Runtime::Get().StepSeconds(5.0f);
  EXPECT_FALSE(Shown("UI Root (2D)/Camera_ui/Anchor_Right/ResultPanel"));
}

TEST_F(FishingRound, ALostFightWaitsForItsAnimationThenOpensTheFailedLanding) {
  Ingame& ingame = Open();
  Fighting(ingame);
  ingame.FightingFail();
  EXPECT_EQ(fight->calls,
            (V{"EndSkills", "InitRageGage", "InitProgressBar", "SetSkillCoolTime", "HideSkillTouchUI",
               "DestroyFightingFish", "ResetPerpectOverHoldingEffect", "InitHoldingEffect"}));
  EXPECT_TRUE(so().bWaitFightFail);
  EXPECT_FALSE(so().bFight);
  EXPECT_EQ(Ids(), (V{"fishing_done"}));
  EXPECT_NE(LastRequestText("fishing_done").find("\"success_yn\":\"N\""), std::string::npos);
  EXPECT_TRUE(AnyAt("FightingCamera/effect_white")->activeSelf());
  EXPECT_FALSE(AnyAt("UI Root (2D)")->activeSelf());
  // The fail animation's length on the angler's model decides the wait: the failed-landing
  // screen opens two seconds before the clip ends.
  fight->calls.clear();
  ASSERT_GT(ingame.fFightingFailTimeLength, 2.2f);
  engine::Runtime::Get().StepSeconds(ingame.fFightingFailTimeLength - 2.2f);
  EXPECT_TRUE(ingame.bFightingFail);
  EXPECT_FALSE(AnyAt("Ingame/LandingX")->activeSelf());
  engine::Runtime::Get().StepSeconds(0.4f);
  EXPECT_FALSE(ingame.bFightingFail);
  EXPECT_TRUE(AnyAt("Ingame/LandingX")->activeSelf());
  EXPECT_TRUE(AnyAt("Ingame/LandingX/landing_ani_1")->activeSelf());
  EXPECT_FALSE(AnyAt("Ingame/LandingX/landing_ani_2")->activeSelf());
}

// What each end reports: a "fishing_done" for an ordinary fish, the boss form with the life left
// for a raid fish, and only the raid deal while a raid alarm is up.
TEST_F(FishingRound, EachEndReportsByTheKindOfFish) {
  struct Case {
    const char* name;
    bool won;
    const char* fishType;
    bool raidAlarm, superRaid;
    float remain;
    V ids;
    const char* remainHp;  // in the "fishing_done" text; "" when none is sent
  };
  const std::vector<Case> cases = {
      {"won, ordinary", true, "fish", false, false, 0, {"fishing_done", "basic_info"}, ""},
      {"won, raid fish", true, "raid", false, false, 0, {"fishing_done", "basic_info"}, "0"},
      {"won, raid alarm on an ordinary fish", true, "fish", true, false, 0, {"basic_info"}, ""},
      {"lost, ordinary", false, "fish", false, false, 5, {"fishing_done"}, ""},
      {"lost, raid fish spent", false, "riad", false, false, 0, {"fishing_done"}, "200"},
      {"lost, raid fish with life", false, "raid", false, false, 150.5f, {"fishing_done"}, "150.5"},
      {"lost, super-raid fish with life", false, "raid", false, true, 150.5f, {}, ""},
      {"lost, raid alarm on an ordinary fish", false, "fish", true, false, 5, {}, ""},
  };
  for (const Case& c : cases) {
    Ingame& ingame = Open();
    Fighting(ingame);
    so().curFishType = c.fishType;
    so().g_RaidAlarmFlage = c.raidAlarm;
    so().g_IsSuperRaid = c.superRaid;
    so().m_RaidFishFullLife = 2000;
    so().g_RaidFishCurHP = 900;
    fight->remainStrength = c.remain;
    progress->raidDeals.clear();
    if (c.won) {
      ingame.FightingSuccess();
    } else {
      ingame.FightingFail();
    }
    EXPECT_EQ(Ids(), c.ids) << c.name;
    if (*c.remainHp) {
      EXPECT_NE(LastRequestText("fishing_done").find(std::string("\"remain_hp\":\"") + c.remainHp + "\""),
                std::string::npos)
          << c.name << ": " << LastRequestText("fishing_done");
    }
    EXPECT_EQ(progress->raidDeals.size(), c.raidAlarm ? 1u : 0u) << c.name;
    EXPECT_FALSE(so().g_RaidAlarmFlage) << c.name;
    EXPECT_FALSE(so().g_IsSuperRaid) << c.name;
  }
}

// The damage dealt to a raid fish: a won fight took the life it started with; a lost one what the
// fish lost of it, or that life less 100 when the fish was spent; never below 0.
TEST_F(FishingRound, RaidDeals) {
  struct Case {
    bool won;
    float remain, startLife;
    int deal;
  };
  for (const Case& c : {Case{true, 0, 900, 900}, Case{true, 1200, 900, 900}, Case{true, 300, 900, 900},
                        Case{false, 300, 900, 600}, Case{false, 0, 900, 800}, Case{false, -5, 900, 800},
                        Case{false, 1200, 900, 0}, Case{false, 0, 60, 0}, Case{false, 899.5f, 900, 0},
                        Case{false, 897.5f, 900, 2}, Case{true, 0, 0, 0}}) {
    EXPECT_EQ(Ingame::RaidDeal(c.won, c.remain, c.startLife), c.deal)
        << (c.won ? "won" : "lost") << " remain " << c.remain << " start " << c.startLife;
  }
  // The deal goes out with the raid's sequence after a raid-button entry.
  Ingame& ingame = Open();
  Fighting(ingame);
  so().g_RaidGoBtn = true;
  so().g_RaidFishCurHP = 900;
  so().g_FriendRaidFishSeq = "77";
  fight->remainStrength = 300;
  ingame.FightingFail();
  EXPECT_EQ(progress->raidDeals, V{"600,77"});
  EXPECT_EQ(so().g_FriendRaidAccumulateDamage, 600);
}

TEST_F(FishingRound, AMissedCatchPutsTheSceneBackAndStopsAutoFishing) {
  Ingame& ingame = Open();
  so().currentAuto = true;
  so().bCatch = true;
  so().m_CastingFlage = true;
  so().bFight = true;
  ingame.Per = 10;
  ingame.CatchFail();
  EXPECT_FALSE(so().currentAuto);
  EXPECT_FALSE(so().bCatch);
  EXPECT_FALSE(so().m_CastingFlage);
  EXPECT_FALSE(so().bFight);
  EXPECT_TRUE(so().bCatchfailWait);
  EXPECT_EQ(ingame.Per, -1);
  EXPECT_TRUE(AnyAt("Main Camera")->activeSelf());
  EXPECT_TRUE(ingame.m_IngameUIResetFlage);
  // Every perfect-hold combo is cleared with the hold counter.
  so().comboDamage_X2 = so().comboDamage_X20 = true;
  ingame.ReSetPerfectHolding();
  EXPECT_FALSE(so().comboDamage_X2);
  EXPECT_FALSE(so().comboDamage_X20);
  EXPECT_EQ(fight->calls.back(), "ResetPerfectHoldCounter");
  // The hold gauge dims while the reel is not held.
  auto* gauge = ingame.m_PerfectHoldingGage->GetComponent<engine::UIPanel>();
  ingame.SetPerfectHoldingAlpa(false);
  EXPECT_FLOAT_EQ(gauge->alpha(), 0.3f);
  ingame.SetPerfectHoldingAlpa(true);
  EXPECT_FLOAT_EQ(gauge->alpha(), 1.0f);
}

TEST_F(FishingRound, TheCatchButtonShowsThreeSecondsAfterTheCast) {
  Ingame& ingame = Open();
  AnyAt("UI Root (2D)/Camera_ui/Anchor_Right/Button_catch")->SetActive(false);
  ingame.ShowCatchButton();
  Step(170);
  EXPECT_FALSE(Shown("UI Root (2D)/Camera_ui/Anchor_Right/Button_catch"));
  Step(15);
  EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor_Right/Button_catch"));
}

}  // namespace
}  // namespace ingametest
