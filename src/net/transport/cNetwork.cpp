#include "net/transport/cNetwork.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "net/transport/PacketLog.h"
#include "net/transport/SocketReactor.h"
#include "net/transport/Utf8Text.h"
#include "net/transport/cByteArrayRocks.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "platform/Threads.h"

using engine::Log;

namespace {

constexpr std::string_view kLast1 = "!!!!!!!!!!!!!!!!!!!!!!GLOBAL.ServerInfo.TestServerIP Last1 : ";
constexpr std::string_view kLast2 = "!!!!!!!!!!!!!!!!!!!!!!GLOBAL.ServerInfo.TestServerIP Last2 : ";

std::size_t SettingBytes(std::string_view key, long long fallback) {
  long long v = engine::Settings::GetInt(key, fallback);
  return v > 0 ? static_cast<std::size_t>(v) : static_cast<std::size_t>(fallback);
}

bool OsSupportsIPv6() {
  static const bool supported = [] {
    int s = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    close(s);
    return true;
  }();
  return supported;
}

void SetSocketTimeout(int fd, int option, int ms) {
  if (fd < 0) return;
  timeval tv{};
  tv.tv_sec = ms / 1000;
  tv.tv_usec = (ms % 1000) * 1000;
  setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

struct Resolved {
  std::vector<sockaddr_storage> addresses;
  std::vector<socklen_t> lengths;
  bool anyIPv6 = false;
  std::string error;
};

Resolved Resolve(const std::string& host, int port) {
  Resolved r;
  if (host.empty()) {
    r.error = "no server address";
    return r;
  }
  if (port <= 0 || port > 65535) {
    r.error = "bad server port " + std::to_string(port);
    return r;
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
  if (rc != 0) {
    r.error = gai_strerror(rc);
    return r;
  }
  for (addrinfo* a = list; a != nullptr; a = a->ai_next) {
    if (a->ai_family != AF_INET && a->ai_family != AF_INET6) continue;
    sockaddr_storage ss{};
    std::memcpy(&ss, a->ai_addr, a->ai_addrlen);
    r.addresses.push_back(ss);
    r.lengths.push_back(static_cast<socklen_t>(a->ai_addrlen));
    if (a->ai_family == AF_INET6) r.anyIPv6 = true;
  }
  freeaddrinfo(list);
  if (r.addresses.empty()) r.error = "no address for " + host;
  return r;
}

}  // namespace

cNetwork::cNetwork(GameServerChoice target, std::shared_ptr<PacketList> packets)
    : target_(std::move(target)),
      packets_(std::move(packets)),
      // Until the connection is up, both socket time-outs are the long connect time-out.
      sendTimeoutMs_(static_cast<int>(engine::Settings::GetInt("net.connect_timeout_ms", 100000))),
      receiveTimeoutMs_(static_cast<int>(engine::Settings::GetInt("net.connect_timeout_ms", 100000))),
      maxBuffer_(SettingBytes("net.recv_buffer_max_bytes", 16 * 1024 * 1024)),
      maxMessage_(SettingBytes("net.message_max_bytes", 16 * 1024 * 1024)) {
  if (!packets_) packets_ = std::make_shared<PacketList>();
  if (target_.testServer) Log::Debug(std::string(kLast1) + target_.address);
}

cNetwork::~cNetwork() {
  int fd = GameSocket.exchange(-1);
  if (fd >= 0) {
    if (reactor_) reactor_->Forget(fd);
    close(fd);
  }
}

// ---- connecting -------------------------------------------------------------------------

void cNetwork::ConnectGameServer(std::function<void(ConnectResult)> done) {
  reactor_ = net::SocketReactor::Shared();
  auto self = shared_from_this();
  engine::ThreadPool::Shared().Post(
      [self, done = std::move(done)]() mutable { self->ResolveAndConnect(std::move(done)); });
}

void cNetwork::ResolveAndConnect(std::function<void(ConnectResult)> done) {
  Resolved r = Resolve(target_.address, target_.port);
  if (r.addresses.empty()) {
    // One more try, as a name server may have been slow to answer.
    if (target_.testServer) Log::Debug(std::string(kLast2) + target_.address);
    r = Resolve(target_.address, target_.port);
    Log::Debug("connectip 222 -> IPAddress:" + target_.address);
  }
  if (r.addresses.empty()) {
    Log::Error("game server " + target_.address + ":" + std::to_string(target_.port) +
               " cannot be resolved: " + r.error);
    Log::Error("ConnectGameServer().ERROR");
    Finish(ConnectResult::NoConnection, std::move(done));
    return;
  }
  {
    std::lock_guard lock(m_Lock);
    m_Gameipep = {target_.address, target_.port, r.anyIPv6};
    const int family = r.anyIPv6 ? AF_INET6 : AF_INET;
    for (std::size_t i = 0; i < r.addresses.size(); ++i) {
      if (r.addresses[i].ss_family != family) continue;
      addresses_.push_back(r.addresses[i]);
      addressLengths_.push_back(r.lengths[i]);
    }
  }
  if (!OpenSocket(r.anyIPv6 ? AF_INET6 : AF_INET)) {
    Log::Error("ConnectGameServer().ERROR");
    Finish(ConnectResult::NoConnection, std::move(done));
    return;
  }
  Log::Debug("ConnectGameServer");
  Log::Debug(std::string("ipv6 support => ") + (OsSupportsIPv6() ? "True" : "False"));
  Log::Debug("ip => " + target_.address + " port : " + std::to_string(target_.port));
  TryConnect(0, std::move(done));
}

bool cNetwork::OpenSocket(int family) {
  int old = GameSocket.exchange(-1);
  if (old >= 0) {
    reactor_->Forget(old);
    close(old);
  }
  int fd = socket(family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    Log::Error(std::string("game server socket cannot be made: ") + std::strerror(errno));
    return false;
  }
  int one = 1;
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  SetSocketTimeout(fd, SO_SNDTIMEO, sendTimeoutMs_);
  SetSocketTimeout(fd, SO_RCVTIMEO, receiveTimeoutMs_);
  GameSocket = fd;
  return true;
}

void cNetwork::TryConnect(std::size_t index, std::function<void(ConnectResult)> done) {
  if (index >= addresses_.size()) {
    Log::Error("cannot connect to the game server " + target_.address + " port " +
               std::to_string(target_.port) + ": " + lastConnectError_);
    Finish(ConnectResult::ConnectFailed, std::move(done));
    return;
  }
  if (index > 0 && !OpenSocket(addresses_[index].ss_family)) {
    Finish(ConnectResult::ConnectFailed, std::move(done));
    return;
  }
  const int fd = GameSocket;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addresses_[index]), addressLengths_[index]) == 0) {
    OnConnectReady(index, EPOLLOUT, std::move(done));
    return;
  }
  if (errno != EINPROGRESS) {
    lastConnectError_ = std::strerror(errno);
    TryConnect(index + 1, std::move(done));
    return;
  }
  auto self = shared_from_this();
  auto timeout = std::chrono::milliseconds(engine::Settings::GetInt("net.connect_timeout_ms", 100000));
  bool watching = reactor_->Watch(fd, EPOLLOUT, timeout, [self, index, done](std::uint32_t events) mutable {
    self->OnConnectReady(index, events, std::move(done));
  });
  if (!watching) Finish(ConnectResult::ConnectFailed, std::move(done));
}

