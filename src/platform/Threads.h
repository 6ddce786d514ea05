#pragma once
// Worker threads for socket and web completions, and the queue that hands their
// results to the main thread once per frame.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

/// Whether the caller runs on the main thread (the one that started the program).
bool OnMainThread();
/// Logs `what` and aborts when called off the main thread.
void FailOffMainThread(const char* what);

// Entry points that touch objects, scenes or routines run on the main thread only. The
// check is a debug aid: release builds compile it away.
#ifdef NDEBUG
#define TW_MAIN_THREAD_ONLY(what) ((void)0)
#else
#define TW_MAIN_THREAD_ONLY(what) (::engine::OnMainThread() ? (void)0 : ::engine::FailOffMainThread(what))
#endif

/// A thread of a process-wide service that is never let end: once its body has returned it
/// parks until the process exits. A thread's end runs the allocator's per-thread clean-up, and
/// the process allocator's (libmimalloc 2.0.9) can spin for ever when that races the process's
/// own exit; a parked thread just ends with the process.
class ServiceThread {
 public:
  explicit ServiceThread(std::function<void()> body);
  ~ServiceThread();  ///< Finish()
  ServiceThread(ServiceThread&&) noexcept = default;
  ServiceThread& operator=(ServiceThread&&) = delete;
  /// Blocks until the body has returned; the caller is the one that makes it return.
  void Finish();

 private:
  struct State {
    std::mutex mutex;  // guards done
    std::condition_variable cv;
    bool done = false;
  };
  std::shared_ptr<State> state_;  // shared with the thread, which keeps it for good
};

class ThreadPool {
 public:
  /// How long a worker waits for the next job before it hands its free heap pages back.
  static constexpr std::chrono::milliseconds kIdleBeforeReturn{1000};

  /// Up to `workers` threads, each started when a job finds every one before it busy. A worker
  /// that has found no job for `idleBeforeReturn` hands its free heap pages back.
  explicit ThreadPool(std::size_t workers, std::chrono::milliseconds idleBeforeReturn = kIdleBeforeReturn);
  ~ThreadPool();  ///< Runs what is queued, then leaves the workers parked.
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  void Post(std::function<void()> job);
  /// Blocks until every job posted so far has finished (tests).
  void WaitIdle();

  /// The process-wide pool used by the socket and web layers.
  static ThreadPool& Shared();

 private:
  void Run();
  std::mutex mutex_;  // guards jobs_, busy_ and stopping_
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> jobs_;
  std::size_t busy_ = 0;
  std::size_t waiting_ = 0;  // workers parked for a job
  std::size_t workers_ = 1;  // at most
  std::chrono::milliseconds idleBeforeReturn_;
  bool stopping_ = false;
  std::vector<ServiceThread> threads_;
};

/// Jobs posted from any thread run on the main thread when the frame loop drains it.
class MainThreadQueue {
 public:
  static void Post(std::function<void()> job);
  /// Runs every job queued so far, in order. Returns how many ran. Main thread only.
  static std::size_t Drain();
  static std::size_t Pending();
};

}  // namespace engine
