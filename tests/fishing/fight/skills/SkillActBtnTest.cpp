/*
 * Checks when a fight skill may be used, what value it yields and what a use sets off. SkillActBtn
 * is the centre: a click or key press acts for one skill, starts the cool-downs in SkillObj and
 * the effect on IngameFightUI, and leaves marks in SharedObject2. SkillUse builds these pieces by
 * hand over known table rows. SkillButtonsScene instead loads the game's scenes and clicks the
 * buttons there, which also covers the wiring from button to skill.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/stats/CCharacterStatusInfo.h"
#include "core/interfaces/IFightSkills.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/SkillDataInfo.h"
#include "core/state/GLOBAL.h"
#include "data/tables/SkillTable.h"
#include "fishing/fight/FightFixture.h"
#include "fishing/fight/hud/IngameFightUI.h"
#include "fishing/fight/skills/SkillActBtn.h"
#include "fishing/fight/skills/SkillObj.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

namespace fighttest {
namespace {

using S = eFightingFishState;

// The fight stand with the skill holder, the HUD on "Ingame" and level rows: the side attack's
// value 1.5, the jerk's 10 (half as much again in Rage), the pumping's 3.
class SkillUse : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    // The columns are idx, lvl, cooltime and value, with idx 1 for the jerk, 2 for the side attack
    // and 3 for the pumping. The lvl column has to agree with the skill levels set below, or the
    // rows do not apply.
    const char* rows[][4] = {{"1", "1", "2", "10"}, {"2", "1", "4", "1.5"}, {"3", "1", "6", "3"}};
    for (const auto& row : rows) {
      SkillEffectInfo info;
      info.idx = std::string(row[0]);
      info.lvl = std::string(row[1]);
      info.cooltime = std::string(row[2]);
      info.value = std::string(row[3]);
      info.rage = std::string("0.5");
      info.crazy = info.hide = std::string("0");
      SkillTable::SkillEffectlist.push_back(info);
    }
    SkillDataInfo::m_UpSkillLev = SkillDataInfo::m_LarSkillLev = SkillDataInfo::m_DownSkillLev = "1";
    CCharacterStatusInfo::Total.Atk = std::string("20");
    skills = GameObject::Create("SkillObj")->AddComponent<SkillObj>();
    // The result of Find is used directly, so "Ingame" must exist by now; that is one reason the
    // base SetUp runs first.
    hud = GameObject::Find("Ingame")->AddComponent<IngameFightUI>();
    buttons = GameObject::Create("buttons")->AddComponent<SkillActBtn>();
  }
  void TearDown() override {
    // The platform is a global that outlives the fixture. Without this reset the store build
    // chosen in the key test would carry over into later tests.
    GLOBAL::enum_Platform = eRUNPLATFORM::None;
    FightTest::TearDown();
  }
  SharedObject2& so() { return *SharedObject2::GetInstance(); }

  SkillObj* skills = nullptr;
  IngameFightUI* hud = nullptr;
  SkillActBtn* buttons = nullptr;
};

TEST_F(SkillUse, ReadinessFollowsTheTutorialFlagsAndTheCoolDowns) {
  struct Case {
    const char* name;
    bool tutorial, animating, use1, use2, use3;
    const char* chapter;
    bool ready1, ready2, ready3;
  };
  // The first row allows none of the skills and sits in chapter 3, yet all are ready, because
  // these settings count only inside the tutorial. There a running animation blocks everything,
  // and chapter 3 leaves just skill 1 even with all three allowed.
  const Case cases[] = {
      {"outside the tutorial", false, true, false, false, false, "3", true, true, true},
      {"tutorial, all allowed", true, false, true, true, true, "2", true, true, true},
      {"tutorial animation running", true, true, true, true, true, "2", false, false, false},
      {"tutorial, none allowed", true, false, false, false, false, "2", false, false, false},
      {"tutorial chapter 3", true, false, true, true, true, "3", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    so().m_IsTutorial = c.tutorial;
    so().m_TutorialSkillAct = c.animating;
    so().m_UseSkill1 = c.use1;
    so().m_UseSkill2 = c.use2;
    so().m_UseSkill3 = c.use3;
    so().g_TutorialNum = c.chapter;
    EXPECT_EQ(buttons->IsReady_Skill_1(), c.ready1);
    EXPECT_EQ(buttons->IsReady_Skill_2(), c.ready2);
    EXPECT_EQ(buttons->IsReady_Skill_3(), c.ready3);
  }
  so().m_IsTutorial = false;
  // A cooling side attack blocks skill 2 and leaves skill 1 usable.
  skills->bSideSkill = true;
  EXPECT_TRUE(buttons->IsReady_Skill_1());
  EXPECT_FALSE(buttons->IsReady_Skill_2());
}

TEST_F(SkillUse, ValuesFollowTheFishStateAndAGroggyFishGivesNothing) {
  EXPECT_EQ(SkillActBtn::SkillValue(1), "10");  // no fighting fish
  cFish& fish = StartFight();
  fish.SetFightingFishState(S::eFightingFishState_Rage);
  // Rage adds the row's share to the base value, 10 x (1 + 0.5) = 15, and the text carries no
  // decimals.
  EXPECT_EQ(SkillActBtn::SkillValue(1), "15");
  fish.SetFightingFishState(S::eFightingFishState_Grogy);
  EXPECT_EQ(SkillActBtn::SkillValue(2), "0");
  fish.DestroyFightingFish();
}

TEST_F(SkillUse, TheSideAttackTurnsTheFishGroggyOnlyBelowZero) {
  cFish& fish = StartFight();
  struct Case {
    float remain, left;
    S state;
  };
  // Atk 20 x 1.5 = 30 of damage.
  for (const Case& c :
       {Case{30, 0, S::eFightingFishState_Normal}, Case{29, 0, S::eFightingFishState_Grogy}}) {
    SCOPED_TRACE(c.remain);
    // Each pass needs a normal fish, since a groggy one yields the value 0 and would take no
    // damage.
    fish.SetFightingFishState(S::eFightingFishState_Normal);
    // 30 - 30 = 0 leaves the fish normal, while 29 - 30 = -1 turns it groggy. The strength is then
    // stored as 0, not as a negative number.
    fish.m_FightingFishInfo.m_fRemainStrength = c.remain;
    // The previous click started the cool-down and no frame runs in between to end it, so the flag
    // is cleared by hand to make the skill ready again.
    skills->bSideSkill = false;
    buttons->onSkill2Click();
    EXPECT_FLOAT_EQ(fish.m_FightingFishInfo.m_fRemainStrength, c.left);
    EXPECT_EQ(fish.GetFightingFishState(), c.state);
  }
  // The side attack cools the jerk as well, and leaves AniCheck false, unlike the pumping in the
  // next test.
  EXPECT_TRUE(skills->GetSideSkillAct());
  EXPECT_TRUE(skills->GetUpSkillAct());
  EXPECT_FALSE(skills->GetAniCheck());
  EXPECT_TRUE(hud->GetSideSkillEffect());
  EXPECT_TRUE(so().m_Skill2Use);
  fish.DestroyFightingFish();
}

TEST_F(SkillUse, ThePumpingLeavesAniCheckSetAndKeysActOnlyOnTheStoreBuild) {
  StartFight();
  GameObject* panel = GameObject::Create("panel3");
  buttons->_Skill3_Panel = panel;
  // The same key is pressed in both halves and only the platform differs, so the first half proves
  // that the press is ignored rather than late.
  engine::Input::KeyPress(engine::KeyCode::C);
  engine::Runtime::Get().StepFrames(3, 0.02f);
  EXPECT_FALSE(skills->GetDownSkillAct());  // not the store build

  GLOBAL::enum_Platform = eRUNPLATFORM::WSAStore;
  engine::Input::KeyPress(engine::KeyCode::C);
  engine::Runtime::Get().StepFrames(3, 0.02f);
  EXPECT_TRUE(skills->GetDownSkillAct());
  EXPECT_TRUE(skills->GetAniCheck());
  EXPECT_TRUE(hud->GetDownSkillEffect());
  EXPECT_FLOAT_EQ(hud->fDownSkillEffectTime, 3);
}

class SkillButtonsScene : public testenv::ResourceTest {};

TEST_F(SkillButtonsScene, EachButtonsClickInTheFishingSceneUsesItsSkill) {
  InstallClient(7);
  RegisterBuiltinFolders();
  SharedObject2& so = *SharedObject2::GetInstance();
  for (const char* scene : {"SceneManager", "Scene_Ingame"}) {
    auto op = engine::Scenes::LoadSceneAsync(scene);
    // The bound turns a load that never finishes into a failed ASSERT instead of an endless loop.
    for (int i = 0; i < 20 && !op->isDone; ++i) engine::Runtime::Get().Step();
    ASSERT_TRUE(op->succeeded) << scene;
    // Set after each load, so that whatever the scene did to the flag, readiness does not hang on
    // the tutorial's settings.
    so.m_IsTutorial = false;
  }
  GameObject* anchor = GameObject::Find("UI Root (2D)/Camera_ui/Anchor");
  ASSERT_NE(anchor, nullptr);
  GameObject* buttons = anchor->FindChild("Panel_Skill_btn");
  ASSERT_NE(buttons, nullptr);
  buttons->SetActive(true);
  Subsystems::Get<IFightSkills>().ShowSkillButtons(true);  // as the fight's start does
  engine::Runtime::Get().Step();
  // Each use starts with its own vibration pattern.
  const std::pair<const char*, const char*> cases[] = {{"up", "12"}, {"side", "13"}, {"down", "14"}};
  for (const auto& [button, vibration] : cases) {
    // Cleared for each button, so a pattern left by the previous click cannot satisfy the check.
    so.m_StateVibIndex = "0";
    Subsystems::Get<IFightSkills>().ResetSkillCoolTime();  // a use cools all three
    engine::Runtime::Get().Step();
    GameObject* obj = buttons->FindChild(button);
    ASSERT_NE(obj, nullptr) << button;
    engine::Input::Click(obj);
    // The click is followed by a frame before its effect is read.
    engine::Runtime::Get().Step();
    EXPECT_EQ(so.m_StateVibIndex, vibration) << button;
  }
}

}  // namespace
}  // namespace fighttest
