/*
 * Swaps a sprite's atlas for the one in the saved language's UI folder when the component is
 * enabled. OnEnable reads the sprite state through LocaleWidgets and picks the folder with
 * UIBundleOf; LoadAtlas then takes the atlas from the built-in resources or from a loaded asset
 * bundle, depending on SharedObject2's scheme. With no binding, no sprite or no atlas, it returns
 * before SetSprite.
 */
#include "core/ImageLocaleTranslator.h"

#include <cctype>
#include <memory>
#include <string>

#include "core/AssetBundleManager.h"
#include "core/LocaleWidgets.h"
#include "core/ResourceMgrEx.h"
#include "core/SavedLanguage.h"
#include "core/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

std::string Lower(std::string text) {
  // tolower needs a value that fits unsigned char, so a negative char is converted first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The atlas `name` of the UI folder `idx`, or null with a log line.
std::shared_ptr<const engine::Atlas> LoadAtlas(RESOURCE_IDX idx, const std::string& name) {
  std::shared_ptr<engine::Atlas> atlas;
  if (SharedObject2::GetInstance()->ResourceScheme() == ResourceManagementScheme::RESOURCES) {
    ResourceMgrEx& registry = ResourceMgrEx::Instance();
    if (registry.ContainsKey(idx)) {
      atlas = engine::Resources::Load<engine::Atlas>(registry.GetResourceBundle(idx).PathOf(name));
    }
  } else {
    auto it = AssetBundleManager::assetBundles.find(idx);
    // The bundle may be absent or stored as null; both end at the error line below.
    if (it != AssetBundleManager::assetBundles.end() && it->second &&
        it->second->Contains(name, engine::ResourceType::Atlas)) {
      atlas = it->second->Load<engine::Atlas>(name);
    }
  }
  if (!atlas) engine::Log::Error("ImageLocaleTranslator: no atlas \"" + name + "\" in " + EnumName(idx));
  return atlas;
}

}  // namespace

void ImageLocaleTranslator::Awake() { localLanguage = SavedLanguage::Get(); }

void ImageLocaleTranslator::OnEnable() {
  LocaleWidgets* widgets = LocaleWidgets::Get();
  if (!widgets) return;
  std::optional<LocaleWidgets::SpriteState> sprite = widgets->Sprite(*gameObject());
  if (!sprite) return;
  // Read again here because the saved language may have changed since Awake.
  localLanguage = SavedLanguage::Get();
  auto atlas = LoadAtlas(UIBundleOf(localLanguage), Lower(sprite->atlasName));
  if (!atlas) return;  // the sprite keeps the atlas it has
  std::optional<LocaleWidgets::Size> size;
  if (isFixedSize) size = LocaleWidgets::Size{width, height};
  widgets->SetSprite(*gameObject(), std::move(atlas), sprite->spriteName, size);
}
