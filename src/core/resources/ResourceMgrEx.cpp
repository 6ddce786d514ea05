#include "core/resources/ResourceMgrEx.h"

#include <stdexcept>

#include "core/resources/ResourcePathConverter.h"
#include "platform/Log.h"

std::string ResourceBundle::PathOf(const std::string& fileName) const {
  return RootPath + basePath + ResourcePathConverter::Instance().Convert(fileName, idx);
}

void ResourceBundle::LogMissing(const std::string& fileName) const {
  engine::Log::Error("Could not load Resource , Please Check RootPath First . Idx : " + EnumName(idx) +
                     " , FileName : " + fileName);
}

ResourceMgrEx& ResourceMgrEx::Instance() {
  static ResourceMgrEx instance;
  return instance;
}

void ResourceMgrEx::AddResourceBundle(RESOURCE_IDX idx, const std::string& path) {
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
