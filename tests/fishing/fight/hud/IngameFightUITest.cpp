/*
 * Drives the fight HUD component on a small hand-built scene and checks what reaches the player:
 * gauges, labels, icons, damage numbers, sounds and vibrations. The fixture wires the scene
 * objects into the controller and the HUD, writes stand-alone number templates to a temporary
 * asset folder, and records device feedback in lists. Tests set flags on the shared state
 * singletons before a call and read them back afterwards, because the HUD spends some of them. The
 * HUD also remembers earlier calls, such as the tension band, the shake step and the last
 * distance, so the order of calls within a test is part of the case.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/fish/FishTypeHelp.h"
#include "data/xml/XmlDatabase.h"
#include "data/xml/XmlRecords.h"
#include "fishing/fight/InstallFight.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/UIControls.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"
#include "support/LoopSounds.h"
#include "support/fakes/FakeApp.h"

namespace {

using engine::GameObject;
using S = eFightingFishState;

// "Ingame" with the controller's gauges, distance label, fish panel and cameras, the HUD component
// with its mood icons and inner reel, the loop sounds, and a fake of the device feedback that keeps
// each vibration and effect sound.
class FightHudTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    UseTempAssets();
    // These four templates carry their text on a child named "Label_critical" and start inactive;
    // LastNumber() looks for that child first.
    for (const char* name : {"DamageCriPeanl", "DamageHighPanel", "DamageCatchPanel", "DamagePerfectHold"})
      WriteAsset(std::string("2D/Prefebs/") + name + ".prefab",
                 std::string("object \"") + name + "\" active=false\nobject \"" + name +
                     "/Label_critical\"\n  component UILabel\n");
    // The plain templates have the label on the root object instead, which is the other layout
    // LastNumber() has to read.
    for (const char* name : {"DamageNormal", "DamageHeal"})
      WriteAsset(std::string("2D/Prefebs/") + name + ".prefab",
                 std::string("object \"") + name + "\"\n  component UILabel\n");
    RegisterFightComponents();
    app = &testenv::InstallFake<testenv::FakeApp>();
    app->setVibrator = [this](const std::string& v) { vibrations.push_back(v); };
    app->playEffectSound = [this](int s) { sounds.push_back(s); };
    loops = testenv::MakeLoopSounds();

    GameObject* root = GameObject::Create("Ingame");
    scene = root->AddComponent<Ingame>();
    hud = root->AddComponent<IngameFightUI>();
    auto gauge = [](const char* name) {
      GameObject* obj = GameObject::Create(name);
      obj->AddComponent<engine::UIProgressBar>();
      return obj;
    };
    scene->m_UIIngame.m_RodGauge = gauge("Progress Bar2_01");
    scene->m_UIIngame.m_FishHealthGauge = gauge("Progress Bar1");
    // One panel serves both as the fish info panel and as the parent for ordinary and perfect
    // damage numbers.
    GameObject* panel = GameObject::Create("Panel_fish_info_01");
    scene->m_UIFish.m_MainFishInfoUI = panel;
    scene->m_DamageEffectParent = panel;
    scene->m_DamageEffectParent_Perfect = panel;
    GameObject* distance = GameObject::Create("Label_distance", panel);
    distance->AddComponent<engine::UILabel>();
    scene->m_UIFish.m_FishDistance = distance;
    GameObject* fighting = GameObject::Create("FightingCamera");
    fighting->AddComponent<engine::Camera>();
    // Starts inactive, so a later AlertShown() that returns true can only come from a switch-on
    // during the test.
    GameObject::Create("effect_tentionalert", fighting)->SetActive(false);
    scene->m_FightingCamera = fighting;
    hud->InnerReel = GameObject::Create("InnerReel");
    // The order must match the names array in Shown(), which pairs icon and state by index.
    icons = {GameObject::Create("nomal"), GameObject::Create("angry"), GameObject::Create("dead"),
             GameObject::Create("heal"), GameObject::Create("rage")};
    hud->FishFeel_nomal = icons[0];
    hud->FishFeel_angry = icons[1];
    hud->FishFeel_dead = icons[2];
    hud->FishFeel_heal = icons[3];
    hud->FishFeel_rage = icons[4];

    so().m_IsTutorial = false;
    // With a maximum of 100 a tension reads as a percentage: SetTensionUI(80) is a ratio of 0.8.
    so().m_CurFishMaxTension = 100;
    auto fish = std::make_shared<cFish>();
    // Full health for the health gauge: 100 left of 200 shows as 0.5.
    fish->m_FightingFishInfo.m_fStrength = 200;
    // The rate and the rarity set further down feed only the gauge shake, each divided by its own
    // revision value.
    fish->m_FightingFishInfo.m_iRate = 3;
    fish->m_FishInfo = std::make_shared<cFishInfo>();
    fish->m_FishInfo->m_iRarity = 4;
    GameDataObject::GetInstance()->m_Fish = fish;
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  float RodGauge() const {
    return scene->m_UIIngame.m_RodGauge->GetComponent<engine::UIProgressBar>()->value();
  }
  std::string Distance() const {
    return scene->m_UIFish.m_FishDistance->GetComponent<engine::UILabel>()->text;
  }
  bool AlertShown() const { return scene->m_FightingCamera->Child("effect_tentionalert")->activeSelf(); }
  bool Looping(unsigned id) const { return loops->Source(id)->isPlaying(); }
  // Joins the names of all active icons, so a result of "rage" proves both that the rage icon is
  // on and that the other four are off. The names are the states, not the object names: "dead"
  // reports as "groggy" and "heal" as "hiding".
  std::string Shown() const {
    static const char* names[] = {"normal", "crazy", "groggy", "hiding", "rage"};
    std::string out;
    for (size_t k = 0; k < icons.size(); ++k)
      if (icons[k]->activeSelf()) out += names[k];
    return out;
  }
  /// The number last shown: its template's name and its text.
  std::pair<std::string, std::string> LastNumber(bool perfect = false) const {
    // Perfect-hold numbers live in a list of their own, so the caller must pick the right one. The
    // list must not be empty, since back() on an empty vector is undefined.
    GameObject* obj = perfect ? scene->m_DamageEffectList_Perfect.back().m_EffectObj_Perfect.get()
                              : scene->m_DamageEffectList.back().m_EffectObj.get();
    GameObject* label = obj->Child("Label_critical");
    std::string name = obj->name();
    // Cuts the "(Clone)" suffix of an instantiated object, leaving the bare template name to
    // compare.
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos) name.erase(clone);
    return {name, (label ? label : obj)->GetComponent<engine::UILabel>()->text};
  }

  testenv::FakeApp* app = nullptr;
  SoundScript* loops = nullptr;
  Ingame* scene = nullptr;
  IngameFightUI* hud = nullptr;
  std::vector<GameObject*> icons;
  std::vector<std::string> vibrations;
  std::vector<int> sounds;
};

TEST_F(FightHudTest, RatiosFallInTheirBandsAndTheGapsTakeTheLowerOne) {
  struct Case {
    float ratio;
    int band;
  };
  // The bands are 0 to 0.40, 0.41 to 0.70 and 0.71 to 0.85, with everything else in band 3,
  // negative ratios included. A ratio between two bands, such as 0.405 or 0.705, belongs to the
  // lower one, but there is no such gap above 0.85: 0.8501 is already band 3.
  const Case cases[] = {{-0.01f, 3}, {0.0f, 0},  {0.40f, 0}, {0.405f, 0},  {0.41f, 1}, {0.70f, 1},
                        {0.705f, 1}, {0.71f, 2}, {0.85f, 2}, {0.8501f, 3}, {0.86f, 3}, {1.2f, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ratio);
    EXPECT_EQ(IngameFightUI::TensionBand(c.ratio), c.band);
  }
}

TEST_F(FightHudTest, EachBandVibratesOnEntryAndAgainAfterAStateVibration) {
  // 30 enters band 0 and sends "8", 35 stays there, 50 enters band 1 and sends "9", 55 stays, and
  // the return to 30 sends "8" again.
  for (float t : {30.0f, 35.0f, 50.0f, 55.0f, 30.0f}) hud->SetTensionUI(t);
  EXPECT_EQ(vibrations, (std::vector<std::string>{"8", "9", "8"}));

  // A running state vibration of unknown length ends at the next tension update.
  vibrations.clear();
  so().m_StateVib = true;
  so().m_FishStateChange = true;
  so().m_StateVibIndex = "6";
  engine::Runtime::Get().StepFrames(1, 0.02f);
  so().m_VibTimeTemp = 1;
  so().m_FishStateChange = false;
  hud->SetTensionUI(50);  // held back: the state vibration still runs
  EXPECT_TRUE(vibrations.empty());
  // All four band flags stand true after the held-back call. Once the state vibration is over, 50
  // sends "9", while 52 lies in the same band and sends nothing.
  EXPECT_TRUE(hud->m_Tension0_40 && hud->m_Tension41_70 && hud->m_Tension71_85 && hud->m_Tension86_100);
  so().m_StateVib = false;
  hud->SetTensionUI(50);
  hud->SetTensionUI(52);
  EXPECT_EQ(vibrations, (std::vector<std::string>{"9"}));
}

TEST_F(FightHudTest, TheAlertFollowsPointEightAlsoAfterAHudReset) {
  // The threshold is inclusive: 80 of 100 is exactly 0.8 and raises the alert with loop 13, while
  // 79 ends both.
  hud->SetTensionUI(80);
  EXPECT_TRUE(AlertShown());
  EXPECT_TRUE(Looping(13));
  hud->SetTensionUI(79);
  EXPECT_FALSE(AlertShown());
  EXPECT_FALSE(Looping(13));

  // The HUD reset arms the switch-off even though the alert is off already.
  scene->m_FightingCamera->Child("effect_tentionalert")->SetActive(true);
  hud->bTensionWarning = true;
  hud->SetTensionUI(10);
  EXPECT_FALSE(AlertShown());
  EXPECT_FALSE(hud->bTensionWarning);
}

TEST_F(FightHudTest, TheGaugeShakesInAFourCallCycleAndTheRatioComesBackUnshaken) {
  // The shake offset is 0.01 + 3/100 + 4/200 = 0.06, so a ratio of 0.5 swings between 0.56 and
  // 0.44.
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_fShakeDefault = 0.01f;
  data.m_fShakeGraderevision = 100;   // rate 3 -> 0.03
  data.m_fShakeRarityrevision = 200;  // rarity 4 -> 0.02
  std::vector<float> shown;
  // The fifth call shows the cycle closing: the offsets run 0, +0.06, 0, -0.06 and then 0 again.
  // Only the gauge moves; the returned ratio stays at 0.5 on each call.
  for (int k = 0; k < 5; ++k) {
    EXPECT_FLOAT_EQ(hud->SetTensionUI(50), 0.5f);
    shown.push_back(RodGauge());
  }
  const std::vector<float> want{0.5f, 0.56f, 0.5f, 0.44f, 0.5f};
  for (size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(shown[k], want[k], 1e-5f) << k;
  EXPECT_NEAR(hud->GetCurTensionPer(), 0.5f, 1e-5f);

  // Zero divisors give a plain gauge and a ratio of 0, never a NaN.
  data.m_fShakeGraderevision = 0;
  data.m_fShakeRarityrevision = 0;
  so().m_CurFishMaxTension = 0;
  // Four calls cover a whole shake cycle, so the zero maximum is tried at each of its steps.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(hud->SetTensionUI(50), 0.0f);
  EXPECT_NEAR(RodGauge(), 0.0f, 1e-5f);
}

TEST_F(FightHudTest, TheNumberTemplateFollowsThePrecedenceAndRoundsHalvesToEven) {
  hud->SetFishHealthUI(S::eFightingFishState_Normal, 100, 0, true, false);
  EXPECT_FLOAT_EQ(hud->GetCurFishHelth(), 0.5f);
  EXPECT_TRUE(scene->m_DamageEffectList.empty());  // no damage, gauge only

  so().g_IsHeightTensionDamage = true;
  // With the fourth argument true the "DamageCriPeanl" template wins over the height-tension flag,
  // and that flag is left set for the next hit. Halves go to the even neighbour: 12.5 shows as 12,
  // and 13.5 below as 14.
  hud->SetFishHealthUI(S::eFightingFishState_Normal, 90, 12.5f, true, false);
  EXPECT_EQ(LastNumber(), (std::pair<std::string, std::string>{"DamageCriPeanl", "-12"}));
  EXPECT_TRUE(so().g_IsHeightTensionDamage);
  hud->SetFishHealthUI(S::eFightingFishState_Normal, 80, 13.5f, false, false);
  EXPECT_EQ(LastNumber(), (std::pair<std::string, std::string>{"DamageHighPanel", "-14"}));
  // Cleared by hand so that the catch flag can decide. The HUD spends the catch flag on that one
  // hit, which is why the following hit falls back to "DamageNormal".
  so().g_IsHeightTensionDamage = false;
  so().g_IsCacthDamage = true;
  hud->SetFishHealthUI(S::eFightingFishState_Normal, 70, 5, false, false);
  EXPECT_EQ(LastNumber().first, "DamageCatchPanel");
  EXPECT_FALSE(so().g_IsCacthDamage);
  hud->SetFishHealthUI(S::eFightingFishState_Normal, 60, 5, false, false);
  EXPECT_EQ(LastNumber(), (std::pair<std::string, std::string>{"DamageNormal", "-5"}));
  // Three effect sounds for the four numbers shown so far, so a number does not have to come with
  // a sound.
  EXPECT_EQ(sounds, (std::vector<int>{35, 96, 34}));

  // A hiding fish: a skill's hit, else healing; vibration 17 either way.
  hud->SetFishHealthUI(S::eFightingFishState_Hide, 60, 7, false, true);
  EXPECT_EQ(LastNumber(), (std::pair<std::string, std::string>{"DamageNormal", "-7"}));
  hud->SetFishHealthUI(S::eFightingFishState_Hide, 60, 7, false, false);
  EXPECT_EQ(LastNumber(), (std::pair<std::string, std::string>{"DamageHeal", "+7"}));
  EXPECT_EQ(vibrations, (std::vector<std::string>{"17", "17"}));
  EXPECT_EQ(so().m_StateVibIndex, "17");

  // One combo flag is spent per hit, the first in order.
  so().comboDamage_X3 = so().comboDamage_X5 = true;
  // Combo, height-tension and the fourth argument all compete here, and the combo template wins.
  // Unlike in the first hit above, the height-tension flag is cleared as well.
  so().g_IsHeightTensionDamage = true;
  hud->SetFishHealthUI(S::eFightingFishState_Normal, 50, 20, true, false);
  EXPECT_EQ(LastNumber(true), (std::pair<std::string, std::string>{"DamagePerfectHold", "-20"}));
  EXPECT_FALSE(so().comboDamage_X3);
  EXPECT_TRUE(so().comboDamage_X5);
  EXPECT_FALSE(so().g_IsHeightTensionDamage);
}

TEST_F(FightHudTest, AMissingTemplateShowsNothingAndIsLoggedOnce) {
  // UseTempAssets() is called here for its path, so it must return the same folder that SetUp()
  // filled; the file has to be gone before the first hit asks for it.
  std::filesystem::remove(UseTempAssets().path() / "2D/Prefebs/DamageNormal.prefab");
  engine::LogCapture log;
  for (int k = 0; k < 3; ++k) hud->SetFishHealthUI(S::eFightingFishState_Normal, 60, 5, false, false);
  EXPECT_TRUE(scene->m_DamageEffectList.empty());
  EXPECT_EQ(log.Count("no damage-number template \"2D/Prefebs/DamageNormal\""), 1);
}

TEST_F(FightHudTest, TheDistanceLabelSpoolSoundAndInnerReelFollowTheLine) {
  hud->SetFishDistance("10.00");
  EXPECT_EQ(Distance(), "");  // no fight
  so().bFight = true;
  // Gives the next call a length to compare with: 10.50 is longer than 10, so the line counts as
  // running out and the spool loop starts.
  hud->prevFishDistance = 10;
  engine::Runtime::Get().StepFrames(1, 0.02f);
  hud->SetFishDistance("10.50");  // no spool rows: the first sound, loop 29
  EXPECT_EQ(Distance(), "10.50m");
  EXPECT_EQ(hud->prevSoundNum, "69");
  EXPECT_TRUE(Looping(29));
  EXPECT_NEAR(hud->InnerReel->transform.localEulerAngles().z, 1.0f, 1e-3f);
  hud->SetFishDistance("20.00");  // the sound keeps its id while the line runs out
  EXPECT_TRUE(Looping(29));
  // 19.00 is shorter than the 20.00 before it, so the line is coming in: the loop stops and
  // fishMove drops to false.
  hud->SetFishDistance("19.00");
  EXPECT_FALSE(Looping(29));
  EXPECT_FALSE(hud->fishMove);
  // The label can also be written on its own; the "m" is added here too.
  hud->SetFishDistanceLabel("3.00");
  EXPECT_EQ(Distance(), "3.00m");
}

TEST_F(FightHudTest, TheFishPanelIsPlacedOnAnEightHundredByFourEightyScreen) {
  // Exactly twice 800 by 480, so a screen offset from the centre at (800, 480) is halved: a point
  // at x = 1600 would land at 400.
  engine::Camera::SetScreenSize(1600, 960);
  GameObject* uiCamera = GameObject::Create("Camera_ui");
  uiCamera->AddComponent<engine::Camera>();
  scene->m_UICamera = uiCamera;
  const engine::Camera* fighting = scene->m_FightingCamera->GetComponent<engine::Camera>();
  const engine::Vector3 pos{1, 0.5f, 10};
  // The expected position takes the same two steps through both cameras: world to viewport with
  // the fighting camera, then viewport to pixels with the UI camera.
  const engine::Vector3 screen =
      uiCamera->GetComponent<engine::Camera>()->ViewportToScreenPoint(fighting->WorldToViewportPoint(pos));
  hud->UpdateFishUI(pos);
  const engine::Vector3 at = scene->m_UIFish.m_MainFishInfoUI->transform.localPosition();
  EXPECT_NEAR(at.x, 0.5f * (screen.x - 800), 1e-3f);
  EXPECT_NEAR(at.y, 0.5f * (screen.y - 480), 1e-3f);
  EXPECT_EQ(at.z, 0);
}

TEST_F(FightHudTest, MoodIconsShowOneStateAndRageVibratesOnceInARow) {
  hud->SetFishPatternUI(S::eFightingFishState_Normal);
  EXPECT_EQ(Shown(), "normal");
  hud->SetFishPatternUI(S::eFightingFishState_Rage);
  hud->SetFishPatternUI(S::eFightingFishState_Rage);
  EXPECT_EQ(Shown(), "rage");
  hud->SetFishPatternUI(S::eFightingFishState_Crazy);
  EXPECT_EQ(Shown(), "crazy");
  // None has no icon of its own and leaves the previous one showing instead of blanking the panel.
  hud->SetFishPatternUI(S::eFightingFishState_None);
  EXPECT_EQ(Shown(), "crazy");
  hud->SetFishPatternUI(S::eFightingFishState_Grogy);
  EXPECT_EQ(Shown(), "groggy");
  hud->SetFishPatternUI(S::eFightingFishState_Hide);
  EXPECT_EQ(Shown(), "hiding");
  // The list covers all seven calls: two vibrations, with nothing added by the repeated rage.
  EXPECT_EQ(vibrations, (std::vector<std::string>{"6", "7"}));
  EXPECT_TRUE(so().m_FishStateChange);
  EXPECT_EQ(so().m_BeforFishState, S::eFightingFishState_Hide);
}

TEST_F(FightHudTest, TheTypeHelpShowsOncePerFightAndAnEmptyListShowsNothing) {
  GameObject* effects = GameObject::Create("PanelEffect");
  GameObject* panel = GameObject::Create("Panel_Fish_Type_Text", effects);
  panel->SetActive(false);
  GameObject::Create("Label_Fish_Type_Text", panel)->AddComponent<engine::UILabel>();
  // The help text is found in steps: the current fish id "5" leads to this record, and its type
  // "2" selects the matching help row added below.
  auto info = std::make_shared<cFishInfo>();
  info->m_FishType = "2";
  XmlDatabase::GetInstance()->m_XmlFishInfoList[5] = info;
  so().curFishID = std::string("5");
  so().m_CurFishMaxTension = 0;  // the check passes whatever the angle
  engine::Random::Seed(3);

  hud->SetFishPatternUI(S::eFightingFishState_Rage);  // empty list: nothing shown
  EXPECT_FALSE(panel->activeSelf());
  // Clears the once-per-fight flag so that the second attempt, now with a row in the list, may
  // show the panel.
  so().ShowHelpOnce = false;
  FishTypeHelp::Type1FishInfolist.push_back({std::string("2"), std::string("Pull gently")});
  hud->SetFishPatternUI(S::eFightingFishState_Rage);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->Child("Label_Fish_Type_Text")->GetComponent<engine::UILabel>()->text, "Pull gently");
  EXPECT_TRUE(so().ShowHelpOnce);
  panel->SetActive(false);
  // With ShowHelpOnce still true, clearing this other flag is not enough to bring the panel back.
  so().ShowFishHelpTxt = false;
  hud->SetFishPatternUI(S::eFightingFishState_Crazy);
  EXPECT_FALSE(panel->activeSelf());
  // The rows sit in a static list that outlives the fixture and would leak into later tests. The
  // checks above are EXPECTs, which do not return early, so this is reached even when one fails.
  FishTypeHelp::ResetForTests();
}

TEST_F(FightHudTest, BannersEndAfterTheirOwnTimeAndTouchHintsShowBySide) {
  GameObject* up = GameObject::Create("Up");
  GameObject* upText = GameObject::Create("UpTxt");
  GameObject* down = GameObject::Create("Down");
  hud->SkillEffectUp = up;
  hud->SkillEffectUpTxt = upText;
  hud->SkillEffectDown = down;
  hud->SetUpSkillEffectTime(3);
  hud->SetDownSkillEffectTime(0);
  engine::Runtime::Get().StepFrames(1, 0.1f);
  hud->CheckSkillEffectTime();
  EXPECT_TRUE(hud->GetUpSkillEffect());
  EXPECT_FALSE(hud->GetDownSkillEffect());  // a length of 0 ends at the next check
  EXPECT_FALSE(down->activeSelf());
  // 30 frames of 0.1 s on top of the first make about 3.1 s, just past the up banner's 3 s. The
  // end takes effect in the check that follows, which also switches off the banner's separate text
  // object.
  engine::Runtime::Get().StepFrames(30, 0.1f);
  hud->CheckSkillEffectTime();
  EXPECT_FALSE(hud->GetUpSkillEffect());
  EXPECT_FALSE(up->activeSelf());
  EXPECT_FALSE(upText->activeSelf());

  GameObject* hints = GameObject::Create("SkillTouchUI");
  for (const char* name : {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Label"})
    GameObject::Create(name, hints)->SetActive(false);
  hud->SkillTouchUI = hints;
  // Lists the visible hints in this fixed order, not in the order they were switched on.
  auto shown = [&] {
    std::string out;
    for (const char* name : {"ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight", "Label"})
      if (hints->Child(name)->activeSelf()) out += std::string(out.empty() ? "" : " ") + name;
    return out;
  };
  // The first argument brings up ArrowRight together with Label. The last call, (false, true),
  // takes both away but leaves ArrowUp, so the side hints and the up hint are switched
  // independently.
  hud->ShowLeftRightSkillTouchUI(true, false);
  EXPECT_EQ(shown(), "ArrowRight Label");
  hud->ShowUpSkillTouchUI(true);
  EXPECT_EQ(shown(), "ArrowUp ArrowRight Label");
  hud->ShowLeftRightSkillTouchUI(false, true);
  EXPECT_EQ(shown(), "ArrowUp");
}

}  // namespace
