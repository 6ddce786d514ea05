#pragma once
// A fresh engine with the built-in folders registered over a private assets folder, and every
// piece of language state back at its start: no tables, English, nothing saved, no loaders.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/LocalHelper.h"
#include "core/LocalTableSetter.h"
#include "core/LocaleWidgets.h"
#include "core/ResourceFixture.h"
#include "core/SavedLanguage.h"
#include "core/SceneManagerLink.h"
#include "core/SharedObject2.h"
#include "platform/Resources.h"

namespace testenv {

class LanguageTest : public ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    ResetLanguageState();
  }
  void TearDown() override {
    ResetLanguageState();
    ResourceTest::TearDown();
  }
  static void ResetLanguageState() {
    LocalHelper::ResetForTests();
    SavedLanguage::ResetForTests();
    LocalTableList::ResetForTests();
    SceneManagerLink::ResetForTests();
    LocaleWidgets::Install(nullptr);
    SharedObject2::GetInstance()->SetResourceScheme(ResourceManagementScheme::RESOURCES);
  }
  /// A private assets folder with every built-in folder registered under it.
  void UseTempFolders() {
    UseTempAssets();
    RegisterBuiltinFolders();
  }
  /// Writes `file` (name with extension) into the document folder of `lang` ("en", "kr", ...).
  void WriteDoc(const std::string& lang, const std::string& file, const std::string& text) {
    WriteAsset("ResourceBundle/doc/" + lang + "/" + file, text);
  }
};

/// Widgets as plain state, keyed by object.
class FakeWidgets : public LocaleWidgets {
 public:
  struct Sprite {
    std::string atlasName;
    std::string spriteName;
    std::shared_ptr<const engine::Atlas> atlas;
    int width = 0;
    int height = 0;
  };
  std::map<engine::GameObject*, std::string> labels;
  std::map<engine::GameObject*, bool> toggles;
  std::map<engine::GameObject*, std::vector<std::function<void()>>> clicks;
  std::map<engine::GameObject*, Sprite> sprites;

  std::optional<std::string> LabelText(engine::GameObject& obj) override {
    auto it = labels.find(&obj);
    if (it == labels.end()) return std::nullopt;
    return it->second;
  }
  void SetLabelText(engine::GameObject& obj, const std::string& text) override { labels[&obj] = text; }
  std::optional<bool> ToggleValue(engine::GameObject& obj) override {
    auto it = toggles.find(&obj);
    if (it == toggles.end()) return std::nullopt;
    return it->second;
  }
  void SetToggleValue(engine::GameObject& obj, bool on) override { toggles[&obj] = on; }
  bool AddClickHandler(engine::GameObject& obj, std::function<void()> action) override {
    clicks[&obj].push_back(std::move(action));
    return true;
  }
  std::optional<SpriteState> Sprite(engine::GameObject& obj) override {
    auto it = sprites.find(&obj);
    if (it == sprites.end()) return std::nullopt;
    return SpriteState{it->second.atlasName, it->second.spriteName};
  }
  void SetSprite(engine::GameObject& obj, std::shared_ptr<const engine::Atlas> atlas,
                 const std::string& spriteName, std::optional<Size> size) override {
    struct Sprite& s = sprites[&obj];
    s.atlas = atlas;
    s.spriteName = spriteName;
    if (size) {
      s.width = size->width;
      s.height = size->height;
    } else if (const engine::SpriteInfo* info = atlas->Find(spriteName)) {
      s.width = info->width;
      s.height = info->height;
    }
  }
  void Click(engine::GameObject* obj) {
    for (auto& action : clicks[obj]) action();
  }
};

}  // namespace testenv
