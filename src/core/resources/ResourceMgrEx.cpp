/*
 * Keeps a process-wide map from folder index to resource bundle; a folder must be added before it
 * is fetched, and both misuse cases throw.
 */
#include "core/resources/ResourceMgrEx.h"

#include <stdexcept>

ResourceMgrEx& ResourceMgrEx::Instance() {
  static ResourceMgrEx instance;
  return instance;
}

void ResourceMgrEx::AddResourceBundle(RESOURCE_IDX idx, const std::string& path) {
  // Checked first because emplace would silently keep the old entry.
  if (resourceBundle.contains(idx)) {
    throw std::invalid_argument("a resource folder is already registered for " + EnumName(idx));
  }
  resourceBundle.emplace(idx, ResourceBundle{idx, path});
}

const ResourceBundle& ResourceMgrEx::GetResourceBundle(RESOURCE_IDX idx) const {
  auto it = resourceBundle.find(idx);
  if (it == resourceBundle.end())
    throw std::out_of_range("no resource folder is registered for " + EnumName(idx));
  return it->second;
}
