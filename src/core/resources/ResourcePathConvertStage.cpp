/*
 * Puts sky names under their material folder: "Skybox1" becomes "Skybox/Materials/Skybox1", while
 * "skybox1" matches neither spelling and passes unchanged.
 */
#include "core/resources/ResourcePathConvertStage.h"

std::string ResourcePathConvertStage::Convert(const std::string& str) const {
  if (str.find("Skybox") != std::string::npos || str.find("skyBox") != std::string::npos)
    return "Skybox/Materials/" + str;
  return str;
}
