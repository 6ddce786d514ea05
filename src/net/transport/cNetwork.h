#pragma once
// One TCP connection to the game server, made for one request: it sends the framed request
// and joins, splits and decodes the frames that come back.
#include <netinet/in.h>
#include <sys/socket.h>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "net/transport/PacketList.h"
#include "net/transport/ServerAddInfo.h"

namespace net {
class SocketReactor;
}

/// How an attempt to connect ended.
enum class ConnectResult {
  Connected,
  ConnectFailed,  ///< a socket exists but is not connected; sending on it fails
  NoConnection,   ///< no target or no socket: the connection never existed
};

class cNetwork : public std::enable_shared_from_this<cNetwork> {
 public:
  static constexpr std::size_t kRecvBufferSize = 4096;
  /// Joins tried for one message whose body seemed to hold the delimiter.
  static constexpr int kMaxJoins = 8;
  /// Silence allowed from the server once connected, unless "net.receive_timeout_ms" says
  /// otherwise. Well past the 20-second reply time-out: that one only raises the network popup,
  /// and an answer that comes after it is still taken.
  static constexpr int kDefaultReceiveTimeoutMs = 180000;

  /// A connection to `target` whose messages go to `packets`. Nothing is opened yet.
  cNetwork(GameServerChoice target, std::shared_ptr<PacketList> packets);
  ~cNetwork();
  cNetwork(const cNetwork&) = delete;
  cNetwork& operator=(const cNetwork&) = delete;

  /// Resolves the target and connects on worker threads, then starts receiving. `done` runs
  /// on the main thread (through the main-thread queue) with the outcome.
  void ConnectGameServer(std::function<void(ConnectResult)> done);

  /// Main thread. Sends the request bytes as one frame. False when not connected or the frame
  /// cannot be built. Waits a short while for the send; a late failure is only logged.
  bool SendGamePacket(std::span<const std::uint8_t> sendbuff);

  /// Reassembly of one received chunk: complete messages go to the packet list. A call with
  /// `len` 0 does nothing. Returns false when the connection must end (buffer bound exceeded).
  bool RecevePacket(int len, const std::uint8_t* data);
  /// The bytes of `data` from `istart` up to `iend`, decompressed (throws cByteArrayRocks::Error).
  std::vector<std::uint8_t> CheckByteEnd(std::span<const std::uint8_t> data, int istart, int iend) const;

  /// Send time-out in ms (applies to the socket and to a send in flight).
  void SetTimeOut(int itime);
  /// Receive time-out in ms: once connected, a peer that sends nothing for this long is cut
  /// off (reception ends, the connection is shut down). Applies from the next wait on.
  void SetReceiveTimeout(int itime);

  /// True once a message has been taken from this connection's data since the last send.
  bool IsCompleted() const { return m_bCompleted; }
  /// The socket, or -1 when there is none or it was dropped.
  int GetGameServer() const;
  /// Closes the connection when it is connected; reception ends.
  void DisconnectGameSocket();

  bool IsConnected() const { return m_bConnected; }
  /// False once reception has ended (closed by the server, an error, or disconnected).
  bool IsReceiving() const;
  /// True once reception has ended after the connection was up: the socket is shut down and
  /// the connection may be dropped.
  bool HasEnded() const;
  ServerAddInfo Gameipep() const;
  /// Reassembly state, for inspection.
  bool Continuing() const;
  int PrevBufSize() const;

 private:
  enum class Outcome { Message, Truncated, Damaged };

  void ResolveAndConnect(std::function<void(ConnectResult)> done);
  void TryConnect(std::size_t index, std::function<void(ConnectResult)> done);
  void OnConnectReady(std::size_t index, std::uint32_t events, std::function<void(ConnectResult)> done);
  bool OpenSocket(int family);
  void Finish(ConnectResult result, std::function<void(ConnectResult)> done);
  void StartReceive();
  void ReceiveGameComplete(std::uint32_t events);
  void EndReception(const std::string& why);
  /// Sends what the socket takes now of `frame` past `sent`, moving `sent` on; an error's text.
  std::string SendSome(const std::vector<std::uint8_t>& frame, std::size_t& sent) const;
  /// Sends the rest of `frame` past `sent`, waiting up to the send time-out; an error's text.
  std::string SendAll(const std::vector<std::uint8_t>& frame, std::size_t sent) const;
  void SendGameComplete(const std::string& error);

  /// Where a message may start in m_byTemp, and how many matches it has been cut short at.
  struct Candidate {
    int at = 0;
    int tries = 0;
  };
  /// The messages one chunk made the connection drop, for its one log line.
  struct Drops {
    int damaged = 0;
    int truncated = 0;
    std::string lastWhy;
    void Add(bool wasTruncated, const std::string& why);
    void Report() const;
  };

  bool Reassemble(std::span<const std::uint8_t> chunk);
  Outcome TryPiece(int start, int end, std::string& why);
  void Deliver(std::span<const std::uint8_t> decoded);

  GameServerChoice target_;
  std::shared_ptr<PacketList> packets_;
  std::shared_ptr<net::SocketReactor> reactor_;

  // Guards m_Gameipep, addresses_, addressLengths_, m_bReceiving, m_bDropped, recvBuffer and
  // the reassembly state (m_bContinue, m_byTemp, prevBufSize, m_TempMarks); sends take it
  // too, so one frame goes out at a time.
  mutable std::mutex m_Lock;
  std::atomic<int> GameSocket{-1};
  ServerAddInfo m_Gameipep;
  std::vector<sockaddr_storage> addresses_;
  std::vector<socklen_t> addressLengths_;
  std::string lastConnectError_;
  std::atomic<bool> m_bConnected{false};
  bool m_bReceiving = false;
  bool m_bDropped = false;
  bool m_bEnded = false;
  std::atomic<int> sendTimeoutMs_;
  std::atomic<int> receiveTimeoutMs_;

  std::array<std::uint8_t, kRecvBufferSize> recvBuffer{};
  static constexpr std::array<std::uint8_t, 4> m_PacketPattern = {0x0D, 0x0A, 0x0D, 0x0A};
  bool m_bContinue = false;
  std::vector<std::uint8_t> m_byTemp;  // bytes of an unfinished message, carried to the next chunk
  int prevBufSize = 0;
  std::vector<Candidate> candidates_;  // ascending; the first is where m_byTemp's message starts
  std::atomic<bool> m_bCompleted{false};
  std::size_t maxBuffer_;
  std::size_t maxMessage_;
};
