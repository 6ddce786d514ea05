/*
 * Runs one client connection to a game server: it resolves the address, connects, cuts the
 * received bytes into messages and sends compressed frames. Connecting moves through worker-pool
 * callbacks, from ResolveAndConnect to TryConnect and OnConnectReady, which starts reception
 * before the result is posted to the main thread. Each readiness event reads one buffer, hands it
 * to Reassemble, which delivers decoded texts to packets_, and then arms the next watch. m_Lock
 * guards the reception and reassembly state, and the private steps that touch it expect the caller
 * to hold it. Sends take m_Lock first and gSendOrder second. Callbacks hold a shared_ptr to the
 * object, so it must be owned by one before connecting or sending.
 */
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

// A setting of zero or less counts as unset: with a fallback of 16777216, both 0 and -5 give
// 16777216, so a size limit can never become zero or wrap to a huge unsigned value.
std::size_t SettingBytes(std::string_view key, long long fallback) {
  long long v = engine::Settings::GetInt(key, fallback);
  return v > 0 ? static_cast<std::size_t>(v) : static_cast<std::size_t>(fallback);
}

// Sends of every connection run here one after the other, so frames leave in the order they
// were handed over even when each has its own connection.
engine::ThreadPool& SendQueue() {
  static engine::ThreadPool queue(1);
  return queue;
}
// Frames handed to the send queue and not yet sent: while there are any, a new frame queues
// behind them rather than leaving first.
std::mutex gSendOrder;  // guards gQueuedSends
int gQueuedSends = 0;

bool OsSupportsIPv6() {
  // The probe runs once, on the first call, and its answer is kept for the life of the process.
  // Making a socket shows only that the system knows the address family, not that an IPv6 route
  // exists.
  static const bool supported = [] {
    int s = socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0) return false;
    close(s);
    return true;
  }();
  return supported;
}

// Splits milliseconds into the seconds and microseconds the socket option takes: 1500 becomes 1 s
// and 500000 us. A negative descriptor is skipped, so callers may use it before a socket exists.
void SetSocketTimeout(int fd, int option, int ms) {
  if (fd < 0) return;
  timeval tv{};
  tv.tv_sec = ms / 1000;
  tv.tv_usec = (ms % 1000) * 1000;
  setsockopt(fd, SOL_SOCKET, option, &tv, sizeof tv);
}

// The two vectors run in parallel: lengths[i] belongs to addresses[i]. The error text matters only
// when no address was found.
struct Resolved {
  std::vector<sockaddr_storage> addresses;
  std::vector<socklen_t> lengths;
  bool anyIPv6 = false;
  std::string error;
};

