#pragma once
// The name conversion of a built-in resource folder.
#include <string>

/// Leaves a name unchanged.
class ResourcePathConvertGeneral {
 public:
  virtual ~ResourcePathConvertGeneral() = default;
  virtual std::string Convert(const std::string& str) const { return str; }
};
