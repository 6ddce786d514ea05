/*
 * Drives the launcher by a scripted run to the title scene, once with the built-in content and
 * once with content served as archives. ShippedContent packs the document folders into archive
 * bytes and a manifest of their hashes, which the content test hands to the fixture's server.
 * LauncherRoad::RunScript parses and runs the script, after which the tests check what was
 * registered or loaded. The status answer and the archives have to be served before RunScript,
 * since the launcher asks for them during the run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/launcher/LauncherFixture.h"
#include "core/resources/AssetBundleManager.h"
#include "platform/Driver.h"
#include "platform/Scenes.h"

using launchertest::LauncherTest;
namespace fs = std::filesystem;

namespace {

/// The built-in documents of each language as the update's archives; the other archives are small.
struct ShippedContent {
  std::map<std::string, std::string> archives;
  std::string manifestArchive;

  static ShippedContent Make() {
    ShippedContent c;
    engine::ArchiveManifest manifest;
    const fs::path docs = fs::path(TW_ASSETS_DIR) / "ResourceBundle" / "doc";
    for (const ArchiveSlot& slot : kArchiveSlots) {
      const std::string file(slot.file);
      std::vector<engine::ArchiveEntry> entries;
      if (file.starts_with("doc_")) {
        // Characters 4 and 5 of the file name are the language folder, so a name beginning with
        // doc_en reads doc/en.
        for (const auto& e : fs::directory_iterator(docs / file.substr(4, 2))) {
          const bool font = e.path().extension() == ".font";
          entries.push_back({e.path().stem().string(),
                             font ? engine::AssetKind::Font : engine::AssetKind::Text,
                             launchertest::ReadText(e.path()), ""});
        }
      } else {
        entries.push_back({"about", engine::AssetKind::Text, file, ""});
      }
      auto bytes = engine::BuildArchive(entries);
      EXPECT_TRUE(bytes) << file;
      c.archives[file] = *bytes;
      // Hashed over the finished bytes, the same ones that are served, so the manifest and the
      // downloads agree.
      manifest.Add(file, engine::ContentHash(*bytes));
    }
    c.manifestArchive = *engine::BuildManifestArchive(manifest);
    return c;
  }
};

class LauncherRoad : public LauncherTest {
 protected:
  int RunScript() {
    engine::Settings::Set("driver.real_time", "true");
    const std::string file = engine::Scenes::AssetsRoot() + "/scripts/launcher.txt";
    std::string error;
    auto steps = engine::Driver::Parse(launchertest::ReadText(file), file, error);
    EXPECT_TRUE(steps) << error;
    // There are no steps to dereference after a failed parse; -1 also fails the callers'
    // comparison with 0.
    if (!steps) return -1;
    std::ostringstream out;
    engine::Driver driver(out);
    const int rc = driver.Run(*steps, file);
    EXPECT_EQ(rc, 0) << out.str();
    EXPECT_EQ(engine::Scenes::activeSceneName(), "Scene_Title");
    EXPECT_NE(out.str().find("screen: SceneManager"), std::string::npos) << out.str();
    return rc;
  }
};

}  // namespace

TEST_F(LauncherRoad, BuiltInContent) {
  ServeStatus({Json(OpenStatus())});
  EXPECT_EQ(RunScript(), 0);
  EXPECT_TRUE(AssetBundleManager::assetBundles.empty());
  EXPECT_EQ(ResourceMgrEx::Instance().resourceBundle.size(), static_cast<std::size_t>(kResourceIdxCount));
}

TEST_F(LauncherRoad, ContentUpdate) {
  UseLauncherScheme(ResourceManagementScheme::ASSETBUNDLE);
  ServeStatus({Json(OpenStatus())});
  const ShippedContent content = ShippedContent::Make();
  testpeers::ServeContent(*server, kFolder, "android", content.manifestArchive, content.archives);
  EXPECT_EQ(RunScript(), 0);
  // One bundle per slot shows that the archives were used; the built-in run leaves this container
  // empty.
  EXPECT_EQ(AssetBundleManager::assetBundles.size(), kArchiveSlots.size());
}
