/*
 * Holds one name converter per resource folder and picks it by the folder's number. The
 * constructor fills the table once, Convert then forwards each name to the chosen entry, and
 * GetBasePath answers the folder prefix separately, without joining the two.
 */
#include "core/resources/ResourcePathConverter.h"

#include "core/resources/ResourcePathConvertItem.h"
#include "core/resources/ResourcePathConvertStage.h"
#include "platform/Log.h"

ResourcePathConverter& ResourcePathConverter::Instance() {
  static ResourcePathConverter instance;
  return instance;
}

ResourcePathConverter::ResourcePathConverter() {
  // Every slot gets a converter, so Convert can call through the pointer without a null test.
  // Folders without a rule of their own get the one that returns the name as it is.
  for (int i = 0; i < kResourceIdxCount; ++i) {
    switch (static_cast<RESOURCE_IDX>(i)) {
      case RESOURCE_IDX::ITEM:
        paths[static_cast<size_t>(i)] = std::make_unique<ResourcePathConvertItem>();
        break;
      case RESOURCE_IDX::STAGE:
        paths[static_cast<size_t>(i)] = std::make_unique<ResourcePathConvertStage>();
        break;
      default:
        paths[static_cast<size_t>(i)] = std::make_unique<ResourcePathConvertGeneral>();
        break;
    }
  }
}

std::string ResourcePathConverter::Convert(const std::string& fileName, RESOURCE_IDX idx) const {
  const int i = static_cast<int>(idx);
  // Tested on the signed value, since a negative number cast to size_t would index far past the
  // array.
  if (i < 0 || i >= kResourceIdxCount) return fileName;
  return paths[static_cast<size_t>(i)]->Convert(fileName);
}

std::string ResourcePathConverter::GetBasePath(RESOURCE_IDX idx) {
  switch (idx) {
    case RESOURCE_IDX::FISH_MODEL:
      return "Fish/";
    case RESOURCE_IDX::FLOAT:
      return "Float/";
    case RESOURCE_IDX::ROD:
      return "Rod/";
    case RESOURCE_IDX::ITEM:
      return "Item/";
    case RESOURCE_IDX::STAGE:
      return "Stage/";
    case RESOURCE_IDX::LOGO:
      return "Logo/";
    case RESOURCE_IDX::DOC_EN:
      return "doc/en/";
    case RESOURCE_IDX::DOC_KR:
      return "doc/kr/";
    case RESOURCE_IDX::DOC_CN:
      return "doc/cn/";
    case RESOURCE_IDX::DOC_JP:
      return "doc/jp/";
    case RESOURCE_IDX::UI_EN:
      return "Atlas/en/";
    case RESOURCE_IDX::UI_KR:
      return "Atlas/kr/";
    case RESOURCE_IDX::UI_CN:
      return "Atlas/cn/";
    case RESOURCE_IDX::UI_JP:
      return "Atlas/jp/";
  }
  // Reached only when the value matches none of the cases above.
  engine::Log::Error("no match type");
  return "";
}
