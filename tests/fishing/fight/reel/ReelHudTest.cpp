#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/model/cCharacter.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/reel/cReel2.h"
#include "fishing/fight/results/ResultFixture.h"
#include "platform/Input.h"
#include "platform/Models.h"
#include "platform/UIWidgets.h"
#include "support/SceneSteps.h"

namespace {

using engine::GameObject;

// The shipped fishing scene with the real fight: each tension step of the reel is shown by the
// HUD, with the band vibrations and the alert it keeps, not written into the gauge past it.
class ReelHud : public resulttest::ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    reel = cReel2::Find();
    hud = IngameFightUI::Find();
    ASSERT_NE(reel, nullptr);
    ASSERT_NE(hud, nullptr);
    so().m_CurFishMaxTension = 100;
    so().m_PlayerCurTension = 30;
    so().m_BasicTensionGrow = 36;
    so().m_TensionRecovery = 60;
    so().bFight = true;
    so().currentAuto = false;
    CCharacterStatusInfo::Total.Atk = "100";
    CCharacterStatusInfo::Total.m_TensionResist = "0";
    CCharacterStatusInfo::Total.m_HighTensionResist = "0";
    Frames(1, 0.05f);  // the steps below take this frame's length
    // The fish stays on the line however far the release frames let it swim.
    GameDataObject::GetInstance()->m_fBreakLine = 1e6f;
    GameDataObject::GetInstance()->m_iFightFish = resulttest::kFishIndex;
    GameDataObject::GetInstance()->m_Fish = std::make_shared<cFish>(0);
    ASSERT_NE(FightingFish(), nullptr);
    reel->m_TensionMaxPer = 1;  // the line breaks at the fish's maximum tension
    reel->Initialize();
  }
  void TearDown() override {
    GameDataObject::GetInstance()->m_Fish.reset();
    CCharacterStatusInfo::Total = {};
    ResultTest::TearDown();
  }
  /// Which band's vibration played last: its armed flag is the one cleared.
  int LastBand() const {
    const bool armed[] = {hud->m_Tension0_40, hud->m_Tension41_70, hud->m_Tension71_85, hud->m_Tension86_100};
    int cleared = -1;
    for (int band = 0; band < 4; ++band) {
      if (armed[band]) continue;
      if (cleared >= 0) return -2;  // more than one cleared: not a band entry
      cleared = band;
    }
    return cleared;
  }
  static bool AlertShown() {
    GameObject* camera = Ingame::Current()->m_FightingCamera.get();
    GameObject* alert = camera ? camera->Child("effect_tentionalert") : nullptr;
    return alert && alert->activeSelf();
  }
  GameObject* FightingFish() const { return GameDataObject::GetInstance()->m_Fish->m_FightingObject.get(); }

  cReel2* reel = nullptr;
  IngameFightUI* hud = nullptr;
};

TEST_F(ReelHud, EachTensionStepOfTheReelReachesTheHud) {
  // Drag frame: the tension step shows the tension; entering a band vibrates it.
  reel->m_fAccumTension = 30;
  reel->CalculationTension(true, 0, 0);
  EXPECT_EQ(LastBand(), 0);
  EXPECT_FALSE(AlertShown());
  // At the alert's edge the alert and its loop come on.
  reel->m_fAccumTension = 80;
  reel->CalculationTension(true, 0, 0);
  EXPECT_EQ(LastBand(), 2);
  EXPECT_TRUE(AlertShown());
  EXPECT_TRUE(hud->bTensionWarning);

  // Auto reeling's reeling frame, through the same tension step (no growth here): over 0.85 is
  // the top band.
  so().m_BasicTensionGrow = 0;
  reel->AutoTensionUp = true;
  reel->m_fAccumTension = 88;
  reel->AutoRotate(FightingFish());
  EXPECT_EQ(LastBand(), 3);
  EXPECT_TRUE(AlertShown());

  // Decay frames with the pointer up: the first arms the decay, the next shows the lower tension.
  reel->m_fAccumTension = 50;
  reel->m_bStartSubTension = false;
  reel->FishingRelease();
  EXPECT_EQ(LastBand(), 3) << "the arming frame shows nothing";
  reel->FishingRelease();
  EXPECT_EQ(LastBand(), 1);
  EXPECT_FALSE(AlertShown()) << "below 0.8 the alert goes";
  EXPECT_FALSE(hud->bTensionWarning);

  // Auto reeling's release frames show the tension the same way.
  reel->AutoTensionUp = false;
  reel->m_fAccumTension = 75;
  reel->AutoRotate(FightingFish());
  EXPECT_EQ(LastBand(), 2);
}