// Blocks while the name server answers, so it belongs on a worker thread. Failure is reported
// through an empty address list plus error, not by an exception.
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
  // Without a socket type, getaddrinfo would list the same address once per type, and each would
  // be tried again in turn.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list);
  if (rc != 0) {
    r.error = gai_strerror(rc);
    return r;
  }
  for (addrinfo* a = list; a != nullptr; a = a->ai_next) {
    if (a->ai_family != AF_INET && a->ai_family != AF_INET6) continue;
    // Copied by value, because the list and the addresses it points to are freed below.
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
      receiveTimeoutMs_(
          static_cast<int>(engine::Settings::GetInt("net.receive_timeout_ms", kDefaultReceiveTimeoutMs))),
      maxBuffer_(SettingBytes("net.recv_buffer_max_bytes", 16 * 1024 * 1024)),
      maxMessage_(SettingBytes("net.message_max_bytes", 16 * 1024 * 1024)) {
  // Deliver uses packets_ without a check, so a caller that passes no list gets a private one.
  if (!packets_) packets_ = std::make_shared<PacketList>();
  if (target_.testServer) Log::Debug(std::string(kLast1) + target_.address);
}

cNetwork::~cNetwork() {
  // Pending watches and queued sends hold a shared_ptr to this object, so none of them can still
  // be using the descriptor here. The watch is forgotten before the close, as the system may give
  // the same number to another socket right away.
  int fd = GameSocket.exchange(-1);
  if (fd >= 0) {
    if (reactor_) reactor_->Forget(fd);
    close(fd);
  }
}

// ---- connecting -------------------------------------------------------------------------

void cNetwork::ConnectGameServer(std::function<void(ConnectResult)> done) {
  // Set before the job is posted, because the later steps use reactor_ without checking it.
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
    // Only this block needs the lock, as Gameipep() may be called from another thread meanwhile;
    // resolving is done outside it so that such readers do not wait for the name server.
    std::lock_guard lock(m_Lock);
    m_Gameipep = {target_.address, target_.port, r.anyIPv6};
    // One family is used for the whole attempt: a single IPv6 result selects IPv6 and leaves the
    // IPv4 ones out. Two IPv6 addresses and one IPv4 address thus give two entries to try.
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

// Replaces the current socket, if any, with a fresh non-blocking one. TryConnect calls it for each
// address after the first, so that no attempt inherits the state of a failed one.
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
  // Frames are written whole, so waiting to merge small segments would only delay them.
  setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  SetSocketTimeout(fd, SO_SNDTIMEO, sendTimeoutMs_);
  GameSocket = fd;
  return true;
}

// Walks addresses_ by calling itself with index + 1 after each failure; running past the end
// reports the last error. Index 0 uses the socket ResolveAndConnect has already opened.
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
  // A connect that succeeds at once takes the same path as one that completes later, as if the
  // socket had just become writable.
  if (connect(fd, reinterpret_cast<const sockaddr*>(&addresses_[index]), addressLengths_[index]) == 0) {
    OnConnectReady(index, EPOLLOUT, std::move(done));
    return;
  }
  // EINPROGRESS is the normal answer of a non-blocking socket; other errors end this address at
  // once.
  if (errno != EINPROGRESS) {
    lastConnectError_ = std::strerror(errno);
    TryConnect(index + 1, std::move(done));
    return;
  }
  auto self = shared_from_this();
  // The time-out applies to each address separately: three silent addresses at 100000 ms take up
  // to 300 s before the failure is reported.
  auto timeout = std::chrono::milliseconds(engine::Settings::GetInt("net.connect_timeout_ms", 100000));
  // The handler takes a copy of done, not the original, because a refused watch drops the handler
  // and done is still needed to report that below.
  bool watching = reactor_->Watch(fd, EPOLLOUT, timeout, [self, index, done](std::uint32_t events) mutable {
    self->OnConnectReady(index, events, std::move(done));
  });
  if (!watching) Finish(ConnectResult::ConnectFailed, std::move(done));
}

void cNetwork::OnConnectReady(std::size_t index, std::uint32_t events,
                              std::function<void(ConnectResult)> done) {
  // Writability alone does not mean success: a failed connect makes the socket ready too, and
  // SO_ERROR tells the two apart. The preset value stands when the deadline passed and there is
  // nothing to ask.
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
    // Holding the lock over both steps keeps the first ReceiveGameComplete waiting until the
    // connected state is complete. Messages may reach packets_ before the caller's done has run.
    std::lock_guard lock(m_Lock);
    m_bConnected = true;
    StartReceive();
  }
  Finish(ConnectResult::Connected, std::move(done));
}

// The captured self keeps the object alive until the callback has run on the main thread. An empty
// done is skipped.
void cNetwork::Finish(ConnectResult result, std::function<void(ConnectResult)> done) {
  if (!done) return;
  auto self = shared_from_this();
  engine::MainThreadQueue::Post([self, result, done = std::move(done)] { done(result); });
}

// ---- receiving --------------------------------------------------------------------------

