#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/Threads.h"

using namespace engine;

namespace {

// Jobs that each wait until `size` of them run at once: a pool short of that many threads
// leaves them all waiting, until the time-out says so.
class Meeting {
 public:
  explicit Meeting(int size) : size_(size) {}
  bool Join() {
    std::unique_lock lock(mutex_);
    ++arrived_;
    changed_.notify_all();
    return changed_.wait_for(lock, std::chrono::seconds(10), [this] { return arrived_ >= size_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int size_;
  int arrived_ = 0;
};

}  // namespace

TEST(ThreadPool, AsManyJobsRunAtOnceAsItHasWorkersWhenThreadsStartOnDemand) {
  struct Case {
    const char* name;
    int workers;
    bool postedFromAJob;  // the later jobs are posted by the first, from a worker
  };
  const Case cases[] = {
      {"one worker", 1, false},
      {"four workers, posted together", 4, false},
      {"four workers, posted from a job", 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::atomic<int> met{0};
    {
      ThreadPool pool(static_cast<std::size_t>(c.workers));
      Meeting meeting(c.workers);
      auto job = [&] { met += meeting.Join() ? 1 : 0; };
      if (c.postedFromAJob) {
        pool.Post([&] {
          for (int i = 1; i < c.workers; ++i) pool.Post(job);
          job();
        });
      } else {
        for (int i = 0; i < c.workers; ++i) pool.Post(job);
      }
      pool.WaitIdle();
    }
    EXPECT_EQ(met, c.workers);
  }
}

TEST(ThreadPool, JobsBeyondItsWorkersWaitTheirTurnAndAllRun) {
  std::atomic<int> ran{0};
  std::atomic<int> running{0};
  std::atomic<int> most{0};
  {
    ThreadPool pool(2);
    for (int i = 0; i < 20; ++i) {
      pool.Post([&] {
        const int now = ++running;
        int seen = most;
        while (now > seen && !most.compare_exchange_weak(seen, now)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        --running;
        ++ran;
      });
    }
    pool.WaitIdle();
  }
  EXPECT_EQ(ran, 20);
  EXPECT_LE(most, 2);
}

// A worker that has run a job waits a while for the next before it hands its heap pages back:
// a job posted in that wait, or after it, still runs at once, and a pool that goes away while
// its worker waits does not sit the wait out.
TEST(ThreadPool, AWorkerWaitingToHandItsPagesBackStillTakesJobsAndStops) {
  using namespace std::chrono_literals;
  struct Case {
    const char* name;
    std::chrono::milliseconds idle;   // the pool's wait before the pages go back
    std::chrono::milliseconds pause;  // between the first job's end and the second job
    bool second;
  };
  const Case cases[] = {
      {"posted while it waits", std::chrono::hours(1), 0ms, true},
      {"posted after it handed them back", 10ms, 100ms, true},
      {"the pool goes away while it waits", std::chrono::hours(1), 0ms, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::atomic<int> ran{0};
    const auto start = std::chrono::steady_clock::now();
    {
      ThreadPool pool(1, c.idle);
      pool.Post([&] { ++ran; });
      pool.WaitIdle();
      std::this_thread::sleep_for(c.pause);
      if (c.second) {
        pool.Post([&] { ++ran; });
        pool.WaitIdle();
      }
    }
    EXPECT_EQ(ran, c.second ? 2 : 1);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 60s);  // not the hour's wait
  }
}
