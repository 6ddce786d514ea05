#pragma once
// Helpers for the transport tests: scoped settings, and waiting on a condition while the
// main-thread queue is drained as the frame loop would.
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/Settings.h"
#include "platform/Threads.h"

namespace nettest {

/// Sets a setting for the scope and puts the old value back after it.
class ScopedSetting {
 public:
  ScopedSetting(std::string key, std::string value)
      : key_(std::move(key)), old_(engine::Settings::Find(key_)) {
    engine::Settings::Set(key_, std::move(value));
  }
  ~ScopedSetting() {
    if (old_) {
      engine::Settings::Set(key_, *old_);
    } else {
      engine::Settings::Unset(key_);
    }
  }
  ScopedSetting(const ScopedSetting&) = delete;
  ScopedSetting& operator=(const ScopedSetting&) = delete;

 private:
  std::string key_;
  std::optional<std::string> old_;
};

/// Drains the main-thread queue until `done` holds or `limit` passes. Returns `done()`.
inline bool PumpUntil(const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    engine::MainThreadQueue::Drain();
    if (done()) return true;
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

inline std::span<const std::uint8_t> AsBytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

inline std::string AsString(const std::vector<std::uint8_t>& v) { return {v.begin(), v.end()}; }

}  // namespace nettest
