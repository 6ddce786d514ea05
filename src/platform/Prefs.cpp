/*
 * Keeps typed preferences in memory and mirrors them in one JSON file. Construction loads the
 * file, setters and deletes change only memory and mark it unsaved, and Save writes everything
 * back. A damaged file is renamed aside and its readable entries are kept. If the file cannot be
 * read or moved, saving is blocked for the life of the object, so that the contents on disk are
 * not overwritten. Reads never convert between types, and a read failure can be injected per key.
 */
#include "platform/Prefs.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/Settings.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Stored form: {"key": {"int": 1}, "other": {"string": "text"}, "vol": {"float": 0.5}}.
constexpr const char* kInt = "int";
constexpr const char* kFloat = "float";
constexpr const char* kString = "string";
constexpr const char* kAsideMark = ".damaged-";

template <class T>
const char* TypeName() {
  if constexpr (std::is_same_v<T, int>) return kInt;
  if constexpr (std::is_same_v<T, float>) return kFloat;
  return kString;
}

// With its default error handler, dump throws type_error on invalid UTF-8, which makes it usable
// as a validator.
bool IsUtf8(std::string_view text) {
  try {
    (void)json(text).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

// Resolves only to the second, so SetAside needs a counter for names that collide.
std::string Timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
  return buf;
}

}  // namespace

Prefs::Prefs(fs::path folder) : file_(std::move(folder) / kFileName) { Load(); }

fs::path Prefs::DefaultFolder() {
  if (auto v = Settings::Find("prefs.folder"); v && !v->empty()) return *v;
  return Files::PersistentDataPath();
}

// A missing file is a normal first start and leaves saving enabled. A folder in its place or an
// unreadable file blocks saving, and a damaged one goes through SetAside.
void Prefs::Load() {
  RemoveStaleTemporaries();
  std::error_code ec;
  if (fs::is_directory(file_, ec)) {
    Log::Error("preferences path " + file_.string() +
               " is a folder, not a file; starting empty and saving nothing until it is removed");
    saveBlocked_ = true;
    return;
  }
  if (!fs::exists(file_, ec)) {
    Log::Debug("no preferences file at " + file_.string() + "; starting empty");
    return;
  }
  std::ifstream in(file_, std::ios::binary);
  // An empty file sets the fail bit on `text`, not on `in`, so it passes the check below and is
  // judged by Parse.
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad()) {
    Log::Error("preferences file " + file_.string() +
               " cannot be read; starting empty and leaving the file as it is");
    saveBlocked_ = true;
    return;
  }
  std::string problem;
  if (!Parse(text.str(), problem)) {
    SetAside(problem);
    // The keys that could be read stay, and are written back at the next save.
    if (!values_.empty()) unsaved_ = true;
  }
}

