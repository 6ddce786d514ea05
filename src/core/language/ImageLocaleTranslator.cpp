/*
 * Replaces a sprite's atlas with the one of the same lower-cased name from the saved language's UI
 * bundle. Each enable reads the sprite and the language afresh, finds the atlas through the active
 * resource scheme, and then sets atlas, sprite name and size in that order. If the sprite or the
 * new atlas is missing, nothing on the sprite changes.
 */
#include "core/language/ImageLocaleTranslator.h"

#include <cctype>
#include <memory>
#include <string>

#include "core/language/SavedLanguage.h"
#include "core/resources/AssetBundleManager.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Resources.h"

namespace {

std::string Lower(std::string text) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, which a plain char can hold for non-ASCII bytes.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The atlas `name` of the UI folder `idx`, or null with a log line.
std::shared_ptr<engine::Atlas> LoadAtlas(RESOURCE_IDX idx, const std::string& name) {
  std::shared_ptr<engine::Atlas> atlas;
  // Under RESOURCES the registry only supplies the path and the atlas is loaded from it; otherwise
  // it must come from a bundle already in the assetBundles map. A null bundle entry counts as
  // missing.
  if (SharedObject2::GetInstance()->ResourceScheme() == ResourceManagementScheme::RESOURCES) {
    ResourceMgrEx& registry = ResourceMgrEx::Instance();
    if (registry.ContainsKey(idx)) {
      atlas = engine::Resources::Load<engine::Atlas>(registry.GetResourceBundle(idx).PathOf(name));
    }
  } else {
    auto it = AssetBundleManager::assetBundles.find(idx);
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
  uiSprite = GetComponent<engine::UISprite>();
  engine::UISprite* sprite = uiSprite.get();
  if (!sprite) return;
  // Copied before the swap, so the name can be written back after the new atlas is set.
  const std::string spriteName = sprite->spriteName;
  const std::string atlasName = sprite->atlas ? sprite->atlas->name : std::string();
  localLanguage = SavedLanguage::Get();
  auto atlas = LoadAtlas(UIBundleOf(localLanguage), Lower(atlasName));
  if (!atlas) return;  // the sprite keeps the atlas it has
  sprite->atlas = std::move(atlas);
  sprite->spriteName = spriteName;
  // Set before the sizing below, so that a fixed width and height are not tied to an aspect ratio.
  sprite->keepAspectRatio = engine::UISprite::AspectRatio::Free;
  if (isFixedSize) {
    sprite->SetDimensions(width, height);
  } else {
    sprite->MakePixelPerfect();
  }
}
