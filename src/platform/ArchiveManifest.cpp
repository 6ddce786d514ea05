/*
 * Turns manifest JSON into a checked list of archive names and hashes, writes that list back out,
 * and tests archive bytes against it. Parse and Add both pass a candidate through EntryProblem
 * before storing it, so a manifest holds well-formed, unique entries whichever way it was filled.
 * FromArchive takes the text from an opened archive and hands it to Parse. Verify finds the hash
 * through HashOf and leaves the hashing and comparing to CheckContentHash.
 */
#include "platform/ArchiveManifest.h"

#include <nlohmann/json.hpp>

#include "platform/AssetArchive.h"
#include "platform/Files.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"

namespace engine {
namespace {

using nlohmann::json;

std::optional<ArchiveManifest> Refuse(std::string_view what, std::string_view reason) {
  Log::Error("Archive manifest refused (" + std::string(what) + "): " + std::string(reason));
  return std::nullopt;
}

// Why `name` and `hash` cannot be listed, or empty when they can.
std::string EntryProblem(const std::vector<ManifestEntry>& entries, std::string_view name,
                         std::string_view hash) {
  if (!IsPlainFileName(name)) return "\"" + BoundedForLog(name) + "\" is not a plain file name";
  if (!IsContentHash(hash)) return "\"" + BoundedForLog(name) + "\" has a malformed hash";
  // The scan sees the entries accepted so far, so of two equal names the second is reported. Names
  // compare byte for byte: "a.twk" and "A.twk" are two entries.
  for (const ManifestEntry& e : entries) {
    if (e.name == name) return "\"" + BoundedForLog(name) + "\" is listed twice";
  }
  return {};
}

}  // namespace

std::optional<ArchiveManifest> ArchiveManifest::Parse(std::string_view text, std::string_view what) {
  std::string error;
  std::optional<json> parsed = JsonInput::Parse(text, JsonKind::Manifest, error);
  if (!parsed || !parsed->is_object()) {
    return Refuse(what, "not a JSON object" + (error.empty() ? std::string() : " (" + error + ")"));
  }
  const json& j = *parsed;
  auto format = j.find("format");
  // Needs the JSON integer 1. The number 1.0 is held as floating point and is refused, as is the
  // string "1".
  if (format == j.end() || !format->is_number_integer() || format->get<long long>() != 1) {
    return Refuse(what, "unknown format");
  }
  auto archives = j.find("archives");
  if (archives == j.end() || !archives->is_array()) return Refuse(what, "no archive list");
  ArchiveManifest manifest;
  for (const json& item : *archives) {
    auto name = item.is_object() ? item.find("name") : item.end();
    auto hash = item.is_object() ? item.find("hash") : item.end();
    if (!item.is_object() || name == item.end() || !name->is_string() || hash == item.end() ||
        !hash->is_string()) {
      return Refuse(what, "an entry lacks its name or hash");
    }
    const auto& n = name->get_ref<const std::string&>();
    const auto& h = hash->get_ref<const std::string&>();
    // One bad entry refuses the whole manifest; the entries gathered so far go away with the local
    // object.
    if (std::string problem = EntryProblem(manifest.entries_, n, h); !problem.empty()) {
      return Refuse(what, problem);
    }
    manifest.entries_.push_back({n, h});
  }
  return manifest;
}

std::optional<ArchiveManifest> ArchiveManifest::FromArchive(const AssetArchive& archive) {
  AssetRef asset = archive.Load(kAssetName, AssetKind::Manifest);
  // Load gives null for an unloaded archive too, so that case also ends here.
  if (!asset) return Refuse(archive.label(), "the archive holds no manifest");
  return Parse(asset->text(), archive.label());
}

bool ArchiveManifest::Add(std::string name, std::string hash) {
  if (std::string problem = EntryProblem(entries_, name, hash); !problem.empty()) {
    Log::Error("Cannot add to the archive manifest: " + problem);
    return false;
  }
  entries_.push_back({std::move(name), std::move(hash)});
  return true;
}

std::string ArchiveManifest::ToJson() const {
  // Starting from an explicit array makes an empty manifest print as [], which Parse accepts; a
  // default json value would print as null and be refused.
  json list = json::array();
  for (const ManifestEntry& e : entries_) list.push_back({{"name", e.name}, {"hash", e.hash}});
  // With the replace handler, name bytes that are not valid UTF-8 come out as the replacement
  // character; the default handler would make dump throw.
  return json{{"format", 1}, {"archives", std::move(list)}}.dump(2, ' ', false,
                                                                 json::error_handler_t::replace) +
         "\n";
}

OptString ArchiveManifest::HashOf(std::string_view name) const {
  for (const ManifestEntry& e : entries_) {
    if (e.name == name) return e.hash;
  }
  return std::nullopt;
}

bool ArchiveManifest::Verify(std::string_view name, std::string_view bytes) const {
  OptString hash = HashOf(name);
  if (!hash) {
    Log::Error("Archive " + BoundedForLog(name) + " is not in the manifest");
    return false;
  }
  return CheckContentHash(bytes, *hash, name);
}

}  // namespace engine
