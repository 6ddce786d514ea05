/*
 * Checks what happens once a fish is out of the water: the shop offers, how the model is named,
 * scaled and turned, the voice, the tap on the character and the gold effect. The scene tests open
 * an Ingame, write the shared state reached through so(), make one call and read the answer back
 * from that same state. Name, pose and voice are static functions of LandedFish and need no open
 * scene. Flags are cleared before the call under test, because the shared state carries over from
 * one table row to the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../ingame/IngameFixture.h"
#include "character/model/cCharacter.h"
#include "character/supply/FishingSupplyInfo.h"
#include "data/fish/FishSizeTable.h"
#include "fishing/session/landing/ControlGetGoldEffect.h"
#include "fishing/session/landing/LandedFish.h"
#include "fishing/session/landing/Pick.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Resources.h"
#include "platform/SceneFile.h"

namespace ingametest {
namespace {

using engine::GameObject;

class LandedFishTest : public IngameTest {
 protected:
  // FishSizelist is static and the pose test overwrites it, so it is reset here; otherwise its
  // single row would reach the tests that follow.
  void TearDown() override {
    FishSizeTable::ResetForTests();
    IngameTest::TearDown();
  }
  // Stores a record under the index, replacing an earlier one, so a loop can reuse one number. The
  // name passes through KeepText with the record's own m_Texts because fileName may refer to a
  // caller's temporary.
  static void AddFish(int index, const std::string& fileName) {
    auto fish = std::make_shared<cFishInfo>();
    fish->m_iIndex = index;
    fish->m_sFileName = engine::KeepText(fish->m_Texts, fileName);
    XmlDatabase::GetInstance()->m_XmlFishInfoList[index] = fish;
  }
};

// Every fifth grade-1 catch raises the bait-shop offer and starts the count again; other grades
// leave the count alone.
TEST_F(LandedFishTest, TheBaitOfferComesOnTheFifthGradeOneCatch) {
  Ingame& ingame = Open();
  so().m_FishsingCnt = 0;
  struct Catch {
    int grade;
    bool offer;
    int count;
  };
  // Grade-1 catches stand at rows 0, 1, 3, 5 and 7. Row 7 is the fifth, so it raises the offer and
  // leaves the count at 0, and row 8 counts as 1 again. The rows with grades 2, 0 and 3 between
  // them repeat the count before them.
  const std::vector<Catch> catches = {{1, false, 1}, {1, false, 2}, {2, false, 2},
                                      {1, false, 3}, {0, false, 3}, {1, false, 4},
                                      {3, false, 4}, {1, true, 0},  {1, false, 1}};
  for (size_t k = 0; k < catches.size(); ++k) {
    // Cleared for each catch, so a true afterwards comes from this call and not from an earlier
    // row.
    so().TargetFishFail = false;
    so().curFishGrade = catches[k].grade;
    ingame.SetBossLandingPopup();
    EXPECT_EQ(so().TargetFishFail, catches[k].offer) << "catch " << k;
    EXPECT_EQ(so().m_FishsingCnt, catches[k].count) << "catch " << k;
  }
}

// The ground-bait offer: only a grade-0 or grade-1 catch without a ground bait raises it.
TEST_F(LandedFishTest, TheGroundBaitOfferDependsOnTheChumAndTheGrade) {
  struct Case {
    const char* chum;
    int grade;
    bool equipped, offer;
  };
  // The equipped flag follows the chum id alone: it is false for the empty id even at grade 2,
  // where no offer comes. With an id set, grades 0 and 1 raise no offer either.
  const std::vector<Case> cases = {
      {"", 0, false, true},
      {"", 1, false, true},
      {"", 2, false, false},
      {"A2020_3_Gbait_1", 0, true, false},
      {"A2020_3_Gbait_1", 1, true, false},
  };
  Ingame& ingame = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chum) + " grade " + std::to_string(c.grade));
    FishingSupplyInfo::m_ChumID = c.chum;
    so().curFishGrade = c.grade;
    so().GreadFishFail = false;
    ingame.SetGreadeFishPopup();
    EXPECT_EQ(so().m_EquipGBait, c.equipped);
    EXPECT_EQ(so().GreadFishFail, c.offer);
  }
}

// A landed model is scaled by the length cut to a whole number; three models are turned.
TEST_F(LandedFishTest, TheModelIsScaledByTheWholeLengthAndThreeModelsAreTurned) {
  // One size row is enough for the pose: with it a length of 59 gives a scale of 1.9 on all three
  // axes.
  FishSizeTable::FishSizelist = {{"50", "70", "1", "3"}};
  GameObject* fish = GameObject::Create("fish");
  // A position away from zero, so that the x of 0 read below shows that Pose moved the model.
  fish->transform.SetLocalPosition({1, 2, 3});
  LandedFish::Pose(*fish, "f101", 59.9f);
  EXPECT_FLOAT_EQ(fish->transform.localScale().x, 1.9f);  // 59, not 59.9
  EXPECT_FLOAT_EQ(fish->transform.localScale().y, 1.9f);
  EXPECT_FLOAT_EQ(fish->transform.localScale().z, 1.9f);
  EXPECT_FLOAT_EQ(fish->transform.localPosition().x, 0);
  EXPECT_NEAR(fish->transform.localEulerAngles().z, 0, 1e-3);
  // The same object is posed three times in a row. The angle stays at 90 and does not grow to 180
  // and 270, so Pose sets the turn and does not add to it.
  for (const char* turned : {"f226_11_05", "f225_11_04", "f167_11_04"}) {
    LandedFish::Pose(*fish, turned, 60);
    EXPECT_NEAR(fish->transform.localEulerAngles().z, 90, 1e-3) << turned;
  }
}

// A model name from data names one file only; both landing roads refuse anything else.
TEST_F(LandedFishTest, AModelNameFromDataIsOnePathSegment) {
  struct Case {
    const char* fileName;
    bool kept;
  };
  // A slash, a backslash, a parent step or an empty name gives back an empty text and one warning;
  // a plain name comes back unchanged and without one.
  const std::vector<Case> cases = {
      {"f101", true}, {"../f101", false}, {"a/b", false}, {"..", false}, {"a\\b", false}, {"", false},
  };
  for (const Case& c : cases) {
    AddFish(901, c.fileName);
    so().curFishID = "901";
    // A new capture for each name, so the count of warnings belongs to this name alone.
    engine::LogCapture log;
    EXPECT_EQ(LandedFish::ModelName(), c.kept ? c.fileName : "") << c.fileName;
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "refused"), c.kept ? 0 : 1) << c.fileName;
  }
  // The id is text holding a number; one that cannot be read as a number gives an empty model name
  // as well.
  so().curFishID = "no number";
  EXPECT_EQ(LandedFish::ModelName(), "");
}

// For "M" the voice changes between rarity 3 (43) and 4 (44); "F" gives 41 at 0 and 42 at 5. An
// empty gender has no voice and gives -1.
TEST_F(LandedFishTest, TheLandingVoiceFollowsGenderAndRarity) {
  EXPECT_EQ(LandedFish::LandingVoice("M", 3), 43);
  EXPECT_EQ(LandedFish::LandingVoice("M", 4), 44);
  EXPECT_EQ(LandedFish::LandingVoice("F", 0), 41);
  EXPECT_EQ(LandedFish::LandingVoice("F", 5), 42);
  EXPECT_EQ(LandedFish::LandingVoice("", 5), -1);
}

// The character models take a tap; the landing stage carries its clip.
TEST_F(LandedFishTest, TheShippedModelsCarryTheirParts) {
  for (const char* model : {"3D/Character/base_m", "3D/Character/base_w"}) {
    const auto desc = engine::Resources::LoadTemplate(model);
    ASSERT_TRUE(desc) << model;
    bool found = false;
    // Only the template's first object is searched, so a Pick placed on a deeper object would not
    // count.
    for (const engine::ComponentDesc& c : desc->objects.front().components) found = found || c.type == "Pick";
    EXPECT_TRUE(found) << model;
  }
  GameObject* stage = engine::Instantiate(engine::Resources::LoadTemplate("3D/Prefebs/landing_ani"));
  ASSERT_NE(stage, nullptr);
  auto* animation = stage->GetComponent<engine::Animation>();
  ASSERT_NE(animation, nullptr);
  EXPECT_NE(animation->GetState("landing_ani"), nullptr);
}

// Layers go depth first, the parent before its children, in child order.
TEST_F(LandedFishTest, LayersAreSetDepthFirst) {
  GameObject* root = GameObject::Create("root");
  GameObject* a = GameObject::Create("a", root);
  GameObject* a1 = GameObject::Create("a1", a);
  GameObject* b = GameObject::Create("b", root);
  std::vector<std::string> order;
  root->VisitDepthFirst([&](GameObject* o) { order.push_back(o->name()); });
  EXPECT_EQ(order, (std::vector<std::string>{"root", "a", "a1", "b"}));
  Ingame::SetLayerRecursively(root, 11);
  for (GameObject* o : {root, a, a1, b}) EXPECT_EQ(o->layer, 11) << o->name();
  Ingame::SetLayerRecursively(nullptr, 11);  // nothing for no object
}

// A tap on the character gestures only while idle and out of a fight.
TEST_F(LandedFishTest, ATapGesturesOnlyWhileIdleOutOfAFight) {
  Ingame& ingame = Open();
  // Clip 0 is the one started before each tap; 3 and 4 are the two a gesture may choose. All three
  // need a record here.
  for (int index : {0, 3, 4}) {
    auto record = std::make_shared<stAnimation>();
    record->m_iIndex = index;
    record->m_sAnimationName = {"clip" + std::to_string(index), "clip" + std::to_string(index)};
    XmlDatabase::GetInstance()->m_XmlAnimationList[index] = record;
  }
  GameObject* model = GameObject::Create("base_m");
  GameDataObject::GetInstance()->m_MyCharacter->SetCharacterObject(model);
  Pick* pick = model->GetOrAddComponent<Pick>();
  struct Case {
    const char* name;
    bool idle, fight, gestures;
  };
  const std::vector<Case> cases = {
      {"idle", true, false, true},
      {"in a fight", true, true, false},
      {"after the cast", false, false, false},
  };
  // A fixed seed makes the choice between clips 3 and 4 repeatable; the check accepts either.
  engine::Random::Seed(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ingame.IsCharacterIdleTouch = c.idle;
    so().bFight = c.fight;
    // Back to clip 0 before each tap, or the gesture of the first row would still be read in the
    // rows that expect none.
    GameDataObject::GetInstance()->m_MyCharacter->PlayAnimation(0);
    pick->_current_time = -100;  // past the debounce
    pick->OnClick();
    const int playing = GameDataObject::GetInstance()->m_MyCharacter->GetCurAninameIndex();
    if (c.gestures) {
      EXPECT_TRUE(playing == 3 || playing == 4) << playing;
    } else {
      EXPECT_EQ(playing, 0);
    }
  }
}

// The gold digits hide 4.5 s after the first sale; a second sale meanwhile does not restart it.
TEST_F(LandedFishTest, TheGoldEffectHidesFourAndAHalfSecondsAfterTheFirstSale) {
  Open();
  GameObject* gold = GameObject::Find("Gold_effect");
  ASSERT_NE(gold, nullptr);
  auto* effect = gold->GetComponent<ControlGetGoldEffect>();
  ASSERT_NE(effect, nullptr);
  GameObject* camera = gold->Child("Camera");
  // Shown by hand, so that hiding it is the effect's own doing.
  camera->SetActive(true);
  so().m_SellCostEffect = true;
  engine::Runtime::Get().StepFrames(30, 0.1f);  // 3 s
  so().m_SellCostEffect = true;                 // a second sale
  engine::Runtime::Get().StepFrames(14, 0.1f);  // 4.4 s
  EXPECT_TRUE(camera->activeSelf());
  // Now 4.6 s after the first sale, just past the limit. Had the second sale restarted the time,
  // only 1.6 s would have run and the camera would still be on.
  engine::Runtime::Get().StepFrames(2, 0.1f);
  EXPECT_FALSE(camera->activeSelf());
  EXPECT_FALSE(so().m_SellCostEffect);
  // The elapsed time is back at 0, so the next sale gets its full 4.5 s.
  EXPECT_EQ(effect->m_EffectTime, 0);
}

}  // namespace
}  // namespace ingametest
