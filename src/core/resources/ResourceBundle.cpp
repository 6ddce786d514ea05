/*
 * Supplies the path building and error line that the Load template in the header relies on.
 */
#include "core/resources/ResourceBundle.h"

#include "core/resources/ResourcePathConverter.h"
#include "platform/Log.h"

std::string ResourceBundle::PathOf(const std::string& fileName) const {
  // Joined without separators because RootPath and basePath each end in "/"; only the file name
  // goes through the conversion, which also depends on idx.
  return RootPath + basePath + ResourcePathConverter::Instance().Convert(fileName, idx);
}

void ResourceBundle::LogMissing(const std::string& fileName) const {
  engine::Log::Error("Could not load Resource , Please Check RootPath First . Idx : " + EnumName(idx) +
                     " , FileName : " + fileName);
}
