#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

#include "net/transport/SocketReactor.h"

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

namespace {

// A connected pair of sockets; the first is watched, the second can make it readable.
struct Pair {
  int fd[2] = {-1, -1};
  Pair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fd), 0); }
  ~Pair() {
    close(fd[0]);
    close(fd[1]);
  }
};

// What each watch's handler saw, and when.
struct Outcomes {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::uint32_t> events;
  std::vector<Clock::duration> after;
  Clock::time_point start = Clock::now();
  net::SocketReactor::Handler For(std::size_t i) {
    return [this, i](std::uint32_t e) {
      std::lock_guard lock(mutex);
      events[i] = e;
      after[i] = Clock::now() - start;
      changed.notify_all();
    };
  }
  // Whether every watch `which` picks has ended, within half a minute.
  template <class Pick>
  bool WaitFor(Pick which) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, 30s, [&] {
      for (std::size_t i = 0; i < after.size(); ++i)
        if (which(i) && after[i] == Clock::duration::zero()) return false;
      return true;
    });
  }
};

}  // namespace

// The wait thread sleeps until the earliest deadline it knows: a watch with an earlier one wakes
// it, one with a later one need not, and neither holds up the other's time-out or readiness.
TEST(SocketReactor, EachWatchEndsAtItsOwnDeadlineOrReadinessWhateverTheOthers) {
  struct Watch {
    std::chrono::milliseconds timeout;  // zero: none
    bool madeReadable;
  };
  struct Case {
    const char* name;
    std::vector<Watch> watches;  // in the order they are made
  };
  const std::vector<Case> cases = {
      {"a short deadline after a long one", {{1h, true}, {50ms, false}}},
      {"a long deadline after a short one", {{50ms, false}, {1h, true}}},
      {"a deadline after a watch without one", {{0ms, true}, {50ms, false}}},
      {"two short ones, the later first", {{400ms, false}, {50ms, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    net::SocketReactor reactor;
    std::vector<Pair> pairs(c.watches.size());
    Outcomes seen;
    seen.events.assign(c.watches.size(), 0);
    seen.after.assign(c.watches.size(), Clock::duration::zero());
    for (std::size_t i = 0; i < c.watches.size(); ++i) {
      std::this_thread::sleep_for(100ms);  // the thread asleep on what it knows so far
      ASSERT_TRUE(reactor.Watch(pairs[i].fd[0], EPOLLIN, c.watches[i].timeout, seen.For(i)));
    }
    // The time-outs come first, on their own: the readable sockets are written to only after,
    // so no socket event wakes the thread for them.
    ASSERT_TRUE(seen.WaitFor([&](std::size_t i) { return !c.watches[i].madeReadable; }));
    for (std::size_t i = 0; i < c.watches.size(); ++i) {
      if (c.watches[i].madeReadable) {
        ASSERT_EQ(write(pairs[i].fd[1], "x", 1), 1);
      }
    }
    ASSERT_TRUE(seen.WaitFor([](std::size_t) { return true; }));
    std::lock_guard lock(seen.mutex);
    for (std::size_t i = 0; i < c.watches.size(); ++i) {
      SCOPED_TRACE(i);
      if (c.watches[i].madeReadable) {
        EXPECT_TRUE(seen.events[i] & EPOLLIN);
      } else {
        EXPECT_EQ(seen.events[i], net::SocketReactor::kTimedOut);
        EXPECT_GE(seen.after[i], c.watches[i].timeout);
      }
    }
    reactor.Stop();
  }
}
