/*
 * Exercises the two registries that map a folder index to a source of resources: ResourceMgrEx for
 * built-in folders and AssetBundleManager for opened archives. Both refuse a second registration
 * with invalid_argument, and asking for an index that was not registered throws out_of_range,
 * except for UI_KR in the archive registry. The loading tests write temporary assets, register the
 * folders and then load through the converted path, counting error lines to tell success from
 * failure.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/resources/AssetBundleManager.h"
#include "core/resources/ResourceFixture.h"
#include "core/resources/ResourceMgrEx.h"
#include "platform/Log.h"

using engine::AssetKind;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class ResourceRegistry : public testenv::ResourceTest {};

}  // namespace

TEST_F(ResourceRegistry, BuiltinFoldersRegisterOnceAndAnswerOnlyWhenRegistered) {
  auto& registry = ResourceMgrEx::Instance();
  EXPECT_EQ(&registry, &ResourceMgrEx::Instance());
  // ContainsKey is the way to ask without risking the exception that GetResourceBundle throws on
  // the next line.
  EXPECT_FALSE(registry.ContainsKey(RESOURCE_IDX::ROD));
  EXPECT_THROW(registry.GetResourceBundle(RESOURCE_IDX::ROD), std::out_of_range);

  registry.AddResourceBundle(RESOURCE_IDX::ROD, "Rod/");
  ASSERT_TRUE(registry.ContainsKey(RESOURCE_IDX::ROD));
  const ResourceBundle& rod = registry.GetResourceBundle(RESOURCE_IDX::ROD);
  EXPECT_EQ(rod.idx, RESOURCE_IDX::ROD);
  EXPECT_EQ(rod.basePath, "Rod/");

  // A second registration is refused and leaves the first in place.
  EXPECT_THROW(registry.AddResourceBundle(RESOURCE_IDX::ROD, "Other/"), std::invalid_argument);
  EXPECT_EQ(registry.GetResourceBundle(RESOURCE_IDX::ROD).basePath, "Rod/");
  EXPECT_FALSE(registry.ContainsKey(RESOURCE_IDX::FLOAT));
}

TEST_F(ResourceRegistry, ArchivesRegisterOnceAndUiKrIsNeverHandedOut) {
  EXPECT_THROW(AssetBundleManager::getAssetBundle(RESOURCE_IDX::FISH_MODEL), std::out_of_range);

  AssetBundleManager::addAsseBundle(
      RESOURCE_IDX::FISH_MODEL,
      Archive({{"f101", AssetKind::Template, testenv::ModelText("f101")}}, "fish.twk"));
  // A borrowed pointer: the archive was handed over as a unique_ptr and its loader stays in the
  // registry. The same address is expected again after the refused registration, which shows that
  // the loader was not replaced.
  engine::ResourceLoader* fish = AssetBundleManager::getAssetBundle(RESOURCE_IDX::FISH_MODEL);
  ASSERT_NE(fish, nullptr);
  EXPECT_EQ(fish->source().label(), "fish.twk");
  EXPECT_TRUE(fish->LoadTemplate("f101"));
  EXPECT_THROW(AssetBundleManager::addAsseBundle(RESOURCE_IDX::FISH_MODEL, Archive({}, "again.twk")),
               std::invalid_argument);
  EXPECT_EQ(AssetBundleManager::getAssetBundle(RESOURCE_IDX::FISH_MODEL), fish);

  // UI_KR: none, registered or not; the map itself still holds it.
  EXPECT_EQ(AssetBundleManager::getAssetBundle(RESOURCE_IDX::UI_KR), nullptr);
  AssetBundleManager::addAsseBundle(RESOURCE_IDX::UI_KR, Archive({}, "ui_kr.twk"));
  EXPECT_EQ(AssetBundleManager::getAssetBundle(RESOURCE_IDX::UI_KR), nullptr);
  ASSERT_NE(AssetBundleManager::assetBundles.at(RESOURCE_IDX::UI_KR), nullptr);
  EXPECT_EQ(AssetBundleManager::assetBundles.at(RESOURCE_IDX::UI_KR)->source().label(), "ui_kr.twk");

  // An index registered without an archive answers null.
  AssetBundleManager::addAsseBundle(RESOURCE_IDX::LOGO, nullptr);
  // Registered with null and not registered are different states: the first returns null, the
  // second throws, so a caller has to expect both.
  EXPECT_EQ(AssetBundleManager::getAssetBundle(RESOURCE_IDX::LOGO), nullptr);

  // The overload taking two names returns null even though an archive labelled "fish.twk" with
  // "f101" is registered.
  EXPECT_EQ(AssetBundleManager::getAssetBundle("fish", "f101"), nullptr);
}

TEST_F(ResourceRegistry, BuiltinResourcesLoadFromTheConvertedPath) {
  UseTempAssets();
  WriteAsset("ResourceBundle/Item/Male/01_hat/cos_M_H_01.prefab", testenv::ModelText("cos_M_H_01"));
  // The number 1000, like the font size 20 below, is read back after loading, so the file's
  // content must have been parsed and not just found.
  WriteAsset("ResourceBundle/Stage/Skybox/Materials/Skybox_day.material", R"({"renderQueue": 1000})");
  WriteAsset("ResourceBundle/doc/en/gamefont.font", R"({"size": 20})");
  WriteAsset("ResourceBundle/doc/en/setting.csv", "a,b\n");
  RegisterBuiltinFolders();
  const auto& registry = ResourceMgrEx::Instance();
  const ResourceBundle& items = registry.GetResourceBundle(RESOURCE_IDX::ITEM);
  // The path is the root "ResourceBundle/", the base path "Item/" and the converted name. It has
  // no extension; the files written above show a different one for each type loaded.
  EXPECT_EQ(items.PathOf("cos_M_H_01"), "ResourceBundle/Item/Male/01_hat/cos_M_H_01");

  LogCapture log;
  EXPECT_TRUE(items.LoadTemplate("cos_M_H_01"));
  auto sky = registry.GetResourceBundle(RESOURCE_IDX::STAGE).Load<engine::Material>("Skybox_day");
  ASSERT_TRUE(sky);
  EXPECT_EQ(sky->renderQueue, 1000);
  auto font = registry.GetResourceBundle(RESOURCE_IDX::DOC_EN).Load<engine::Font>("gamefont");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->size, 20);
  auto text = registry.GetResourceBundle(RESOURCE_IDX::DOC_EN).Load<engine::TextAsset>("setting");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "a,b\n");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ResourceRegistry, MissingBuiltinResourceLogsFolderAndFile) {
  UseTempAssets();
  WriteAsset("ResourceBundle/Fish/f102.txt", "not a model");
  RegisterBuiltinFolders();
  const ResourceBundle& fish = ResourceMgrEx::Instance().GetResourceBundle(RESOURCE_IDX::FISH_MODEL);
  // Three ways to fail: no such file, a file of that name that is no model and ends in .txt, and a
  // name that climbs out of the folder.
  for (const std::string name : {"f999", "f102", "../Rod/r1"}) {
    LogCapture log;
    EXPECT_FALSE(fish.LoadTemplate(name)) << name;
    // The total is checked as well as the exact text, so a failed load reports itself once and
    // adds no other error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << name;
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "Could not load Resource , Please Check RootPath First . Idx : FISH_MODEL"
                        " , FileName : " +
                            name),
              1)
        << name;
  }
}

TEST_F(ResourceRegistry, DownloadRoutineEndsAfterOneFrame) {
  auto* holder = engine::GameObject::Create("AssetBundleManager");
  // Has no behaviour of its own; it is there because StartCoroutine is called on a component.
  struct Owner : engine::Component {};
  auto* owner = holder->AddComponent<Owner>();
  engine::Coroutine c =
      owner->StartCoroutine(AssetBundleManager::downloadAssetBundle("https://x/", 1, nullptr));
  // Still running straight after the start, so the routine suspends once before it ends.
  EXPECT_TRUE(c.IsRunning());
  Step();
  EXPECT_FALSE(c.IsRunning());
}
