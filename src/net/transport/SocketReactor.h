#pragma once
// Waits for socket readiness on one thread and runs each completion on the shared worker
// pool, so that no socket operation ever blocks a worker or the main thread.
#include <sys/epoll.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>

#include "platform/Threads.h"

namespace net {

class SocketReactor {
 public:
  /// Events passed to a handler whose deadline passed before the socket became ready.
  static constexpr std::uint32_t kTimedOut = 0;
  using Handler = std::function<void(std::uint32_t events)>;

  static std::shared_ptr<SocketReactor> Shared();

  SocketReactor();
  ~SocketReactor();
  SocketReactor(const SocketReactor&) = delete;
  SocketReactor& operator=(const SocketReactor&) = delete;

  /// Runs `handler` once on the worker pool when `fd` is ready for `events` (EPOLLIN or
  /// EPOLLOUT), or with kTimedOut after `timeout` (zero: no deadline). Replaces an earlier
  /// watch of the same socket. Returns false (and drops the handler) once stopped.
  bool Watch(int fd, std::uint32_t events, std::chrono::milliseconds timeout, Handler handler);
  /// Drops the watch of `fd`; call before closing it.
  void Forget(int fd);
  /// Ends the wait thread; later watches are refused.
  void Stop();

 private:
  struct Entry {
    std::uint32_t generation = 0;
    Handler handler;
    std::chrono::steady_clock::time_point deadline{};
    bool hasDeadline = false;
    bool registered = false;
  };
  void Run();
  void Fire(int fd, Entry& e, std::uint32_t events);

  std::mutex mutex_;  // guards entries_, nextGeneration_ and stopped_
  std::unordered_map<int, Entry> entries_;
  std::uint32_t nextGeneration_ = 1;
  // Until when the wait thread sleeps, while it does (time_point::max(): no deadline). A watch
  // whose deadline comes later needs no wake-up, as the thread looks at every deadline anew then.
  std::optional<std::chrono::steady_clock::time_point> sleepsUntil_;
  int epoll_ = -1;
  int wake_ = -1;
  bool stopped_ = false;
  std::optional<engine::ServiceThread> thread_;
};

}  // namespace net
