#pragma once
// Process-wide settings: key = value pairs from the command line (--set key=value),
// from a settings file, or set by tests. Each reader names its own default.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Settings {
 public:
  static void Set(std::string key, std::string value);
  static void Unset(std::string_view key);
  static void Clear();
  static std::optional<std::string> Find(std::string_view key);
  static std::string GetString(std::string_view key, std::string_view fallback);
  /// A value that is not a whole number logs a warning and yields the fallback.
  static long long GetInt(std::string_view key, long long fallback);
  static double GetDouble(std::string_view key, double fallback);
  /// "1", "true", "yes", "on" (any case) are true; "0", "false", "no", "off" false.
  static bool GetBool(std::string_view key, bool fallback);
  /// Reads "key = value" lines; '#' starts a comment. Returns false when unreadable.
  static bool LoadFile(const std::string& path);
  /// Parses one "key=value" argument. Returns false when it has no '='.
  static bool ParseAssignment(std::string_view text);
};

}  // namespace engine
