/*
 * Exercises the two registries that hand out resources by index, one for built-in folders and one
 * for asset archives. Both refuse a second registration of an index and throw on a lookup of an
 * unregistered one, apart from UI_KR among the archives, which gives null. The later tests go
 * through the fixture's temporary assets folder to check path conversion, the error log for a
 * missing file and the one-frame download routine.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/AssetBundleManager.h"
#include "core/ResourceFixture.h"
#include "core/ResourceMgrEx.h"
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
  auto fish = Archive({{"f101", AssetKind::Template, testenv::ModelText("f101")}}, "fish.twk");
  // The address is taken before the move hands the archive to the manager; afterwards `fish` no
  // longer owns it, and this pointer is what proves that the same object comes back.
  engine::AssetArchive* fishRaw = fish.get();
  EXPECT_THROW(AssetBundleManager::getAssetBundle(RESOURCE_IDX::FISH_MODEL), std::out_of_range);

  AssetBundleManager::addAsseBundle(RESOURCE_IDX::FISH_MODEL, std::move(fish));
  EXPECT_EQ(AssetBundleManager::getAssetBundle(RESOURCE_IDX::FISH_MODEL), fishRaw);
  EXPECT_THROW(AssetBundleManager::addAsseBundle(RESOURCE_IDX::FISH_MODEL, Archive({}, "again.twk")),
               std::invalid_argument);
  EXPECT_EQ(AssetBundleManager::getAssetBundle(RESOURCE_IDX::FISH_MODEL), fishRaw);

  // UI_KR: none, registered or not; the map itself still holds it.
  EXPECT_EQ(AssetBundleManager::getAssetBundle(RESOURCE_IDX::UI_KR), nullptr);
  auto ui = Archive({}, "ui_kr.twk");
  engine::AssetArchive* uiRaw = ui.get();
  AssetBundleManager::addAsseBundle(RESOURCE_IDX::UI_KR, std::move(ui));
  EXPECT_EQ(AssetBundleManager::getAssetBundle(RESOURCE_IDX::UI_KR), nullptr);
  // Reading the map directly shows that the registration went through, so the null above comes
  // from the lookup and not from a lost archive.
  EXPECT_EQ(AssetBundleManager::assetBundles.at(RESOURCE_IDX::UI_KR).get(), uiRaw);

  EXPECT_EQ(AssetBundleManager::getAssetBundle("fish", "f101"), nullptr);
}

TEST_F(ResourceRegistry, BuiltinTemplatesLoadFromTheConvertedPath) {
  UseTempAssets();
  WriteAsset("ResourceBundle/Item/Male/01_hat/cos_M_H_01.prefab", testenv::ModelText("cos_M_H_01"));
  RegisterBuiltinFolders();
  const ResourceBundle& items = ResourceMgrEx::Instance().GetResourceBundle(RESOURCE_IDX::ITEM);
  // The file name alone leads to the subfolder: cos_M_H_01 maps to Item/Male/01_hat below the
  // bundle root. PathOf leaves out the .prefab extension that the file on disk carries.
  EXPECT_EQ(items.PathOf("cos_M_H_01"), "ResourceBundle/Item/Male/01_hat/cos_M_H_01");

  LogCapture log;
  EXPECT_TRUE(items.LoadTemplate("cos_M_H_01"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ResourceRegistry, MissingBuiltinResourceLogsFolderAndFile) {
  UseTempAssets();
  RegisterBuiltinFolders();
  LogCapture log;
  EXPECT_FALSE(ResourceMgrEx::Instance().GetResourceBundle(RESOURCE_IDX::FISH_MODEL).LoadTemplate("f999"));
  // The adjacent literals join into one message, which must name both the folder index and the
  // file asked for, and be logged once.
  EXPECT_EQ(log.Count(LogLevel::Error,
                      "Could not load Resource , Please Check RootPath First . Idx : FISH_MODEL"
                      " , FileName : f999"),
            1);
}

TEST_F(ResourceRegistry, DownloadRoutineEndsAfterOneFrame) {
  auto* holder = engine::GameObject::Create("AssetBundleManager");
  // A coroutine is started on a component, and an empty one is enough to own it.
  struct Owner : engine::Component {};
  auto* owner = holder->AddComponent<Owner>();
  engine::Coroutine c =
      owner->StartCoroutine(AssetBundleManager::downloadAssetBundle("https://x/", 1, nullptr));
  EXPECT_TRUE(c.IsRunning());
  Step();
  EXPECT_FALSE(c.IsRunning());
}
