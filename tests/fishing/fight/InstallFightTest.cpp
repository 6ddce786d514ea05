#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "FightFixture.h"
#include "app/assets/cFileClass.h"
#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/IFightDisplay.h"
#include "core/interfaces/IFightSkills.h"
#include "core/interfaces/IFightingFish.h"
#include "core/interfaces/IReel.h"
#include "core/interfaces/Subsystems.h"
#include "core/resources/ResourceFixture.h"
#include "core/util/SafeDivide.h"
#include "fishing/fight/FightSubsystem.h"
#include "fishing/fight/InstallFight.h"
#include "fishing/fight/hold/PerpectHoldingSystem.h"
#include "fishing/fight/reel/cReel2.h"
#include "fishing/fight/results/landingfail/LandingFishRotate.h"
#include "fishing/fight/skills/SkillObj.h"
#include "main/ClientRoot.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/SceneFile.h"
#include "platform/Scenes.h"

namespace fighttest {
namespace {

class InstallFight : public FightTest {};

TEST_F(InstallFight, TheRootInstallsTheFightWithStateAndLandingReal) {
  const auto installed = InstalledSubsystems();
  EXPECT_NE(std::find(installed.begin(), installed.end(), 7), installed.end());
  IFightingFish& fight = Subsystems::Get<IFightingFish>();
  // This cast has to succeed for the comparisons below to mean anything, because two failed casts
  // are both null and compare equal.
  EXPECT_NE(dynamic_cast<FightSubsystem*>(&fight), nullptr);
  // One object fills the fight's roles but the reel's, which its scene component fills.
  EXPECT_EQ(dynamic_cast<FightSubsystem*>(&Subsystems::Get<IFightDisplay>()),
            dynamic_cast<FightSubsystem*>(&fight));
  EXPECT_EQ(dynamic_cast<FightSubsystem*>(&Subsystems::Get<IFightSkills>()),
            dynamic_cast<FightSubsystem*>(&fight));
  EXPECT_EQ(dynamic_cast<FightSubsystem*>(&Subsystems::Get<IAfterFight>()),
            dynamic_cast<FightSubsystem*>(&fight));

  cFish& fish = StartFight();
  fish.SetFightingFishState(eFightingFishState::eFightingFishState_Hide);
  EXPECT_EQ(fight.GetFishState(*fish.m_FightingObject), eFightingFishState::eFightingFishState_Hide);
  GameObject* other = GameObject::Create("NotAFish");
  // An object that carries no fighting fish reads as Normal instead of failing.
  EXPECT_EQ(fight.GetFishState(*other), eFightingFishState::eFightingFishState_Normal);
  GameObject* model = GameObject::Create("f_bass");
  // The landed model is handed to the fish on the line, so a fight must have started; the call
  // also puts the animation component on the model.
  fight.SetLandingFish(*model);
  EXPECT_EQ(fish.GetLandingFish(), model);
  EXPECT_NE(model->GetComponent<cFishAnimation>(), nullptr);

  // The fishing scene's resets show and hide the three skill buttons; elsewhere there are none.
  engine::LogCapture log;
  // No SkillObj exists yet at this call. The capture is already open, so the closing check for
  // warnings covers this case too.
  Subsystems::Get<IFightSkills>().ShowSkillButtons(true);
  auto* skills = GameObject::Create("SkillObj")->AddComponent<SkillObj>();
  GameObject* buttons[] = {GameObject::Create("up"), GameObject::Create("side"), GameObject::Create("down")};
  skills->up = buttons[0];
  skills->side = buttons[1];
  skills->down = buttons[2];
  // Showing sits between two hides, so both directions are seen whichever state the buttons start
  // in.
  for (const bool shown : {false, true, false}) {
    Subsystems::Get<IFightSkills>().ShowSkillButtons(shown);
    for (GameObject* b : buttons) EXPECT_EQ(b->activeSelf(), shown) << b->name();
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

  // The reset drops the fish that GameDataObject holds, so the fish reference above must not be
  // used after it.
  ResetClientState();
  EXPECT_EQ(GameDataObject::GetInstance()->m_Fish, nullptr);
}

// What the fishing scene asks of the fish of a fight, of the hold counter and of the turntable.
TEST_F(InstallFight, TheFishOfAFightIsMadeAndReadThroughItsRole) {
  IFightingFish& fish = Subsystems::Get<IFightingFish>();
  EXPECT_FLOAT_EQ(fish.FishRemainStrength(), 0);  // no fish yet
  // The normal strength comes from the shared state, so it can be read before any fish is made.
  SharedObject2::GetInstance()->m_CurFishStrength = 240;
  EXPECT_FLOAT_EQ(fish.NormalFishStrength(), 240);
  fish.CreateFish(10);
  cFish* made = GameDataObject::GetInstance()->m_Fish.get();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->m_iStartAttack, 10);
  // What remains comes first and the full strength second; swapped arguments would give a fish
  // with more strength left than it has.
  fish.SetFishStrength(700, 1000);
  EXPECT_FLOAT_EQ(made->m_FightingFishInfo.m_fStrength, 1000);
  EXPECT_FLOAT_EQ(fish.FishRemainStrength(), 700);
  ASSERT_TRUE(made->m_FightingObject);
  fish.DestroyFightingFish();
  // No frame runs in between, so the object must be out of Find's reach as soon as the call
  // returns.
  EXPECT_EQ(GameObject::Find(cFishBase::kFightingName), nullptr);

  auto* hold = GameObject::Find("Ingame")->AddComponent<PerpectHoldingSystem>();
  hold->counter_perfect_holding = 4;
  // The display role has to reach a hold that was added a moment ago, with no frame run since.
  Subsystems::Get<IFightDisplay>().ResetPerfectHoldCounter();
  EXPECT_EQ(hold->counter_perfect_holding, 0);
  GameObject* box = GameObject::Create("fishtabbox");
  auto* turntable = box->AddComponent<LandingFishRotate>();
  turntable->bEnable = true;
  // The role is handed the box, not the turntable, and has to find the component on it.
  Subsystems::Get<IAfterFight>().SetLandingFishRotate(*box, false);
  EXPECT_FALSE(turntable->bEnable);
}

TEST_F(InstallFight, WithoutAFishTheLandedModelIsNotKept) {
  engine::LogCapture log;
  GameObject* model = GameObject::Create("f_bass");
  Subsystems::Get<IFightingFish>().SetLandingFish(*model);
  // The refusal leaves the model as it was: no animation component is added for a fish that is not
  // there.
  EXPECT_EQ(model->GetComponent<cFishAnimation>(), nullptr);
  EXPECT_EQ(log.Count("no fish on the line"), 1);
}

TEST_F(InstallFight, TheScenesAndTheTemplateHoldTheFightsParts) {
  // Reads the scene file as data, without loading the scene, and matches object path and component
  // type exactly. A scene file that cannot be read answers false, so it shows up as a missing
  // component.
  auto has = [](const std::string& scene, const std::string& path, const std::string& type) {
    const auto desc = engine::LoadSceneFile(engine::Scenes::AssetsRoot() + "/scenes/" + scene + ".scene");
    if (!desc) return false;
    for (const engine::ObjectDesc& o : desc->objects)
      if (o.path == path)
        for (const engine::ComponentDesc& c : o.components)
          if (c.type == type) return true;
    return false;
  };
  for (const char* type :
       {"RageTable", "RageValueTable", "TensionDownValue", "ComBoDamageTable", "PerfectHold"})
    EXPECT_TRUE(has("SceneManager", "SceneManager", type)) << type;
  for (const char* type : {"RageSystem", "PerpectHoldingSystem"})
    EXPECT_TRUE(has("Scene_Ingame", "Ingame", type)) << type;
  // The objects the fish's tutorial tip looks up live in the persistent scene.
  const auto persistent = engine::LoadSceneFile(engine::Scenes::AssetsRoot() + "/scenes/SceneManager.scene");
  // Fatal on failure, because the loop below dereferences the description.
  ASSERT_TRUE(persistent);
  for (const char* path :
       {"Tutorial_TextBox/Camera", "Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_Tip/Label_tip",
        "Tutorial/Camera/Anchor/popup_alarm", "Tutorial/Camera/Anchor/popup_alarm/range",
        "Tutorial/Camera/Anchor/popup_alarm/tension_high",
        "Tutorial/Camera/Anchor/popup_alarm/tension_low"}) {
    bool found = false;
    for (const engine::ObjectDesc& o : persistent->objects) found = found || o.path == path;
    EXPECT_TRUE(found) << path;
  }
  GameObject* made = cFileClass::GetInstance().LoadPrefabData(cFishBase::kFightingTemplate);
  EXPECT_NE(made, nullptr);

  // The neutral forms answer as nothing is there yet.
  GameObject* holder = GameObject::Create("Holder");
  EXPECT_FALSE(holder->AddComponent<PerpectHoldingSystem>()->IsHoldingOver());
  EXPECT_FLOAT_EQ(RageSystem::Find()->GetRageGageSlider(), 0);
}

TEST_F(InstallFight, SafeDivisionGivesZeroForBadDivisorsLoggedOncePerFight) {
  engine::LogCapture log;
  EXPECT_FLOAT_EQ(SafeDivide(6, 3), 2);
  EXPECT_FLOAT_EQ(SafeDivide(6, 0), 0);
  EXPECT_FLOAT_EQ(SafeDivide(6, std::numeric_limits<float>::infinity()), 0);
  // An unguarded division by NaN would give NaN, which then spreads through every sum it enters.
  EXPECT_FLOAT_EQ(SafeDivide(6, std::nanf("")), 0);
  EXPECT_EQ(log.Count("in the fight; taken as 0"), 1);
  // The three bad divisors above shared one log line. Starting a fight arms the message again, so
  // the next bad divisor brings the count to 2.
  StartFight();
  EXPECT_FLOAT_EQ(SafeDivide(1, 0), 0);
  EXPECT_EQ(log.Count("in the fight; taken as 0"), 2);
}

}  // namespace
}  // namespace fighttest

