#pragma once
// How a scriptable service hands its completions to the game. Game code always sees them on
// the main thread; tests choose whether they come inside the call, through the main-thread
// queue, from another thread (which posts them to that queue), or only when released.
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/Log.h"

namespace engine {

class ThreadPool;

enum class Delivery {
  Immediate,    ///< runs inside the call that caused it
  MainThread,   ///< posted to MainThreadQueue at once
  OtherThread,  ///< a worker thread posts it to MainThreadQueue
  Held,         ///< kept until ReleaseHeld()
};

class CompletionDelivery {
 public:
  explicit CompletionDelivery(Delivery mode = Delivery::MainThread);
  ~CompletionDelivery();  ///< Waits for the worker's posts.
  CompletionDelivery(const CompletionDelivery&) = delete;
  CompletionDelivery& operator=(const CompletionDelivery&) = delete;

  void SetMode(Delivery mode);
  Delivery Mode() const;
  /// Hands `job` on according to the mode.
  void Deliver(std::function<void()> job);
  /// Delivers `job(*owner)` if `owner` still lives then; `owner` must be held by a shared_ptr
  /// (a scripted service made with std::make_shared).
  template <class T, class F>
  void DeliverTo(T* owner, F job) {
    std::weak_ptr<T> self = owner->weak_from_this();
    if (self.expired()) {
      Log::Error("a scripted service must be held by a shared_ptr; completion dropped");
      return;
    }
    Deliver([self, job = std::move(job)]() mutable {
      if (auto me = self.lock()) job(*me);
    });
  }
  std::size_t HeldCount() const;
  /// Posts the held completions to MainThreadQueue, oldest first. Returns how many.
  std::size_t ReleaseHeld();
  /// Blocks until the worker has posted everything given to it so far.
  void WaitForOtherThread();

 private:
  mutable std::mutex mutex_;  // guards mode_, held_ and worker_
  Delivery mode_;
  std::vector<std::function<void()>> held_;
  std::unique_ptr<ThreadPool> worker_;
};

}  // namespace engine
