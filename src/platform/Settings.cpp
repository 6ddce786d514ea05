/*
 * Keeps settings as text in one mutex-guarded map and converts them only when read. LoadFile
 * passes each line to ParseAssignment, which stores through Set, so a later assignment replaces an
 * earlier one. The typed getters take a copy through Find, so parsing and logging happen after the
 * lock is released.
 */
#include "platform/Settings.h"

#include <charconv>
#include <fstream>
#include <map>
#include <mutex>

#include "platform/Log.h"

namespace engine {
namespace {

struct Store {
  std::mutex mutex;  // guards values
  // std::less<> lets find take a string_view without building a std::string.
  std::map<std::string, std::string, std::less<>> values;
};

Store& TheStore() {
  static Store s;
  return s;
}

// The result is a view into `s` and must not outlive it. For "  a b " the bounds are 2 and 4,
// giving "a b"; text of blanks alone gives an empty view.
std::string_view Trim(std::string_view s) {
  const auto ws = " \t\r\n";
  auto b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

// Changes ASCII letters only, whatever the locale.
std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return r;
}

}  // namespace

void Settings::Set(std::string key, std::string value) {
  std::lock_guard lock(TheStore().mutex);
  TheStore().values[std::move(key)] = std::move(value);
}

void Settings::Unset(std::string_view key) {
  std::lock_guard lock(TheStore().mutex);
  auto it = TheStore().values.find(key);
  if (it != TheStore().values.end()) TheStore().values.erase(it);
}

void Settings::Clear() {
  std::lock_guard lock(TheStore().mutex);
  TheStore().values.clear();
}

std::optional<std::string> Settings::Find(std::string_view key) {
  std::lock_guard lock(TheStore().mutex);
  auto it = TheStore().values.find(key);
  if (it == TheStore().values.end()) return std::nullopt;
  return it->second;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
  auto v = Find(key);
  return v ? *v : std::string(fallback);
}

namespace {
template <class T>
T ReadNumber(std::string_view key, T fallback, const char* what) {
  auto v = Settings::Find(key);
  if (!v) return fallback;
  T out{};
  auto t = Trim(*v);
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), out);
  // The whole trimmed text must be used up: "12abc" stops at 'a' and yields the fallback, as does
  // a number too large for T.
  if (ec != std::errc() || p != t.data() + t.size() || t.empty()) {
    Log::Warning("setting " + std::string(key) + " is not " + what + ": " + *v);
    return fallback;
  }
  return out;
}
}  // namespace

long long Settings::GetInt(std::string_view key, long long fallback) {
  return ReadNumber(key, fallback, "a whole number");
}

double Settings::GetDouble(std::string_view key, double fallback) {
  return ReadNumber(key, fallback, "a number");
}

bool Settings::GetBool(std::string_view key, bool fallback) {
  auto v = Find(key);
  if (!v) return fallback;
  auto l = Lower(Trim(*v));
  if (l == "1" || l == "true" || l == "yes" || l == "on") return true;
  if (l == "0" || l == "false" || l == "no" || l == "off") return false;
  Log::Warning("setting " + std::string(key) + " is not a boolean: " + *v);
  return fallback;
}

bool Settings::ParseAssignment(std::string_view text) {
  auto eq = text.find('=');
  if (eq == std::string_view::npos) return false;
  auto key = Trim(text.substr(0, eq));
  if (key.empty()) return false;
  // Splits at the first '=', so "a=b=c" stores "b=c" under "a", and "a=" stores an empty value.
  Set(std::string(key), std::string(Trim(text.substr(eq + 1))));
  return true;
}

bool Settings::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    Log::Error("settings file cannot be read: " + path);
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    auto t = Trim(line);
    // '#' counts only as the first non-blank character; in "a = 1 # x" the value is "1 # x".
    if (t.empty() || t.front() == '#') continue;
    // A bad line is logged with its number and skipped; the rest still loads.
    if (!ParseAssignment(t)) {
      Log::Warning(path + ":" + std::to_string(number) + ": not a key = value line");
    }
  }
  return true;
}

}  // namespace engine
