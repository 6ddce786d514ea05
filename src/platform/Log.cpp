#include "platform/Log.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;  // guards captures, consoleLevel and consoleEnabled (and stderr writes)
  std::vector<LogCapture*> captures;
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

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (LogCapture* c : s.captures) c->Add(level, text);
  if (s.consoleEnabled && level >= s.consoleLevel) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
  }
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
