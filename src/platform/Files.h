#pragma once
// The two data folders and the few file operations the client needs. Every write that
// replaces a file goes through a temporary file and a rename, so a crash never leaves
// half a file behind.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// `text` with control characters written as \\xNN, so outside input cannot break log lines.
std::string PrintableForLog(std::string_view text);
/// Longest stretch of outside text one log line quotes.
inline constexpr std::size_t kLogQuoteBytes = 300;
/// PrintableForLog of the longest start of `text` whose printable form fits in `max` bytes; the cut
/// never falls inside a character or an escape. `used` (if given) gets how many bytes of `text`
/// that start covers.
std::string PrintablePrefixForLog(std::string_view text, std::size_t max, std::size_t* used = nullptr);
/// PrintableForLog of `text` cut to at most `max` printable bytes (PrintablePrefixForLog), followed
/// by "... (N bytes)" when it was cut, so a huge outside text cannot flood the log.
std::string BoundedForLog(std::string_view text, std::size_t max = kLogQuoteBytes);

class Files {
 public:
  /// Folder for downloads, preferences and the screenshot. Setting "paths.persistent_data";
  /// default: the user data home followed by the app folder name.
  static std::filesystem::path PersistentDataPath();
  /// Folder for the app's own data files. Setting "paths.application_data"; default: the
  /// persistent-data folder followed by "app".
  static std::filesystem::path ApplicationDataPath();
  /// XDG_DATA_HOME when it is an absolute path, else $HOME/.local/share (else ".").
  static std::filesystem::path UserDataHome();
  /// Setting "app.folder_name", default "tidewake".
  static std::string AppFolderName();

  /// Creates the folder and its parents, each readable by its user only (0700). Returns false
  /// (and logs) when it cannot.
  static bool CreateFolder(const std::filesystem::path& folder);
  /// Replaces `path` with `bytes` atomically, creating the parent folder when missing. The file
  /// is readable by its user only (0600).
  /// Returns false (and logs) on failure; the old file is then untouched.
  static bool WriteAtomic(const std::filesystem::path& path, std::string_view bytes);
  /// Like WriteAtomic, but only when `path` does not exist yet; two writers racing for the
  /// same path never overwrite each other. Returns false when it exists or cannot be written.
  static bool CreateAtomic(const std::filesystem::path& path, std::string_view bytes);
  static bool Exists(const std::filesystem::path& path);
  /// The whole file, or nothing (logged) when it cannot be read.
  static std::optional<std::string> Read(const std::filesystem::path& path);
  /// The file's bytes read into one string sized from the file, or nothing when it cannot be
  /// opened; not logged. A read that fails part way gives the bytes read up to there.
  static std::optional<std::string> ReadBytes(const std::filesystem::path& path);
  /// ReadBytes of a regular file (symbolic links followed); nothing for anything else.
  static std::optional<std::string> ReadRegularFile(const std::filesystem::path& path);

  /// A name that stays inside a folder: not empty, not "." or "..", no '/', '\\', NUL or
  /// control characters, at most 255 bytes.
  static bool IsPlainFileName(std::string_view name);
  /// `folder`/`name` when `name` is a plain file name; otherwise logs the refused name,
  /// saying what it was meant to be (`what`), and gives nothing.
  static std::optional<std::filesystem::path> InFolder(const std::filesystem::path& folder,
                                                       std::string_view name, std::string_view what = "file");
};

}  // namespace engine
