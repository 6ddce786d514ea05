/*
 * Checks the cool-down clock of the three fight skills on hand-built buttons. A start call takes
 * the length from the table row for the skill's level, and the button then loses its touch,
 * changes its sprite and shows a countdown until the time is up and the charge effect appears. In
 * the fixture's arrays index 0 is the jerk (up), 1 the side attack and 2 the pumping (down), so
 * sprites, buttons and charges must keep that order.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/records/SkillDataInfo.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/widgets/UISpriteAnimationEx.h"
#include "data/tables/SkillTable.h"
#include "fishing/fight/skills/SkillObj.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"

namespace {

using engine::GameObject;
using Skill = SkillObj::Skill;

// "SkillObj" with its three buttons (sprite, countdown label, collider) and charge effects, and
// level rows giving the jerk 2 s, the side attack 4 s and the pumping 6 s of cool-down.
class SkillObjTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    // idx, level, cool-down
    const char* rows[][3] = {{"1", "1", "2"}, {"2", "1", "4"}, {"3", "1", "6"}};
    for (const auto& row : rows) {
      SkillEffectInfo info;
      info.idx = std::string(row[0]);
      info.lvl = std::string(row[1]);
      info.cooltime = std::string(row[2]);
      info.value = std::string("1");
      SkillTable::SkillEffectlist.push_back(info);
    }
    // Level "1" matches the rows above. A level without a row gives a length of 0, which a later
    // test uses on purpose.
    SkillDataInfo::m_UpSkillLev = SkillDataInfo::m_LarSkillLev = SkillDataInfo::m_DownSkillLev = "1";
    GameObject* holder = GameObject::Create("SkillObj");
    skills = holder->AddComponent<SkillObj>();
    const char* sprites[] = {"Sprite_jerk", "Sprite_lratk", "Sprite_pumping"};
    for (int k = 0; k < 3; ++k) {
      GameObject* button = GameObject::Create("button");
      button->AddComponent<engine::Collider>();
      GameObject::Create(sprites[k], button)->AddComponent<engine::UISprite>();
      GameObject::Create("Label_CoolTime", button)->AddComponent<engine::UILabel>();
      buttons[k] = button;
      charges[k] = GameObject::Create("charge");
      charges[k]->AddComponent<UISpriteAnimationEx>();
      // Hidden at the start, so a charge seen later must have been switched on during the test.
      charges[k]->SetActive(false);
    }
    skills->up = buttons[0];
    skills->side = buttons[1];
    skills->down = buttons[2];
    skills->m_UpCharge = charges[0];
    skills->m_SideCharge = charges[1];
    skills->m_DownCharge = charges[2];
    // The buttons and charges are attached before this first frame, so SkillObj does not run a
    // frame without them.
    Step(0.1f);
  }
  void Step(float dt, int frames = 1) { engine::Runtime::Get().StepFrames(frames, dt); }
  std::string Sprite(int k) const {
    const char* sprites[] = {"Sprite_jerk", "Sprite_lratk", "Sprite_pumping"};
    return buttons[k]->Child(sprites[k])->GetComponent<engine::UISprite>()->spriteName;
  }
  bool Touchable(int k) const { return buttons[k]->GetComponent<engine::Collider>()->enabled(); }
  GameObject* Countdown(int k) const { return buttons[k]->Child("Label_CoolTime"); }

  SkillObj* skills = nullptr;
  GameObject* buttons[3] = {};
  GameObject* charges[3] = {};
};

TEST_F(SkillObjTest, SpriteNamesFollowTheStoreBuild) {
  EXPECT_EQ(skills->_strSkill2_on, "S_LRatk");
  EXPECT_EQ(skills->_strSkill3_off, "S_pumping_off");
  // The flag asks for the store build's names, which end in _Keyboard; the fields read above carry
  // no such ending.
  EXPECT_EQ(SkillObj::ReadySprite(Skill::Up, true), "S_jerk_Keyboard");
  EXPECT_EQ(SkillObj::CoolingSprite(Skill::Side, true), "S_LRatk_off_Keyboard");
  EXPECT_FALSE(Countdown(0)->activeSelf());
}

TEST_F(SkillObjTest, AUseCoolsAllThreeEachForItsOwnLengthAndTheLastStartSetsAniCheck) {
  skills->UpSkillStart(true);
  skills->SideSkillStart(false);
  skills->DownSkillStart(true);  // as after a pumping
  // Each start sets AniCheck from its argument, so the last call decides: true after the pumping's
  // start, although the side attack had just passed false.
  EXPECT_TRUE(skills->GetAniCheck());
  skills->DownSkillStart(false);  // as after a jerk or side attack
  EXPECT_FALSE(skills->GetAniCheck());
  for (int k = 0; k < 3; ++k) {
    EXPECT_FALSE(Touchable(k)) << k;
    EXPECT_TRUE(Countdown(k)->activeSelf()) << k;
  }
  EXPECT_EQ(Sprite(0), "S_jerk_off");
  EXPECT_FLOAT_EQ(skills->fSideSkillCoolTime, 4);

  Step(0.5f);  // 0.5 s in
  // The label shows the length minus the time gone by, to one decimal: 2 - 0.5 = 1.5 for the jerk
  // and 6 - 0.5 = 5.5 for the pumping.
  EXPECT_EQ(Countdown(0)->GetComponent<engine::UILabel>()->text, "1.5");
  EXPECT_EQ(Countdown(2)->GetComponent<engine::UILabel>()->text, "5.5");
  // 0.5 + 3 x 0.5 = 2.0 s equals the jerk's length exactly, and a cool-down ends only when the
  // time is strictly later. The jerk therefore frees at 2.1 s, while the side attack still runs
  // towards its 4 s.
  Step(0.5f, 3);  // 2 s in: not yet later than the jerk's end
  EXPECT_TRUE(skills->GetUpSkillAct());
  Step(0.1f);
  EXPECT_FALSE(skills->GetUpSkillAct());
  EXPECT_TRUE(skills->GetSideSkillAct());
  EXPECT_TRUE(Touchable(0));
  EXPECT_EQ(Sprite(0), "S_jerk");
  EXPECT_FALSE(Countdown(0)->activeSelf());
  EXPECT_TRUE(charges[0]->activeSelf());
  EXPECT_FALSE(charges[0]->GetComponent<UISpriteAnimationEx>()->loop());
}

TEST_F(SkillObjTest, ZeroLengthsEndAtTheNextStepAndAWonFightHoldsTheCountdown) {
  // Both times are 5 and the length is 0, so nothing is left; the text still keeps its decimal
  // place.
  EXPECT_EQ(SkillObj::CountdownText(5, 5, 0), "0.0");
  SkillDataInfo::m_UpSkillLev = "9";  // no row: no cool-down
  skills->UpSkillStart(false);
  EXPECT_FLOAT_EQ(skills->fUpSkillCoolTime, 0);
  skills->SideSkillStart(false);
  SharedObject2::GetInstance()->m_FishgSuccess = true;
  charges[2]->SetActive(true);
  // Sixty frames of 0.1 s make about 6 s, more than the side attack's 4, so it would have ended
  // had the won fight not held it. The charge switched on above is hidden meanwhile.
  Step(0.1f, 60);
  EXPECT_TRUE(skills->GetSideSkillAct());
  EXPECT_FALSE(charges[2]->activeSelf());
  SharedObject2::GetInstance()->m_FishgSuccess = false;
  skills->SetSkillCoolTime();
  // The time spent on hold still counts: about 6.1 s have passed since the start, so a single
  // frame ends both cool-downs.
  Step(0.1f);
  EXPECT_FALSE(skills->GetUpSkillAct());
  EXPECT_FALSE(skills->GetSideSkillAct());
}

TEST_F(SkillObjTest, ResetEndsEveryCoolDownAndChargesAreShownOrRestartedByName) {
  skills->UpSkillStart(false);
  skills->DownSkillStart(true);
  // The reset works within the call, as no frame runs before the checks. The side attack was never
  // started here and must come out ready too.
  skills->ResetCoolTime();
  for (int k = 0; k < 3; ++k) {
    EXPECT_TRUE(Touchable(k)) << k;
    EXPECT_FALSE(Countdown(k)->activeSelf()) << k;
  }
  EXPECT_FALSE(skills->GetDownSkillAct());

  skills->OnSkillCChargeEffect();
  for (GameObject* charge : charges) EXPECT_TRUE(charge->activeSelf());
  // A name that matches no skill leaves all the charges as they are.
  skills->ResetCoolTimeAniByName("other");
  for (GameObject* charge : charges) EXPECT_TRUE(charge->activeSelf());
  // A matching name hides all three charges, not just its own, and restarts the animation of the
  // named one, which counts as playing even while its object is inactive.
  skills->ResetCoolTimeAniByName("SIDE");
  for (GameObject* charge : charges) EXPECT_FALSE(charge->activeSelf());
  EXPECT_TRUE(charges[1]->GetComponent<UISpriteAnimationEx>()->isPlaying());
}

}  // namespace
