#pragma once
// Turns a file name into its path inside a built-in resource folder, and knows each folder's
// path below the resource root.
#include <array>
#include <memory>
#include <string>

#include "core/state/GlobalEnums.h"

/// Leaves a name unchanged.
class ResourcePathConvertGeneral {
 public:
  virtual ~ResourcePathConvertGeneral() = default;
  virtual std::string Convert(const std::string& str) const { return str; }
};

/// Costume parts sit in a gender folder ("Male/", "Female/") and a category folder
/// ("01_hat/", "03_top/", "04_pants/") chosen by markers in the name.
class ResourcePathConvertItem : public ResourcePathConvertGeneral {
 public:
  std::string Convert(const std::string& str) const override;
};

/// Sky materials sit under "Skybox/Materials/".
class ResourcePathConvertStage : public ResourcePathConvertGeneral {
 public:
  std::string Convert(const std::string& str) const override;
};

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