void cNetwork::OnConnectReady(std::size_t index, std::uint32_t events,
                              std::function<void(ConnectResult)> done) {
  int err = ETIMEDOUT;
  if (events != net::SocketReactor::kTimedOut) {
    socklen_t len = sizeof err;
    if (getsockopt(GameSocket, SOL_SOCKET, SO_ERROR, &err, &len) != 0) err = errno;
  }
  if (err != 0) {
    lastConnectError_ = std::strerror(err);
    TryConnect(index + 1, std::move(done));
    return;
  }
  {
    std::lock_guard lock(m_Lock);
    m_bConnected = true;
    StartReceive();
  }
  Finish(ConnectResult::Connected, std::move(done));
}

void cNetwork::Finish(ConnectResult result, std::function<void(ConnectResult)> done) {
  if (!done) return;
  auto self = shared_from_this();
  engine::MainThreadQueue::Post([self, result, done = std::move(done)] { done(result); });
}

// ---- receiving --------------------------------------------------------------------------

void cNetwork::StartReceive() {
  m_bReceiving = true;
  auto self = shared_from_this();
  if (!reactor_->Watch(GameSocket, EPOLLIN, std::chrono::milliseconds(0),
                       [self](std::uint32_t events) { self->ReceiveGameComplete(events); })) {
    m_bReceiving = false;
  }
}

