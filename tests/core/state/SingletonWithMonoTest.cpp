#include <gtest/gtest.h>

#include "core/state/SingletonWithMono.h"
#include "platform/ComponentRegistry.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "support/EngineTest.h"

using engine::GameObject;

namespace singleton_test {

struct Facade : SingletonWithMono<Facade> {
  int calls = 0;
  void Update() override { ++calls; }
};

}  // namespace singleton_test

namespace {

using singleton_test::Facade;

class SceneSingleton : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::ComponentRegistry::Register<Facade>("Facade");
  }
  void Load(const std::string& scene) {
    auto op = engine::Scenes::LoadSceneAsync(scene);
    Step();
    ASSERT_TRUE(op->succeeded);
  }
};

TEST_F(SceneSingleton, InstanceMadeOnDemandIsNamedAfterTheTypeAndSurvives) {
  Facade* first = Facade::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "singleton_test::Facade");
  EXPECT_TRUE(first->gameObject()->persistent());
  EXPECT_EQ(Facade::Instance(), first);
  EXPECT_TRUE(Facade::IsUseable());
  first->SetEnabled(false);
  EXPECT_FALSE(Facade::IsUseable());
  EXPECT_EQ(Facade::Instance(), first);  // disabled is not gone
}

TEST_F(SceneSingleton, ASceneLoadedTwiceKeepsTheFirstCopy) {
  UseTempAssets();
  WriteAsset("scenes/Scene_main.scene", "object \"HostCom\"\n  component Facade\n");
  Load("Scene_main");
  Facade* first = Facade::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->gameObject()->name(), "HostCom");

  Load("Scene_main");
  EXPECT_EQ(Facade::Instance(), first);
  Step(3);
  int copies = 0;
  for (GameObject* root : engine::Runtime::Get().roots()) copies += root->GetComponent<Facade>() ? 1 : 0;
  EXPECT_EQ(copies, 1);
  EXPECT_GT(first->calls, 0);  // still running
}

TEST_F(SceneSingleton, AChildBecomesTheInstanceButDoesNotSurviveAlone) {
  GameObject* holder = GameObject::Create("Holder");
  auto* child = GameObject::Create("Child", holder)->AddComponent<Facade>();
  EXPECT_EQ(Facade::Instance(), child);
  EXPECT_FALSE(child->gameObject()->persistent());
}

TEST_F(SceneSingleton, QuitDropsTheInstance) {
  engine::Weak<GameObject> obj(Facade::Instance()->gameObject());
  engine::Runtime::Get().Quit();
  EXPECT_FALSE(obj);
}

}  // namespace
