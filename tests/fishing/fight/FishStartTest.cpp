/*
 * Starts fights from prepared shared values and checks what the new fish takes from them:
 * strength, its own fish record, pattern, position and loop sound, and later the landed model. The
 * cFish constructor reads SharedObject2, GameDataObject and the XML tables, so each test changes
 * those before it calls StartFight. Several tests start more than one fight and destroy the
 * earlier one first, since the singletons carry over between them.
 */
#include <gtest/gtest.h>

#include "FightFixture.h"
#include "character/model/cCharacter.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/fight/hud/FightHud.h"
#include "fishing/session/float/cFloat.h"
#include "platform/Log.h"

namespace fighttest {
namespace {

class FishStart : public FightTest {};

// The bonus is a percentage held between 0 and 15 and taken off the starting strength: 15 of 1000
// leaves 850, and so does 40. Outside a raid the current HP of 900 is ignored unless the maximum
// is 0 or less; then 800 stands in for it, and a bonus of 10 leaves 720. In a raid the full
// strength is the raid's 5000 and the remaining strength the current 900, with no bonus taken off.
TEST_F(FishStart, StartStrengthFollowsTheBonusTheRaidAndTheMaximumHp) {
  struct Case {
    const char* name;
    int bonus;
    const char* raidLife;
    float raidFullLife, maxHp, hp;
    int clampedBonus;
    float strength, remaining;
  };
  const Case cases[] = {
      {"no bonus", 0, "-1", 0, 1000, 900, 0, 1000, 1000},
      {"best catch", 15, "-1", 0, 1000, 900, 15, 1000, 850},
      {"above the cap", 40, "-1", 0, 1000, 900, 15, 1000, 850},
      {"below zero", -5, "-1", 0, 1000, 900, 0, 1000, 1000},
      {"raid: full life from the raid", 10, "3", 5000, 1000, 900, 10, 5000, 900},
      {"maximum HP zero falls back to the HP", 10, "-1", 0, 0, 800, 10, 800, 720},
      {"maximum HP negative falls back to the HP", 0, "-1", 0, -3, 800, 0, 800, 800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedObject2& shared = *SharedObject2::GetInstance();
    shared.m_RaidLife = c.raidLife;
    shared.m_RaidFishFullLife = c.raidFullLife;
    shared.curFishMaxHP = c.maxHp;
    shared.curFisHp = c.hp;
    cFish& fish = StartFight(c.bonus);
    EXPECT_EQ(fish.m_iStartAttack, c.clampedBonus);
    EXPECT_FLOAT_EQ(fish.m_FightingFishInfo.m_fStrength, c.strength);
    EXPECT_FLOAT_EQ(fish.m_FightingFishInfo.m_fRemainStrength, c.remaining);
    // Grade and weight are copied from the hooked values, not from the fish record.
    EXPECT_EQ(fish.m_FightingFishInfo.m_iRate, 3);
    EXPECT_FLOAT_EQ(fish.m_FightingFishInfo.m_fWeight, 12.5f);
    fish.DestroyFightingFish();
  }
}

TEST_F(FishStart, TheFightObjectIsMadeNamedAndStartsNormal) {
  cFish& fish = StartFight();
  GameObject* object = fish.m_FightingObject.get();
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(object->name(), "FightingFish");
  EXPECT_EQ(GameObject::Find("FightingFish"), object);
  cFightingFish* behaviour = Behaviour(fish);
  ASSERT_NE(behaviour, nullptr);
  EXPECT_EQ(fish.GetFightingFishState(), eFightingFishState::eFightingFishState_Normal);
  EXPECT_EQ(FightHud::ShownState(), eFightingFishState::eFightingFishState_Normal);
  EXPECT_TRUE(SharedObject2::GetInstance()->bFight);
  // The opening Normal state already has its period, 2, from the pattern's equal minimum and
  // maximum.
  EXPECT_FLOAT_EQ(behaviour->m_fEndPatternTime, 2);
  EXPECT_FLOAT_EQ(fish.GetFightingFishTensionOffset(), 1.5f);
  EXPECT_FLOAT_EQ(fish.GetFightingFishHideValue(), 0.7f);
  fish.SetFightingFishState(eFightingFishState::eFightingFishState_Crazy);
  // Crazy uses the pattern's Rage tension factor, 2.5; Normal uses 1.5.
  EXPECT_FLOAT_EQ(fish.GetFightingFishTensionOffset(), 2.5f);

  fish.DestroyFightingFish();
  Step();
  // With the object gone, the getters fall back to None, the origin and 0, so callers may still
  // ask after the fight has ended.
  EXPECT_EQ(fish.GetFightingFishState(), eFightingFishState::eFightingFishState_None);
  EXPECT_EQ(fish.GetFightingFishPos(), engine::Vector3{});
  EXPECT_FLOAT_EQ(fish.GetFightingFishTensionOffset(), 0);
  EXPECT_FLOAT_EQ(fish.GetFightingFishHideValue(), 0);
  EXPECT_EQ(GameObject::Find("FightingFish"), nullptr);
}

// The fish is hooked where the cast float lies: the fighting object takes the float's local
// position; without a float out it keeps the template's.
TEST_F(FishStart, TheFightingFishStartsAtTheCastFloat) {
  auto angler = cCharacter::Create();
  GameDataObject::GetInstance()->m_MyCharacter = angler;
  auto cast = std::make_shared<cFloat>(0);
  GameObject* floatModel = GameObject::Create("Float_001");
  floatModel->transform.SetLocalPosition({1.5f, -0.2f, 37.9f});
  cast->SetFloatObject(floatModel);
  // The float must hang on the angler before StartFight, because the position is taken when the
  // fight object is made.
  angler->m_CharacterItem.m_Float = cast;
  cFish& hooked = StartFight();
  ASSERT_NE(hooked.m_FightingObject.get(), nullptr);
  EXPECT_EQ(hooked.m_FightingObject->transform.localPosition(), (engine::Vector3{1.5f, -0.2f, 37.9f}));
  hooked.DestroyFightingFish();

  angler->m_CharacterItem.m_Float.reset();
  cFish& loose = StartFight();
  ASSERT_NE(loose.m_FightingObject.get(), nullptr);
  EXPECT_NE(loose.m_FightingObject->transform.localPosition(), (engine::Vector3{1.5f, -0.2f, 37.9f}));
  loose.DestroyFightingFish();
  // GameDataObject shares ownership of the angler, so it is released here rather than outliving
  // the test's own pointer.
  GameDataObject::GetInstance()->m_MyCharacter.reset();
}

// The loop sound follows the table's rarity, while the fight's record gets the hooked rarity of 5.
// Were that 5 written to the table, the second fight would no longer find rarity 2 and start loop
// 3.
TEST_F(FishStart, TheHookedRarityGoesIntoTheFightsOwnRecordNotTheTable) {
  // The table says rarity 2 (loop sound 3); the hooked one is rarity 5.
  cFish& first = StartFight();
  EXPECT_TRUE(loops->Source(3)->isPlaying());
  EXPECT_FALSE(loops->Source(42)->isPlaying());
  EXPECT_EQ(first.m_FishInfo->m_iRarity, 5);
  EXPECT_EQ(XmlDatabase::GetInstance()->GetFishInfo(kFishIndex)->m_iRarity, 2);
  first.DestroyFightingFish();
  // Stopped so that the next check can only see a sound started by the second fight.
  loops->AllStopSound();

  cFish& second = StartFight();
  EXPECT_TRUE(loops->Source(3)->isPlaying());
  EXPECT_FALSE(loops->Source(42)->isPlaying());
  second.DestroyFightingFish();
  loops->AllStopSound();

  // The fixture's record is the very object stored in the table, so this changes the table's
  // rarity to 4, which selects loop 42.
  record->m_iRarity = 4;
  StartFight();
  EXPECT_TRUE(loops->Source(42)->isPlaying());
}

// Without record 999 the strength stays 0 although the hooked HP is 1000, no loop sound starts,
// and one line is logged.
TEST_F(FishStart, WithoutAFishRecordOnlyTheGradeIsKept) {
  GameDataObject::GetInstance()->m_iFightFish = 999;
  engine::LogCapture log;
  cFish& fish = StartFight(10);
  EXPECT_EQ(fish.m_FishInfo, nullptr);
  EXPECT_EQ(fish.m_FightingFishInfo.m_iRate, 3);
  EXPECT_FLOAT_EQ(fish.m_FightingFishInfo.m_fStrength, 0);
  EXPECT_FLOAT_EQ(fish.m_FightingFishInfo.m_fRemainStrength, 0);
  EXPECT_FALSE(loops->Source(3)->isPlaying());
  EXPECT_EQ(log.Count("no fish record 999"), 1);
}

TEST_F(FishStart, APatternNumberWithoutARecordFightsWithZerosLoggedOnce) {
  record->m_iPattern = 9;
  engine::LogCapture log;
  cFish& fish = StartFight();
  cFightingFish* behaviour = Behaviour(fish);
  ASSERT_NE(behaviour, nullptr);
  EXPECT_FLOAT_EQ(behaviour->m_stFishPattern.m_fNormalPercent, 0);
  EXPECT_FLOAT_EQ(behaviour->m_stFishPattern.m_fHideAccumValue, 0);
  fish.DestroyFightingFish();
  StartFight();
  // Two fights have met the missing pattern by now, but the line was logged once.
  EXPECT_EQ(log.Count("no \"Pattern\" record for pattern 9"), 1);
  // An all-zero pattern: every roll above 0 falls outside the bands, so the fish stays Normal.
  cFightingFish* second = Behaviour(*GameDataObject::GetInstance()->m_Fish);
  // All three values are 50, so the state roll is 50 whatever its place among the draws.
  engine::Random::Script({50, 50, 50});
  second->m_fStartPatternTime = -100;
  second->Update();
  EXPECT_EQ(second->GetFishState(), eFightingFishState::eFightingFishState_Normal);
}

// The player's name comes from the fish record's file name, "f_bass", not from the model's
// "f_bass_model". Handing over the same model twice must not add a second player.
TEST_F(FishStart, TheLandedModelGetsTheAnimationPlayerNamedAfterTheFish) {
  cFish& fish = StartFight();
  GameObject* model = GameObject::Create("f_bass_model");
  fish.SetLandingFish(*model);
  EXPECT_EQ(fish.GetLandingFish(), model);
  auto* animation = model->GetComponent<cFishAnimation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_EQ(animation->m_fFishName, "f_bass");
  fish.SetLandingFish(*model);
  EXPECT_EQ(model->GetComponents<cFishAnimation>().size(), 1u);
}

// The offset is added, despite the method's name, and its y is ignored: x 1 + 1 = 2, z 3 - 1 = 2,
// and y stays 2.
TEST_F(FishStart, TheSideSkillMovesTheFishOnlyHorizontally) {
  cFish& fish = StartFight();
  fish.m_FightingObject->SetPosition({1, 2, 3});
  fish.SubFighingFishPos({1, 5, -1});
  EXPECT_EQ(fish.GetFightingFishPos(), (engine::Vector3{2, 2, 2}));
}

}  // namespace
}  // namespace fighttest