void cNetwork::ReceiveGameComplete(std::uint32_t /*events*/) {
  std::lock_guard lock(m_Lock);
  if (!m_bReceiving) return;
  ssize_t n = recv(GameSocket, recvBuffer.data(), recvBuffer.size(), MSG_DONTWAIT);
  if (n > 0) {
    if (!Reassemble(std::span(recvBuffer.data(), static_cast<std::size_t>(n)))) {
      EndReception("");
      shutdown(GameSocket, SHUT_RDWR);
      m_bConnected = false;
      return;
    }
    StartReceive();
  } else if (n == 0) {
    EndReception("closed by the server");
  } else if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) {
    StartReceive();
  } else {
    EndReception(std::strerror(errno));
  }
}

void cNetwork::EndReception(const std::string& why) {
  m_bReceiving = false;
  if (reactor_ && GameSocket >= 0) reactor_->Forget(GameSocket);
  if (!why.empty()) Log::Debug("TRX cNetwork reception ended: " + why);
  if (!m_byTemp.empty()) {
    Log::Warning("TRX cNetwork dropped " + std::to_string(m_byTemp.size()) +
                 " bytes of an unfinished message when its connection ended");
    m_byTemp.clear();
    m_TempMarks.clear();
    m_bContinue = false;
    prevBufSize = 0;
  }
}

bool cNetwork::IsReceiving() const {
  std::lock_guard lock(m_Lock);
  return m_bReceiving;
}

// ---- sending ----------------------------------------------------------------------------

bool cNetwork::SendGamePacket(std::span<const std::uint8_t> sendbuff) {
  if (!m_bConnected) return false;
  std::unique_lock lock(m_Lock);
  std::vector<std::uint8_t> frame;
  try {
    frame = cByteArrayRocks::ZipStringToBytes(sendbuff);
    frame.insert(frame.end(), m_PacketPattern.begin(), m_PacketPattern.end());
  } catch (const std::exception& e) {
    Log::Error(std::string("request frame cannot be built: ") + e.what());
    return false;
  }
  struct Flight {
    std::mutex mutex;  // guards done
    std::condition_variable cv;
    bool done = false;
  };
  auto flight = std::make_shared<Flight>();
  auto self = shared_from_this();
  engine::ThreadPool::Shared().Post([self, flight, frame = std::move(frame)] {
    self->SendGameComplete(self->SendAll(frame));
    std::lock_guard l(flight->mutex);
    flight->done = true;
    flight->cv.notify_all();
  });
  {
    std::unique_lock l(flight->mutex);
    auto wait = std::chrono::milliseconds(engine::Settings::GetInt("net.send_wait_ms", 30));
    flight->cv.wait_for(l, wait, [&] { return flight->done; });
  }
  m_bCompleted = false;
  return true;
}

std::string cNetwork::SendAll(const std::vector<std::uint8_t>& frame) const {
  const int fd = GameSocket;
  std::size_t sent = 0;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(sendTimeoutMs_.load());
  while (sent < frame.size()) {
    ssize_t n = send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return std::strerror(errno);
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return "send timed out";
    pollfd p{fd, POLLOUT, 0};
    poll(&p, 1, static_cast<int>(left.count()));
  }
  return {};
}

void cNetwork::SendGameComplete(const std::string& error) {
  if (!error.empty()) Log::Error("SendGameComplete//" + error);
}

void cNetwork::SetTimeOut(int itime) {
  sendTimeoutMs_ = itime;
  SetSocketTimeout(GameSocket, SO_SNDTIMEO, itime);
}

void cNetwork::SetReceiveTimeout(int itime) {
  receiveTimeoutMs_ = itime;
  SetSocketTimeout(GameSocket, SO_RCVTIMEO, itime);
}

int cNetwork::GetGameServer() const {
  std::lock_guard lock(m_Lock);
  return m_bDropped ? -1 : GameSocket.load();
}

void cNetwork::DisconnectGameSocket() {
  std::lock_guard lock(m_Lock);
  if (GameSocket < 0 || !m_bConnected) return;
  // The descriptor itself is closed with the object, so a send in flight never writes to a
  // reused descriptor number.
  shutdown(GameSocket, SHUT_RDWR);
  m_bConnected = false;
  m_bDropped = true;
  if (m_bReceiving) EndReception("disconnected");
}

ServerAddInfo cNetwork::Gameipep() const {
  std::lock_guard lock(m_Lock);
  return m_Gameipep;
}

bool cNetwork::Continuing() const {
  std::lock_guard lock(m_Lock);
  return m_bContinue;
}

int cNetwork::PrevBufSize() const {
  std::lock_guard lock(m_Lock);
  return prevBufSize;
}

// ---- reassembly -------------------------------------------------------------------------

