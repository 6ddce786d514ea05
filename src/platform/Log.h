#pragma once
// One process-wide logger with levels. Tests capture its lines with LogCapture.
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
  /// Writes one line; safe from any thread.
  static void Write(LogLevel level, std::string_view text);
  /// Whether a line at `level` would go anywhere (a capture or the console): callers
  /// check it before building costly lines. Lock-free.
  static bool Enabled(LogLevel level);
  /// Lowest level written to stderr (captures see every level).
  static void SetConsoleLevel(LogLevel level);
  /// Turns console output off entirely (tests keep it quiet).
  static void SetConsoleEnabled(bool on);
};

/// Collects every line written while it lives. Nested captures all see the lines.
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
