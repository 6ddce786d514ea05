#pragma once
// One process-wide logger with levels. Tests capture its lines with LogCapture.
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }
  /// Longest line written, in bytes, once escaped; a longer text is cut and says how long it was.
  static constexpr std::size_t kMaxLineBytes = 8192;
  /// A debug line quoting the start of a large outside text (an answer, a file), built only when
  /// debug lines go somewhere.
  static void DebugExcerpt(std::string_view label, std::string_view text);
  /// Writes one line; safe from any thread. Every line passes here: the registered secrets are
  /// masked, control characters (line breaks included) are written as \xNN so a quoted value
  /// cannot forge a line of its own, and then the line is cut to kMaxLineBytes, the note of its
  /// length included.
  static void Write(LogLevel level, std::string_view text);
  /// The line as Write writes it.
  static std::string Clean(std::string_view text);
  /// From now on `value` (an account or device id) is written as "***" in every line. Values
  /// shorter than kMinSecretBytes are ignored (masking them would garble ordinary text), and so
  /// are ones longer than kMaxSecretBytes (no id is; each line would pay for them).
  static void AddSecret(std::string_view value);
  static constexpr std::size_t kMinSecretBytes = 4;
  static constexpr std::size_t kMaxSecretBytes = 256;
  /// Forgets every registered secret (tests, between cases).
  static void ClearSecrets();
  /// Whether a line at `level` would go anywhere (a capture or the console): callers
  /// check it before building costly lines. Lock-free.
  static bool Enabled(LogLevel level);
  /// Lowest level written to stderr (captures see every level).
  static void SetConsoleLevel(LogLevel level);
  /// Turns console output off entirely (tests keep it quiet).
  static void SetConsoleEnabled(bool on);
};

/// Collects every line written while it lives. Nested captures all see the lines. Made on the
/// main thread, it first waits for the shared workers' jobs posted before it to finish.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  /// Number of lines containing `needle` (at `level`, or at any level when omitted).
  int Count(std::string_view needle) const;
  int Count(LogLevel level, std::string_view needle = {}) const;
  bool Contains(std::string_view needle) const { return Count(needle) > 0; }
  void Clear();

 private:
  friend class Log;
  void Add(LogLevel level, std::string_view text);
  mutable std::mutex mutex_;  // guards lines_
  std::vector<LogLine> lines_;
};

}  // namespace engine
