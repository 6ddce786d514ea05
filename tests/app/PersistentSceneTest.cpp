/*
 * Loads the "SceneManager" scene and checks that what the game looks up there is present: the
 * sound sources, the platform bridges, the keyed tables with their rows, and the roots that
 * survive a change of scene. SetUp installs the core, data and net layers, registers the component
 * types and sets the language before it loads. Loading is asynchronous, so Load steps frames until
 * the operation is done and then a few more for work that begins later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/InstallApp.h"
#include "app/platform/AndroidComBase.h"
#include "app/platform/NPluginController.h"
#include "core/InstallCore.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/options/ReadSetting.h"
#include "core/options/UserData.h"
#include "core/resources/ResourceFixture.h"
#include "core/sound/SoundScript.h"
#include "data/InstallData.h"
#include "data/fishing/GlobalTable.h"
#include "data/fishing/ReelSpoolSoundTable.h"
#include "data/tables/BanWordList.h"
#include "data/tables/DailyQuests.h"
#include "data/tables/ExpTable.h"
#include "data/tables/HidenCollectionTable.h"
#include "data/tables/LoadingTipTable.h"
#include "data/tables/LocalCashPrice.h"
#include "data/tables/ReadPackageItemIcon.h"
#include "data/tables/SkillTable.h"
#include "data/tables/TutorialTextInfo.h"
#include "data/tables/VibratorData.h"
#include "fishing/fight/InstallFight.h"
#include "fishing/session/InstallFishingSession.h"
#include "net/InstallNet.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/Audio.h"
#include "platform/ComponentRegistry.h"
#include "platform/Scenes.h"
#include "progress/InstallProgress.h"
#include "shop/InstallShop.h"

using engine::GameObject;

namespace {

// The shipped persistent scene, loaded with every component type it names.
class PersistentScene : public testenv::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    engine::RegisterBuiltinComponents();
    InstallCore();
    InstallData();
    InstallNet();
    RegisterAppComponents();
    RegisterFishingSessionComponents();  // the request-side fishing state lives on "SceneManager"
    RegisterFightComponents();           // so do the fight's rage tables
    RegisterProgressComponents();        // and the tutorial box's next button
    RegisterShopComponents();            // and the exchange question's and item popup's buttons
    RegisterBuiltinFolders();
    // Set before the load, so the language is already in place when the scene's components start.
    LocalHelper::Init(LOCAL_LANGUAGE::EN);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
    // half-loaded scene.
    ASSERT_TRUE(Load("SceneManager"));
  }
  bool Load(const std::string& scene) {
    auto op = engine::Scenes::LoadSceneAsync(scene);
    // At most ten frames, so a load that never finishes fails the test instead of hanging it.
    for (int i = 0; i < 10 && !op->isDone; ++i) Step();
    Step(2);  // starts, and the global table's read a frame later
    return op->succeeded;
  }
};

TEST_F(PersistentScene, EverySoundIdHasItsSourceObject) {
  SoundScript* sound = SoundScript::Find();
  ASSERT_NE(sound, nullptr);
  for (const SoundScript::Slot& slot : SoundScript::Slots()) {
    // Each slot carries a pointer to a SoundScript member, so a slot added to the table is checked
    // here without a change to the test.
    GameObject* obj = (sound->*slot.field).get();
    ASSERT_NE(obj, nullptr) << slot.name;
    EXPECT_EQ(obj->Path(), std::string("/LoopSoundManager/") + slot.name);
    EXPECT_NE(obj->GetComponent<engine::AudioSource>(), nullptr) << slot.name;
  }
  EXPECT_NE(sound->gameObject()->GetComponent<ReadSetting>(), nullptr);
}

TEST_F(PersistentScene, TheBridgesTheTablesAndThePanelHolderAreInPlace) {
  EXPECT_NE(AndroidComBase::Find(), nullptr);
  // Equal pointers show that Instance() hands out the scene's own component and not a second one.
  EXPECT_EQ(AndroidComBase::Find(), AndroidComBase::Instance());
  EXPECT_TRUE(NPluginController::Instance()->NGCM);
  EXPECT_NE(GameObject::Find("UserData")->GetComponent<UserData>(), nullptr);
  EXPECT_FALSE(SkillTable::SkillEffectlist.empty());
  EXPECT_TRUE(GlobalTable::GetFishStateValueByType("Perfect_Hold_Minsec"));
  EXPECT_EQ(ReelSpoolSoundTable::GetCurrentSpeedSound(0.5f), "69");
}

// Each table the game reads by key sits on "SceneManager" and has read its rows from the
// shipped documents; a table left out of the scene is empty in the client.
TEST_F(PersistentScene, EveryKeyedTableIsOnTheSceneManagerWithItsRows) {
  GameObject* manager = GameObject::Find("SceneManager");
  ASSERT_NE(manager, nullptr);
  // This list is reached through the component itself, so a missing component counts as zero rows
  // and the test reports it instead of dereferencing null.
  const auto tutorialRows = [manager] {
    auto* t = manager->GetComponent<TutorialTextInfo>();
    return t ? t->m_TutorialDataList()->size() : 0;
  };
  // The rows are given as functions, so they are counted in the loop, where a failure can name its
  // table.
  const struct {
    const char* component;
    std::function<size_t()> rows;
  } kTables[] = {
      {"DailyQuests", [] { return DailyQuests::GetQuestList()->size(); }},
      {"TutorialTextInfo", tutorialRows},
      {"ExpTable", [] { return ExpTable::Explist()->size(); }},
      {"LoadingTipTable", [] { return LoadingTipTable::LoadingTipList()->size(); }},
      {"LocalCashPrice", [] { return LocalCashPrice::LocalCashlist()->size(); }},
      {"ReadPackageItemIcon", [] { return ReadPackageItemIcon::m_PackageIconList()->size(); }},
      {"HidenCollectionTable", [] { return HidenCollectionTable::m_HidenCollectionList()->size(); }},
      {"BanWordList", [] { return BanWordList::BanWordlist.size(); }},
      {"VibratorData", [] { return VibratorData::GetVibratorList()->size(); }},
      {"SkillTable", [] { return SkillTable::SkillEffectlist.size(); }},
  };
  for (const auto& table : kTables) {
    // Both checks are needed: most row counts come from static calls, which do not tell whether
    // the component sits on this object.
    EXPECT_NE(manager->GetComponentByName(table.component), nullptr) << table.component;
    EXPECT_GT(table.rows(), 0u) << table.component;
  }
}

TEST_F(PersistentScene, TheRootsOutliveASceneChange) {
  // The new scene takes the place of the first, so whatever is still found by path afterwards was
  // kept across the load. "LoopSoundManager/_95" shows that a kept root brings its children along.
  ASSERT_TRUE(Load("Demo_Title"));
  for (const char* root :
       {"LoopSoundManager", "LoopSoundManager/_95", "HostCom", "NPluginController", "UserData"}) {
    EXPECT_NE(GameObject::Find(root), nullptr) << root;
  }
  EXPECT_NE(AndroidComBase::Find(), nullptr);
}

}  // namespace
