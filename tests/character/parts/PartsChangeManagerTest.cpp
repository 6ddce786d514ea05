/*
 * Swaps hair, face and top parts on a test character through PartsChangeManager and checks what is
 * hidden, attached and logged. A part comes either from an archive file below a temporary folder,
 * which takes some steps to arrive, or from a prefab found by code in a list, which is in place
 * when the call returns. Both routes need SharedObject's assetBundlePath to be set. Slots 0, 1 and
 * 2 of the calls correspond to EquipObj1, EquipObj2 and EquipObj3 of the manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/assets/ModelFixture.h"
#include "character/parts/PartsChangeManager.h"
#include "core/state/SharedObject.h"
#include "platform/AssetArchiveWriter.h"
#include "platform/Log.h"
#include "support/TestEnv.h"

namespace {

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

// A part's template text: its own skeleton and one skinned mesh bound to Head and to a bone the
// character lacks.
std::string PartText(const std::string& root, const std::string& mesh) {
  // The order of the bones matters to the tests: index 0 is Head, which the character has, and
  // index 1 is Tail, which it lacks.
  return "object \"" + root + "\"\nobject \"" + root + "/Root\"\nobject \"" + root + "/Root/Spine\"\n" +
         "object \"" + root + "/Root/Spine/Head\"\nobject \"" + root + "/Tail\"\nobject \"" + root + "/" +
         mesh + "\"\n  component SkinnedMeshRenderer\n    sharedMesh = \"" + mesh + "\"\n    bones = [@\"" +
         root + "/Root/Spine/Head\", @\"" + root + "/Tail\"]\n    materials = [\"3D/Materials/skin\"]\n";
}

class PartsChange : public testenv::ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    actor = MakeCharacter();
    // Two hair parts of different gender and a face let the tests see that a swap hides only the
    // base part of its own gender and slot. The Strand below each shows whether hiding reaches the
    // children.
    for (const char* base : {"ma_hair_001", "ma_face_001", "fe_hair_004"})
      GameObject::Create("Strand", GameObject::Create(base, actor));
    manager = GameObject::Create("Parts")->AddComponent<PartsChangeManager>();
  }
  void TearDown() override {
    // SharedObject outlives a single test, so whatever the tests put there is cleared. A folder
    // path left behind would break the test that expects swaps to be refused without one.
    SharedObject* legacy = SharedObject::GetInstance();
    legacy->assetBundlePath.clear();
    legacy->hairpartslist.clear();
    legacy->toppartslist.clear();
    ModelTest::TearDown();
  }
  /// An archive file of one part, its main asset the part's template.
  void WriteArchive(const std::string& relPath, const std::string& root, const std::string& mesh) {
    auto bytes = engine::BuildArchive({{root, engine::AssetKind::Template, PartText(root, mesh), ""}},
                                      engine::AssetKey{root, engine::AssetKind::Template});
    // A failed assertion returns from this helper only, before the empty result is dereferenced;
    // the calling test runs on with the failure recorded.
    ASSERT_TRUE(bytes);
    testenv::WriteFile(archives.path() / relPath, *bytes);
  }
  // The path is relative to the actor and may go down several levels, but it has to exist, since
  // the found object is used without a check.
  bool Shown(const std::string& path) const { return actor->Child(path)->activeSelf(); }

  GameObject* actor = nullptr;
  PartsChangeManager* manager = nullptr;
  testenv::TempDir archives;
};

TEST_F(PartsChange, WithoutAnArchiveFolderEverySwapIsRefused) {
  // The prefab and its list entry both exist, so the unset archive folder is the only thing left
  // to stop the swap. The prefab route is refused as well, although it reads no archive.
  WriteAsset("3D/character/cha_male/hair/hair_a.prefab", PartText("hair_a", "hair_mesh"));
  SharedObject::GetInstance()->hairpartslist.push_back(ItemInfo{.code = "h1", .prefabname = "hair_a"});
  LogCapture log;
  manager->ChangeParts(actor, "M", 0, "h1");
  manager->ChangePartsInResource(actor, "M", 0, "h1");
  // The steps give a delayed load time to show up before the checks that nothing changed.
  Step(3);
  EXPECT_EQ(log.Count(LogLevel::Warning, "the part swap is refused"), 2);
  EXPECT_TRUE(Shown("ma_hair_001"));
  EXPECT_FALSE(manager->EquipObj1);
  EXPECT_FALSE(manager->ins_actor);
}

TEST_F(PartsChange, AnArchivePartHidesTheBasePartAndIsReboundOntoTheSkeleton) {
  SharedObject::GetInstance()->assetBundlePath = archives.str();
  // The hair list is empty in this test and the code h1 occurs nowhere in the archive, so this
  // route does not depend on a list entry.
  WriteArchive("cha_male/hair/ma_hair_300.twk", "ma_hair_300", "hair_mesh");
  LogCapture log;
  manager->ChangeParts(actor, "M", 0, "h1");
  EXPECT_FALSE(Shown("ma_hair_001"));  // before the part arrives
  EXPECT_FALSE(Shown("ma_hair_001/Strand"));
  Step(2);
  GameObject* part = manager->EquipObj1.get();
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(part->parent(), actor);
  EXPECT_EQ(part->layer, actor->layer);
  EXPECT_EQ(manager->subObject.get(), part);
  auto* mesh = part->GetComponent<engine::SkinnedMeshRenderer>();
  // The bone without a counterpart stays in the list as null. Dropping it would shift the later
  // indices, and a skinned mesh refers to its bones by index.
  ASSERT_EQ(mesh->bones.size(), 2u);
  EXPECT_EQ(mesh->bones[0].get(), actor->Child("Root/Spine/Head"));
  EXPECT_EQ(mesh->bones[1].get(), nullptr);  // the character has no such bone
  // These counts have to be taken before the next swap, which loads the same part again.
  EXPECT_EQ(log.Count(" load ok"), 1);
  EXPECT_EQ(log.Count(" SkinnedObjects.Length : 1"), 1);
  EXPECT_EQ(log.Count("smr.bones.Length : 2"), 1);

  // The next swap of the slot replaces the part; the base part stays hidden.
  manager->ChangeParts(actor, "M", 0, "h1");
  Step(2);
  // The old pointer is only compared here, never dereferenced, as its object may be gone by now.
  EXPECT_NE(manager->EquipObj1.get(), part);
  int meshes = 0;
  for (GameObject* c : actor->children()) meshes += c->name() == "hair_mesh";
  EXPECT_EQ(meshes, 1);
  EXPECT_FALSE(Shown("ma_hair_001"));

  // A slot whose archive file is missing shows neither part.
  manager->ChangeParts(actor, "M", 1, "f1");
  Step(2);
  EXPECT_FALSE(Shown("ma_face_001"));
  EXPECT_FALSE(manager->EquipObj2);
  EXPECT_TRUE(manager->EquipObj1);
}

TEST_F(PartsChange, AResourcePartComesFromTheSlotsListByCode) {
  SharedObject* legacy = SharedObject::GetInstance();
  legacy->assetBundlePath = archives.str();
  WriteAsset("3D/character/cha_female/hair/hair_a.prefab", PartText("hair_a", "hair_mesh"));
  // The second name would climb out of the hair folder: 3D/character/cha_female/hair/../../hair_a
  // leads to 3D/character/hair_a.
  legacy->hairpartslist = {ItemInfo{.code = "h1", .prefabname = "hair_a"},
                           ItemInfo{.code = "h2", .prefabname = "../../hair_a"}};
  LogCapture log;
  manager->ChangePartsInResource(actor, "F", 0, "h1");
  EXPECT_FALSE(Shown("fe_hair_004"));
  EXPECT_TRUE(Shown("ma_hair_001"));
  ASSERT_TRUE(manager->EquipObj1);
  EXPECT_EQ(manager->EquipObj1->GetComponent<engine::SkinnedMeshRenderer>()->bones[0].get(),
            actor->Child("Root/Spine/Head"));
  EXPECT_EQ(log.Count("This code prefabname : hair_a"), 1);

  manager->ChangePartsInResource(actor, "F", 0, "h3");  // a code no part has
  // The logged path ends right after the folder, because an unknown code yields no prefab name.
  EXPECT_EQ(log.Count("invalid prefab 3D/character/cha_female/hair/"), 1);
  EXPECT_FALSE(manager->EquipObj1);  // the old part is gone, nothing came

  // The slot is already empty at this point, so the check after this call shows that nothing was
  // attached, not that something was removed.
  manager->ChangePartsInResource(actor, "F", 0, "h2");
  EXPECT_EQ(log.Count(LogLevel::Warning, "refused part model \"../../hair_a\""), 1);
  EXPECT_FALSE(manager->EquipObj1);
}

// A part of two meshes attaches both; the slot keeps the last, which alone the next swap takes
// off. A base part deeper in the model than its direct children is not the slot's base part.
TEST_F(PartsChange, AllMeshesOfAPartAttachButTheSlotKeepsTheLast) {
  SharedObject* legacy = SharedObject::GetInstance();
  legacy->assetBundlePath = archives.str();
  GameObject* deep = GameObject::Create("ma_top_001", actor->Child("Root"));
  // The second mesh is appended after the one from PartText, and this order decides which of them
  // the slot keeps.
  WriteAsset("3D/character/cha_male/top/top_a.prefab",
             PartText("top_a", "top_inner") +
                 "object \"top_a/top_outer\"\n  component SkinnedMeshRenderer\n" +
                 "    sharedMesh = \"top_outer\"\n    bones = [@\"top_a/Root/Spine\"]\n");
  legacy->toppartslist = {ItemInfo{.code = "t1", .prefabname = "top_a"}};
  manager->ChangePartsInResource(actor, "M", 2, "t1");
  GameObject* inner = actor->FindChild("top_inner");
  GameObject* outer = actor->FindChild("top_outer");
  ASSERT_TRUE(inner && outer);
  EXPECT_EQ(manager->EquipObj3.get(), outer);
  EXPECT_EQ(outer->GetComponent<engine::SkinnedMeshRenderer>()->bones.at(0).get(),
            actor->Child("Root/Spine"));
  EXPECT_TRUE(deep->activeSelf());

  manager->ChangePartsInResource(actor, "M", 2, "t1");
  // The first swap attached one of each. The second takes off only top_outer, which the slot held,
  // and attaches both again: 1 + 1 = 2 inner meshes and 1 - 1 + 1 = 1 outer.
  int inners = 0, outers = 0;
  for (GameObject* c : actor->children()) {
    inners += c->name() == "top_inner";
    outers += c->name() == "top_outer";
  }
  EXPECT_EQ(inners, 2);
  EXPECT_EQ(outers, 1);
}

}  // namespace
