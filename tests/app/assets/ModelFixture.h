#pragma once
// A fresh engine over a private assets folder with every built-in folder registered, the model
// loader on "SceneManager", the session's model and screen flags at their start values, and fakes
// of the screens that take the models.
#include <algorithm>
#include <string>

#include "app/assets/AssetLoad.h"
#include "app/assets/ModelLoading.h"
#include "core/interfaces/Subsystems.h"
#include "core/resources/ResourceFixture.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "data/xml/XmlDatabase.h"
#include "platform/ComponentRegistry.h"
#include "support/fakes/FakeAquarium.h"
#include "support/fakes/FakeFight.h"
#include "support/fakes/FakeFishingSession.h"
#include "support/fakes/FakeProgress.h"

namespace testenv {

class ModelTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    engine::RegisterBuiltinComponents();
    UseTempAssets();
    RegisterBuiltinFolders();
    ResetSession();
    Subsystems::Reset();
    fight = &InstallFake<FakeFight>();
    aquarium = &InstallFake<FakeAquarium>();
    progress = &InstallFake<FakeProgress>();
    session = &InstallFake<FakeFishingSession>();
    WriteAsset("3D/Materials/skin.material", "{\"color\": [1, 1, 1, 1]}");
    loader = engine::GameObject::Create("SceneManager")->AddComponent<AssetLoad>();
  }
  void TearDown() override {
    Subsystems::Reset();
    ResetSession();
    ResourceTest::TearDown();
  }
  static void ResetSession() {
    SharedObject2& so = *SharedObject2::GetInstance();
    so.bWaitFightFail = so.g_ReleaseFish = so.g_IsAquarium = so.IsFriendAqurium = false;
    so.AquaFishSelect = so.MissionAquaFishSelect = so.MissionAquaGoalFish = false;
    so.g_IndexBookDetail = so.g_StageIndexBook = false;
    so.IsInGameLoadingFish1 = so.IsInGameLoadingFish2 = false;
    so.curFishType.reset();
    so.MissionAquaGoalDummyList.clear();
    so.m_CurLoadFishObject = nullptr;
    so.InGameLoadingFish1 = so.InGameLoadingFish2 = nullptr;
    so.g_FloatObject = nullptr;
    so.ins_actor = nullptr;
    so.selectBodyPart = BodyPart::Rod;
    so.m_CollectionFishCnt = so.g_StageIndexBookFishCnt = 0;
    so.g_CollectionFishGrid = so.g_StageIndexBookFishGrid = nullptr;
    GameDataObject::GetInstance()->m_Fish.reset();
    XmlDatabase::ResetForTests();
    AssetLoad::subObject = nullptr;
    for (std::string* worn :
         {&AssetLoad::prevRod, &AssetLoad::prevHair, &AssetLoad::prevUpper, &AssetLoad::prevPants}) {
      worn->clear();
    }
  }

  /// A fish model "ResourceBundle/Fish/<name>" that can swim and flap, its body a child of the
  /// same name.
  void WriteFish(const std::string& name) {
    WriteAsset("ResourceBundle/Fish/" + name + ".prefab",
               "object \"" + name + "\"\n  component Animation\n    playAutomatically = false\n" +
                   "    clip = \"" + name + "_fishswim\"\n" + "    clips = [[\"" + name +
                   "_fishswim\", 2.0, \"loop\"], [\"" + name + "_fishflap\", 1.0, \"once\"]]\n" +
                   "object \"" + name + "/" + name +
                   "\"\n  component MeshRenderer\n    materials = [\"3D/Materials/skin\"]\n");
  }
  /// A part model at `path` (below "ResourceBundle/") with its own skeleton Root/Spine/Head and
  /// one skinned mesh `mesh` bound to `bones` of it.
  void WritePart(const std::string& path, const std::string& name, const std::string& mesh,
                 const std::string& bones) {
    WriteAsset("ResourceBundle/" + path + ".prefab",
               "object \"" + name + "\"\nobject \"" + name + "/Root\"\nobject \"" + name + "/Root/Spine\"\n" +
                   "object \"" + name + "/Root/Spine/Head\"\nobject \"" + name + "/" + mesh + "\"\n" +
                   "  component SkinnedMeshRenderer\n    sharedMesh = \"" + mesh + "\"\n    bones = [" +
                   bones + "]\n    materials = [\"3D/Materials/skin\"]\n");
  }
  /// Objects along `path` ("A/B/C"), each made when missing; the last one.
  static engine::GameObject* MakePath(const std::string& path) {
    engine::GameObject* at = nullptr;
    std::size_t from = 0;
    while (from <= path.size()) {
      const std::size_t slash = std::min(path.find('/', from), path.size());
      const std::string name = path.substr(from, slash - from);
      engine::GameObject* next = at ? at->FindChild(name) : engine::GameObject::Find(name);
      at = next ? next : engine::GameObject::Create(name, at);
      from = slash + 1;
    }
    return at;
  }
  /// A character skeleton "base_m" with Root/Spine/Head.
  engine::GameObject* MakeCharacter() {
    engine::GameObject* actor = engine::GameObject::Create("base_m");
    actor->layer = 9;
    engine::GameObject* root = engine::GameObject::Create("Root", actor);
    engine::GameObject* spine = engine::GameObject::Create("Spine", root);
    engine::GameObject::Create("Head", spine);
    SharedObject2::GetInstance()->ins_actor = actor;
    return actor;
  }

  SharedObject2& so = *SharedObject2::GetInstance();
  AssetLoad* loader = nullptr;
  FakeFight* fight = nullptr;
  FakeAquarium* aquarium = nullptr;
  FakeProgress* progress = nullptr;
  FakeFishingSession* session = nullptr;
};

}  // namespace testenv
