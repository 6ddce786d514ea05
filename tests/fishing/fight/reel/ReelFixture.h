#pragma once
// The reel on its widget under an orthographic UI camera, with the effect panel, the fight camera's
// slack alarm and the fight values the reel reads, over the fight stand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "../FightFixture.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "fishing/fight/reel/cReel2.h"
#include "platform/Input.h"
#include "platform/Models.h"
#include "platform/Runtime.h"
#include "platform/SceneFile.h"
#include "platform/Scenes.h"
#include "platform/UIControls.h"

namespace fighttest {

using engine::Input;
using engine::Vector2;

// The reel widget at the screen's centre, 120 pixels across, seen by an orthographic UI camera
// that puts 60 pixels to a world unit on an 800 x 600 screen.
inline constexpr const char* kReelScene = R"scene(
object "UI Root (2D)"
object "UI Root (2D)/Camera_ui"
  component Camera
    orthographic = true
    nearClipPlane = -10
object "UI Root (2D)/Camera_ui/Anchor_Right"
object "UI Root (2D)/Camera_ui/Anchor_Right/Panel_1"
object "UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Reel_BG"
  component BoxCollider
    size = (2, 2, 0)
  component cReel2
object "UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Progress Bar2_01"
  component UIProgressBar
object "UI Root (2D)/Camera_ui/Anchor_Center"
object "UI Root (2D)/Camera_ui/Anchor_Center/Panel_fish_info_01"
object "UI Root (2D)/Camera_ui/Anchor_Center/Panel_fish_info_01/Sprite (icon_warning)" active=false
object "UI Root (2D)/Camera_ui/Anchor_Center/Panel_PerfectHold_01"
)scene";

inline constexpr float kRadius = 40;  // pixels from the reel's centre

/// The pointer (origin bottom left) at `degrees` counter-clockwise from the right-pointing axis.
inline Vector2 OnCircle(float degrees, float radius = kRadius) {
  const float r = degrees * 3.14159265f / 180.0f;
  return {400 + radius * std::cos(r), 300 + radius * std::sin(r)};
}

class ReelTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    engine::Camera::SetScreenSize(800, 600);
    engine::Template ui = engine::TemplateFromText(kReelScene, "reel test");
    ASSERT_TRUE(ui);
    ASSERT_NE(engine::Instantiate(ui, nullptr, std::string("UI Root (2D)")), nullptr);
    GameObject* effects = GameObject::Create("PanelEffect");
    for (const char* name : {"Perfect_Holding_Sucess", "Perfect_Holding_Fail", "Perfect_Holding_Start_1"})
      GameObject::Create(name)->SetParent(effects);
    GameObject* camera = GameObject::Create("FightingCamera");
    alarm = GameObject::Create("effect_tentionalert");
    alarm->SetParent(camera);
    alarm->SetActive(false);
    Step();
    reel = cReel2::Find();
    ASSERT_NE(reel, nullptr);

    GameDataObject& data = *GameDataObject::GetInstance();
    data.m_ReelDamageAngle = 90;
    data.m_ReelSpeed = 1000;
    data.m_HoldAngle = 0.5f;
    data.m_TensionMaxValue = 3;
    data.m_TensionMinValue = 0.5f;
    data.m_HighTensionValue = 0.7f;
    data.m_FishLimitLowTensionTime = 0.5f;
    SharedObject2& so = *SharedObject2::GetInstance();
    so.m_PlayerCurTension = 100;
    so.m_CurFishMaxTension = 200;
    so.m_BasicTensionGrow = 36;
    so.m_TensionRecovery = 60;
    so.m_CurReelingSpeed = 2;
    so.m_StopIngame = false;
    so.m_TutorialHp = false;
    so.bFight = true;
    CCharacterStatusInfo::Total.Atk = "100";
    CCharacterStatusInfo::Total.m_TensionResist = "0";
    CCharacterStatusInfo::Total.m_HighTensionResist = "50";
    CCharacterStatusInfo::Total.m_PHTensionPenalty = "0";
    reel->m_TensionMaxPer = 1;
    reel->Initialize();
  }

  void Down(Vector2 at) {
    Input::PointerDown(0, at);
    Step();
  }
  void Move(Vector2 at) {
    Input::PointerMove(at);
    Step();
  }
  void Up(Vector2 at) {
    Input::PointerUp(0, at);
    Step();
  }
  /// A fish on the line whose own behaviour stays still.
  cFish& Fish() {
    cFish& fish = StartFight();
    Behaviour(fish)->SetEnabled(false);
    fish.m_FightingFishInfo.m_fRemainStrength = 100;
    return fish;
  }
  float FishStrength(cFish& fish) {
    return fish.GetFishTypeData(SharedObject2::GetInstance()->m_FishInfo->m_FishType).m_FishStrength;
  }
  float Gauge() {
    GameObject* bar = GameObject::Find("UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Progress Bar2_01");
    return bar->GetComponent<engine::UIProgressBar>()->value();
  }
  void SetGauge(float fill) {
    GameObject* bar = GameObject::Find("UI Root (2D)/Camera_ui/Anchor_Right/Panel_1/Progress Bar2_01");
    bar->GetComponent<engine::UIProgressBar>()->SetValue(fill);
  }

  cReel2* reel = nullptr;
  GameObject* alarm = nullptr;
};

