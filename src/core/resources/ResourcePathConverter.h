#pragma once
// Turns a file name into its path inside a built-in resource folder, and knows each folder's
// path below the resource root.
#include <array>
#include <memory>
#include <string>

#include "core/resources/ResourcePathConvertGeneral.h"
#include "core/state/GlobalEnums.h"

class ResourcePathConverter {
 public:
  static ResourcePathConverter& Instance();

  /// The converter of `idx` applied to the name; a value outside the enumeration leaves it unchanged.
  std::string Convert(const std::string& fileName, RESOURCE_IDX idx) const;
  /// The folder of `idx` below the resource root ("Fish/", "doc/en/", ...); any other value logs
  /// "no match type" and gives "".
  static std::string GetBasePath(RESOURCE_IDX idx);

  /// One converter per folder, indexed by the folder's number.
  std::array<std::unique_ptr<ResourcePathConvertGeneral>, kResourceIdxCount> paths;

 private:
  ResourcePathConverter();
};
