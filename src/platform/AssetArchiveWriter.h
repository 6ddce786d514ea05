#pragma once
// Building ".twk" archives (see AssetArchive.h for the layout). Used by the packer tool and by tests.
//
// A packing folder holds one subfolder per kind, named as the kind ("template", "text", "atlas", ...),
// each holding plain files. An asset's name is its file name without the last extension
// ("text/balance.xml" is the text asset "balance"); its bytes are stored under the folder path.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/AssetArchive.h"

namespace engine {

class ArchiveManifest;

struct ArchiveEntry {
  std::string name;
  AssetKind kind = AssetKind::Text;
  std::string bytes;
  /// Where the bytes are stored inside the zip; empty means "<kind>/<name>".
  std::string path;
};

struct AssetKey {
  std::string name;
  AssetKind kind = AssetKind::Template;
};

/// The archive bytes holding `entries` (and marking `main` as the main asset). The same input always
/// gives the same bytes, so an unchanged folder keeps its hash. Nothing, with a log line, for an empty
/// name, a name listed twice for one kind, a path used twice, or a main asset that is not an entry.
std::optional<std::string> BuildArchive(const std::vector<ArchiveEntry>& entries,
                                        const std::optional<AssetKey>& main = std::nullopt);

/// A manifest archive holding `manifest` as its manifest asset.
std::optional<std::string> BuildManifestArchive(const ArchiveManifest& manifest);

/// The entries of a packing folder, sorted by path. Nothing, with a log line, for an unknown kind
/// folder, a loose file, a nested folder, two files giving one asset, or an atlas that does not parse.
std::optional<std::vector<ArchiveEntry>> ReadPackingFolder(const std::filesystem::path& folder);

}  // namespace engine
