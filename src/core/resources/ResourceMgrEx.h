#pragma once
// The registry of built-in resource folders, one per RESOURCE_IDX.
#include <map>
#include <string>

#include "core/resources/ResourceBundle.h"
#include "core/state/GlobalEnums.h"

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

  /// Forgets every folder (tests).
  void ResetForTests() { resourceBundle.clear(); }

 private:
  ResourceMgrEx() = default;
};
