#pragma once
// The registry of built-in resource folders, one per RESOURCE_IDX, and the folder itself.
#include <map>
#include <string>

#include "core/GlobalEnums.h"
#include "platform/AssetArchive.h"
#include "platform/Scenes.h"

/// One built-in folder: `RootPath` + `basePath` holds its resources.
class ResourceBundle {
 public:
  static inline const std::string RootPath = "ResourceBundle/";

  RESOURCE_IDX idx = RESOURCE_IDX::FISH_MODEL;
  std::string basePath;  ///< below RootPath, ending in "/"

  /// The resource path of a file of this folder, after the folder's name conversion.
  std::string PathOf(const std::string& fileName) const;
  /// The object template of that name, or null with an error line naming the folder and file.
  engine::Template LoadTemplate(const std::string& fileName) const;
  /// The text asset, font or material of that name, or null with the same error line.
  engine::AssetRef Load(const std::string& fileName, engine::AssetKind kind) const;

 private:
  void LogMissing(const std::string& fileName) const;
};

class ResourceMgrEx {
 public:
  /// The one registry, empty on first use.
  static ResourceMgrEx& Instance();

  /// Registers the folder of `idx` at `path`; throws std::invalid_argument when `idx` is registered.
  void AddResourceBundle(RESOURCE_IDX idx, const std::string& path);
  bool ContainsKey(RESOURCE_IDX idx) const { return resourceBundle.contains(idx); }
  /// The registered folder; throws std::out_of_range when `idx` is not registered.
  const ResourceBundle& GetResourceBundle(RESOURCE_IDX idx) const;

  std::map<RESOURCE_IDX, ResourceBundle> resourceBundle;

 private:
  ResourceMgrEx() = default;
};
