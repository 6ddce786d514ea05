#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CastingFixture.h"
#include "character/model/cCharacter.h"
#include "core/interfaces/ICasting.h"
#include "core/interfaces/Subsystems.h"
#include "data/tables/SettingTable.h"
#include "fishing/session/casting/CastingCamera.h"
#include "fishing/session/state/CheckFishingState.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

namespace castingtest {
namespace {

class CastingBar : public CastingTest {
 protected:
  static void Frame(float dt) { engine::Runtime::Get().StepFrames(1, dt); }
  static const SettingTable& Settings() { return *testenv::At("SceneManager")->GetComponent<SettingTable>(); }
};

// The lucky roll adds the bait's and the chum's chances and is lucky when the chance reaches the
// draw (so a draw of 0 is lucky even at 0 %); the area roll picks the marker and the window.
TEST_F(CastingBar, LuckyAndAreaRolls) {
  struct Case {
    const char* bait;
    const char* chum;
    double draw;
    int area;
    bool lucky;
  };
  const Case cases[] = {
      {"unlisted", "", 0, 1, true},
      {"unlisted", "", 1, 2, false},
      {"B0001_2_bait_1", "A2020_3_Gbait_1", 25, 3, true},  // 10 % + 15 %
      {"B0001_2_bait_1", "A2020_3_Gbait_1", 26, 4, false},
      {"B0002_2_bait_1", "", 25, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bait) + " + " + c.chum + ", draw " + std::to_string(c.draw));
    Ingame& ingame = Ready();
    useSelectInfo::mBaitName = c.bait;
    useSelectInfo::mGBaitName = c.chum;
    engine::Random::Script({c.draw, static_cast<double>(c.area)});
    ingame.StartCasting();
    EXPECT_EQ(so().m_IsLuckyCasting, c.lucky);
    EXPECT_EQ(AnyAt("UI Root (2D)/Camera_ui/Anchor_Center/LuckyCastingEffect")->activeSelf(), c.lucky);
    EXPECT_EQ(Shown(kLuckyBar), c.lucky);
    EXPECT_EQ(Shown(kBar), !c.lucky);
    const std::string bar = c.lucky ? kLuckyBar : kBar;
    const std::string suffix = c.lucky ? "_Lucky" : "";
    for (int n = 1; n <= 6; ++n) EXPECT_EQ(Shown(bar + "/d" + std::to_string(n) + suffix), n == c.area) << n;
    const CastingPoint& marker = Marker(c.lucky);
    EXPECT_EQ(marker.GetCastingArea(), c.area);
    EXPECT_EQ(marker.left, Settings().GetCastingRange(c.area));
    EXPECT_EQ(marker.right, Settings().GetCastingRange(c.area + 1));
    EXPECT_TRUE(marker.GetStartCastingBar());
    EXPECT_EQ(Phase(), eIngameState::eIngameState_Casting);
  }
}

// The marker turns on the frame that crosses a bound and stands on it; it starts each cast where
// it stopped, moving right.
TEST_F(CastingBar, SweepClampsOnEachBoundAndKeepsItsPlace) {
  Ingame& ingame = Ready();
  StartBar(ingame);
  CastingPoint& marker = Marker();
  marker.m_fMoveValue = 240;
  Frame(0.1f);  // 65 units a frame at 650 per second
  EXPECT_FLOAT_EQ(marker.m_fMoveValue, 245);
  EXPECT_FALSE(marker.m_bDir);
  EXPECT_FLOAT_EQ(marker.transform().localPosition().x, 245);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(marker.m_fMoveValue, 180);
  marker.m_fMoveValue = -200;
  Frame(0.1f);
  EXPECT_FLOAT_EQ(marker.m_fMoveValue, -245);
  EXPECT_TRUE(marker.m_bDir);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(marker.m_fMoveValue, -180);
  marker.m_bDir = false;
  marker.SetStartCastingBar(false);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(marker.m_fMoveValue, -180);

  // The next cast.
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Ready;
  StartBar(ingame, 2);
  EXPECT_TRUE(marker.m_bDir);
  EXPECT_FLOAT_EQ(marker.m_fMoveValue, -180);
  Frame(0.1f);
  EXPECT_FLOAT_EQ(marker.m_fMoveValue, -115);
}

// A stop on either bound of the window is a hit; just outside is a miss, and a miss also hides
// the lucky effect. Under auto fishing every stop is a hit.
TEST_F(CastingBar, AStopOnAWindowBoundIsAHit) {
  Ingame& ingame = Ready();
  StartBar(ingame, 2);
  CastingPoint& marker = Marker();
  const float left = static_cast<float>(marker.left), right = static_cast<float>(marker.right);
  ASSERT_LT(left, right);
  struct Case {
    float at;
    bool hit;
  };
  for (const Case& c : {Case{left, true}, Case{right, true}, Case{(left + right) / 2, true},
                        Case{left - 0.5f, false}, Case{right + 0.5f, false}}) {
    SCOPED_TRACE(c.at);
    ingame.m_LuckyCastingEffect->SetActive(true);
    marker.m_fMoveValue = c.at;
    EXPECT_EQ(CastingSteps::JudgeCastingBar(ingame), c.hit);
    EXPECT_EQ(ingame.m_LuckyCastingEffect->activeSelf(), c.hit);
  }
  so().currentAuto = true;
  so().g_NiceCasting = false;
  marker.m_fMoveValue = right + 10;
  EXPECT_TRUE(CastingSteps::JudgeCastingBar(ingame));
  EXPECT_TRUE(so().g_NiceCasting);
  so().currentAuto = false;
  // A window key that is missing reads as 0.
  marker.SetCastingArea(6);
  EXPECT_EQ(marker.right, 0);
}

// The sample settings and the markers drawn on both bars agree: area n's marker spans from
// "CastingRange" n to n + 1.
TEST_F(CastingBar, MarkersSpanTheirSettings) {
  Ready();
  for (const char* bar : {kBar, kLuckyBar}) {
    const std::string suffix = std::string(bar) == kLuckyBar ? "_Lucky" : "";
    for (int area = 1; area <= 5; ++area) {
      SCOPED_TRACE(std::string(bar) + " area " + std::to_string(area));
      GameObject* marker = AnyAt(std::string(bar) + "/d" + std::to_string(area) + suffix);
      ASSERT_NE(marker, nullptr);
      const auto* sprite = marker->GetComponent<engine::UISprite>();
      ASSERT_NE(sprite, nullptr);
      const float x = marker->transform.localPosition().x;
      EXPECT_FLOAT_EQ(x - sprite->width / 2.0f, static_cast<float>(Settings().GetCastingRange(area)));
      EXPECT_FLOAT_EQ(x + sprite->width / 2.0f, static_cast<float>(Settings().GetCastingRange(area + 1)));
    }
  }
}

// A bar left running past "CastingWaitTime" puts the round back to ready; the scripted tutorial
// and guided steps 5 to 8 have no time-out.
TEST_F(CastingBar, IdleTimeOutResetsTheRound) {
  const float limit = Settings().GetCastingWaitTime();
  ASSERT_GT(limit, 0);
  struct Case {
    const char* name;
    bool tutorial;
    const char* step;
    bool resets;
  };
  for (const Case& c : {Case{"ordinary", false, "", true}, Case{"scripted tutorial", true, "", false},
                        Case{"guided step 5", false, "5", false}, Case{"guided step 8", false, "8", false},
                        Case{"guided step 9", false, "9", true}}) {
    SCOPED_TRACE(c.name);
    Ingame& ingame = Ready();
    StartBar(ingame);
    so().m_IsTutorial = c.tutorial;
    so().g_CurTutorialIndex = c.step;
    CastingPoint& marker = Marker();
    marker.m_fCheckCancel = Now() - limit;  // the next frame is past it
    Frame(0.01f);
    EXPECT_EQ(Phase() == eIngameState::eIngameState_Ready, c.resets);
    EXPECT_EQ(marker.m_bCheckCancel, !c.resets);
    if (c.resets) {
      EXPECT_TRUE(
          CheckFishingState::Current()->CheckFishingStageByStateValue(FishingStateValue::FISHING_READY));
    }
    so().m_IsTutorial = false;
    so().g_CurTutorialIndex.clear();
  }
}

// Without the setting the bar has no time-out (a zero limit would end every cast at once); that
// is said once.
TEST_F(CastingBar, AMissingWaitTimeMeansNoTimeOut) {
  Ingame& ingame = Ready();
  engine::Destroy(testenv::At("SceneManager")->GetComponent<SettingTable>());
  Frame(0.01f);
  engine::LogCapture log;
  for (int cast = 0; cast < 2; ++cast) {
    cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Ready;
    StartBar(ingame);
    for (int frame = 0; frame < 20; ++frame) Frame(1.0f);
    EXPECT_EQ(Phase(), eIngameState::eIngameState_Casting);
    EXPECT_TRUE(Marker().m_bCheckCancel);
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no \"CastingWaitTime\""), 1);
}

}  // namespace
}  // namespace castingtest

