/*
 * Turns a set of named assets into the bytes of a zip archive that opens with a JSON index of its
 * contents. ReadPackingFolder gathers entries from a folder tree, checking the files as it loads
 * them; BuildArchive checks the entries against each other, then writes the index and their bytes.
 * Both stop at the first problem, which Fail logs before they return nothing. The archive is built
 * in memory, and saving it is left to the caller.
 */
#include "platform/AssetArchiveWriter.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/ArchiveManifest.h"
#include "platform/ArchiveZip.h"
#include "platform/Log.h"

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

constexpr const char* kIndexPath = "index.json";

// Returning nullopt_t lets one `return Fail(...)` serve functions with different optional types.
std::nullopt_t Fail(std::string_view what, std::string_view reason) {
  Log::Error(std::string(what) + ": " + std::string(reason));
  return std::nullopt;
}

std::string KindAndName(AssetKind kind, std::string_view name) {
  return "the " + std::string(AssetKindName(kind)) + " \"" + std::string(name) + "\"";
}

// Directory iteration has no specified order, so sorting by file name is what makes the entry
// order, and thus the archive bytes, repeatable. If reading fails, the loop stops with `ec` set
// and the list holds just what was read before.
std::vector<fs::directory_entry> SortedChildren(const fs::path& folder, std::error_code& ec) {
  std::vector<fs::directory_entry> out;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) out.push_back(*it);
  std::sort(out.begin(), out.end(),
            [](const auto& a, const auto& b) { return a.path().filename() < b.path().filename(); });
  return out;
}

// Atlases and manifests are read by the client, so a damaged one fails the pack, not the game.
bool ContentIsValid(AssetKind kind, const std::string& bytes, const std::string& what) {
  switch (kind) {
    case AssetKind::Atlas:
      return ParseAtlas(bytes, what).has_value();
    case AssetKind::Manifest:
      return ArchiveManifest::Parse(bytes, what).has_value();
    default:
      return true;
  }
}

}  // namespace

std::optional<std::string> BuildArchive(const std::vector<ArchiveEntry>& entries,
                                        const std::optional<AssetKey>& main) {
  constexpr std::string_view what = "Cannot build asset archive";
  // Names need to be unique within a kind only: a text and an atlas may both be called "menu".
  std::set<std::pair<AssetKind, std::string>> keys;
  // Seeded with the index's own path, so no entry can take it.
  std::set<std::string> paths{kIndexPath};
  json list = json::array();
  for (const ArchiveEntry& e : entries) {
    std::string path = e.path.empty() ? std::string(AssetKindName(e.kind)) + "/" + e.name : e.path;
    if (e.name.empty()) return Fail(what, "an entry has no name");
    if (!keys.emplace(e.kind, e.name).second)
      return Fail(what, KindAndName(e.kind, e.name) + " is listed twice");
    // Different assets can still collide here: the text asset "balance" with an empty path gets
    // "text/balance", which another entry may have given explicitly.
    if (!paths.insert(path).second) return Fail(what, "the path \"" + path + "\" is used twice");
    list.push_back({{"name", e.name}, {"kind", AssetKindName(e.kind)}, {"path", path}});
  }
  json index{{"format", 1}, {"assets", std::move(list)}};
  if (main) {
    if (!keys.count({main->kind, main->name})) {
      return Fail(what, "the main asset, " + KindAndName(main->kind, main->name) + ", is not an entry");
    }
    index["main"] = {{"name", main->name}, {"kind", AssetKindName(main->kind)}};
  }

  ZipWriter zip;
  std::string error;
  // The replace handler keeps dump from throwing on a string that is not valid UTF-8.
  bool ok = zip.Add(kIndexPath, index.dump(2, ' ', false, json::error_handler_t::replace) + "\n", error);
  // `list` was moved into the index, so the paths are read back from there. The loop above pushed
  // one element per entry in order, so element i describes entries[i].
  const auto& written = index["assets"];
  for (std::size_t i = 0; ok && i < entries.size(); ++i) {
    ok = zip.Add(written[i]["path"].get<std::string>(), entries[i].bytes, error);
  }
  // Finish runs only if each Add succeeded; either way `error` holds the reason reported below.
  std::optional<std::string> bytes = ok ? zip.Finish(error) : std::nullopt;
  if (!bytes) return Fail(what, error);
  return bytes;
}

std::optional<std::string> BuildManifestArchive(const ArchiveManifest& manifest) {
  ArchiveEntry entry{std::string(ArchiveManifest::kAssetName), AssetKind::Manifest, manifest.ToJson()};
  return BuildArchive({entry});
}

std::optional<std::vector<ArchiveEntry>> ReadPackingFolder(const fs::path& folder) {
  const std::string what = "Cannot pack " + folder.string();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return Fail(what, "not a folder");
  std::vector<ArchiveEntry> out;
  std::size_t total = 0;
  for (const fs::directory_entry& kindDir : SortedChildren(folder, ec)) {
    std::string kindName = kindDir.path().filename().string();
    if (kindName.starts_with(".")) continue;  // editor and VCS droppings
    std::optional<AssetKind> kind = AssetKindFromName(kindName);
    if (!kindDir.is_directory(ec) || !kind) {
      return Fail(what, "\"" + kindName + "\" is not a kind folder (template, text, font, ...)");
    }
    // Catches files that differ only in extension: "text/a.xml" and "text/a.json" both give the
    // text asset "a".
    std::set<std::string> names;
    for (const fs::directory_entry& file : SortedChildren(kindDir.path(), ec)) {
      std::string fileName = file.path().filename().string();
      if (fileName.starts_with(".")) continue;
      std::string shown = kindName + "/" + fileName;
      if (!file.is_regular_file(ec)) return Fail(what, "\"" + shown + "\" is not a plain file");
      std::string error;
      // The size limit covers the whole folder, so each file may use only what the earlier ones
      // left of it.
      std::optional<std::string> bytes = ReadFileBytes(file.path(), kMaxArchiveBytes - total, error);
      if (!bytes) return Fail(what, shown + ": " + error);
      total += bytes->size();
      if (!ContentIsValid(*kind, *bytes, shown)) return Fail(what, "\"" + shown + "\" is damaged");
      // Only the last extension goes: "a.b.xml" becomes "a.b".
      std::string name = file.path().stem().string();
      if (!names.insert(name).second) return Fail(what, KindAndName(*kind, name) + " comes from two files");
      // The stored path keeps the extension that the name lost. The moves come last because the
      // messages above still need these strings.
      out.push_back({std::move(name), *kind, std::move(*bytes), std::move(shown)});
    }
    if (ec) break;
  }
  if (ec) return Fail(what, ec.message());
  return out;
}

}  // namespace engine
