#include "core/resources/ResourcePathConverter.h"

#include "platform/Log.h"

namespace {

bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// Index of the first `value` in `text` plus `offset`; -1 when it does not occur.
long IndexOf(const std::string& text, char value, long offset) {
  const size_t at = text.find(value);
  return at == std::string::npos ? -1 : static_cast<long>(at) + offset;
}

}  // namespace

std::string ResourcePathConvertItem::Convert(const std::string& str) const {
  // Every test reads the incoming name; only the result is built in the buffer.
  std::string buffer = str;
  if (Has(str, "_M")) {
    buffer.insert(0, "Male/");
  } else if (Has(str, "_F")) {
    buffer.insert(0, "Female/");
  }
  const char* category = nullptr;
  if (Has(str, "H_")) {
    category = "01_hat/";
  } else if (Has(str, "U_")) {
    category = "03_top/";
  } else if (Has(str, "P_")) {
    category = "04_pants/";
  }
  if (!category) return buffer;
  // Without a gender folder or any "/" there is nothing to insert after: the category
  // folder then leads the path.
  const long at = IndexOf(buffer, '/', 1);
  buffer.insert(at < 0 ? 0 : static_cast<size_t>(at), category);
  return buffer;
}

std::string ResourcePathConvertStage::Convert(const std::string& str) const {
  if (Has(str, "Skybox") || Has(str, "skyBox")) return "Skybox/Materials/" + str;
  return str;
}

ResourcePathConverter& ResourcePathConverter::Instance() {
  static ResourcePathConverter instance;
  return instance;
}

ResourcePathConverter::ResourcePathConverter() {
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
  engine::Log::Error("no match type");
  return "";
}
