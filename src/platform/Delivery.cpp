/*
 * Routes completion callbacks to the caller or the main-thread queue, by a mode read under the
 * mutex at each Deliver. Held jobs wait in a vector until ReleaseHeld posts them, even if the mode
 * has changed since.
 */
#include "platform/Delivery.h"

#include "platform/Threads.h"

namespace engine {

CompletionDelivery::CompletionDelivery(Delivery mode) : mode_(mode) {}

CompletionDelivery::~CompletionDelivery() = default;

void CompletionDelivery::SetMode(Delivery mode) {
  std::lock_guard lock(mutex_);
  mode_ = mode;
}

Delivery CompletionDelivery::Mode() const {
  std::lock_guard lock(mutex_);
  return mode_;
}

void CompletionDelivery::Deliver(std::function<void()> job) {
  std::unique_lock lock(mutex_);
  switch (mode_) {
    case Delivery::Immediate:
      // Unlocked before the call because the job may use this object again, and the mutex is not
      // recursive.
      lock.unlock();
      job();
      return;
    case Delivery::MainThread:
      MainThreadQueue::Post(std::move(job));
      return;
    case Delivery::OtherThread:
      if (!worker_) worker_ = std::make_unique<ThreadPool>(1);
      worker_->Post([job = std::move(job)]() mutable { MainThreadQueue::Post(std::move(job)); });
      return;
    case Delivery::Held:
      held_.push_back(std::move(job));
      return;
  }
}

std::size_t CompletionDelivery::HeldCount() const {
  std::lock_guard lock(mutex_);
  return held_.size();
}

std::size_t CompletionDelivery::ReleaseHeld() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    // The swap empties held_ under the lock, so a job is released once even if two threads call
    // this together.
    batch.swap(held_);
  }
  for (auto& job : batch) MainThreadQueue::Post(std::move(job));
  return batch.size();
}

void CompletionDelivery::WaitForOtherThread() {
  ThreadPool* worker = nullptr;
  {
    std::lock_guard lock(mutex_);
    worker = worker_.get();
  }
  // Waits without the lock, so other threads can still call Deliver meanwhile.
  if (worker) worker->WaitIdle();
}

}  // namespace engine
