/*
 * Drives the model loading routines one at a time, without the queues: prefab instances, character
 * parts, fish, goal fish and floats. The routines run as coroutines on the loader, so a test
 * starts one, steps the engine and then looks at the scene. Where a fish ends up depends on the
 * session flags and on the screen objects present in the scene, which therefore have to be set up
 * before the load starts. Results come back through the shared session object, the loader's fields
 * and the callbacks of the fakes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/assets/ModelFixture.h"
#include "app/assets/cFileClass.h"
#include "data/fish/FishSizeTable.h"
#include "platform/Animation.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Models.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class ModelLoads : public testenv::ModelTest {
 protected:
  // Starts the load and lets it run its frames.
  void Run(engine::Routine routine, int frames = 2) {
    // Starting a routine does not deliver its model yet; a fish, for example, appears one frame
    // later. Results may be read only after the steps.
    loader->StartCoroutine(std::move(routine));
    Step(frames);
  }
};

TEST_F(ModelLoads, TheResourceLoaderMakesAFreshInstanceScaledOnlyWhenAskedTo) {
  WriteAsset("3D/Prefebs/landing_ani.prefab", "object \"landing_ani\"\nobject \"landing_ani/fish_point\"\n");
  cFileClass& files = cFileClass::GetInstance();
  EXPECT_EQ(&files, &cFileClass::GetInstance());
  GameObject* first = files.LoadPrefabData(AssetLoad::kLandingRig);
  ASSERT_NE(first, nullptr);
  // The suffix marks an instance of the template; code that looks for the rig by name has to
  // include it.
  EXPECT_EQ(first->name(), "landing_ani(Clone)");
  EXPECT_NE(first->Child("fish_point"), nullptr);
  GameObject* scaled = files.LoadPrefabData(AssetLoad::kLandingRig, {2, 0, 0});
  ASSERT_NE(scaled, nullptr);
  EXPECT_NE(scaled, first);
  // One non-zero part is enough to count as a request, and the vector is then applied whole, zeros
  // included.
  EXPECT_EQ(scaled->transform.localScale(), (engine::Vector3{2, 0, 0}));
  // A zero vector keeps the template's own scale, and the scaled copy did not change the template.
  EXPECT_EQ(files.LoadPrefabData(AssetLoad::kLandingRig, {0, 0, 0})->transform.localScale(),
            engine::Vector3::One());
  {
    LogCapture log;
    // A missing prefab gives null and exactly one error, so callers have to check the result.
    EXPECT_EQ(files.LoadPrefabData("3D/Prefebs/none"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
  }
  // The data folder depends on the platform, so the expected paths are built from it.
  const std::string data = engine::Files::PersistentDataPath().string();
  EXPECT_EQ(cFileClass::GetUserXmlDataPath(), data + "/CardUserInfo.xml");
  EXPECT_EQ(cFileClass::GetOptionXmlDataPath(), data + "/CardOptionInfo.xml");
  EXPECT_EQ(cFileClass::GetUserXmlLogDataPath(), data + "/CardLog.xml");
}

TEST_F(ModelLoads, FindChildByNameSearchesDepthFirstFromTheRoot) {
  // Head holds A and B. A holds A1, which has a Bone, and a second Head; B holds another Bone. A
  // level-by-level search would reach the Bone under B first, at depth 2 against depth 3.
  GameObject* root = GameObject::Create("Head");
  GameObject* a = GameObject::Create("A", root);
  GameObject* deep = GameObject::Create("Bone", GameObject::Create("A1", a));
  GameObject::Create("Bone", GameObject::Create("B", root));
  GameObject::Create("Head", a);
  EXPECT_EQ(ModelLoading::FindChildByName("Head", root), root);  // the root before its children
  EXPECT_EQ(ModelLoading::FindChildByName("Bone", root), deep);  // the first child's subtree first
  // Names are compared with their case, and both a miss and a null root give null.
  EXPECT_EQ(ModelLoading::FindChildByName("bone", root), nullptr);
  EXPECT_EQ(ModelLoading::FindChildByName("Bone", nullptr), nullptr);
}

TEST_F(ModelLoads, AddPartsRebindsTheBonesByNameAndLeavesUnknownOnesEmpty) {
  GameObject* actor = MakeCharacter();
  GameObject* source = GameObject::Create("part");
  GameObject* sourceHead = GameObject::Create("Head", source);
  // The character has Root, Spine and Head but no Tail, so this bone cannot be matched.
  GameObject* sourceTail = GameObject::Create("Tail", source);
  GameObject* sourceSpine = GameObject::Create("Spine", source);
  auto* renderer = GameObject::Create("hair_mesh", source)->AddComponent<engine::SkinnedMeshRenderer>();
  renderer->sharedMesh = "hair";
  // The unknown bone sits in the middle on purpose of the check: skin weights refer to bones by
  // position, so dropping it would move Spine from slot 2 to slot 1 and bend the mesh wrongly. It
  // has to stay as an empty slot.
  renderer->bones = {sourceHead, sourceTail, sourceSpine};
  renderer->SetSharedMaterials({std::make_shared<engine::Material>()});

  GameObject* built = ModelLoading::AddParts(*actor, *renderer);
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->name(), "hair_mesh");
  EXPECT_EQ(built->parent(), actor);
  // The part built last is also kept in a static field, which outlives the loader unless it is
  // reset between tests.
  EXPECT_EQ(AssetLoad::subObject.get(), built);
  auto* rebound = built->GetComponent<engine::SkinnedMeshRenderer>();
  ASSERT_NE(rebound, nullptr);
  ASSERT_EQ(rebound->bones.size(), 3u);
  EXPECT_EQ(rebound->bones[0].get(), actor->Child("Root/Spine/Head"));
  EXPECT_EQ(rebound->bones[1].get(), nullptr);
  EXPECT_EQ(rebound->bones[2].get(), actor->Child("Root/Spine"));
  EXPECT_EQ(rebound->sharedMesh, "hair");
  // The new renderer uses the same material objects as the source.
  EXPECT_EQ(rebound->sharedMaterials(), renderer->sharedMaterials());
}

TEST_F(ModelLoads, APartReplacesTheWornOneAndAMissingFileLeavesTheSlotEmpty) {
  // The bone path leads into the part's own skeleton, so a correct result later can come only from
  // rebinding to the character.
  WritePart("Item/Male/01_hat/H_001_M", "H_001_M", "hair_a", "@\"H_001_M/Root/Spine/Head\"");
  WritePart("Item/Male/01_hat/H_002_M", "H_002_M", "hair_b", "@\"H_002_M/Root/Spine/Head\"");
  GameObject* actor = MakeCharacter();
  so.selectBodyPart = BodyPart::Hair;

  // Counts the direct children of that name instead of finding one, so a part put on twice is
  // noticed as well.
  const auto worn = [&](const std::string& name) {
    int n = 0;
    for (GameObject* child : actor->children()) n += child->name() == name;
    return n;
  };
  Run(ModelLoading::LoadCharacter(*loader, "H_001_M"));
  EXPECT_EQ(worn("H_001_M"), 1);
  EXPECT_EQ(AssetLoad::prevHair, "H_001_M");
  GameObject* part = actor->FindChild("H_001_M");
  ASSERT_NE(part, nullptr);
  // Taken from the character, which MakeCharacter puts on layer 9.
  EXPECT_EQ(part->layer, 9);
  EXPECT_EQ(part->GetComponent<engine::SkinnedMeshRenderer>()->bones.at(0).get(),
            actor->Child("Root/Spine/Head"));
  EXPECT_EQ(GameObject::Find("H_001_M/Root"), nullptr);  // the loaded file with its own skeleton is gone

  Run(ModelLoading::LoadCharacter(*loader, "H_002_M"));
  EXPECT_EQ(worn("H_001_M"), 0);
  EXPECT_EQ(worn("H_002_M"), 1);
  EXPECT_EQ(AssetLoad::prevHair, "H_002_M");

  // The old part is no longer worn: it goes although the new one cannot come.
  LogCapture log;
  Run(ModelLoading::LoadCharacter(*loader, "H_404_M"));
  EXPECT_EQ(worn("H_002_M"), 0);
  EXPECT_EQ(worn("H_404_M"), 0);
  // The field holds the name last asked for, not the part worn. Here it names H_404_M while the
  // slot is empty, so the next load has to cope with a name that matches no child.
  EXPECT_EQ(AssetLoad::prevHair, "H_404_M");
  EXPECT_EQ(log.Count(LogLevel::Error, "eABRES id: Items filename: H_404_M"), 1);

  // The next part that loads is put on as usual.
  Run(ModelLoading::LoadCharacter(*loader, "H_001_M"));
  EXPECT_EQ(worn("H_001_M"), 1);
}

TEST_F(ModelLoads, ARodComesFromTheRodFolderAndKeepsTheOtherPartsOn) {
  WritePart("Rod/Rod_001", "Rod_001", "rod", "@\"Rod_001/Root\"");
  WritePart("Item/Male/03_top/U_001_M", "U_001_M", "top", "@\"U_001_M/Root/Spine\"");
  GameObject* actor = MakeCharacter();
  // The selected body part decides which slot a load belongs to, so it has to be set before the
  // routine starts.
  so.selectBodyPart = BodyPart::Upper;
  Run(ModelLoading::LoadCharacter(*loader, "U_001_M"));
  so.selectBodyPart = BodyPart::Rod;
  Run(ModelLoading::LoadCharacter(*loader, "Rod_001"));
  // Each slot remembers its own worn name, so putting on a rod removes only an earlier rod and
  // leaves the upper part alone.
  EXPECT_NE(actor->FindChild("U_001_M"), nullptr);
  ASSERT_NE(actor->FindChild("Rod_001"), nullptr);
  EXPECT_EQ(AssetLoad::prevRod, "Rod_001");
  EXPECT_EQ(AssetLoad::prevUpper, "U_001_M");
}

TEST_F(ModelLoads, ALandedFishGoesToItsDisplaySlotUnderTheLandingRig) {
  WriteAsset("3D/Prefebs/landing_ani.prefab", "object \"landing_ani\"\n");
  GameObject* ingame = GameObject::Create("Ingame");
  // Builds Ingame/LandingX/landing_ani_2, the parent expected for a treasure after a failed fight.
  GameObject::Create("landing_ani_2", GameObject::Create("LandingX", ingame));
  struct Case {
    const char* what;
    const char* fish;
    bool failedFight;
    const char* fishType;
    bool release;
    int slot;
    const char* parent;  // "" for none
  };
  // The file name picks slot 1 only for a normal landing: f225_11_04 goes to slot 1 in the first
  // row, but to slot 2 after a failed fight or when it is released.
  const std::vector<Case> cases = {
      {"a landed fish of the turned kind", "f225_11_04", false, "", false, 1, "landing_ani(Clone)"},
      {"any other landed fish", "f101_01_01", false, "", false, 2, "landing_ani(Clone)"},
      {"a treasure after a failed fight", "f101_01_01", true, "treasure", false, 2, "landing_ani_2"},
      {"a fish after a failed fight", "f225_11_04", true, "normal", false, 2, ""},
      {"a fish to release", "f225_11_04", false, "", true, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one session object, so flags and slots left by the previous row have to be
    // cleared first.
    ResetSession();
    WriteFish(c.fish);
    so.bWaitFightFail = c.failedFight;
    so.curFishType = std::string(c.fishType);
    so.g_ReleaseFish = c.release;
    loader->m_CameraAniName = AssetLoad::kLandingRig;
    GameObject* handedOver = nullptr;
    // Each callback keeps the fish only in the case meant for it; a hand-over through the wrong
    // one leaves handedOver null and fails the check below.
    fight->setLandingFishX = [&](GameObject& f) { handedOver = c.failedFight ? &f : nullptr; };
    fight->setReleaseFish = [&](GameObject& f) { handedOver = c.release ? &f : nullptr; };

    loader->StartCoroutine(ModelLoading::LoadFish(*loader, c.fish));
    EXPECT_EQ(so.m_CurLoadFishObject.get(), nullptr);  // one frame later
    Step();
    GameObject* fish = so.m_CurLoadFishObject.get();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->name(), c.fish);
    EXPECT_EQ(so.IsInGameLoadingFish1, c.slot == 1);
    EXPECT_EQ(so.IsInGameLoadingFish2, c.slot == 2);
    EXPECT_EQ((c.slot == 1 ? so.InGameLoadingFish1 : so.InGameLoadingFish2).get(), fish);
    EXPECT_EQ(fish->parent() ? fish->parent()->name() : "", c.parent);
    // Tag, layer and rig belong to a normal landing; the other two ways must leave them untouched.
    const bool landed = !c.failedFight && !c.release;
    EXPECT_EQ(fish->tag == "LandingFish", landed);
    EXPECT_EQ(fish->layer == ModelLoading::kLandingFishLayer, landed);
    EXPECT_EQ(loader->m_FishDummy.get() != nullptr, landed);
    // The treasure row is left out because it already has a parent to check; the remaining rows
    // must have reached the fight screen through their callback.
    if (!landed && std::string(c.parent).empty()) {
      EXPECT_EQ(handedOver, fish);
    }
    // The release request is used up by the load, otherwise the next fish would be released too.
    EXPECT_FALSE(so.g_ReleaseFish);
    EXPECT_TRUE(fish->GetComponent<engine::Animation>()->IsPlaying(std::string(c.fish) + "_fishswim"));
    // Fish and rig go at once and not at the end of the frame, so the next row starts without
    // them.
    engine::DestroyImmediate(fish);
    if (GameObject* rig = loader->m_FishDummy.get()) engine::DestroyImmediate(rig);
  }
}

TEST_F(ModelLoads, AquariumFishArriveNumberedFromTwo) {
  WriteFish("f101_01_01");
  GameObject::Create("AquaManager");
  so.g_IsAquarium = true;
  std::vector<int> indexes;
  std::vector<std::string> seqs;
  aquarium->setAquaFish = [&](GameObject&, int index, const std::string& seq, const std::string&,
                              const std::string& name, int) {
    indexes.push_back(index);
    seqs.push_back(seq + "/" + name);
  };
  for (const char* seq : {"7", "8"}) {
    // Sequence and name travel in loader fields and not as arguments. Each load therefore has to
    // finish before the fields are set for the next fish; the same model is used twice, so only
    // the sequence tells the two apart.
    loader->m_AquaFishSeq = seq;
    loader->m_AquaFishName = "f101_01_01";
    Run(ModelLoading::LoadFish(*loader, "f101_01_01"));
  }
  EXPECT_EQ(indexes, (std::vector<int>{2, 3}));
  EXPECT_EQ(seqs, (std::vector<std::string>{"7/f101_01_01", "8/f101_01_01"}));
  // Single loads do not close a batch, so both entries are still in the list.
  ASSERT_EQ(loader->m_AquaFishObjList.size(), 2u);
  // The clip name is the file name with "_fishswim" added, matching the clip written by WriteFish.
  EXPECT_EQ(loader->m_AquaFishObjList[0].m_AquaFishAniName, "f101_01_01_fishswim");
}

TEST_F(ModelLoads, OtherScreensTakeTheirFishThroughTheirOwnOperation) {
  WriteFish("f225_11_04");
  WriteFish("f103_02_01");
  // The fish-info panel: an old fish there goes, the new one faces the viewer.
  GameObject* panel = GameObject::Create("FishPanel");
  GameObject::Create("old fish", panel);
  // Only the non-mission panel exists here; asking for the mission one gives null and the fish
  // would miss its parent.
  aquarium->fishInfoPanel = [&](bool mission) { return mission ? nullptr : panel; };
  so.AquaFishSelect = true;
  Run(ModelLoading::LoadFish(*loader, "f225_11_04"));
  GameObject* fish = so.m_CurLoadFishObject.get();
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->parent(), panel);
  EXPECT_EQ(panel->FindChild("old fish"), nullptr);
  EXPECT_NEAR(fish->transform.localEulerAngles().y, 90, 1e-3);
  // The selection flag works for one load and is lowered by it.
  EXPECT_FALSE(so.AquaFishSelect);

  // The collection book.
  GameObject::Create("IndexBookSetFish");
  // These fields are filled by hand in place of a queue; the index 4 has to reach the screen as it
  // is.
  loader->m_CollectionFihsIndex = 4;
  loader->m_Collected = "Y";
  loader->m_FishID = "1003";
  std::string got;
  progress->setIndexBookFish = [&](GameObject& f, int index, const std::string& file,
                                   const std::string& collected, const std::string& id) {
    got = f.name() + " " + std::to_string(index) + " " + file + " " + collected + " " + id;
  };
  Run(ModelLoading::LoadFish(*loader, "f103_02_01"));
  EXPECT_EQ(got, "f103_02_01 4 f103_02_01 Y 1003");
  ASSERT_EQ(loader->m_IndexBookFishDataList.size(), 1u);
  EXPECT_EQ(loader->m_IndexBookFishDataList[0].m_FishName, "f103_02_01");
  // Takes the book out of the scene before the stage panel is tried, so the next load runs with
  // the stage object alone.
  engine::DestroyImmediate(GameObject::Find("IndexBookSetFish"));

  // The stage panel.
  GameObject::Create("Stage");
  loader->m_StageMapIndex = 2;
  loader->m_StageListIndex = 3;
  got.clear();
  session->setStageFish = [&](int map, int list, GameObject& f) {
    got = std::to_string(map) + " " + std::to_string(list) + " " + f.name();
  };
  Run(ModelLoading::LoadFish(*loader, "f103_02_01"));
  EXPECT_EQ(got, "2 3 f103_02_01");
}

TEST_F(ModelLoads, AMissingFishChangesNothing) {
  WriteFish("f101_01_01");
  // A good load comes first, so that there is a current fish which the failed one could wrongly
  // clear or replace.
  Run(ModelLoading::LoadFish(*loader, "f101_01_01"));
  GameObject* before = so.m_CurLoadFishObject.get();
  ASSERT_NE(before, nullptr);
  GameObject::Create("AquaManager");
  so.g_IsAquarium = true;
  LogCapture log;
  Run(ModelLoading::LoadFish(*loader, "f999_99_99"));
  EXPECT_EQ(log.Count(LogLevel::Debug, "LoadFish::Not Find Fish : f999_99_99"), 1);
  EXPECT_EQ(so.m_CurLoadFishObject.get(), before);
  // The failed load used up no number: the next aquarium fish would still get 2.
  EXPECT_EQ(loader->m_FishAddIndex, 1);
  EXPECT_TRUE(loader->m_AquaFishObjList.empty());
}

TEST_F(ModelLoads, AGoalFishNotYetCaughtIsASilhouetteInItsSlot) {
  WriteFish("f104_02_03");
  GameObject* slot = GameObject::Create("Goal0");
  // The fish is expected below this child and not directly below the slot.
  GameObject* holder = GameObject::Create("Fish_Dummy", slot);
  so.MissionAquaGoalDummyList = {slot};
  so.MissionAquaGoalFish = true;
  // 0 is not yet caught and gives black, a sum of 0; 1 keeps the skin's white, 1 + 1 + 1 = 3. Both
  // rounds load the same skin, so the 3 in the second also shows that the darkening stayed with
  // the first fish.
  for (int caught : {0, 1}) {
    SCOPED_TRACE(caught);
    Run(ModelLoading::LoadFish2Param(*loader, Param2{"f104_02_03", 0, caught}));
    GameObject* fish = so.m_CurLoadFishObject.get();
    ASSERT_NE(fish, nullptr);
    EXPECT_EQ(fish->parent(), holder);
    auto* body = fish->FindChild("f104_02_03")->GetComponent<engine::Renderer>();
    const engine::Color color = body->material()->color;
    EXPECT_EQ(color.r + color.g + color.b, caught ? 3.0f : 0.0f);
    EXPECT_TRUE(fish->GetComponent<engine::Animation>()->IsPlaying("f104_02_03_fishswim"));
  }
  LogCapture log;
  Run(ModelLoading::LoadFish2Param(*loader, Param2{"f104_02_03", 5, 1}));  // no such slot
  EXPECT_EQ(log.Count(LogLevel::Warning, "no goal slot 5"), 1);
}

TEST_F(ModelLoads, ANewFloatReplacesTheOneOfTheSameName) {
  WriteAsset("ResourceBundle/Float/Float_001.prefab", "object \"float\"\n");
  GameObject* attached = nullptr;
  session->attachFloatAnimation = [&](GameObject& f) { attached = &f; };
  Run(ModelLoading::LoadFloat(*loader, "Float_001"));
  GameObject* first = so.g_FloatObject.get();
  ASSERT_NE(first, nullptr);
  // The root in the prefab is called "float"; the object is renamed after its file, and
  // replacement goes by that name.
  EXPECT_EQ(first->name(), "Float_001");
  EXPECT_EQ(first->tag, "Float");
  EXPECT_EQ(attached, first);
  Run(ModelLoading::LoadFloat(*loader, "Float_001"));
  EXPECT_NE(so.g_FloatObject.get(), first);
  // The tag search shows that the old float was removed and not just dropped from the session.
  EXPECT_EQ(engine::GameObject::FindGameObjectsWithTag("Float").size(), 1u);

  LogCapture log;
  GameObject* current = so.g_FloatObject.get();
  Run(ModelLoading::LoadFloat(*loader, "Float_404"));
  EXPECT_EQ(log.Count(LogLevel::Debug, "LoadFloat::Not Find Stage : Float_404"), 1);
  // Unlike a character part, a float stays in place when its successor cannot be loaded.
  EXPECT_EQ(so.g_FloatObject.get(), current);
}

TEST_F(ModelLoads, ALandedFishIsScaledByItsWholeHeightOnTheNextFrame) {
  WriteFish("f102_01_02");
  GameObject::Create("Ingame");
  // Heights 0 to 10 map to scales 0.5 to 1.5. The height 3.9 is cut to 3, so the scale is 0.5 + 3
  // / 10 * (1.5 - 0.5) = 0.8; uncut it would be 0.89.
  FishSizeTable::FishSizelist = {{"0", "10", "0.5", "1.5"}};
  so.curFishHeight = 3.9f;
  loader->StartCoroutine(ModelLoading::LoadFish(*loader, "f102_01_02"));
  Step();
  GameObject* fish = so.m_CurLoadFishObject.get();
  ASSERT_NE(fish, nullptr);
  // The first frame delivers the fish and raises the slot flag; the second applies the scale and
  // lowers it. Until then the fish does not have its final size.
  EXPECT_TRUE(so.IsInGameLoadingFish2);
  Step();
  EXPECT_FALSE(so.IsInGameLoadingFish2);
  EXPECT_NEAR(fish->transform.localScale().x, 0.8f, 1e-5);  // looked up as 3
  // The table is static and ResetSession does not touch it, so the row is removed here before
  // other tests load fish.
  FishSizeTable::ResetForTests();
}

}  // namespace