bool cNetwork::RecevePacket(int len, const std::uint8_t* data) {
  if (len <= 0 || data == nullptr) return true;
  std::lock_guard lock(m_Lock);
  return Reassemble(std::span(data, static_cast<std::size_t>(len)));
}

std::vector<std::uint8_t> cNetwork::CheckByteEnd(std::span<const std::uint8_t> data, int istart,
                                                 int iend) const {
  return cByteArrayRocks::UnzipStringToBytes(
      data.subspan(static_cast<std::size_t>(istart), static_cast<std::size_t>(iend - istart)), maxMessage_);
}

cNetwork::Outcome cNetwork::TryPiece(int start, int end, std::string& why) {
  if (end <= start) {
    why = "empty message";
    return Outcome::Damaged;
  }
  try {
    Deliver(CheckByteEnd(m_byTemp, start, end));
    return Outcome::Message;
  } catch (const cByteArrayRocks::Error& e) {
    why = e.what();
    return e.fault() == cByteArrayRocks::Fault::Truncated ? Outcome::Truncated : Outcome::Damaged;
  } catch (const std::exception& e) {
    why = e.what();
    return Outcome::Damaged;
  }
}

void cNetwork::Deliver(std::span<const std::uint8_t> decoded) {
  const void* nul = std::memchr(decoded.data(), 0, decoded.size());
  const std::size_t length =
      nul != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - decoded.data())
                     : decoded.size();
  std::string text = DecodeUtf8Lossy(decoded.first(length));
  PacketLog::Received(text);
  packets_->Add(std::move(text));
  m_bCompleted = true;
}

bool cNetwork::Reassemble(std::span<const std::uint8_t> chunk) {
  if (chunk.empty()) return true;
  const std::size_t old = m_byTemp.size();
  m_byTemp.insert(m_byTemp.end(), chunk.begin(), chunk.end());

  // Matches wholly inside the carried bytes were found before; only those reaching into the
  // new chunk are new (a delimiter split across chunks is one of them).
  constexpr int kDelim = static_cast<int>(m_PacketPattern.size());
  const std::size_t from = old >= kDelim - 1u ? old - (kDelim - 1u) : 0;
  std::vector<int> marks = m_TempMarks;
  const std::size_t tried = marks.size();
  for (int p : cByteArrayRocks::Locate(std::span(m_byTemp).subspan(from), m_PacketPattern)) {
    marks.push_back(p + static_cast<int>(from));
  }

  if (marks.size() > tried) {
    int start = 0;
    // While the message at `start` was cut short at marks[joinedFrom], that match lay inside
    // its body, and the following matches are tried as its end: a body may end in 0D 0A (the
    // next match overlaps) or hold the delimiter's bytes anywhere.
    std::size_t joinedFrom = tried > 0 ? 0 : marks.size();
    for (std::size_t i = tried; i < marks.size(); ++i) {
      if (marks[i] < start) continue;  // overlaps the delimiter just consumed
      if (i > 0 && marks[i] < marks[i - 1] + kDelim && joinedFrom < marks.size()) {
        Log::Debug("TRX *** cNetwork.RecevePacket(..) EDIT");
      }
      std::string why;
      const Outcome outcome = TryPiece(start, marks[i], why);
      if (outcome == Outcome::Message) {
        start = marks[i] + kDelim;
        joinedFrom = marks.size();
        continue;
      }
      const bool joining = joinedFrom < marks.size();
      if (outcome == Outcome::Truncated && (!joining || i - joinedFrom + 1 < kMaxJoins)) {
        if (!joining) joinedFrom = i;
        continue;  // try the next match, or wait for more bytes
      }
      if (!joining) {
        Log::Warning("TRX cNetwork dropped a message that cannot be decoded: " + why);
        start = marks[i] + kDelim;
        continue;
      }
      // Joining across the match did not help: the message really ended there, cut short.
      Log::Warning("TRX cNetwork dropped a truncated message");
      start = marks[joinedFrom] + kDelim;
      i = joinedFrom;
      joinedFrom = marks.size();
    }
    m_byTemp.erase(m_byTemp.begin(), m_byTemp.begin() + start);
    m_TempMarks.clear();
    for (std::size_t i = joinedFrom; i < marks.size(); ++i) m_TempMarks.push_back(marks[i] - start);
  }

  m_bContinue = !m_byTemp.empty();
  prevBufSize = static_cast<int>(m_byTemp.size());
  if (m_byTemp.size() > maxBuffer_) {
    Log::Error("TRX cNetwork receive buffer passed " + std::to_string(maxBuffer_) +
               " bytes without a complete message; disconnecting");
    return false;
  }
  return true;
}
