/*
 * Drives the fishing scene's controller frame by frame and checks what its timers, its start and
 * its countdown do to the HUD and the shared state. Most tests open the scene, plant flags and
 * start times directly in the controller or in SharedObject2, then step frames of 1/60 s and look
 * just before and just after something is due. Tests that loop over several entries reset the
 * client and the runtime and call SetUp again after each pass, so that no state carries over. The
 * closing test checks that the objects, references and clips exist in the scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "IngameFixture.h"
#include "core/records/LANDINGFAIL.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/UIControls.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"

namespace ingametest {
namespace {

using V = std::vector<std::string>;

class IngameStep : public IngameTest {};

// Each timer that compares a start time with the clock, armed so that start + delay is exactly
// now: a strict timer waits one more frame, a non-strict one fires at once.
TEST_F(IngameStep, EachTimedEffectFiresAtItsEdge) {
  // arm puts the controller or the shared state in the condition where the timer is due at this
  // very instant; fired reads the flag, counter or list the timer changes when it goes off.
  struct Case {
    const char* name;
    bool strict;
    std::function<void(Ingame&)> arm;
    std::function<bool(Ingame&)> fired;
  };
  const std::vector<Case> cases = {
      {"auto restart after 3 s", true,
       [](Ingame& g) {
         so().currentAuto = true;
         g.AutoFishingRestart = true;
         // StartedAgo searches for the neighbouring float that makes start + 3 equal now exactly.
         // A plain now - 3 may be off by a rounding step, which would put the case a little before
         // or after the edge.
         g.AutoFishingRestartTime = StartedAgo(3.0f);
       },
       [](Ingame& g) { return !g.AutoFishingRestart; }},
      {"fish-type text after 3 s", true,
       [](Ingame&) {
         so().ShowFishHelpTxt = true;
         so().ShowFishHelpTime = StartedAgo(3.0f);
       },
       [](Ingame&) { return !so().ShowFishHelpTxt; }},
      {"opening camera after its clip", true,
       [](Ingame& g) {
         g.OpeningAni = true;
         g.OpeningAniTime = 2.0f;
         g.OpeningAniStartTime = StartedAgo(2.0f);
       },
       [](Ingame& g) { return !g.OpeningAni; }},
      {"fight time limit", true,
       [](Ingame& g) {
         so().bFight = true;
         g.limit_time = 2;
         g.limit_starttime = StartedAgo(2.0f);
       },
       [](Ingame&) { return so().LandingFail == LANDINGFAIL::LANDINGFAIL_TIME_LIMITE; }},
      {"3-2-1 step of 0.8 s", true,
       [](Ingame& g) {
         g.b321 = true;
         // The count going from 1 to 2 shows the step; b321 would not, as it stays up until the
         // whole countdown is over.
         g.i321Count = 1;
         g.f321Time = StartedAgo(0.8f);
       },
       [](Ingame& g) { return g.i321Count == 2; }},
      {"landing wait", true,
       [](Ingame& g) {
         so().g_MainInfoIngameDone = true;
         so().g_LandingPacketDone = true;
         g.m_bStartLanding = true;
         g.m_LandingTime = 3.0f;
         g.m_fStartLanding = StartedAgo(3.0f);
       },
       [](Ingame& g) { return !g.m_bStartLanding; }},
      {"casting splash after 1 s", true,
       [](Ingame& g) {
         g.m_bStartCasting = true;
         g.m_fStartCasting = StartedAgo(1.0f);
       },
       [](Ingame& g) { return !g.m_bStartCasting; }},
      {"idle 3 s after a miss", true,
       [](Ingame&) {
         so().bCatchfailWait = true;
         so().fCatchFailTime = StartedAgo(3.0f);
       },
       [](Ingame&) { return !so().bCatchfailWait; }},
      {"failed landing 2 s before the animation ends", false,
       [](Ingame& g) {
         g.bFightingFail = true;
         // A length of 5 s less the 2 s lead makes the failure due 3 s after its start, which is
         // the delay armed here.
         g.fFightingFailTimeLength = 5.0f;
         g.fStartFightingFailTime = StartedAgo(3.0f);
       },
       [](Ingame& g) { return !g.bFightingFail; }},
      {"cast sound after 0.4 s", true,
       [](Ingame&) {
         so().bCasting = true;
         so().bCastingSound = true;
         // The cast sound, the nice-cast text, the catch camera and the step from catch to fight
         // all count from fWaitCameraTime. They differ in their delay (0.4, 1, 2 and here 1.2 s)
         // and in the flags that arm them.
         so().fWaitCameraTime = StartedAgo(0.4f);
       },
       [](Ingame&) { return !so().bCastingSound; }},
      {"nice-cast text after 1 s", true,
       [](Ingame&) {
         so().bCasting = true;
         so().bNiceCastingWait = true;
         so().fWaitCameraTime = StartedAgo(1.0f);
       },
       [](Ingame&) { return !so().bNiceCastingWait; }},
      {"catch camera after 2 s", true,
       [](Ingame&) {
         so().bCasting = true;
         so().fWaitCameraTime = StartedAgo(2.0f);
       },
       [](Ingame&) { return !so().bCasting; }},
      {"catch to fight", true,
       [](Ingame& g) {
         g.Per = -1;
         g.m_WaitTime = 1.2f;
         so().bCatch = true;
         so().fWaitCameraTime = StartedAgo(1.2f);
       },
       [](Ingame&) { return !so().bCatch; }},
      {"damage number after 0.3 s", false,
       [](Ingame& g) {
         g.m_DamageEffectList.push_back({GameObject::Create("damage"), StartedAgo(0.3f)});
       },
       [](Ingame& g) { return g.m_DamageEffectList.empty(); }},
      {"perfect-hold damage number after 1.5 s", false,
       [](Ingame& g) {
         g.m_DamageEffectList_Perfect.push_back({GameObject::Create("damage"), StartedAgo(1.5f)});
       },
       [](Ingame& g) { return g.m_DamageEffectList_Perfect.empty(); }},
  };
  for (const Case& c : cases) {
    Ingame& ingame = Open();
    // 200 frames are about 3.3 s. That is past the 1.5 s cover and also beyond the longest delay
    // armed, 3 s, so the computed start times stay above zero.
    Step(200);  // the loading cover is long gone
    c.arm(ingame);
    // Update is called by hand, without a frame passing, so the clock still reads the time the
    // start was computed from. Step would move it on and the edge would be missed.
    ingame.Update();
    // At the edge the elapsed time equals the delay: "elapsed > delay" is false and "elapsed >=
    // delay" is true, so the expected result is the opposite of strict.
    EXPECT_EQ(c.fired(ingame), !c.strict) << c.name << " at its edge";
    Step();
    EXPECT_TRUE(c.fired(ingame)) << c.name << " a frame later";
    // The next case starts from a new client, since a flag left by this one could set off a
    // different timer. SetUp runs after the last case too, so TearDown finds a client to take
    // down.
    ResetClientState();
    engine::Runtime::Reset();
    SetUp();
  }
}

// The timers that add frame times: each fires on the first frame its sum reaches the length.
TEST_F(IngameStep, AccumulatedTimersFireOnceTheirFramesAddUp) {
  Ingame& ingame = Open();
  Step(200);
  // The water found hidden is shown again after 0.1 s.
  GameObject* water = GameObject::Create("water_1");
  ingame.waterObj = water;
  // The pause call leaves the water hidden, and the frames after it are added up until 0.1 s is
  // reached.
  ingame.OnApplicationPause(true);
  EXPECT_FALSE(water->activeSelf());
  // 0.1 s is the sixth frame at 60 a second. Looking after five and after seven (0.083 s and 0.117
  // s) keeps the check clear of rounding in the sum of frame times.
  Step(5);  // 5/60 s
  EXPECT_FALSE(water->activeSelf());
  Step(2);
  EXPECT_TRUE(water->activeSelf());
  EXPECT_EQ(ingame.waterActvateCnt, 0);

  // The cast lock after a HUD reset holds for 1 s.
  ingame.ResetIngame();
  EXPECT_TRUE(ingame.m_IngameUIResetFlage);
  // 59 frames are 0.983 s and 61 are 1.017 s, either side of the one-second lock.
  Step(59);
  EXPECT_TRUE(ingame.m_CastingWaitTimeFlage);
  Step(2);
  EXPECT_FALSE(ingame.m_IngameUIResetFlage);
  EXPECT_FALSE(ingame.m_CastingWaitTimeFlage);

  // While fighting, the auto buttons are redrawn every 0.8 s.
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Fighting;
  so().currentAuto = true;
  // Zeroed because the frames already stepped may have left a partial sum, which would bring the
  // redraw forward.
  ingame.autoBtnCheckCnt = 0;
  // 48 frames come to 0.8 s on paper, and the old button is still expected there. Two frames later
  // the redraw has swapped Button_on for Button_off, as currentAuto is set.
  Step(48);
  EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_on"));
  Step(2);
  EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_off"));
  EXPECT_FALSE(Shown("UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_on"));
}

TEST_F(IngameStep, TheLoadingCoverLiftsAfterItsSetting) {
  // The cover is found before the fishing scene is opened, so it belongs to the persistent scene
  // and the pointer stays good across the load.
  GameObject* cover = testenv::At("WaitLoading/Camera");
  ASSERT_NE(cover, nullptr);
  Ingame& ingame = Open();
  cover->SetActive(true);                             // the scene change raised it
  EXPECT_FLOAT_EQ(ingame.m_LoadingStaticTime, 1.5f);  // the sample "Loading_Time"
  EXPECT_TRUE(cover->activeSelf());
  // 1.5 s is 90 frames. After 85 the cover must still be up and after 95 it must be gone; the
  // frame Open ran after the load fits in the margin.
  Step(85);
  EXPECT_TRUE(cover->activeSelf());
  Step(10);
  EXPECT_FALSE(cover->activeSelf());
  EXPECT_FALSE(ingame.m_SceneLoadDone);
}

// The opening camera plays unless the scene is re-entered without the raid button.
TEST_F(IngameStep, TheSceneStartPlaysTheOpeningCameraByItsMarker) {
  struct Case {
    const char* marker;
    bool raidButton;
    bool opening;
  };
  // An empty marker plays the opening. The scene's own name suppresses it, unless the raid button
  // brought the player in, which wins over the marker.
  for (const Case& c :
       {Case{"", false, true}, Case{"Scene_Ingame", false, false}, Case{"Scene_Ingame", true, true}}) {
    // Both are set before Open because the scene's start acts on them. The start also empties the
    // marker, so it affects one entry and not the next.
    so().m_CameraAniScene = c.marker;
    so().g_RaidGoBtn = c.raidButton;
    Ingame& ingame = Open(true);
    EXPECT_EQ(ingame.OpeningAni, c.opening) << c.marker << " raid " << c.raidButton;
    EXPECT_EQ(so().m_CameraAniScene, "");
    EXPECT_EQ(so().status_SellFish, eSellFish::Ingame);
    EXPECT_FALSE(so().currentAuto);
    // The scene asks for its supplies last, for itself.
    ASSERT_FALSE(so().m_SendPacketList.empty());
    EXPECT_EQ(Requests().back(), "supply_info@3") << testing::PrintToString(Requests());
    ResetClientState();
    engine::Runtime::Reset();
    SetUp();
  }
}

// A raid-button entry and a nibble entry open the fight through the countdown once the cover
// lifts; 2.4 s later the catch is graded best.
TEST_F(IngameStep, ARaidOrNibbleEntryCountsDownToABestCatch) {
  for (bool nibble : {false, true}) {
    so().g_RaidGoBtn = !nibble;
    so().g_IsNibbleFising = nibble;
    so().g_NibbleRegionID = "3";
    so().g_NibbleStageID = "2";
    // These are held as text and converted on the way: "12" must come out as fight fish 12 and
    // "45" as a limit of 45 s.
    so().curFishID = "12";
    so().time_limit = "45";
    Ingame& ingame = Open(true);
    if (nibble) {
      // The stage entry names the running scene, so its answer re-lights it.
      EXPECT_EQ(GameDataObject::GetInstance()->m_iMapID, 3);
      const V sent = Requests();
      ASSERT_GE(sent.size(), 2u);
      EXPECT_EQ(sent[0], "enter_stage@3");
      EXPECT_EQ(sent[1], "skill_info");
      // The nibble entry moved the map to region 3, while the fixture lists stages for map 7, so
      // its map and stage are put back before further frames run.
      GameDataObject::GetInstance()->m_iMapID = kMap;
      GameDataObject::GetInstance()->m_iSelectedStage = 1;
    }
    EXPECT_FALSE(ingame.b321);
    // The cover lifts near frame 90 and the countdown starts there. With 0.8 s, a little over 48
    // frames, for each figure, the looks fall about 5, 55, 105 and 155 frames in: figure 3, figure
    // 2, figure 1, then finished.
    Step(95);  // "Loading_Time" 1.5 s
    EXPECT_TRUE(ingame.b321) << "nibble " << nibble;
    EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor_Center/_321/_3"));
    EXPECT_FALSE(so().g_IsNibbleFising);
    if (!nibble) {
      EXPECT_FLOAT_EQ(ingame.limit_time, 45);
    }
    Step(50);
    EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor_Center/_321/_2"));
    Step(50);
    EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor_Center/_321/_1"));
    Step(50);
    EXPECT_FALSE(ingame.b321);
    EXPECT_FALSE(Shown("UI Root (2D)/Camera_ui/Anchor_Center/_321"));
    EXPECT_EQ(GameDataObject::GetInstance()->m_iFightFish, 12);
    // No button is pressed in this test: the end of the countdown itself sets the grade, and 15
    // goes with the perfectcatch object checked below.
    EXPECT_EQ(ingame.Per, 15);
    EXPECT_TRUE(so().bCatch);
    EXPECT_TRUE(Shown("PanelEffect/PanelCatch/perfectcatch"));
    ResetClientState();
    engine::Runtime::Reset();
    SetUp();
  }
}

TEST_F(IngameStep, TheTimeLimitWarnsOnceUnderTenSecondsAndScalesByTheLongestLimit) {
  Ingame& ingame = Open();
  GameObject* panel = testenv::At("UI Root (2D)/Camera_ui/Anchor/Panel_2/Panel_TimeLimit");
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  so().bFight = true;
  // The time limit alone: the reel's slack line would also end this hand-made fight.
  testenv::At("UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Reel_BG")->SetActive(false);
  ingame.m_MaxLimitTime = 60;
  ingame.limit_time = 30;
  // 30 s less 19.5 s leaves 10.5 s, just over the ten-second warning. The frame stepped next takes
  // off about 0.017 s, which the label's single decimal rounds away.
  ingame.limit_starttime = Now() - 19.5f;
  Step();
  EXPECT_FALSE(ingame.limit_warning);
  EXPECT_EQ(testenv::LabelText("UI Root (2D)/Camera_ui/Anchor/Panel_2/Panel_TimeLimit/Fish_TimeLimit"),
            "10.5");
  // 10.5 / 60 is 0.175. Measured against this fight's own limit of 30 s it would be 0.35, far
  // outside the tolerance.
  EXPECT_NEAR(panel->Child("Progress Bar")->GetComponent<engine::UIProgressBar>()->value(), 10.5f / 60,
              0.01f);
  Step(60);
  EXPECT_TRUE(ingame.limit_warning);
  EXPECT_TRUE(panel->GetComponent<engine::Animation>()->IsPlaying("Time_limit_warning"));
  // During the guided steps the limit does not end the fight.
  so().g_CurTutorialIndex = "7";
  // 31 s used of 30, so the limit is passed. The reason is written to LandingFail even in the
  // guided steps, yet bFight stays up until the index is emptied and the next frame ends the
  // fight.
  ingame.limit_starttime = Now() - 31;
  Step();
  EXPECT_EQ(so().LandingFail, LANDINGFAIL::LANDINGFAIL_TIME_LIMITE);
  EXPECT_TRUE(so().bFight);
  so().g_CurTutorialIndex = "";
  Step();
  EXPECT_FALSE(so().bFight);
  EXPECT_TRUE(so().bWaitFightFail);
}

TEST_F(IngameStep, AStageTheMapDoesNotListIsLoggedAndThePlacementSkipped) {
  Ingame& ingame = Open();
  GameDataObject::GetInstance()->m_iSelectedStage = 9;
  ingame.waitresetcharpos = true;
  engine::LogCapture log;
  // Three frames but one message: the flag asking for the placement is dropped even though the
  // stage was not found, or the message would repeat on each frame.
  Step(3);
  EXPECT_EQ(log.Count("has no stage 9"), 1);
  EXPECT_FALSE(ingame.waitresetcharpos);
}

TEST_F(IngameStep, ThreeDamageNumbersShownTogetherGoTogether) {
  Ingame& ingame = Open();
  const float shown = Now();
  for (int i = 0; i < 3; ++i) ingame.m_DamageEffectList.push_back({GameObject::Create("damage"), shown});
  // 0.3 s is 18 frames. After 17 all three remain, after 19 none. Taking down one per frame would
  // have left at least one, so the step must remove several list entries in the same pass.
  Step(17);
  EXPECT_EQ(ingame.m_DamageEffectList.size(), 3u);
  Step(2);
  EXPECT_TRUE(ingame.m_DamageEffectList.empty());
  // An emptied list is not enough, as the objects themselves could stay in the scene.
  EXPECT_EQ(GameObject::Find("damage"), nullptr);
}

}  // namespace
}  // namespace ingametest

namespace ingametest {
namespace {

// Every object the controller looks up or is given is in the shipped scene.
TEST_F(IngameStep, TheShippedSceneHoldsEveryObjectTheControllerUses) {
  Ingame& ingame = Open();
  // The HUD records, filled as the scene starts.
  for (const ObjectRef* ref : {&ingame.m_UIIngame.m_IndexBook,
                               &ingame.m_UIIngame.m_UserData,
                               &ingame.m_UIIngame.m_Inventory,
                               &ingame.m_UIIngame.m_TopUI,
                               &ingame.m_UIIngame.m_CastingBtn,
                               &ingame.m_UIIngame.m_CatchBtn,
                               &ingame.m_UIIngame.m_FishHealthGauge,
                               &ingame.m_UIIngame.m_RodGauge,
                               &ingame.m_UIIngame.m_OutReelUI,
                               &ingame.m_UIIngame.m_InReelUI,
                               &ingame.m_UIFish.m_MainFishInfoUI,
                               &ingame.m_UIFish.m_FishDistance,
                               &ingame.m_UIFish.m_FishFeel,
                               &ingame.m_UISkill.m_MainSkillUI,
                               &ingame.m_UISkill.m_Skill1,
                               &ingame.m_UISkill.m_Skill2,
                               &ingame.m_UISkill.m_Skill3,
                               &ingame.m_CastingObject.m_CastingTarget,
                               &ingame.m_CastingObject.m_FloatRenderTarget,
                               &ingame.m_CastingObject.m_CastingRing,
                               &ingame.m_DamageEffectParent,
                               &ingame.m_UICamera})
    EXPECT_TRUE(*ref) << "a HUD record is empty";
  for (const ObjectRef& area : ingame.m_UICatch.m_LuckyCatchPointArea) EXPECT_TRUE(area);
  // The references set in the scene.
  for (const ObjectRef* ref : {&ingame.m_MainCamera,
                               &ingame.m_FightingCamera,
                               &ingame.m_LandingCamera,
                               &ingame.m_IngamePopup,
                               &ingame.ResultUI,
                               &ingame.UIRoot,
                               &ingame._321,
                               &ingame.TopUI,
                               &ingame.fishtabbox,
                               &ingame.m_PanelCatch,
                               &ingame.m_FishLandingX,
                               &ingame.m_TrashLandingX,
                               &ingame.m_Catch_Bar,
                               &ingame.m_LuckCatch_Bar,
                               &ingame.m_PerfectHoldingGage,
                               &ingame.m_TimeLimitObj,
                               &ingame.m_RaidAlarmObj,
                               &ingame.m_Reel_BG,
                               &ingame.RepairPopup,
                               &ingame.questButton,
                               &ingame.sprOn,
                               &ingame.sprOff})
    EXPECT_TRUE(*ref) << "a reference set in the scene is empty";
  EXPECT_NE(ingame.m_CheckFishingStage.get(), nullptr);
  // The objects the step and the round look up by path.
  for (const char* path : {"UI Root (2D)/Camera_ui/Anchor/Panel_2/Panel_TimeLimit/Progress Bar",
                           "UI Root (2D)/Camera_ui/Anchor/Panel_2/Panel_TimeLimit/Fish_TimeLimit",
                           "UI Root (2D)/Camera_ui/Anchor/Panel_2/Panel_TimeLimit/PanelGut/Icon_grade",
                           "PanelEffect/PanelCatch/perfectcatch",
                           "PanelEffect/PanelCatch/health15",
                           "PanelEffect/PanelCatch/greatcatch",
                           "PanelEffect/PanelCatch/health10",
                           "PanelEffect/PanelCatch/nicecatch",
                           "PanelEffect/PanelCatch/health5",
                           "PanelEffect/PanelCatch/normalcatch",
                           "PanelEffect/PanelCatch/Fish_Warning_Panel",
                           "PanelEffect/Panel_Fish_Type_Text",
                           "PanelEffect/PanelCastign",
                           "UI Root (2D)/Camera_ui/Anchor_Center/_321/_3",
                           "UI Root (2D)/Camera_ui/Anchor_Center/_321/_2",
                           "UI Root (2D)/Camera_ui/Anchor_Center/_321/_1",
                           "UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_on",
                           "UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Button_off",
                           "UI Root (2D)/Camera_ui/Anchor/Panel_Autofishing_Ingame/Panel_Count",
                           "UI Root (2D)/Camera_ui/Anchor_Right/Panel_Autofishing_Ingame2/Panel_TopText/QTY",
                           "UI Root (2D)/Camera_ui/Anchor/Casting_After_Effect/1_Casting/BigFishCasting",
                           "UI Root (2D)/Camera_ui/Anchor/Panel_Skill_btn/Skill_charge",
                           "UI Root (2D)/Camera_ui/Anchor_Right/ResultPanel/Sprite (blank)",
                           "UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Panel_skill/skill_1",
                           "UI Root (2D)/Camera_ui/Anchor/Panel_userdata/Aqua_Event_Btn/Label_RankNum",
                           "top_UI Root (2D)/Anchor/Panel_Questbtn",
                           "Main Camera/effect_white",
                           "FightingCamera/effect_white",
                           "Ingame/LandingX",
                           "Ingame/LandingX/UI Root (2D)/Camera/Anchor/Panel/Panel",
                           "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_GBshop",
                           "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_Bshop",
                           "Effect/effect_normalcasting2",
                           "RetryObj"})
    EXPECT_NE(AnyAt(path), nullptr) << path;
  // Clips are fetched by name, and GetClip gives null for a name the Animation does not hold, so a
  // renamed clip shows up here and not as a camera that stays still. AnyAt is used because it also
  // finds a root that the scene's start hid.
  EXPECT_NE(AnyAt("Main Camera")->GetComponent<engine::Animation>()->GetClip("camera_opening"), nullptr);
  EXPECT_NE(AnyAt("Main Camera")->GetComponent<engine::Animation>()->GetClip("camera_Catch"), nullptr);
  EXPECT_NE(ingame.m_TimeLimitObj->GetComponent<engine::Animation>()->GetClip("Time_limit_warning"), nullptr);
  EXPECT_NE(ingame.m_LandingCamera->GetComponent<engine::Animation>()->GetClip("camera_powerlanding"),
            nullptr);
  EXPECT_NE(ingame.m_PerfectHoldingGage->GetComponent<engine::UIPanel>(), nullptr);
}

}  // namespace
}  // namespace ingametest
