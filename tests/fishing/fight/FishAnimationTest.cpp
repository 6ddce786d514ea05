/*
 * Plays a landed fish's clips by index and checks which clip runs and how long its flags stay set.
 * The index selects an animation record, and the fish's name is put before the record's name: 0
 * gives "fishswim" and so the clip "f_bass_fishswim". Time advances only in steps of 0.1 s.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FightFixture.h"
#include "platform/Animation.h"
#include "platform/Runtime.h"

namespace fighttest {
namespace {

class FishAnimationTest : public FightTest {
 protected:
  void SetUp() override {
    FightTest::SetUp();
    for (auto [index, name] : {std::pair{0, "fishswim"}, {1, "idle"}, {2, "fishflap"}}) {
      auto record = std::make_shared<stAnimation>();
      record->m_iIndex = index;
      record->m_sAnimationName[0] = name;
      XmlDatabase::GetInstance()->AddFishAnimationInfo(record);
    }
    model = GameObject::Create("f_bass");
    player = model->AddComponent<engine::Animation>();
    player->playAutomatically = false;
    for (const char* clip : {"f_bass_fishswim", "f_bass_fishflap"})
      player->AddClip(std::make_shared<engine::AnimationClip>(engine::AnimationClip{clip, 2.5f}), clip);
    // SetLandingFish attaches the cFishAnimation that is fetched below, so it has to come first.
    cFish& fish = StartFight();
    fish.SetLandingFish(*model);
    fish.DestroyFightingFish();  // its rolls would take the scripted draws
    animation = model->GetComponent<cFishAnimation>();
  }
  void Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest step, so a float product just under 49 still gives 49 steps
    // for 4.9 s.
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5f); ++i) engine::Runtime::Get().Step(0.1f);
  }
  GameObject* model = nullptr;
  engine::Animation* player = nullptr;
  cFishAnimation* animation = nullptr;
};

// The start flag outlasts the 2.5 s clip: it is still set after 4.9 s and cleared by 5.1 s.
TEST_F(FishAnimationTest, TheSwimClipRunsFiveSecondsUnderTheFishsName) {
  GameDataObject::GetInstance()->m_Fish->PlayAnimation(0);
  EXPECT_EQ(animation->m_iPlayIndex, 0);
  EXPECT_EQ(animation->m_sCurrAniname, "fishswim");
  EXPECT_TRUE(player->IsPlaying("f_bass_fishswim"));
  EXPECT_FLOAT_EQ(animation->m_tChangeAnimation, 2.5f);
  EXPECT_TRUE(animation->m_bStartAnimation);
  Seconds(4.9f);
  EXPECT_TRUE(animation->m_bStartAnimation);
  Seconds(0.2f);
  EXPECT_FALSE(animation->m_bStartAnimation);
}

TEST_F(FishAnimationTest, TheFlapLastsOneThreeAndIdleFlapsComeEveryFewSeconds) {
  animation->PlayAnimation(2);
  EXPECT_TRUE(animation->m_ClickAnimation);
  EXPECT_TRUE(player->IsPlaying("f_bass_fishflap"));
  Seconds(1.2f);
  EXPECT_TRUE(animation->m_ClickAnimation);
  Seconds(0.2f);
  EXPECT_FALSE(animation->m_ClickAnimation);
  // Idle: after the first 4 s a flap is due and the next wait is drawn from 5 to 9 s.
  animation->m_ClickAniPlayTime = 0;
  // This draw becomes the next wait. It is still unused when the flap comes, because the fighting
  // fish was destroyed in SetUp.
  engine::Random::Script({7});
  Seconds(3.9f);
  EXPECT_FALSE(animation->m_ClickAnimation);
  Seconds(0.2f);
  EXPECT_TRUE(animation->m_ClickAnimation);
  EXPECT_FLOAT_EQ(animation->m_FishAniDefaultTime, 7);
}

// Index 9 has no record, so no clip name is set and neither flag is raised.
TEST_F(FishAnimationTest, AnIndexWithoutARecordIsOnlyRemembered) {
  animation->PlayAnimation(9);
  EXPECT_EQ(animation->m_iPlayIndex, 9);
  EXPECT_EQ(animation->m_sCurrAniname, "");
  EXPECT_FALSE(animation->m_bStartAnimation);
  EXPECT_FALSE(animation->m_ClickAnimation);
}

}  // namespace
}  // namespace fighttest
