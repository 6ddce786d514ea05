#pragma once
// The path of a costume part inside the item folder.
#include <string>

#include "core/resources/ResourcePathConvertGeneral.h"

/// Costume parts sit in a gender folder ("Male/", "Female/") and a category folder
/// ("01_hat/", "03_top/", "04_pants/") chosen by markers in the name.
class ResourcePathConvertItem : public ResourcePathConvertGeneral {
 public:
  std::string Convert(const std::string& str) const override;
};