// The angler's model stands in the shipped scene and the fish starts out where a cast lands:
// turning the reel pulls it in, the distance label falls from its start to 0 and the distance
// rule wins the fight.
TEST_F(ReelHud, TheFightDistanceFallsFromTheCastToZero) {
  so().CharacterGender = "F";
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_MyCharacter->Initialize();
  ASSERT_NE(data.m_MyCharacter->GetCharacterObject(), nullptr) << "the scene's \"base_w\"";
  data.m_fDistanceValue = 2;
  so().m_CurReelingSpeed = 2.4f;
  // Out where a cast lands: 30 world units in front of the angler, 57 fight metres.
  const engine::Vector3 angler = data.m_MyCharacter->GetPosition();
  FightingFish()->SetPosition({angler.x, angler.y, angler.z + 30});
  data.m_Fish->m_FightingFishInfo.m_fRemainStrength = 1000;  // a fish with life is pulled by the turns
  GameObject* label = Ingame::Current()->m_UIFish.m_FishDistance.get();
  ASSERT_NE(label, nullptr);
  auto shown = [&] {
    const std::string text = label->GetComponent<engine::UILabel>()->text;
    return std::stof(text.substr(0, text.size() - 1));  // "12.34m"
  };
  reel->m_DistensDegree = 0;
  reel->CalculationDistance(true, 0, false);
  const float start = shown();
  EXPECT_NEAR(start, 57.0f, 0.01f);
  float last = start;
  int turns = 0;
  while (!reel->m_bFightingSuccess && turns < 100) {
    reel->m_DistensDegree = 360;  // one full turn of the reel
    reel->CalculationDistance(true, 0, false);
    EXPECT_LE(shown(), last);  // the label shows the distance the pull starts from
    last = shown();
    ++turns;
  }
  EXPECT_TRUE(reel->m_bFightingSuccess);
  EXPECT_FLOAT_EQ(shown(), 0);
  EXPECT_GT(turns, 10) << "a fight of some length, not a win on the first turn";
}

// The tutorial's background mask lies in front of the reel for the UI camera's rays and carries
// the tag the drag step gives way to: while a text has it up, touches on the reel are ignored and
// the fight the text paused stays paused. Without it the ray reaches the reel.
TEST_F(ReelHud, TheTutorialsMaskCoversTheReelForTheDragStep) {
  GameObject* cameraObject = testenv::ObjectAt("UI Root (2D)/Camera_ui");
  ASSERT_NE(cameraObject, nullptr);
  const auto* camera = cameraObject->GetComponent<engine::Camera>();
  ASSERT_NE(camera, nullptr);
  const engine::Ray ray =
      camera->ScreenPointToRay(camera->WorldToScreenPoint(reel->gameObject()->position()));
  so().currentScene = "Scene_Ingame";
  // The round shows the reel for the fight.
  for (GameObject* o = reel->gameObject(); o; o = o->parent()) o->SetActive(true);

  GlobalFunc::MaskOnOff(false);
  auto hit = engine::Raycast(ray, cReel2::kUiRayLength);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject, reel->gameObject());

  GlobalFunc::MaskOnOff(true);
  hit = engine::Raycast(ray, cReel2::kUiRayLength);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), "bg");
  EXPECT_EQ(hit->gameObject->tag, "UI");
  GlobalFunc::MaskOnOff(false);
}

}  // namespace