namespace fighttest {
namespace {

// The real fishing scene, loaded as the client does: its components fill their own roles.
class RolesInTheFishingScene : public testenv::ResourceTest {
 protected:
  // The client is installed before the scene loads. Loading is asynchronous, so frames are stepped
  // until it reports done, ten at most. A fatal failure in SetUp keeps the test body from running,
  // which is why the tests use the reel without a null check.
  void SetUp() override {
    ResourceTest::SetUp();
    InstallClient(7);
    auto op = engine::Scenes::LoadSceneAsync("Scene_Ingame");
    for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().Step();
    ASSERT_TRUE(op->succeeded);
    reel = cReel2::Find();
    ASSERT_NE(reel, nullptr);
  }
  // Borrowed from the loaded scene; not to be used once a test has destroyed the reel's object.
  cReel2* reel = nullptr;
};

TEST_F(RolesInTheFishingScene, EachRoleAnswersFromItsComponentAndNotFromTheStandIn) {
  // A row runs before, call and effect in that order. Where before does something, it puts the
  // state where effect would reject it, so a call that does nothing fails. The start-tension row
  // has an empty before and rests on 55 not being the tension already there.
  struct Row {
    const char* role;
    const char* operation;
    std::function<void(cReel2&)> before;
    std::function<void()> call;
    std::function<bool(cReel2&)> effect;
  };
  const Row rows[] = {
      {"IReel", "InitializeReel", [](cReel2& r) { r.m_fDegree = 30, r.m_bFightingSuccess = true; },
       [] { Subsystems::Get<IReel>().InitializeReel(); },
       [](cReel2& r) { return r.m_fDegree == 0 && !r.m_bFightingSuccess; }},
      {"IReel", "SetReelStartTension", [](cReel2&) {},
       [] { Subsystems::Get<IReel>().SetReelStartTension(55); },
       [](cReel2& r) { return r.GetCurTension() == 55; }},
      {"IReel", "ResetPerpectOverHoldingEffect",
       [](cReel2& r) { r.m_PerfectHoldingOverEffect->SetActive(true); },
       [] { Subsystems::Get<IReel>().ResetPerpectOverHoldingEffect(); },
       [](cReel2& r) { return !r.m_PerfectHoldingOverEffect->activeSelf(); }},
      {"IReel", "ReelFishingRelease", [](cReel2& r) { r.m_bEnableRoll = r.m_bHitReel = true; },
       [] { Subsystems::Get<IReel>().ReelFishingRelease(); },
       [](cReel2& r) { return !r.m_bEnableRoll && !r.m_bHitReel; }},
      // The hand-reeled win: a held turn of a won fight ends it through the scene's controller.
      {"cReel2", "hand-reeled win",
       [](cReel2& r) {
         SharedObject2& so = *SharedObject2::GetInstance();
         so.bFight = true;
         so.currentAuto = false;
         // Cleared first, so that the success the row looks for can come only from the turn it
         // makes.
         so.m_FishgSuccess = false;
         r.m_bEnableRoll = r.m_bHitReel = r.m_bFightingSuccess = true;
         // The walk takes in the ancestors too, as an inactive parent hides its children whatever
         // their own flag says.
         for (GameObject* o = r.gameObject(); o; o = o->parent()) o->SetActive(true);  // shown for the fight
       },
       [] {
         engine::Input::PointerDown(0, {1, 1});
         // The frame must run between press and release, otherwise no frame would see the finger
         // held down.
         engine::Runtime::Get().Step();
         engine::Input::PointerUp(0, {1, 1});
       },
       [](cReel2&) { return SharedObject2::GetInstance()->m_FishgSuccess; }},
  };
  // The effect's prefab is a resource this stand does not load; a stand-in object takes its place.
  if (!reel->m_PerfectHoldingOverEffect)
    reel->m_PerfectHoldingOverEffect = GameObject::Create("Perfect_Holding_Fail");
  EXPECT_EQ(dynamic_cast<cReel2*>(&Subsystems::Get<IReel>()), reel);
  // The rows share one reel and run in order, so each starts from what the earlier ones left.
  for (const Row& row : rows) {
    row.before(*reel);
    row.call();
    EXPECT_TRUE(row.effect(*reel)) << row.role << "." << row.operation;
  }
  // A search from position 0 backwards can match only at the start, so this is a prefix test: a
  // recorded operation beginning with "IReel." fails it.
  for (const auto& call : Subsystems::StandInCalls())
    EXPECT_NE(call.operation.rfind("IReel.", 0), 0u) << call.operation << " answered by the stand-in";
}

TEST_F(RolesInTheFishingScene, OnceTheSceneIsGoneTheStandInAnswersLoggedOnce) {
  engine::DestroyImmediate(reel->gameObject());
  engine::LogCapture log;
  Subsystems::Get<IReel>().SetReelStartTension(55);
  // A second value for the same operation, so that the count below shows one line for two calls.
  Subsystems::Get<IReel>().SetReelStartTension(56);
  EXPECT_EQ(&Subsystems::Get<IReel>(), &IReel::StandIn());
  EXPECT_EQ(log.Count("IReel.SetReelStartTension (no fishing scene): not available yet"), 1);
  EXPECT_TRUE(Subsystems::UnboundOf(7).empty()) << "a role its component fills is no unfilled slot";
}

}  // namespace
}  // namespace fighttest
