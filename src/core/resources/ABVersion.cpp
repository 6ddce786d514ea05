/*
 * Both texts are built from the same three numbers; GetVersionNumber adds no separator or padding,
 * so 1, 12, 0 gives "1120".
 */
#include "core/resources/ABVersion.h"

std::string ABVersion::GetVersion() const {
  return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Revision);
}

std::string ABVersion::GetVersionNumber() const {
  return std::to_string(Major) + std::to_string(Minor) + std::to_string(Revision);
}
