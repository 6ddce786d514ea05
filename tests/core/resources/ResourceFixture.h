#pragma once
// A fresh engine with empty resource registries, the start configuration, English documents,
// and archives built in memory.
#include <memory>
#include <string>
#include <vector>

#include "core/language/LocalHelper.h"
#include "core/resources/AssetBundleManager.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/GLOBAL.h"
#include "platform/AssetArchiveWriter.h"
#include "support/ClientTest.h"

namespace testenv {

class ResourceTest : public ClientTest {
 protected:
  /// An opened archive holding `entries`.
  static std::unique_ptr<engine::AssetArchive> Archive(const std::vector<engine::ArchiveEntry>& entries,
                                                       const std::string& label = "test.twk") {
    auto bytes = engine::BuildArchive(entries);
    EXPECT_TRUE(bytes) << label;
    return bytes ? engine::AssetArchive::OpenMemory(*bytes, label) : nullptr;
  }
  /// Registers every built-in folder under its base path, as the launcher does.
  static void RegisterBuiltinFolders() {
    for (int i = 0; i < kResourceIdxCount; ++i) {
      const auto idx = static_cast<RESOURCE_IDX>(i);
      ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
    }
  }
};

/// A one-object model template named `root`.
inline std::string ModelText(const std::string& root) {
  return "object \"" + root + "\"\nobject \"" + root + "/Body\"\n";
}

}  // namespace testenv
