/*
 * Listens on a free loopback port and runs one accepting thread plus one thread per connection.
 * Stop() sets a flag, shuts the open sockets down, wakes the sleepers and the accept loop, and
 * joins the threads. The mutex covers the open descriptors and the worker list; the wake pipe
 * exists because poll cannot wait on a condition variable.
 */
#include "testpeers/LoopbackListener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace testpeers {
namespace {

// Binds to port 0, so the system picks a free port, and getsockname then reads it back. On failure
// returns -1 and leaves `port` as it was.
int BindLoopback(Family family, int& port) {
  int fd = socket(family == Family::IPv6 ? AF_INET6 : AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  int one = 1;
  setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  int rc;
  if (family == Family::IPv6) {
    sockaddr_in6 a{};
    a.sin6_family = AF_INET6;
    a.sin6_addr = in6addr_loopback;
    rc = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  } else {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    rc = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  }
  if (rc != 0 || listen(fd, 64) != 0) {
    close(fd);
    return -1;
  }
  sockaddr_storage ss{};
  socklen_t len = sizeof ss;
  getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len);
  port = ntohs(ss.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6*>(&ss)->sin6_port
                                        : reinterpret_cast<sockaddr_in*>(&ss)->sin_port);
  return fd;
}

}  // namespace

bool Ipv6LoopbackAvailable() {
  int port = 0;
  int fd = BindLoopback(Family::IPv6, port);
  if (fd < 0) return false;
  close(fd);
  return true;
}

StopSignals::StopSignals() {
  sigemptyset(&set_);
  sigaddset(&set_, SIGINT);
  sigaddset(&set_, SIGTERM);
  // Threads inherit this mask, so construct the object before starting any; sigwait needs the
  // signals blocked.
  pthread_sigmask(SIG_BLOCK, &set_, nullptr);
}

void StopSignals::Wait() {
  int sig = 0;
  sigwait(&set_, &sig);
}

PeerServer::PeerServer(Family family) : family_(family) {
  // On failure this is -1: ok() is then false and Start() does nothing.
  listenFd_ = BindLoopback(family, port_);
  if (pipe2(wake_, O_CLOEXEC) != 0) {
    wake_[0] = wake_[1] = -1;
  }
}

PeerServer::~PeerServer() {
  Stop();
  if (wake_[0] >= 0) close(wake_[0]);
  if (wake_[1] >= 0) close(wake_[1]);
}

std::string PeerServer::host() const { return family_ == Family::IPv6 ? "::1" : "127.0.0.1"; }

void PeerServer::Start() {
  if (listenFd_ >= 0) acceptThread_ = std::thread([this] { AcceptLoop(); });
}

void PeerServer::AcceptLoop() {
  for (;;) {
    pollfd p[2] = {{listenFd_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
    if (poll(p, 2, -1) < 0) continue;
    if (stopping_ || (p[1].revents & POLLIN) != 0) return;
    int fd = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    std::lock_guard lock(mutex_);
    // Checked again under the lock: Stop() shuts down only the descriptors listed by then, so one
    // accepted later would keep its worker blocked.
    if (stopping_) {
      close(fd);
      return;
    }
    ++connections_;
    openFds_.push_back(fd);
    workers_.emplace_back([this, fd] {
      Serve(fd);
      std::lock_guard l(mutex_);
      // Unlisted and closed under one lock, so Stop() cannot shut down a number the system has
      // already reused.
      openFds_.erase(std::remove(openFds_.begin(), openFds_.end(), fd), openFds_.end());
      close(fd);
    });
  }
}

bool PeerServer::WaitOrStop(int ms) {
  std::unique_lock lock(mutex_);
  // wait_for returns the predicate's value, true when stopping, hence the negation.
  return !stopCv_.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping_.load(); });
}

void PeerServer::Stop() {
  {
    std::lock_guard lock(mutex_);
    // A repeated call ends here, as when both the derived and the base destructor stop the server.
    if (stopping_ && !acceptThread_.joinable() && workers_.empty()) return;
    stopping_ = true;
    // Only shuts down, which makes a blocked recv return; the worker still closes the descriptor
    // itself.
    for (int fd : openFds_) shutdown(fd, SHUT_RDWR);
  }
  stopCv_.notify_all();
  if (wake_[1] >= 0) {
    char c = 1;
    [[maybe_unused]] auto n = write(wake_[1], &c, 1);
  }
  // Joined before the workers are collected, so that no new one can be added afterwards.
  if (acceptThread_.joinable()) acceptThread_.join();
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    workers.swap(workers_);
  }
  // Joined without the lock, because each worker takes it to finish.
  for (auto& t : workers) t.join();
  if (listenFd_ >= 0) {
    close(listenFd_);
    listenFd_ = -1;
  }
}

}  // namespace testpeers
