/*
 * Waits for socket events and deadlines on one thread and runs the handlers on the shared thread
 * pool. Watch arms a socket for a single event, Run waits in epoll, and Fire takes the handler out
 * of its entry and posts it; a further event needs a new Watch. The entries, the stop flag and the
 * planned wake-up time are guarded by one mutex, which is released during the wait. An eventfd
 * interrupts the wait when the reactor stops or an earlier deadline arrives.
 */
#include "net/transport/SocketReactor.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/Threads.h"

namespace net {
namespace {

std::uint64_t Tag(int fd, std::uint32_t generation) {
  // Packs the generation into the high half and the descriptor into the low half: generation 3
  // with descriptor 7 gives 0x0000000300000007. Run splits it again the same way.
  return (static_cast<std::uint64_t>(generation) << 32) | static_cast<std::uint32_t>(fd);
}

}  // namespace

std::shared_ptr<SocketReactor> SocketReactor::Shared() {
  struct Holder {
    std::shared_ptr<SocketReactor> reactor;
    Holder() {
      // The logger and the pool must outlive the reactor, so they are made first.
      engine::Log::Debug("socket reactor started");
      engine::ThreadPool::Shared();
      reactor = std::make_shared<SocketReactor>();
    }
    // Stops explicitly, because another holder of the shared pointer could delay the destructor.
    ~Holder() { reactor->Stop(); }
  };
  static Holder holder;
  return holder.reactor;
}

SocketReactor::SocketReactor() {
  epoll_ = epoll_create1(EPOLL_CLOEXEC);
  wake_ = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (epoll_ < 0 || wake_ < 0) {
    engine::Log::Error(std::string("socket reactor cannot start: ") + std::strerror(errno));
    // Without a thread to serve them, later Watch calls are refused through this flag.
    stopped_ = true;
    return;
  }
  epoll_event ev{};
  ev.events = EPOLLIN;
  ev.data.u64 = Tag(wake_, 0);
  epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
  thread_.emplace([this] { Run(); });
}

SocketReactor::~SocketReactor() {
  Stop();
  if (epoll_ >= 0) close(epoll_);
  if (wake_ >= 0) close(wake_);
}

void SocketReactor::Stop() {
  std::unordered_map<int, Entry> dropped;  // handlers die outside the lock
  {
    std::lock_guard lock(mutex_);
    if (stopped_ && !thread_) return;
    stopped_ = true;
    // Handlers still waiting are dropped without being called.
    dropped.swap(entries_);
    if (wake_ >= 0) {
      std::uint64_t one = 1;
      [[maybe_unused]] auto n = write(wake_, &one, sizeof one);
    }
  }
  if (thread_) {
    // Done after the lock is released, since Run needs the mutex to see the stop flag.
    thread_->Finish();
    thread_.reset();
  }
}

// The handler runs at most once, with the epoll events or with kTimedOut. Watching the same
// descriptor again replaces the earlier handler without calling it, and a timeout of zero or less
// means no deadline. On false the handler is never called.
bool SocketReactor::Watch(int fd, std::uint32_t events, std::chrono::milliseconds timeout, Handler handler) {
  std::vector<Handler> dropped;  // destroyed after the lock is released
  std::lock_guard lock(mutex_);
  if (stopped_ || fd < 0) {
    dropped.push_back(std::move(handler));
    return false;
  }
  Entry& e = entries_[fd];
  dropped.push_back(std::move(e.handler));
  // A fresh generation makes events already collected for the previous watch of this descriptor
  // recognisable as stale.
  e.generation = nextGeneration_++;
  if (nextGeneration_ == 0) nextGeneration_ = 1;
  e.handler = std::move(handler);
  e.hasDeadline = timeout.count() > 0;
  if (e.hasDeadline) e.deadline = std::chrono::steady_clock::now() + timeout;
  epoll_event ev{};
  ev.events = events | EPOLLONESHOT;
  ev.data.u64 = Tag(fd, e.generation);
  // A one-shot event disarms the descriptor but leaves it in the epoll set, so watching it again
  // is a modification.
  int rc = epoll_ctl(epoll_, e.registered ? EPOLL_CTL_MOD : EPOLL_CTL_ADD, fd, &ev);
  // A socket closed without Forget has left the epoll set; a new one may have its number.
  if (rc != 0 && e.registered && errno == ENOENT) rc = epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev);
  if (rc != 0) {
    engine::Log::Error("socket watch failed: " + std::string(std::strerror(errno)));
    dropped.push_back(std::move(e.handler));
    entries_.erase(fd);
    return false;
  }
  e.registered = true;
  // Wakes the thread only if it would oversleep: sleeping until 5000 ms, it must be woken for a
  // deadline at 1000 ms but not for one at 8000 ms. An unset value means the thread is not waiting
  // and will see the new deadline on its next pass.
  if (e.hasDeadline && sleepsUntil_ && e.deadline < *sleepsUntil_) {
    std::uint64_t one = 1;
    [[maybe_unused]] auto n = write(wake_, &one, sizeof one);
  }
  return true;
}

