/*
 * Loads worn parts, fish and floats from the shipped assets through ModelLoading and checks that
 * they arrive complete with no logged error or warning. The fixture points the asset folder at the
 * shipped data, and its Run drives one loading coroutine at a time on the loader. Inputs and
 * results mostly travel through the session object and the loader's fields rather than through
 * arguments, so a test sets those first, calls Run, then reads the same objects back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assets/ModelFixture.h"
#include "data/items/CCostumeLoad.h"
#include "data/items/CFishingLoad.h"
#include "data/items/CTotalLoad.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/Settings.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// The fish of the sample game data, by model file.
const std::vector<std::string> kSampleFish = {"f101_01_01", "f102_01_02", "f103_02_01",
                                              "f104_02_03", "f225_11_04", "f109_08_06"};

// The shipped models, loaded as the screens load them.
class ModelSampleData : public testenv::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    engine::Settings::Set("assets.dir", TW_ASSETS_DIR);
    engine::Scenes::ResetForTests();
  }
  // The tests read the results straight after this returns, so a routine has these two frames to
  // finish.
  void Run(engine::Routine routine) {
    loader->StartCoroutine(std::move(routine));
    Step(2);
  }
  // The character skeleton the shipped parts are made for.
  GameObject* MakeSkeleton() {
    GameObject* actor = GameObject::Create("base_m");
    GameObject* pelvis = GameObject::Create("Bip01 Pelvis", GameObject::Create("Bip01", actor));
    GameObject::Create("Bip01 L Thigh", pelvis);
    GameObject* spine = GameObject::Create("Bip01 Spine", pelvis);
    GameObject::Create("Bip01 Head", spine);
    GameObject::Create("Bip01 R Hand", spine);
    // The test hands LoadCharacter only the loader and a model name; the skeleton is published
    // here, and the loaded part is later looked up under it.
    so.ins_actor = actor;
    return actor;
  }
};

TEST_F(ModelSampleData, EveryWornItemOfTheCatalogueFitsTheCharacter) {
  auto* tables = GameObject::Create("Tables");
  tables->AddComponent<CFishingLoad>();
  tables->AddComponent<CCostumeLoad>();
  tables->AddComponent<CTotalLoad>();
  // One frame for the three table components to fill the lists that the loops below walk.
  Step();
  GameObject* actor = MakeSkeleton();
  struct Worn {
    std::string model;
    BodyPart part;
  };
  std::vector<Worn> worn;
  for (const EquipInfo& e : so.equipList) {
    if (e.Item_Category == "0") worn.push_back({CTotalLoad::Get3DEquip(*e.ItemId), BodyPart::Rod});
  }
  for (const CostumeInfo& c : so.costumeList) {
    const std::string ctg = engine::TextOrEmpty(c.ItemCategory);
    if (ctg == "5") worn.push_back({CTotalLoad::Get3DCostume(*c.ItemId), BodyPart::Hair});
    if (ctg == "6") worn.push_back({CTotalLoad::Get3DCostume(*c.ItemId), BodyPart::Upper});
    if (ctg == "7") worn.push_back({CTotalLoad::Get3DCostume(*c.ItemId), BodyPart::Pants});
  }
  // With too few rows the loop below would check next to nothing and still pass.
  ASSERT_GE(worn.size(), 10u);
  LogCapture log;
  for (const Worn& w : worn) {
    SCOPED_TRACE(w.model);
    // Has to be set before the load, since the body part is not an argument of LoadCharacter.
    so.selectBodyPart = w.part;
    Run(ModelLoading::LoadCharacter(*loader, w.model));
    GameObject* part = actor->FindChild(w.model);
    ASSERT_NE(part, nullptr);
    auto* renderer = part->GetComponent<engine::SkinnedMeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_FALSE(renderer->bones.empty());
    for (const auto& bone : renderer->bones) EXPECT_NE(bone.get(), nullptr);
    EXPECT_NE(renderer->sharedMaterial(), nullptr);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(ModelSampleData, EverySampleFishLandsAndSwimsAndEveryFloatLoads) {
  GameObject::Create("Ingame");
  LogCapture log;
  for (const std::string& file : kSampleFish) {
    SCOPED_TRACE(file);
    loader->m_CameraAniName = AssetLoad::kLandingRig;
    Run(ModelLoading::LoadFish(*loader, file));
    GameObject* fish = so.m_CurLoadFishObject.get();
    ASSERT_NE(fish, nullptr);
    // For f101_01_01 the object has that name, holds a child of the same name, plays
    // "f101_01_01_fishswim" and also has a state "f101_01_01_fishflap".
    EXPECT_EQ(fish->name(), file);
    ASSERT_NE(loader->m_FishDummy.get(), nullptr);
    EXPECT_EQ(fish->parent(), loader->m_FishDummy.get());
    EXPECT_TRUE(fish->GetComponent<engine::Animation>()->IsPlaying(file + "_fishswim"));
    EXPECT_NE(fish->GetComponent<engine::Animation>()->GetState(file + "_fishflap"), nullptr);
    EXPECT_NE(fish->FindChild(file), nullptr);
    // Takes the fish away with its parent, so the next file cannot pass on objects left by this
    // one.
    engine::DestroyImmediate(loader->m_FishDummy.get());
  }
  for (const char* model : {"Float_001", "Float_002"}) {
    Run(ModelLoading::LoadFloat(*loader, model));
    ASSERT_NE(so.g_FloatObject.get(), nullptr) << model;
    // The first float is not cleared before the second load, so the name is what proves that it
    // was replaced.
    EXPECT_EQ(so.g_FloatObject->name(), model);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