namespace castingtest {
namespace {

class CastDisplay : public CastingTest {};

// The answered cast is shown by the stop's judgement: the bars go away, the float is put out, the
// phase waits for the bite and the catch button follows 3 s later; a hit shows the nice cast.
TEST_F(CastDisplay, ShowsTheJudgedCast) {
  for (const bool hit : {true, false}) {
    SCOPED_TRACE(hit ? "hit" : "miss");
    Ingame& ingame = Ready();
    StartBar(ingame, 3);
    CastingPoint& marker = Marker();
    marker.m_fMoveValue = hit ? static_cast<float>(marker.right) : static_cast<float>(marker.right) + 1;
    Press(CastButton());
    AnyAt("UI Root (2D)/Camera_ui/Anchor_Right/Button_catch")->SetActive(false);
    Subsystems::Get<ICasting>().SetCastingEffect();
    EXPECT_EQ(Phase(), eIngameState::eIngameState_Waiting);
    EXPECT_EQ(so().bNiceCasting, hit);
    EXPECT_FALSE(Shown(kBar));
    EXPECT_FALSE(Shown(kLuckyBar));
    EXPECT_FLOAT_EQ(AnyAt(kBar)->transform.localPosition().y, 91.4f);
    EXPECT_FALSE(Shown("UI Root (2D)/Camera_ui/Anchor_Right/Button_casting"));
    EXPECT_FALSE(Shown("fx_castingpoint_sign"));
    EXPECT_TRUE(Shown("PanelEffect/PanelCastign"));
    EXPECT_EQ(Shown("PanelEffect/PanelCastign/Sprite (txt_nicecasting)"), hit);
    EXPECT_EQ(Shown("PanelEffect/PanelCastign/Sprite (txt_normalcasting)"), !hit);
    EXPECT_EQ(AnyAt("Effect/effect_normalcasting1")->activeSelf(), hit);
    EXPECT_EQ(ingame.IsCharacterIdleTouch, !hit);
    EXPECT_TRUE(so().m_CastingPacketDone);
    EXPECT_TRUE(so().bCasting);
    EXPECT_NE(GameDataObject::GetInstance()->m_MyCharacter->m_CharacterItem.m_Float, nullptr);
    engine::Runtime::Get().StepFrames(1, 2.9f);
    EXPECT_FALSE(Shown("UI Root (2D)/Camera_ui/Anchor_Right/Button_catch"));
    engine::Runtime::Get().StepFrames(2, 0.1f);
    EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor_Right/Button_catch"));
  }
}

// After the stopped bar's cast is shown the vibration ends 0.7 s on, once per round; the timer
// runs on the shown button, the catch button, which comes 3 s after the cast.
TEST_F(CastDisplay, VibrationEndsOnceAfterTheCast) {
  Ingame& ingame = Ready();
  StartBar(ingame);
  Press(CastButton());
  Subsystems::Get<ICasting>().SetCastingEffect();
  IngameInvoke& button = CatchButton();
  button.gameObject()->SetActive(false);
  engine::Runtime::Get().StepFrames(1, 3.0f);
  ASSERT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor_Right/Button_catch"));
  float shownFor = 0;
  while (!button.m_bVibStopped && shownFor < 2) {
    engine::Runtime::Get().StepFrames(1, 0.1f);
    shownFor += 0.1f;
  }
  EXPECT_NEAR(shownFor, 0.7f, 0.15f);
  // The HUD reset of the next round arms it again.
  so().m_CastingBtn = false;
  engine::Runtime::Get().StepFrames(1, 0.1f);
  EXPECT_FALSE(button.m_bVibStopped);
  EXPECT_FLOAT_EQ(button.m_fDropTime, 0);
}

}  // namespace
}  // namespace castingtest

