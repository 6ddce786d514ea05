#pragma once
// Reading ".twk" asset archives: a zip file of named assets of a few kinds.
//
// Layout of an archive:
//   index.json   {"format": 1,
//                 "main": {"name": "dance01", "kind": "template"},          (optional)
//                 "assets": [{"name": "balance", "kind": "text", "path": "text/balance.xml"}, ...]}
//   <path>...    the bytes of each asset, stored under the path the index gives.
// The index, not the file extension, says what an entry is, so one name can exist once per kind
// (an atlas and the texture it draws on share their name). Entries the index does not list are ignored.
//
// Kind names in the index: "template", "text", "font", "material", "audio", "texture", "atlas",
// "manifest". Templates are text files in the scene/template format; fonts, materials, audio clips and
// textures are opaque bytes; an atlas is the JSON described at ParseAtlas.
//
// Opening reads and checks every listed entry at once, so a damaged archive is refused as a whole and
// later loads cannot fail half-way. Loaded assets are shared, immutable and outlive the archive.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/OptString.h"

namespace engine {

enum class AssetKind { Template, Text, Font, Material, AudioClip, Texture, Atlas, Manifest };

/// The kind's name as written in archive indexes and packing folders ("template", "text", ...).
std::string_view AssetKindName(AssetKind kind);
/// The kind of an index name, or nothing for an unknown name.
std::optional<AssetKind> AssetKindFromName(std::string_view name);

/// One loaded asset. Its content never changes; it stays valid after its archive is unloaded.
class Asset {
 public:
  Asset(std::string name, AssetKind kind, std::string content)
      : name_(std::move(name)), kind_(kind), content_(std::move(content)) {}

  const std::string& name() const { return name_; }
  AssetKind kind() const { return kind_; }
  /// The content read as UTF-8 text.
  const std::string& text() const { return content_; }
  /// A fresh copy of the content; the caller may change it freely.
  std::vector<std::uint8_t> bytes() const { return {content_.begin(), content_.end()}; }
  std::size_t size() const { return content_.size(); }

 private:
  std::string name_;
  AssetKind kind_;
  std::string content_;
};

using AssetRef = std::shared_ptr<const Asset>;

/// The content hash the manifest lists: the first 128 bits of SHA-256, as 32 lower-case hex digits.
std::string ContentHash(std::string_view bytes);
/// Whether `text` has the form ContentHash gives.
bool IsContentHash(std::string_view text);
/// Whether `name` is a plain file name: not empty, not "." or "..", no path separator, no control byte.
/// Names from outside (manifests, servers) are used as file names only when this holds.
bool IsPlainFileName(std::string_view name);
/// Whether `bytes` hash to `expected`; a mismatch writes an error line naming `what`.
bool CheckContentHash(std::string_view bytes, std::string_view expected, std::string_view what);

/// Largest archive, and largest total of unpacked content, that is opened (damaged sizes stop here).
/// Every index entry counts, also two that name one stored entry. The settings
/// "archive.max_unpacked_bytes" and "archive.max_entry_bytes" may lower the two unpacked caps.
inline constexpr std::size_t kMaxArchiveBytes = std::size_t{256} << 20;
/// Largest unpacked size of one entry.
inline constexpr std::size_t kMaxArchiveEntryBytes = std::size_t{64} << 20;
/// An archive unpacks to at most this many times its own size, or kMinUnpackBudget when that is
/// more: content that packs better than this is a bomb, not an asset.
inline constexpr std::size_t kMaxUnpackRatio = 100;
inline constexpr std::size_t kMinUnpackBudget = std::size_t{16} << 20;
/// Whether `path` names a stored entry plainly: relative, its parts separated by '/', none empty,
/// "." or "..", no backslash or control byte.
bool IsPlainRelativePath(std::string_view path);

/// An opened archive. Main thread only.
class AssetArchive {
 public:
  /// Opens the archive file at `path`. Nothing, with a log line, when it is missing, damaged, or (when
  /// `expectedHash` is given) its bytes do not have that content hash.
  static std::unique_ptr<AssetArchive> OpenFile(const std::filesystem::path& path,
                                                const OptString& expectedHash = std::nullopt);
  /// Opens `folder`/`fileName`, where `fileName` comes from outside: anything but a plain file name is
  /// refused with a log line.
  static std::unique_ptr<AssetArchive> OpenInFolder(const std::filesystem::path& folder,
                                                    std::string_view fileName,
                                                    const OptString& expectedHash = std::nullopt);
  /// Opens archive bytes held in memory (the bytes are not kept). `label` names it in log lines.
  static std::unique_ptr<AssetArchive> OpenMemory(std::string_view bytes, std::string_view label,
                                                  const OptString& expectedHash = std::nullopt);

  const std::string& label() const { return label_; }

  /// The asset of that name and kind, or null when the archive has none or was unloaded.
  AssetRef Load(std::string_view name, AssetKind kind) const;
  /// Every asset, in index order (empty once unloaded).
  std::vector<AssetRef> LoadAll() const;
  /// The asset the index marks as main, or null when it marks none.
  AssetRef MainAsset() const;
  /// Forgets the archive's contents. Assets loaded before stay valid; later loads give nothing.
  void Unload();
  bool IsUnloaded() const { return unloaded_; }

 private:
  explicit AssetArchive(std::string label) : label_(std::move(label)) {}
  AssetRef Find(std::string_view name, AssetKind kind) const;

  std::string label_;
  std::vector<AssetRef> assets_;
  AssetRef main_;
  bool unloaded_ = false;
};

/// One sprite of an atlas.
struct SpriteInfo {
  std::string name;
  int width = 0;
  int height = 0;
};

/// Reads an atlas asset: {"sprites": [{"name": "btn_ok", "width": 64, "height": 32}, ...]}, sprites in
/// atlas order, sizes in pixels (not negative; 0 when left out). Nothing, with a log line naming `what`, when
/// damaged.
std::optional<std::vector<SpriteInfo>> ParseAtlas(std::string_view json, std::string_view what);

}  // namespace engine
