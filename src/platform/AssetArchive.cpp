/*
 * Opens zip archives into lists of shared, immutable assets, and supplies the hash, name and atlas
 * checks that go with them. OpenInFolder leads to OpenFile and that to OpenMemory, where the size
 * and expected hash are tested before the zip is opened. Then index.json is read and parsed, and
 * the listed entries are unpacked in index order against one shared byte budget. A failure along
 * the way returns null through Refuse, so callers do not see a half-filled archive. After Unload
 * the object remains, but holds no assets.
 */
#include "platform/AssetArchive.h"

#include <openssl/evp.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <climits>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/ArchiveZip.h"
#include "platform/Files.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace engine {
namespace {

using nlohmann::json;

// Both AssetKindName and AssetKindFromName search this table, so the two directions cannot
// disagree. A new kind needs a row here and a larger array size.
constexpr std::array<std::pair<AssetKind, std::string_view>, 8> kKindNames{{
    {AssetKind::Template, "template"},
    {AssetKind::Text, "text"},
    {AssetKind::Font, "font"},
    {AssetKind::Material, "material"},
    {AssetKind::AudioClip, "audio"},
    {AssetKind::Texture, "texture"},
    {AssetKind::Atlas, "atlas"},
    {AssetKind::Manifest, "manifest"},
}};

// Returns a null pointer value so that the open functions can log and return in one statement; it
// converts to an empty unique_ptr.
std::nullptr_t Refuse(std::string_view label, std::string_view reason) {
  Log::Error("Asset archive refused (" + std::string(label) + "): " + std::string(reason));
  return nullptr;
}

// The pointer leads into the JSON object and is valid only while that object lives. A missing key
// and a value of another type both give null.
const std::string* StringField(const json& object, const char* key) {
  auto it = object.find(key);
  return it != object.end() && it->is_string() ? it->get_ptr<const std::string*>() : nullptr;
}

// A cap from its setting, never above the built-in one.
std::size_t LimitSetting(std::string_view key, std::size_t builtIn) {
  const long long v = Settings::GetInt(key, static_cast<long long>(builtIn));
  // Zero, negative and too large settings fall back to the built-in cap. With 64 MiB built in,
  // 1048576 gives 1 MiB, while 0, -5 and 100 MiB all give 64 MiB. Testing v > 0 first keeps a
  // negative number from becoming a huge unsigned one.
  return v > 0 && static_cast<unsigned long long>(v) < builtIn ? static_cast<std::size_t>(v) : builtIn;
}

struct IndexEntry {
  std::string name;
  AssetKind kind;
  std::string path;
};

struct Index {
  std::vector<IndexEntry> entries;
  // Name and kind together identify the main asset, because a name alone may stand for several
  // assets.
  std::optional<std::pair<std::string, AssetKind>> main;
};

// Reads one {"name", "kind"[, "path"]} object; the error text says which part is wrong.
std::optional<IndexEntry> ReadIndexEntry(const json& item, bool withPath, std::string& error) {
  if (!item.is_object()) {
    error = "an index entry is not an object";
    return std::nullopt;
  }
  const std::string* name = StringField(item, "name");
  const std::string* kind = StringField(item, "kind");
  // The "main" object is read with withPath false: it refers to a listed asset, so a path in it is
  // ignored and the resulting entry has an empty one.
  const std::string* path = withPath ? StringField(item, "path") : nullptr;
  if (!name || name->empty()) {
    error = "an index entry has no name";
    return std::nullopt;
  }
  std::optional<AssetKind> k = kind ? AssetKindFromName(*kind) : std::nullopt;
  if (!k) {
    error = "\"" + BoundedForLog(*name) + "\" has an unknown kind";
    return std::nullopt;
  }
  if (withPath && (!path || path->empty())) {
    error = "\"" + BoundedForLog(*name) + "\" has no path";
    return std::nullopt;
  }
  if (withPath && !IsPlainRelativePath(*path)) {
    error = "\"" + BoundedForLog(*name) + "\" has a path that is not a plain relative name: \"" +
            BoundedForLog(*path) + "\"";
    return std::nullopt;
  }
  return IndexEntry{*name, *k, path ? *path : std::string()};
}

std::optional<Index> ParseIndex(std::string_view text, std::string& error) {
  std::optional<json> parsed = JsonInput::Parse(text, JsonKind::ArchiveIndex, error);
  if (!parsed || !parsed->is_object()) {
    // The reason may be empty here, when the text is valid JSON of another type, so the brackets
    // are added only if there is something to put in them.
    error = "index.json is not a JSON object" + (error.empty() ? std::string() : " (" + error + ")");
    return std::nullopt;
  }
  const json& j = *parsed;
  auto format = j.find("format");
  if (format == j.end() || !format->is_number_integer() || format->get<long long>() != 1) {
    error = "index.json has an unknown format";
    return std::nullopt;
  }
  auto assets = j.find("assets");
  if (assets == j.end() || !assets->is_array()) {
    error = "index.json has no asset list";
    return std::nullopt;
  }
  Index index;
  // Keyed by kind and name: an atlas and a texture may both be called "ui", but two textures may
  // not. The set later answers whether the main asset is listed.
  std::set<std::pair<AssetKind, std::string>> seen;
  for (const json& item : *assets) {
    std::optional<IndexEntry> e = ReadIndexEntry(item, true, error);
    if (!e) return std::nullopt;
    if (!seen.emplace(e->kind, e->name).second) {
      error = "index.json lists the " + std::string(AssetKindName(e->kind)) + " \"" + BoundedForLog(e->name) +
              "\" twice";
      return std::nullopt;
    }
    index.entries.push_back(std::move(*e));
  }
  // Read after the asset list because it is checked against the finished set. A null "main" counts
  // the same as a missing one.
  if (auto main = j.find("main"); main != j.end() && !main->is_null()) {
    std::optional<IndexEntry> m = ReadIndexEntry(*main, false, error);
    if (!m) return std::nullopt;
    if (!seen.count({m->kind, m->name})) {
      error = "the main asset \"" + BoundedForLog(m->name) + "\" is not listed";
      return std::nullopt;
    }
    index.main = std::make_pair(m->name, m->kind);
  }
  return index;
}

}  // namespace