using S = eFightingFishState;

// The angler stands at the origin (no model); one world unit is one unit of fight distance, so a
// fish at z = D + 3 is D out. The break line is 50. Each frame is stepped with the reel's own step
// off, and the step under test is called directly.
class ReelFightTest : public ReelTest {
 protected:
  void SetUp() override {
    ReelTest::SetUp();
    GlobalRows(
        "Normal_Fish_Rage_Movement_Inc,1\n"
        "Normal_Fish_Rage_Liferecovery_Inc,0.01\n"
        "Normal_Fish_Rage_HoldMovement_Inc,0.25\n"
        "Normal_Fish_Sbg_Sbgrecovery_Inc,0.5\n");
    SStatusInfo& stats = CCharacterStatusInfo::Total;
    stats.m_FishMoveJam = "0";
    stats.m_FishRecoveryResist = "0";
    stats.m_HoldMoveResist = "0";
    stats.Cri_Per = "10";
    stats.m_HigtTensionAttackInc = "50";
    GameDataObject& data = *GameDataObject::GetInstance();
    data.m_fDistanceValue = 1;
    data.m_fBreakLine = 50;
    data.m_fSecrevision = 2;
    data.m_HighTensionBaseDamage = 0.5f;
    data.m_fControlrevision = 0;
    data.m_FishSubRecovery = 2;
    data.m_FishNormalRecovery = 2;
    data.m_FriendRaidSubRecovery = 3;
    data.m_FriendRaidNormalRecovery = 3;
    SharedObject2& so = *SharedObject2::GetInstance();
    so.m_FishInfo->m_FishReelRes = "0.5";
    so.m_FishInfo->m_FishDef = "0.2";
    so.m_FishInfo->m_FishSbgRecovery = "0.1";
    reel->m_PumpingDistanceValue = 3;
    reel->m_ShortDamageDegree = 0;
    fish = &Fish();
    so.bFight = false;  // the fight's start sets it
    SetGauge(0.5f);     // below the high-tension mark
    fish->m_FightingFishInfo.m_fRemainStrength = 1000;
    SetState(S::eFightingFishState_Normal);
    PlaceAt(20);
  }

  void SetState(S state) { fish->SetFightingFishState(state); }
  void PlaceAt(float d) { fish->m_FightingObject->SetPosition({0, 0, d + 3}); }
  float D() const { return fish->GetFightingFishPos().z - 3; }
  /// One frame of `dt` seconds in which the reel itself does nothing.
  void Frame(float dt) { engine::Runtime::Get().StepFrames(1, dt); }
  float& Life() { return fish->m_FightingFishInfo.m_fRemainStrength; }

  cFish* fish = nullptr;
};

}  // namespace fighttest