void cNetwork::StartReceive() {
  // Needs m_Lock held. The flag is set before the watch because the handler may fire on another
  // thread immediately. A watch fires once, so every read has to call this again, which also
  // restarts the silence period.
  m_bReceiving = true;
  auto self = shared_from_this();
  // Zero would mean no deadline to the reactor, so the shortest period is 1 ms.
  const auto silence = std::chrono::milliseconds(std::max(1, receiveTimeoutMs_.load()));
  if (!reactor_->Watch(GameSocket, EPOLLIN, silence,
                       [self](std::uint32_t events) { self->ReceiveGameComplete(events); })) {
    m_bReceiving = false;
  }
}

void cNetwork::ReceiveGameComplete(std::uint32_t events) {
  std::lock_guard lock(m_Lock);
  // A handler that was already on its way when EndReception ran finds the flag cleared and must
  // not touch the connection again.
  if (!m_bReceiving) return;
  if (events == net::SocketReactor::kTimedOut) {
    Log::Warning("TRX cNetwork: the game server sent nothing for " +
                 std::to_string(receiveTimeoutMs_.load()) + " ms; disconnecting");
    EndReception("");
    return;
  }
  // Reads at most one buffer per event and never waits. A readiness that turns out to be empty
  // gives EAGAIN, which merely arms the watch again.
  ssize_t n = recv(GameSocket, recvBuffer.data(), recvBuffer.size(), MSG_DONTWAIT);
  if (n > 0) {
    // False means the unfinished bytes passed maxBuffer_; Reassemble has logged it, hence the
    // empty reason.
    if (!Reassemble(std::span(recvBuffer.data(), static_cast<std::size_t>(n)))) {
      EndReception("");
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

// Needs m_Lock held. An empty reason means the caller has already logged why. Bytes of an
// incomplete message are discarded, since the rest of it can no longer arrive.
void cNetwork::EndReception(const std::string& why) {
  m_bReceiving = false;
  m_bEnded = true;
  if (reactor_ && GameSocket >= 0) reactor_->Forget(GameSocket);
  // Nothing more can come: the peer sees the connection closed at once. The descriptor itself
  // is closed with the object, so a send in flight never writes to a reused number.
  if (GameSocket >= 0) shutdown(GameSocket, SHUT_RDWR);
  m_bConnected = false;
  if (!why.empty()) Log::Debug("TRX cNetwork reception ended: " + why);
  if (!m_byTemp.empty()) {
    Log::Warning("TRX cNetwork dropped " + std::to_string(m_byTemp.size()) +
                 " bytes of an unfinished message when its connection ended");
    m_byTemp.clear();
    candidates_.clear();
    m_bContinue = false;
    prevBufSize = 0;
  }
}

bool cNetwork::HasEnded() const {
  std::lock_guard lock(m_Lock);
  return m_bEnded;
}

bool cNetwork::IsReceiving() const {
  std::lock_guard lock(m_Lock);
  return m_bReceiving;
}

// ---- sending ----------------------------------------------------------------------------

bool cNetwork::SendGamePacket(std::span<const std::uint8_t> sendbuff) {
  if (!m_bConnected) return false;
  // Held until the return, so this connection's frames are built and handed over one at a time,
  // and no reply can be processed before the call is finished.
  std::unique_lock lock(m_Lock);
  std::vector<std::uint8_t> frame;
  try {
    frame = cByteArrayRocks::ZipStringToBytes(sendbuff);
    // The delimiter follows the compressed stream; the receiving side of this class looks for the
    // same pattern to find where a message ends.
    frame.insert(frame.end(), m_PacketPattern.begin(), m_PacketPattern.end());
  } catch (const std::exception& e) {
    Log::Error(std::string("request frame cannot be built: ") + e.what());
    return false;
  }
  // Shared between the caller and the queued job, because the caller may stop waiting and return
  // while the job still has to set done.
  struct Flight {
    std::mutex mutex;  // guards done
    std::condition_variable cv;
    bool done = false;
  };
  // A frame the socket takes whole at once leaves from here; what it does not take, and every
  // frame while an earlier one still waits its turn, goes through the send queue.
  std::size_t sent = 0;
  {
    // The check and the write happen under one lock, so no frame of another connection can be
    // queued in between. SendSome does not block, which keeps the hold short.
    std::lock_guard order(gSendOrder);
    if (gQueuedSends == 0) {
      const std::string error = SendSome(frame, sent);
      // An error also returns true: the result says that the frame was handed over, not that it
      // arrived. The error itself is only logged.
      if (!error.empty() || sent == frame.size()) {
        SendGameComplete(error);
        // Deliver sets this to true under m_Lock, which is still held here, so clearing it after
        // the send cannot wipe out the mark of a reply to this very frame.
        m_bCompleted = false;
        return true;
      }
    }
    // Counted before gSendOrder is released, so later frames line up behind this one. If the
    // socket took 600 of 1000 bytes, sent is 600 and the job continues from there; a frame
    // slipping in between would corrupt the stream.
    ++gQueuedSends;
  }
  auto flight = std::make_shared<Flight>();
  auto self = shared_from_this();
  SendQueue().Post([self, flight, frame = std::move(frame), sent] {
    // The job must not take m_Lock: the caller holds it while waiting below, and each queued send
    // would stall until that wait ran out.
    self->SendGameComplete(self->SendAll(frame, sent));
    {
      std::lock_guard order(gSendOrder);
      // Lowered only after SendAll has returned, so a direct send cannot overtake the rest of this
      // frame.
      --gQueuedSends;
    }
    std::lock_guard l(flight->mutex);
    flight->done = true;
    flight->cv.notify_all();
  });
  {
    std::unique_lock l(flight->mutex);
    // Bounds how long the caller is held up, not the send: when the wait runs out, the job carries
    // on in the queue.
    auto wait = std::chrono::milliseconds(engine::Settings::GetInt("net.send_wait_ms", 30));
    flight->cv.wait_for(l, wait, [&] { return flight->done; });
  }
  m_bCompleted = false;
  return true;
}

// Writes what the socket accepts without waiting and advances sent accordingly. An empty result
// covers both a whole and a partial write, so callers compare sent with the frame size.
std::string cNetwork::SendSome(const std::vector<std::uint8_t>& frame, std::size_t& sent) const {
  for (;;) {
    // MSG_NOSIGNAL turns a write to a closed connection into an EPIPE error instead of a signal
    // that would end the process.
    ssize_t n = send(GameSocket, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += static_cast<std::size_t>(n);
      if (sent == frame.size()) return {};
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return std::strerror(errno);
    return {};
  }
}

std::string cNetwork::SendAll(const std::vector<std::uint8_t>& frame, std::size_t sent) const {
  // One deadline covers the whole remainder, however many partial writes it takes. It is fixed
  // here, so a later SetTimeOut affects only the sends that start after it.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(sendTimeoutMs_.load());
  for (;;) {
    if (std::string error = SendSome(frame, sent); !error.empty()) return error;
    if (sent == frame.size()) return {};
    // Rounded up, so that 0.4 ms left becomes a wait of 1 ms rather than a zero wait that would
    // spin.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return "send timed out";
    pollfd p{GameSocket, POLLOUT, 0};
    // The result is not needed: after readiness, an error or a time-out alike, the next SendSome
    // finds out where things stand.
    poll(&p, 1, static_cast<int>(left.count()));
  }
}

void cNetwork::SendGameComplete(const std::string& error) {
  if (!error.empty()) Log::Error("SendGameComplete//" + error);
}

// The stored value serves SendAll and sockets opened later; the option is applied to the current
// socket, if there is one.
void cNetwork::SetTimeOut(int itime) {
  sendTimeoutMs_ = itime;
  SetSocketTimeout(GameSocket, SO_SNDTIMEO, itime);
}

// Takes effect when the next watch is armed; the one now waiting keeps its old deadline.
void cNetwork::SetReceiveTimeout(int itime) { receiveTimeoutMs_ = itime; }

// Gives -1 after DisconnectGameSocket although the descriptor stays open until destruction. A
// connection ended by the server still shows its number.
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
  // Nothing to add counts as success; false is kept for a buffer that has grown past its limit.
  if (len <= 0 || data == nullptr) return true;
  std::lock_guard lock(m_Lock);
  return Reassemble(std::span(data, static_cast<std::size_t>(len)));
}

// Decodes the half-open range from istart up to iend, which excludes the delimiter: 0 and 120 give
// bytes 0 to 119. Throws when the range is not exactly one stream or its content exceeds
// maxMessage_.
std::vector<std::uint8_t> cNetwork::CheckByteEnd(std::span<const std::uint8_t> data, int istart,
                                                 int iend) const {
  return cByteArrayRocks::UnzipStringToBytes(
      data.subspan(static_cast<std::size_t>(istart), static_cast<std::size_t>(iend - istart)), maxMessage_);
}

// Turns the decoder's exceptions into an outcome. On Message the text is already in packets_, so
// the caller must not try the same bytes again.
cNetwork::Outcome cNetwork::TryPiece(int start, int end, std::string& why) {
  // Two delimiters in a row leave an empty piece between them.
  if (end <= start) {
    why = "empty message";
    return Outcome::Damaged;
  }
  try {
    Deliver(CheckByteEnd(m_byTemp, start, end));
    return Outcome::Message;
  } catch (const cByteArrayRocks::Error& e) {
    why = e.what();
    // Only a truncated piece may still succeed with more bytes. Content over the size limit counts
    // as damaged, as a longer piece would not help.
    return e.fault() == cByteArrayRocks::Fault::Truncated ? Outcome::Truncated : Outcome::Damaged;
  } catch (const std::exception& e) {
    why = e.what();
    return Outcome::Damaged;
  }
}

// The text ends at the first zero byte, if there is one: the bytes 61 62 00 63 deliver "ab".
void cNetwork::Deliver(std::span<const std::uint8_t> decoded) {
  const void* nul = std::memchr(decoded.data(), 0, decoded.size());
  const std::size_t length =
      nul != nullptr ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - decoded.data())
                     : decoded.size();
  std::string text = DecodeUtf8Lossy(decoded.first(length));
  // Logged before the move below, which leaves text without its content.
  PacketLog::Received(text);
  packets_->Add(std::move(text));
  m_bCompleted = true;
}

// Needs m_Lock held. Returns false only when the bytes left over exceed maxBuffer_; undecodable
// messages are dropped and logged without ending the connection.
bool cNetwork::Reassemble(std::span<const std::uint8_t> chunk) {
  if (chunk.empty()) return true;
  const std::size_t old = m_byTemp.size();
  m_byTemp.insert(m_byTemp.end(), chunk.begin(), chunk.end());
  if (candidates_.empty()) candidates_.push_back({0, 0});

  // Matches wholly inside the carried bytes were tried before; only those reaching into the
  // new chunk are new (a delimiter split across chunks is one of them).
  constexpr int kDelim = static_cast<int>(m_PacketPattern.size());
  // With a delimiter of four bytes, say, and 100 carried bytes, the search starts at 97: a match
  // from there on needs at least one new byte.
  const std::size_t from = old >= kDelim - 1u ? old - (kDelim - 1u) : 0;
  std::vector<int> marks;
  for (int p : cByteArrayRocks::Locate(std::span(m_byTemp).subspan(from), m_PacketPattern)) {
    // Locate counts from the start of the searched part, while candidates are offsets into
    // m_byTemp.
    marks.push_back(p + static_cast<int>(from));
  }

  // Every place a message may start is a candidate: the first byte after the last message, and
  // the byte after each match since. At each new match the candidates are tried in order: the
  // earliest one that decodes is the message (a body may hold the delimiter's bytes, or end in
  // 0D 0A so that the next match overlaps), and whatever lay before it is dropped. So a
  // complete message is never held back behind bytes that cannot be decoded.
  Drops drops;
  // Chosen so that a first match at offset 0 does not count as overlapping an earlier one.
  int lastMark = -kDelim;
  bool edited = false;
  for (int mark : marks) {
    if (mark < candidates_.front().at) continue;  // inside the delimiter just consumed
    if (mark < lastMark + kDelim && candidates_.size() > 1) edited = true;
    lastMark = mark;
    bool delivered = false;
    bool allBeforeDead = true;  // the candidate tried is then, in effect, the first
    for (std::size_t k = 0; k < candidates_.size() && !delivered; ++k) {
      Candidate& c = candidates_[k];
      // With a four-byte delimiter, a match at 10 adds a candidate at 14; an overlapping match at
      // 12 lies before it and cannot end it.
      if (mark < c.at) continue;  // this match overlaps its start: not its end
      std::string why;
      const Outcome outcome = TryPiece(c.at, mark, why);
      if (outcome == Outcome::Message) {
        // Live candidates before the message are counted as truncated. Those after it began inside
        // its body and were never messages, so they go uncounted.
        for (std::size_t j = 0; j < k; ++j) {
          if (candidates_[j].tries >= 0) drops.Add(true, {});
        }
        candidates_.assign(1, {mark + kDelim, 0});
        delivered = true;
      } else if (outcome == Outcome::Truncated && c.tries + 1 < kMaxJoins) {
        ++c.tries;  // it may go on past this match
        allBeforeDead = false;
      } else {
        // Counted only when no earlier candidate is still alive, as otherwise this piece may be
        // just a part of that one's body.
        if (allBeforeDead) drops.Add(c.tries > 0 || outcome == Outcome::Truncated, why);
        // Marked rather than erased, because the loop is still walking the vector by index.
        c.tries = -1;  // dead
      }
    }
    if (delivered) continue;
    std::erase_if(candidates_, [](const Candidate& c) { return c.tries < 0; });
    // Ensures that candidates_ is not empty, which the front() calls here rely on.
    candidates_.push_back({mark + kDelim, 0});
  }
  if (edited) Log::Debug("TRX *** cNetwork.RecevePacket(..) EDIT");
  drops.Report();

  const int start = candidates_.front().at;
  if (start > 0) {
    // Bytes before the earliest candidate can no longer belong to a message. With candidates at 24
    // and 60, 24 bytes go and the offsets become 0 and 36.
    m_byTemp.erase(m_byTemp.begin(), m_byTemp.begin() + start);
    for (Candidate& c : candidates_) c.at -= start;
  }
  if (m_byTemp.empty()) candidates_.clear();

  m_bContinue = !m_byTemp.empty();
  prevBufSize = static_cast<int>(m_byTemp.size());
  // Checked after complete messages have been taken out, so a large chunk of whole messages does
  // not trip the limit.
  if (m_byTemp.size() > maxBuffer_) {
    Log::Error("TRX cNetwork receive buffer passed " + std::to_string(maxBuffer_) +
               " bytes without a complete message; disconnecting");
    return false;
  }
  return true;
}

// Keeps the reason of damaged pieces only, so a truncated one does not overwrite the text that
// Report shows.
void cNetwork::Drops::Add(bool wasTruncated, const std::string& why) {
  if (wasTruncated) {
    ++truncated;
  } else {
    ++damaged;
    lastWhy = why;
  }
}

void cNetwork::Drops::Report() const {
  // One line per received chunk however many messages it held, so a flood of bad messages
  // cannot flood the log.
  if (damaged + truncated == 0) return;
  if (damaged + truncated == 1) {
    Log::Warning(damaged == 1 ? "TRX cNetwork dropped a message that cannot be decoded: " + lastWhy
                              : std::string("TRX cNetwork dropped a truncated message"));
    return;
  }
  Log::Warning("TRX cNetwork dropped " + std::to_string(damaged + truncated) + " messages of one chunk: " +
               std::to_string(damaged) + " that cannot be decoded (the last: " + lastWhy + "), " +
               std::to_string(truncated) + " truncated");
}
