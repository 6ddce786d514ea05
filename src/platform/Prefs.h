#pragma once
// The key-value preferences store: an int, a float or a text per key, kept in memory and
// written to one JSON file on Save(). Main thread only.
#include <cstddef>
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// The outcome of a typed read: `ok` is false only when the read itself failed (then
/// `error` says why and `value` is the fallback). An absent key, or one stored with
/// another type, reads as the fallback with `ok` true.
template <class T>
struct PrefRead {
  T value{};
  bool ok = true;
  std::string error;
};

class Prefs {
 public:
  static constexpr const char* kFileName = "prefs.json";
  /// Set-aside copies of damaged files kept beside the file.
  static constexpr std::size_t kKeptSetAside = 3;

  /// Loads `folder`/prefs.json. A missing file gives an empty store. A damaged one is renamed
  /// aside (logged; the newest kKeptSetAside such copies are kept) and the store keeps the
  /// entries that could be read. A file that exists but cannot be read, or a folder in its
  /// place, is left alone: the store starts empty and refuses to save over it. Temporary files
  /// of a save that did not finish are removed.
  explicit Prefs(std::filesystem::path folder);
  /// Setting "prefs.folder"; default: the persistent-data folder.
  static std::filesystem::path DefaultFolder();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  /// The same reads, telling a failed read apart; the Get forms log a failure themselves.
  PrefRead<int> ReadInt(std::string_view key, int fallback = 0) const;
  PrefRead<float> ReadFloat(std::string_view key, float fallback = 0.0f) const;
  PrefRead<std::string> ReadString(std::string_view key, std::string_view fallback = {}) const;

  /// Each set replaces whatever the key held, of any type.
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);  ///< NaN and infinities are refused (logged).
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes every key to the file atomically. Returns false (logged) when it could not.
  bool Save();
  /// Whether a change has not been written yet (the client saves those at quit).
  bool HasUnsavedChanges() const { return unsaved_; }

  const std::filesystem::path& FilePath() const { return file_; }

  /// Makes every later read of `key` fail with `message` (an empty key: every key) until
  /// ClearReadFailures(). For tests of the callers' failure paths.
  void InjectReadFailure(std::string_view key = {}, std::string_view message = "read failure");
  void ClearReadFailures();

 private:
  using Value = std::variant<int, float, std::string>;
  void Load();
  bool Parse(const std::string& text, std::string& problem);
  bool ParseEntry(const std::string& key, const nlohmann::json& entry);
  void SetAside(const std::string& problem);
  void PruneSetAside();
  void RemoveStaleTemporaries();
  template <class T>
  PrefRead<T> ReadAs(std::string_view key, T fallback) const;
  template <class T>
  T GetAs(std::string_view key, T fallback) const;

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  std::map<std::string, std::string, std::less<>> readFailures_;
  bool saveBlocked_ = false;
  bool unsaved_ = false;
};

}  // namespace engine