void Prefs::RemoveStaleTemporaries() {
  // A save killed half-way leaves its temporary file beside the preferences file.
  const std::string prefix = file_.filename().string() + ".tmp.";
  std::error_code ec;
  for (fs::directory_iterator it(file_.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // rfind with position 0 can match only at the start, so this tests for the prefix.
    if (name.rfind(prefix, 0) != 0 || !it->is_regular_file(ec)) continue;
    std::error_code removed;
    if (fs::remove(it->path(), removed)) {
      Log::Warning("removed " + it->path().string() + ", left by a save that did not finish");
    }
  }
}

// Can return false and still have filled `values_`: false means that something was damaged, not
// that nothing was read. With three bad entries, `problem` names the first and adds "(and 2
// more)".
bool Prefs::Parse(const std::string& text, std::string& problem) {
  std::optional<json> parsed = JsonInput::Parse(text, JsonKind::Preferences, problem);
  if (!parsed) return false;
  const json& doc = *parsed;
  if (!doc.is_object()) {
    problem = "not a JSON object";
    return false;
  }
  // A damaged entry costs only itself.
  int damaged = 0;
  for (auto& [key, entry] : doc.items()) {
    if (!ParseEntry(key, entry)) {
      if (damaged++ == 0) problem = "entry \"" + BoundedForLog(key) + "\" is not a typed value";
    }
  }
  if (damaged > 1) problem += " (and " + std::to_string(damaged - 1) + " more)";
  return damaged == 0;
}

// An entry must be an object with exactly one member, whose name is the type. {"float": 1} is
// accepted because any number will do there, but {"int": 1.5} is refused.
bool Prefs::ParseEntry(const std::string& key, const json& entry) {
  if (!entry.is_object() || entry.size() != 1) return false;
  auto first = entry.begin();
  const std::string& type = first.key();
  const json& v = first.value();
  if (type == kInt && v.is_number_integer()) {
    // Read wide first so the range is tested before narrowing: 3000000000 is refused rather than
    // wrapped.
    auto n = v.get<long long>();
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
    values_[key] = static_cast<int>(n);
  } else if (type == kFloat && v.is_number()) {
    double d = v.get<double>();
    // 1e39 is a finite double but too large for a float, so it counts as damaged.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
    values_[key] = static_cast<float>(d);
  } else if (type == kString && v.is_string()) {
    values_[key] = v.get<std::string>();
  } else {
    return false;
  }
  return true;
}

void Prefs::SetAside(const std::string& problem) {
  fs::path aside = file_;
  aside += kAsideMark + Timestamp();
  // A second copy within the same second gets "-2", the next "-3", so an earlier copy is not
  // replaced by the rename.
  for (int n = 2; Files::Exists(aside); ++n) {
    aside = file_;
    aside += kAsideMark + Timestamp() + "-" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) {
    Log::Error("preferences file " + file_.string() + " is damaged (" + problem +
               ") and cannot be set aside (" + ec.message() + "); starting without saving");
    // The damaged file is still in place, and a save would overwrite the only copy of it.
    saveBlocked_ = true;
    return;
  }
  // The copy holds what the preferences held: readable by its user only, however it was made.
  fs::permissions(aside, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace, ec);
  Log::Error("preferences file " + file_.string() + " is damaged (" + problem + "); kept as " +
             aside.string() + "; " + (values_.empty() ? "starting empty" : "the readable entries are kept"));
  PruneSetAside();
}

void Prefs::PruneSetAside() {
  // Only the newest few copies are kept, so a file damaged at every start cannot fill the disk.
  const std::string prefix = file_.filename().string() + kAsideMark;
  std::vector<std::pair<fs::file_time_type, fs::path>> copies;
  std::error_code ec;
  for (fs::directory_iterator it(file_.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    if (it->path().filename().string().rfind(prefix, 0) != 0) continue;
    std::error_code timeError;
    // When the time cannot be read, the call yields the earliest possible time, so that copy sorts
    // last and is among the first to go.
    copies.emplace_back(fs::last_write_time(it->path(), timeError), it->path());
  }
  if (copies.size() <= kKeptSetAside) return;
  std::sort(copies.begin(), copies.end(), [](const auto& a, const auto& b) {
    // Newest first; equal times fall back to the name, which keeps the order definite.
    return a.first != b.first ? a.first > b.first : a.second.filename() > b.second.filename();
  });
  for (std::size_t i = kKeptSetAside; i < copies.size(); ++i) {
    std::error_code removed;
    fs::remove(copies[i].second, removed);
  }
}

// An injected failure for the key wins, then one registered under the empty key, which applies to
// all keys. Both give the fallback with `ok` false. A missing key or a value of another type also
// gives the fallback, but as a successful read: a stored int read as float is not converted.
template <class T>
PrefRead<T> Prefs::ReadAs(std::string_view key, T fallback) const {
  auto failure = readFailures_.find(key);
  if (failure == readFailures_.end()) failure = readFailures_.find(std::string_view{});
  if (failure != readFailures_.end()) return {std::move(fallback), false, failure->second};
  auto it = values_.find(key);
  if (it == values_.end()) return {std::move(fallback)};
  if (const T* v = std::get_if<T>(&it->second)) return {*v};
  Log::Debug("preference " + std::string(key) + " is not stored as " + TypeName<T>() +
             "; reading the default");
  return {std::move(fallback)};
}

// For callers that do not look at `ok`: a failed read is logged and the fallback returned.
template <class T>
T Prefs::GetAs(std::string_view key, T fallback) const {
  PrefRead<T> r = ReadAs<T>(key, std::move(fallback));
  if (!r.ok) Log::Error("preference " + std::string(key) + " cannot be read: " + r.error);
  return std::move(r.value);
}

PrefRead<int> Prefs::ReadInt(std::string_view key, int fallback) const { return ReadAs<int>(key, fallback); }
PrefRead<float> Prefs::ReadFloat(std::string_view key, float fallback) const {
  return ReadAs<float>(key, fallback);
}
PrefRead<std::string> Prefs::ReadString(std::string_view key, std::string_view fallback) const {
  return ReadAs<std::string>(key, std::string(fallback));
}
int Prefs::GetInt(std::string_view key, int fallback) const { return GetAs<int>(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) const { return GetAs<float>(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  return GetAs<std::string>(key, std::string(fallback));
}

void Prefs::SetInt(std::string_view key, int value) {
  values_.insert_or_assign(std::string(key), value);
  unsaved_ = true;
}

void Prefs::SetFloat(std::string_view key, float value) {
  // JSON has no form for NaN or infinity. It would be written as null, which ParseEntry would
  // report as damage on the next start.
  if (!std::isfinite(value)) {
    Log::Warning("preference " + std::string(key) + " not set: the value is not a finite number");
    return;
  }
  values_.insert_or_assign(std::string(key), value);
  unsaved_ = true;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  // Only a warning: the bytes are stored as given, so GetString returns them unchanged until the
  // preferences are loaded again from a saved file.
  if (!IsUtf8(value)) {
    Log::Warning("preference " + std::string(key) +
                 " holds text that is not UTF-8; bad bytes are replaced on save");
  }
  values_.insert_or_assign(std::string(key), std::string(value));
  unsaved_ = true;
}

// Ignores the type, so this can be true while a read of another type still gives its fallback.
bool Prefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void Prefs::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it != values_.end()) {
    values_.erase(it);
    unsaved_ = true;
  }
}

void Prefs::DeleteAll() {
  values_.clear();
  unsaved_ = true;
}

// `unsaved_` is cleared only after the write succeeds, so a failed save can be tried again.
bool Prefs::Save() {
  if (saveBlocked_) {
    Log::Error("preferences not saved: " + file_.string() + " could not be read or set aside at start");
    return false;
  }
  json doc = json::object();
  for (const auto& entry : values_) {
    const std::string& key = entry.first;
    // The stored alternative picks the type name, so an entry reads back as the type it was set
    // with. A float widens to double here: 0.1f is written as 0.10000000149011612 and narrows back
    // to the same float.
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          doc[key] = json{{TypeName<T>(), v}};
        },
        entry.second);
  }
  // The replace handler swaps invalid UTF-8 for the replacement character; the default one would
  // throw and lose the whole save.
  std::string text = doc.dump(-1, ' ', false, json::error_handler_t::replace);
  if (!Files::WriteAtomic(file_, text)) {
    Log::Error("preferences not saved to " + file_.string());
    return false;
  }
  unsaved_ = false;
  return true;
}

// Affects reads only. The stored values stay, are still saved, and can be read again after
// ClearReadFailures.
void Prefs::InjectReadFailure(std::string_view key, std::string_view message) {
  readFailures_.insert_or_assign(std::string(key), std::string(message));
}

void Prefs::ClearReadFailures() { readFailures_.clear(); }

}  // namespace engine
