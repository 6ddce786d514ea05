#include "platform/Threads.h"

#include <simdjson.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "platform/HeapPages.h"
#include "platform/Log.h"

namespace engine {

namespace {
std::thread::id MainThreadId() {
  static const std::thread::id id = std::this_thread::get_id();
  return id;
}
// Static initialisation runs on the thread that starts the program: fix the id there.
[[maybe_unused]] const bool gMainThreadKnown = (MainThreadId(), true);
}  // namespace

bool OnMainThread() { return std::this_thread::get_id() == MainThreadId(); }

void FailOffMainThread(const char* what) {
  const std::string line = std::string(what) + " is allowed on the main thread only";
  Log::Error(line);
  std::fprintf(stderr, "%s\n", line.c_str());  // the log may be captured or quiet
  std::abort();
}

namespace {
// A job may still run while the process exits, and received texts are checked by the parser's
// chosen implementation, a static made on first use: made before a thread's owner, it is
// destroyed after the owner has waited for that job.
void MakeParserFirst() { [[maybe_unused]] const bool chosen = simdjson::validate_utf8("", 0); }
}  // namespace

ServiceThread::ServiceThread(std::function<void()> body) : state_(std::make_shared<State>()) {
  MakeParserFirst();
  std::thread([state = state_, body = std::move(body)] {
    body();
    {
      std::lock_guard lock(state->mutex);
      state->done = true;
      state->cv.notify_all();
    }
    for (;;) pause();
  }).detach();
}

ServiceThread::~ServiceThread() { Finish(); }

void ServiceThread::Finish() {
  if (!state_) return;  // moved from
  std::unique_lock lock(state_->mutex);
  state_->cv.wait(lock, [this] { return state_->done; });
}

ThreadPool::ThreadPool(std::size_t workers, std::chrono::milliseconds idleBeforeReturn)
    : workers_(workers == 0 ? 1 : workers), idleBeforeReturn_(idleBeforeReturn) {
  MakeParserFirst();  // the workers start later
  threads_.reserve(workers_);
}

ThreadPool::~ThreadPool() {
  std::vector<ServiceThread> threads;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    threads.swap(threads_);  // a job's own Post starts no thread from here on
  }
  wake_.notify_all();
  for (auto& t : threads) t.Finish();
}

void ThreadPool::Post(std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // A thread costs its start and its stack: one more only when the parked ones are all spoken for.
    if (!stopping_ && jobs_.size() > waiting_ && threads_.size() < workers_)
      threads_.emplace_back([this] { Run(); });
  }
  wake_.notify_one();
}

void ThreadPool::WaitIdle() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return jobs_.empty() && busy_ == 0; });
}

void ThreadPool::Run() {
  // Pages freed by a job are kept while jobs come in a burst (a road of requests would fault
  // them in again at once), and handed back once the worker has been idle a while.
  bool holdingPages = false;
  for (;;) {
    std::function<void()> job;
    {
      std::unique_lock lock(mutex_);
      const auto due = [this] { return stopping_ || !jobs_.empty(); };
      ++waiting_;
      const bool woken =
          holdingPages ? wake_.wait_for(lock, idleBeforeReturn_, due) : (wake_.wait(lock, due), true);
      --waiting_;
      if (!woken) {
        lock.unlock();
        ReturnFreeHeapPages();
        holdingPages = false;
        continue;
      }
      if (jobs_.empty()) return;  // stopping and drained
      job = std::move(jobs_.front());
      jobs_.pop_front();
      ++busy_;
    }
    try {
      job();
    } catch (const std::exception& e) {
      Log::Error(std::string("worker job failed: ") + e.what());
    } catch (...) {
      Log::Error("worker job failed");
    }
    holdingPages = true;
    {
      std::lock_guard lock(mutex_);
      --busy_;
      if (jobs_.empty() && busy_ == 0) idle_.notify_all();
    }
  }
}

ThreadPool& ThreadPool::Shared() {
  // Two: one may wait on a name lookup while the other reads the sockets. Every worker holds
  // its own heap's pages, so more would cost memory for no gain.
  static ThreadPool pool(2);
  return pool;
}

namespace {
struct MainQueueState {
  std::mutex mutex;  // guards jobs
  std::vector<std::function<void()>> jobs;
};
MainQueueState& MainQueue() {
  static MainQueueState s;
  return s;
}
}  // namespace

void MainThreadQueue::Post(std::function<void()> job) {
  std::lock_guard lock(MainQueue().mutex);
  MainQueue().jobs.push_back(std::move(job));
}

std::size_t MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;  // empty: no allocation on a quiet frame
  {
    std::lock_guard lock(MainQueue().mutex);
    if (MainQueue().jobs.empty()) return 0;
    batch.swap(MainQueue().jobs);
  }
  for (auto& job : batch) {
    try {
      job();
    } catch (const std::exception& e) {
      Log::Error(std::string("main-thread job failed: ") + e.what());
    }
  }
  return batch.size();
}

std::size_t MainThreadQueue::Pending() {
  std::lock_guard lock(MainQueue().mutex);
  return MainQueue().jobs.size();
}

}  // namespace engine