std::string_view AssetKindName(AssetKind kind) {
  for (const auto& [k, name] : kKindNames) {
    if (k == kind) return name;
  }
  // Reached only for a value outside the table. AssetKindFromName does not accept "?" back.
  return "?";
}

std::optional<AssetKind> AssetKindFromName(std::string_view name) {
  for (const auto& [k, n] : kKindNames) {
    if (n == name) return k;
  }
  return std::nullopt;
}

std::string ContentHash(std::string_view bytes) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length < 16) {
    // Only a broken crypto library gets here; an empty hash matches no manifest entry.
    Log::Error("SHA-256 is unavailable");
    return {};
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  // Uses the first 16 digest bytes, two digits each with the high half first: byte 0xa3 becomes
  // "a3". That gives the 32 characters IsContentHash expects.
  for (unsigned i = 0; i < 16; ++i) {
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 0xf];
  }
  return out;
}

bool IsContentHash(std::string_view text) {
  if (text.size() != 32) return false;
  for (char c : text) {
    // Upper-case digits are refused because hashes are compared as text, and ContentHash writes
    // lower case.
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

bool IsPlainFileName(std::string_view name) {
  if (name.empty() || name.size() > 255 || name == "." || name == "..") return false;
  for (char c : name) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the control-byte test.
    // The cast lets UTF-8 names through.
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
  }
  return true;
}

bool IsPlainRelativePath(std::string_view path) {
  if (path.empty() || path.size() > 1024) return false;
  std::size_t start = 0;
  for (;;) {
    const std::size_t slash = path.find('/', start);
    // For "text/balance.xml" the parts are "text" and "balance.xml". A leading, doubled or
    // trailing slash yields an empty part, which IsPlainFileName refuses, so "/a", "a//b" and "a/"
    // all fail.
    const std::string_view part = path.substr(start, slash == std::string_view::npos ? slash : slash - start);
    if (!IsPlainFileName(part)) return false;
    if (slash == std::string_view::npos) return true;
    start = slash + 1;
  }
}

bool CheckContentHash(std::string_view bytes, std::string_view expected, std::string_view what) {
  std::string actual = ContentHash(bytes);
  if (actual == expected) return true;
  Log::Error("Content hash mismatch for " + std::string(what) + ": expected " + std::string(expected) +
             ", got " + actual);
  return false;
}

std::unique_ptr<AssetArchive> AssetArchive::OpenFile(const std::filesystem::path& path,
                                                     const OptString& expectedHash) {
  std::string error;
  std::optional<std::string> bytes = ReadFileBytes(path, kMaxArchiveBytes, error);
  if (!bytes) return Refuse(path.string(), error);
  // The file's bytes may go away when this returns: OpenMemory unpacks the assets into strings of
  // their own, and its zip reader ends with the call.
  return OpenMemory(*bytes, path.string(), expectedHash);
}

std::unique_ptr<AssetArchive> AssetArchive::OpenInFolder(const std::filesystem::path& folder,
                                                         std::string_view fileName,
                                                         const OptString& expectedHash) {
  // Checked before the path is joined, because a name such as "../x" or an absolute path would
  // lead out of the folder.
  if (!IsPlainFileName(fileName)) {
    return Refuse(fileName, "an archive name must be a plain file name");
  }
  return OpenFile(folder / fileName, expectedHash);
}

std::unique_ptr<AssetArchive> AssetArchive::OpenMemory(std::string_view bytes, std::string_view label,
                                                       const OptString& expectedHash) {
  if (bytes.size() > kMaxArchiveBytes) return Refuse(label, "too large");
  // Done before the zip is opened, so bytes with the wrong hash are not parsed at all.
  if (expectedHash && !CheckContentHash(bytes, *expectedHash, label)) {
    return Refuse(label, "its bytes do not match the manifest");
  }
  std::string error;
  ZipReader zip(bytes, error);
  if (!zip.ok()) return Refuse(label, error);

  std::size_t budget = LimitSetting("archive.max_unpacked_bytes", kMaxArchiveBytes);
  // The ratio limit scales with the archive. At 100 KiB it gives about 10 MB, so the 16 MiB floor
  // applies; at 1 MiB it gives 100 MiB; at 3 MiB it would give 300 MiB, and the 256 MiB cap wins
  // unless the setting lowers it.
  budget = std::min(budget, std::max(kMinUnpackBudget, bytes.size() * kMaxUnpackRatio));
  const std::size_t maxEntry = LimitSetting("archive.max_entry_bytes", kMaxArchiveEntryBytes);
  std::optional<std::string> indexText =
      zip.Read("index.json", budget, JsonInput::MaxBytes(JsonKind::ArchiveIndex), error);
  if (!indexText) return Refuse(label, error);
  std::optional<Index> index = ParseIndex(*indexText, error);
  if (!index) return Refuse(label, error);

  std::unique_ptr<AssetArchive> archive(new AssetArchive(std::string(label)));
  for (IndexEntry& e : index->entries) {
    std::optional<std::string> content = zip.Read(e.path, budget, maxEntry, error);
    if (!content) return Refuse(label, error);
    auto asset = std::make_shared<const Asset>(std::move(e.name), e.kind, std::move(*content));
    // Compares with the finished asset because e.name has been moved from by now. ParseIndex has
    // made sure that the main asset is listed exactly once, so main_ is set once and shares its
    // object with the list.
    if (index->main && index->main->first == asset->name() && index->main->second == asset->kind()) {
      archive->main_ = asset;
    }
    archive->assets_.push_back(std::move(asset));
  }
  return archive;
}

AssetRef AssetArchive::Find(std::string_view name, AssetKind kind) const {
  for (const AssetRef& a : assets_) {
    // Needs both kind and name to match. ParseIndex refuses duplicates of that pair, so the first
    // match is the only one.
    if (a->kind() == kind && a->name() == name) return a;
  }
  return nullptr;
}

AssetRef AssetArchive::Load(std::string_view name, AssetKind kind) const {
  if (unloaded_) {
    Log::Warning("Asset archive " + label_ + " is unloaded; cannot load \"" + std::string(name) + "\"");
    return nullptr;
  }
  return Find(name, kind);
}

std::vector<AssetRef> AssetArchive::LoadAll() const { return assets_; }

AssetRef AssetArchive::MainAsset() const { return main_; }

void AssetArchive::Unload() {
  // This drops the archive's own references. An asset still held through an AssetRef elsewhere
  // lives on until that reference goes too.
  assets_.clear();
  assets_.shrink_to_fit();
  main_.reset();
  // The flag lets Load warn about use after unloading instead of returning a plain "not found"
  // null. LoadAll and MainAsset give an empty list and null without a warning.
  unloaded_ = true;
}

std::optional<std::vector<SpriteInfo>> ParseAtlas(std::string_view text, std::string_view what) {
  auto fail = [&](std::string_view reason) -> std::optional<std::vector<SpriteInfo>> {
    Log::Error("Bad atlas " + std::string(what) + ": " + std::string(reason));
    return std::nullopt;
  };
  std::string error;
  std::optional<json> parsed = JsonInput::Parse(text, JsonKind::Atlas, error);
  if (!parsed || !parsed->is_object()) {
    return fail("not a JSON object" + (error.empty() ? std::string() : " (" + error + ")"));
  }
  const json& j = *parsed;
  auto sprites = j.find("sprites");
  if (sprites == j.end() || !sprites->is_array()) return fail("no sprite list");
  std::vector<SpriteInfo> out;
  std::set<std::string> seen;
  for (const json& s : *sprites) {
    const std::string* name = s.is_object() ? StringField(s, "name") : nullptr;
    if (!name || name->empty()) return fail("a sprite has no name");
    if (!seen.insert(*name).second)
      return fail("the sprite \"" + BoundedForLog(*name) + "\" is listed twice");
    SpriteInfo sprite{*name};
    // The two sizes share one check: each key is paired with a pointer to the field it fills. The
    // pointers lead into the local sprite, so it is moved into the list only after the loop.
    for (auto [key, field] : {std::pair{"width", &sprite.width}, std::pair{"height", &sprite.height}}) {
      auto v = s.find(key);
      if (v == s.end()) continue;  // a size may be left out: 0
      // The range is tested on the 64-bit value before it is narrowed to int: 2147483647 is
      // accepted and 2147483648 refused. A fraction such as 64.0 is not an integer in JSON terms
      // here and fails as well.
      if (!v->is_number_integer() || v->get<long long>() < 0 || v->get<long long>() > INT_MAX) {
        return fail("the sprite \"" + BoundedForLog(*name) + "\" has no valid " + key);
      }
      *field = static_cast<int>(v->get<long long>());
    }
    out.push_back(std::move(sprite));
  }
  return out;
}

}  // namespace engine
