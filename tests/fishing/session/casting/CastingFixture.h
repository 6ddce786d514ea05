#pragma once
// The shipped fishing scene ready to cast: the cast lock lifted, a line and a bait worn, nothing
// broken, a fake shop for the quick-supply offers; the scene's bars and buttons at hand.
#include <string>

#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/ItemCount.h"
#include "fishing/session/casting/CastingPoint.h"
#include "fishing/session/casting/CastingSteps.h"
#include "fishing/session/casting/IngameInvoke.h"
#include "fishing/session/ingame/IngameFixture.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "support/fakes/FakeShop.h"

namespace castingtest {

using engine::GameObject;

inline constexpr const char* kBar = "UI Root (2D)/Camera_ui/Anchor_Center/Catch_Bar";
inline constexpr const char* kLuckyBar = "UI Root (2D)/Camera_ui/Anchor_Center/LuckCatch_Bar";

class CastingTest : public ingametest::IngameTest {
 protected:
  void SetUp() override {
    IngameTest::SetUp();
    shop = &testenv::InstallFake<testenv::FakeShop>();
    engine::Random::Seed(7);
    FishingSupplyInfo::m_LineQty = "10";
    FishingSupplyInfo::m_BaitQty = "10";
    useSelectInfo::mBaitName = "B0001_2_bait_1";
    so().g_DoubleCasting = true;
  }
  void TearDown() override {
    FishingSupplyInfo::Reset();
    ItemCount::Reset();
    useSelectInfo::Reset();
    IngameTest::TearDown();
  }

  /// The scene opened with the cast lock lifted and the opening camera done.
  Ingame& Ready() {
    Ingame& ingame = Open();
    ingame.m_CastingWaitTimeFlage = false;
    ingame.m_IngameUIResetFlage = false;
    ingame.OpeningAni = false;
    so().bCatchfailWait = false;
    so().bWaitFightFail = false;
    so().m_CastingFlage = false;
    so().bCatch = false;
    cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Ready;
    return ingame;
  }

  static IngameInvoke& Button(const char* name) {
    return *testenv::At(std::string("UI Root (2D)/Camera_ui/Anchor_Right/") + name)
                ->GetComponent<IngameInvoke>();
  }
  static IngameInvoke& CastButton() { return Button("Button_casting"); }
  static IngameInvoke& CatchButton() { return Button("Button_catch"); }
  static CastingPoint& Marker(bool lucky = false) {
    GameObject* bar = AnyAt(lucky ? kLuckyBar : kBar);
    return *bar->Child(lucky ? "CatchPoint_Lucky" : "CatchPoint")->GetComponent<CastingPoint>();
  }
  /// A press past the debounce, with no frame in between (the bar's marker stays where it is).
  static void Press(IngameInvoke& button) {
    button._current_time = Now() - 1;
    button.OnPress(true);
  }
  static eIngameState Phase() { return cStage::GetInstance().m_eGameState; }
  /// The bar started with a scripted ordinary roll (draw 99, area `area`).
  void StartBar(Ingame& ingame, int area = 1) {
    engine::Random::Script({99, static_cast<double>(area)});
    ingame.StartCasting();
  }

  testenv::FakeShop* shop = nullptr;
};

}  // namespace castingtest
