#pragma once
// The path of a sky material inside the stage folder.
#include <string>

#include "core/resources/ResourcePathConvertGeneral.h"

/// Sky materials sit under "Skybox/Materials/".
class ResourcePathConvertStage : public ResourcePathConvertGeneral {
 public:
  std::string Convert(const std::string& str) const override;
};
