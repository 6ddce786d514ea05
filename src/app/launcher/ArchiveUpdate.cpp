/*
 * Decides which asset archives must be fetched and turns byte counts into bar values and label
 * text. Hashes parsed from the preference text are compared with the manifest to make a
 * DownloadPlan, whose updated map later becomes the new preference text. Nothing is kept between
 * calls, so the caller sets the order: read, plan, then write.
 */
#include "app/launcher/ArchiveUpdate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"

using engine::Log;

bool IsKnownArchive(std::string_view name) {
  return std::any_of(kArchiveSlots.begin(), kArchiveSlots.end(),
                     [&](const ArchiveSlot& s) { return s.file == name; });
}

std::filesystem::path DownloadFolder() { return engine::Files::PersistentDataPath() / kDownloadFolderName; }

HashMap ReadRememberedHashes(std::string_view text) {
  HashMap hashes;
  if (text.empty()) return hashes;
  std::string error;
  const auto parsed = engine::JsonInput::Parse(text, engine::JsonKind::Preferences, error);
  if (!parsed || !parsed->is_object()) {
    Log::Error(std::string(kRememberedHashesKey) + " unreadable, every archive is fetched again: " +
               (error.empty() ? std::string("not a JSON object") : error));
    return hashes;
  }
  for (const auto& [name, hash] : parsed->items()) {
    if (hash.is_string()) hashes[name] = hash.get<std::string>();
  }
  return hashes;
}

std::string WriteRememberedHashes(const HashMap& hashes) {
  nlohmann::json j = nlohmann::json::object();
  for (const auto& [name, hash] : hashes) j[name] = hash;
  return j.dump();
}

DownloadPlan PlanDownloads(const engine::ArchiveManifest& manifest, const HashMap& remembered) {
  DownloadPlan plan;
  for (const engine::ManifestEntry& e : manifest.entries()) {
    if (!IsKnownArchive(e.name)) {
      Log::Warning("manifest lists an unknown archive, ignored: " + engine::BoundedForLog(e.name));
      continue;
    }
    auto it = remembered.find(e.name);
    // An equal hash keeps the archive out of the downloads, but it still enters updated below,
    // because the stored copy is opened by that hash.
    if (it == remembered.end() || it->second != e.hash) plan.downloads.push_back(e.name);
    plan.updated[e.name] = e.hash;
  }
  for (const ArchiveSlot& slot : kArchiveSlots) {
    const std::string file(slot.file);
    if (plan.updated.contains(file)) continue;
    auto it = remembered.find(file);
    if (it == remembered.end()) continue;
    Log::Warning("the manifest no longer lists archive " + file + "; the copy stored earlier is used");
    plan.updated[file] = it->second;
  }
  return plan;
}

float DownloadProgress(int i, int n, long long received, long long expected, float current) {
  if (n <= 0) return current;
  float f = 0;
  // For i = 1 of n = 4 with 50 of 100 bytes, f is 0.5 and the bar gets 0.25 + 0.125 = 0.375; with
  // 5 of 100 bytes f is raised to 0.1, giving 0.275.
  if (expected > 0) f = std::max(static_cast<float>(received) / static_cast<float>(expected), 0.1f);
  const float p = static_cast<float>(i) / static_cast<float>(n) + f / static_cast<float>(n);
  // Taking the larger value keeps the bar from moving back when a new estimate is lower.
  return std::max(p, current);
}

std::string ProgressLabel(float value) {
  char text[32];
  const double percent = std::isfinite(value) ? static_cast<double>(value) * 100.0 : 0.0;
  std::snprintf(text, sizeof text, "%.2f%%", percent);
  return text;
}