namespace castingtest {
namespace {

class InsetCamera : public CastingTest {};

// The bait's inset camera, shown with the cast, draws into its own small texture once per GUI
// pass and lets it go.
TEST_F(InsetCamera, RendersOncePerGuiPassIntoItsTexture) {
  Ready();
  GameObject* object = AnyAt("Castingpoint/CastingCamera");
  object->SetActive(true);
  engine::Runtime::Get().StepFrames(1, 0.1f);
  const auto* inset = object->GetComponent<CastingCamera>();
  ASSERT_NE(inset, nullptr);
  ASSERT_NE(inset->m_RenderTexture, nullptr);
  EXPECT_EQ(inset->m_RenderTexture->width, 128);
  EXPECT_EQ(inset->m_RenderTexture->height, 128);
  EXPECT_EQ(inset->m_RenderTexture->depth, 24);
  EXPECT_EQ(inset->m_RenderTexture->format, engine::RenderTextureFormat::RGB565);
  const auto* camera = object->GetComponent<engine::Camera>();
  const int before = camera->renderCount();
  const int textureBefore = inset->m_RenderTexture->renderCount;
  engine::Runtime::Get().StepFrames(3, 0.1f);
  EXPECT_EQ(camera->renderCount() - before, 3);
  EXPECT_EQ(inset->m_RenderTexture->renderCount - textureBefore, 3);
  EXPECT_EQ(camera->targetTexture, nullptr);
}

}  // namespace
}  // namespace castingtest