// Drops a waiting handler uncalled; one already posted to the pool still runs.
void SocketReactor::Forget(int fd) {
  // Declared before the lock so that the handler is destroyed after the mutex is released.
  Handler dropped;
  std::lock_guard lock(mutex_);
  auto it = entries_.find(fd);
  if (it == entries_.end()) return;
  if (it->second.registered) epoll_ctl(epoll_, EPOLL_CTL_DEL, fd, nullptr);
  dropped = std::move(it->second.handler);
  entries_.erase(it);
}

// Called with the mutex held. Posting to the pool lets the handler call Watch or Forget, which
// take the same mutex. The entry stays registered, without a handler, until one of those calls.
void SocketReactor::Fire(int fd, Entry& e, std::uint32_t events) {
  (void)fd;
  Handler h = std::move(e.handler);
  // A moved-from handler need not test as empty, and Run relies on that test.
  e.handler = nullptr;
  e.hasDeadline = false;
  engine::ThreadPool::Shared().Post([h = std::move(h), events] { h(events); });
}

void SocketReactor::Run() {
  std::vector<epoll_event> events(64);
  for (;;) {
    int waitMs = -1;
    {
      std::lock_guard lock(mutex_);
      if (stopped_) return;
      auto now = std::chrono::steady_clock::now();
      for (auto& [fd, e] : entries_) {
        if (!e.handler || !e.hasDeadline) continue;
        // Rounding up avoids waking early and spinning on zero waits: 1.2 ms left becomes 2, not
        // 1.
        auto left = std::chrono::ceil<std::chrono::milliseconds>(e.deadline - now).count();
        // An overdue deadline must give 0, as a negative wait would block without limit.
        if (left < 0) left = 0;
        if (waitMs < 0 || left < waitMs) waitMs = static_cast<int>(left);
      }
      // Set before the mutex is released, so a Watch that slips in before epoll_wait still writes
      // to the eventfd, and the wait returns at once.
      sleepsUntil_ =
          waitMs < 0 ? std::chrono::steady_clock::time_point::max() : now + std::chrono::milliseconds(waitMs);
    }
    int n = epoll_wait(epoll_, events.data(), static_cast<int>(events.size()), waitMs);
    if (n < 0 && errno != EINTR) {
      engine::Log::Error(std::string("socket wait failed: ") + std::strerror(errno));
      return;
    }
    std::lock_guard lock(mutex_);
    sleepsUntil_.reset();
    if (stopped_) return;
    for (int i = 0; i < n; ++i) {
      int fd = static_cast<int>(events[i].data.u64 & 0xffffffffu);
      auto generation = static_cast<std::uint32_t>(events[i].data.u64 >> 32);
      if (fd == wake_) {
        // Reading resets the counter; otherwise the eventfd would stay readable and end every
        // later wait immediately.
        std::uint64_t count;
        [[maybe_unused]] auto r = read(wake_, &count, sizeof count);
        continue;
      }
      auto it = entries_.find(fd);
      // A stale event for a socket that was watched anew since is ignored.
      if (it == entries_.end() || it->second.generation != generation || !it->second.handler) continue;
      Fire(fd, it->second, events[i].events);
    }
    auto now = std::chrono::steady_clock::now();
    // Deadlines come after events, so a socket with both gets its event: Fire has already cleared
    // its handler and deadline.
    for (auto& [fd, e] : entries_) {
      if (!e.handler || !e.hasDeadline || e.deadline > now) continue;
      // The socket is still armed after a timeout, so its event mask is emptied. An error or
      // hang-up can still be reported, but finds no handler and is ignored.
      epoll_event off{};
      off.events = EPOLLONESHOT;
      off.data.u64 = Tag(fd, e.generation);
      epoll_ctl(epoll_, EPOLL_CTL_MOD, fd, &off);
      Fire(fd, e, kTimedOut);
    }
  }
}

}  // namespace net
