#pragma once
// One built-in resource folder and the resources it serves.
#include <memory>
#include <string>
#include <type_traits>

#include "core/state/GlobalEnums.h"
#include "platform/Resources.h"
#include "platform/SceneFile.h"

/// One built-in folder: `RootPath` + `basePath` holds its resources.
class ResourceBundle {
 public:
  static inline const std::string RootPath = "ResourceBundle/";

  RESOURCE_IDX idx = RESOURCE_IDX::FISH_MODEL;
  std::string basePath;  ///< below RootPath, ending in "/"

  /// The resource path of a file of this folder, after the folder's name conversion.
  std::string PathOf(const std::string& fileName) const;
  /// The object template (const engine::SceneDesc), text asset, font or material of that name, or
  /// null with an error line naming the folder and file.
  template <class T>
  std::shared_ptr<T> Load(const std::string& fileName) const;
  engine::Template LoadTemplate(const std::string& fileName) const {
    return Load<const engine::SceneDesc>(fileName);
  }

 private:
  void LogMissing(const std::string& fileName) const;
};

template <class T>
std::shared_ptr<T> ResourceBundle::Load(const std::string& fileName) const {
  static_assert(std::is_same_v<T, const engine::SceneDesc> || std::is_same_v<T, engine::TextAsset> ||
                    std::is_same_v<T, engine::Font> || std::is_same_v<T, engine::Material>,
                "a folder serves templates, text assets, fonts and materials");
  const std::string path = PathOf(fileName);
  engine::ResourceLoader& builtIn = engine::Resources::BuiltIn();
  // Only a missing entry is reported here; the loader reports a damaged one itself.
  std::shared_ptr<T> found = builtIn.LoadIfPresent<T>(path);
  if (!found) LogMissing(fileName);
  return found;
}
