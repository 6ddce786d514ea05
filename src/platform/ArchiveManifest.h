#pragma once
// The archive manifest: every downloadable archive's file name with the content hash of its bytes.
//
// It travels as the asset "manifest" of kind manifest inside a manifest archive (itself a ".twk"
// container, opened from memory after download). Its JSON:
//   {"format": 1, "archives": [{"name": "fish.twk", "hash": "<32 lower-case hex digits>"}, ...]}
// The order of "archives" is kept. Hashes are ContentHash of the archive file and are compared as text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OptString.h"

namespace engine {

class AssetArchive;

struct ManifestEntry {
  std::string name;
  std::string hash;
};

class ArchiveManifest {
 public:
  /// Name of the manifest asset inside a manifest archive.
  static constexpr std::string_view kAssetName = "manifest";

  /// Reads manifest JSON. Nothing, with a log line naming `what`, when it is damaged, names an archive
  /// by anything but a plain file name, lists a name twice or holds a hash of the wrong form.
  static std::optional<ArchiveManifest> Parse(std::string_view json, std::string_view what);
  /// Reads the manifest asset of an opened manifest archive; nothing (logged) when it has none.
  static std::optional<ArchiveManifest> FromArchive(const AssetArchive& archive);

  /// Appends an archive; false, with a log line, for a bad name or hash or a name already listed.
  bool Add(std::string name, std::string hash);
  std::string ToJson() const;

  const std::vector<ManifestEntry>& entries() const { return entries_; }
  /// The hash listed for `name`, or nothing when the manifest does not list it.
  OptString HashOf(std::string_view name) const;
  /// Whether `bytes` are the listed content of archive `name`. An unlisted name or a mismatch is
  /// refused with an error line.
  bool Verify(std::string_view name, std::string_view bytes) const;

 private:
  std::vector<ManifestEntry> entries_;
};

}  // namespace engine
