#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "platform/Files.h"
#include "platform/Threads.h"

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;  // guards captures, secrets, consoleLevel and consoleEnabled (and stderr writes)
  std::vector<LogCapture*> captures;
  std::vector<std::string> secrets;
  LogLevel consoleLevel = LogLevel::Debug;
  bool consoleEnabled = true;
  // Copies for Log::Enabled, read without the lock; written under it.
  std::atomic<int> captureCount{0};
  std::atomic<int> consoleFloor{static_cast<int>(LogLevel::Debug)};  // past Error when off
};

void PublishFloor(LogState& s) {
  s.consoleFloor =
      s.consoleEnabled ? static_cast<int>(s.consoleLevel) : static_cast<int>(LogLevel::Error) + 1;
}

LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "debug";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

// Caller holds the lock.
std::string CleanLocked(const LogState& s, std::string_view text) {
  std::size_t longest = 0;
  for (const std::string& secret : s.secrets) longest = std::max(longest, secret.size());
  // Only what can be shown is looked at (each byte shows as one at least), plus enough for a
  // secret that straddles the cut.
  const std::size_t looked = Log::kMaxLineBytes + longest + 1;
  std::string masked(text.substr(0, looked));
  for (const std::string& secret : s.secrets) {
    for (auto at = masked.find(secret); at != std::string::npos; at = masked.find(secret, at + 3))
      masked.replace(at, secret.size(), "***");
  }
  // Escaped first, then cut: a line of control bytes is no longer than any other.
  std::size_t used = 0;
  std::string shown = PrintablePrefixForLog(masked, Log::kMaxLineBytes, &used);
  if (used == masked.size() && text.size() <= looked) return shown;
  const std::string told = "... (" + std::to_string(text.size()) + " bytes)";
  return PrintablePrefixForLog(masked, Log::kMaxLineBytes - told.size()) + told;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  const bool console = s.consoleEnabled && level >= s.consoleLevel;
  if (!console && s.captures.empty()) return;
  const std::string line = CleanLocked(s, text);
  for (LogCapture* c : s.captures) c->Add(level, line);
  if (console) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(line.size()), line.data());
  }
}

void Log::DebugExcerpt(std::string_view label, std::string_view text) {
  if (!Enabled(LogLevel::Debug)) return;
  std::string line(label);
  line += BoundedForLog(text);
  Write(LogLevel::Debug, line);
}

std::string Log::Clean(std::string_view text) {
  std::lock_guard lock(State().mutex);
  return CleanLocked(State(), text);
}

void Log::AddSecret(std::string_view value) {
  if (value.size() < kMinSecretBytes || value.size() > kMaxSecretBytes) return;
  std::lock_guard lock(State().mutex);
  auto& secrets = State().secrets;
  if (std::find(secrets.begin(), secrets.end(), value) == secrets.end()) secrets.emplace_back(value);
}

void Log::ClearSecrets() {
  std::lock_guard lock(State().mutex);
  State().secrets.clear();
}

bool Log::Enabled(LogLevel level) {
  LogState& s = State();
  return s.captureCount.load(std::memory_order_relaxed) > 0 ||
         static_cast<int>(level) >= s.consoleFloor.load(std::memory_order_relaxed);
}

void Log::SetConsoleLevel(LogLevel level) {
  std::lock_guard lock(State().mutex);
  State().consoleLevel = level;
  PublishFloor(State());
}

void Log::SetConsoleEnabled(bool on) {
  std::lock_guard lock(State().mutex);
  State().consoleEnabled = on;
  PublishFloor(State());
}

LogCapture::LogCapture() {
  // Lines the workers are still writing for earlier requests (a failed connection, say) belong
  // to what came before, not to what this capture is about to watch.
  if (OnMainThread()) ThreadPool::Shared().WaitIdle();
  std::lock_guard lock(State().mutex);
  State().captures.push_back(this);
  State().captureCount = static_cast<int>(State().captures.size());
}

LogCapture::~LogCapture() {
  std::lock_guard lock(State().mutex);
  auto& v = State().captures;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
  State().captureCount = static_cast<int>(v.size());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(mutex_);
  return lines_;
}

int LogCapture::Count(std::string_view needle) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.text.find(needle) != std::string::npos;
  }));
}

int LogCapture::Count(LogLevel level, std::string_view needle) const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(needle) != std::string::npos;
  }));
}

void LogCapture::Clear() {
  std::lock_guard lock(mutex_);
  lines_.clear();
}

}  // namespace engine
