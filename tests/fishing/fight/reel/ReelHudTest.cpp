#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "character/stats/CCharacterStatusInfo.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/fight/fish/cFish.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/reel/cReel2.h"
#include "fishing/fight/results/ResultFixture.h"
#include "platform/Input.h"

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

}  // namespace
