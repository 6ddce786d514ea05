#include "platform/Prefs.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/Files.h"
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

template <class T>
const char* TypeName() {
  if constexpr (std::is_same_v<T, int>) return kInt;
  if constexpr (std::is_same_v<T, float>) return kFloat;
  return kString;
}

bool IsUtf8(std::string_view text) {
  try {
    (void)json(text).dump();
    return true;
  } catch (const json::type_error&) {
    return false;
  }
}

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

void Prefs::Load() {
  std::error_code ec;
  if (!fs::exists(file_, ec)) {
    Log::Debug("no preferences file at " + file_.string() + "; starting empty");
    return;
  }
  std::ifstream in(file_, std::ios::binary);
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
    values_.clear();
    SetAside(problem);
  }
}

bool Prefs::Parse(const std::string& text, std::string& problem) {
  json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    problem = "not valid JSON";
    return false;
  }
  if (!doc.is_object()) {
    problem = "not a JSON object";
    return false;
  }
  for (auto& [key, entry] : doc.items()) {
    problem = "entry \"" + key + "\" is not a typed value";
    if (!entry.is_object() || entry.size() != 1) return false;
    auto first = entry.begin();
    const std::string& type = first.key();
    const json& v = first.value();
    if (type == kInt && v.is_number_integer()) {
      auto n = v.get<long long>();
      if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
      values_[key] = static_cast<int>(n);
    } else if (type == kFloat && v.is_number()) {
      double d = v.get<double>();
      if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
      values_[key] = static_cast<float>(d);
    } else if (type == kString && v.is_string()) {
      values_[key] = v.get<std::string>();
    } else {
      return false;
    }
  }
  return true;
}

void Prefs::SetAside(const std::string& problem) {
  fs::path aside = file_;
  aside += ".damaged-" + Timestamp();
  for (int n = 2; Files::Exists(aside); ++n) {
    aside = file_;
    aside += ".damaged-" + Timestamp() + "-" + std::to_string(n);
  }
  std::error_code ec;
  fs::rename(file_, aside, ec);
  if (ec) {
    Log::Error("preferences file " + file_.string() + " is damaged (" + problem +
               ") and cannot be set aside (" + ec.message() + "); starting empty without saving");
    saveBlocked_ = true;
    return;
  }
  Log::Error("preferences file " + file_.string() + " is damaged (" + problem + "); kept as " +
             aside.string() + "; starting empty");
}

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
  if (!std::isfinite(value)) {
    Log::Warning("preference " + std::string(key) + " not set: the value is not a finite number");
    return;
  }
  values_.insert_or_assign(std::string(key), value);
  unsaved_ = true;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  if (!IsUtf8(value)) {
    Log::Warning("preference " + std::string(key) +
                 " holds text that is not UTF-8; bad bytes are replaced on save");
  }
  values_.insert_or_assign(std::string(key), std::string(value));
  unsaved_ = true;
}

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

bool Prefs::Save() {
  if (saveBlocked_) {
    Log::Error("preferences not saved: " + file_.string() + " could not be read or set aside at start");
    return false;
  }
  json doc = json::object();
  for (const auto& entry : values_) {
    const std::string& key = entry.first;
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          doc[key] = json{{TypeName<T>(), v}};
        },
        entry.second);
  }
  std::string text = doc.dump(-1, ' ', false, json::error_handler_t::replace);
  if (!Files::WriteAtomic(file_, text)) {
    Log::Error("preferences not saved to " + file_.string());
    return false;
  }
  unsaved_ = false;
  return true;
}

void Prefs::InjectReadFailure(std::string_view key, std::string_view message) {
  readFailures_.insert_or_assign(std::string(key), std::string(message));
}

void Prefs::ClearReadFailures() { readFailures_.clear(); }

}  // namespace engine
