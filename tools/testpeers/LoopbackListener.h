#pragma once
// A TCP listener on the loopback address, and the thread bookkeeping shared by the test peers:
// one thread accepts, one thread serves each connection, Stop() ends them all.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testpeers {

enum class Family { IPv4, IPv6 };

/// True when a socket can be bound to ::1 on this machine.
bool Ipv6LoopbackAvailable();

/// For the standalone peers: blocks SIGINT and SIGTERM in this and later threads, so that
/// Wait() can take them.
class StopSignals {
 public:
  StopSignals();
  /// Returns once SIGINT or SIGTERM arrives.
  void Wait();

 private:
  sigset_t set_;
};

class PeerServer {
 public:
  PeerServer(const PeerServer&) = delete;
  PeerServer& operator=(const PeerServer&) = delete;
  virtual ~PeerServer();

  bool ok() const { return listenFd_ >= 0; }
  int port() const { return port_; }
  /// "127.0.0.1" or "::1".
  std::string host() const;
  /// Connections accepted so far.
  int Connections() const { return connections_; }
  /// Closes the listener and every open connection, and joins the threads.
  void Stop();

 protected:
  explicit PeerServer(Family family);
  /// Starts accepting; each connection runs Serve on its own thread. Call at the end of the
  /// derived constructor.
  void Start();
  /// Serves one connection; the socket is closed afterwards.
  virtual void Serve(int fd) = 0;
  /// Waits `ms` unless the server stops first. Returns false when it stopped.
  bool WaitOrStop(int ms);
  bool stopping() const { return stopping_; }

 private:
  void AcceptLoop();

  Family family_;
  int listenFd_ = -1;
  int wake_[2] = {-1, -1};
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::atomic<int> connections_{0};
  std::mutex mutex_;
  std::condition_variable stopCv_;
  std::vector<int> openFds_;
  std::vector<std::thread> workers_;
  std::thread acceptThread_;
};

}  // namespace testpeers
