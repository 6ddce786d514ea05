#pragma once
// The process-wide entry to the game server: one new connection per request, the connections
// in flight, and the received message texts awaiting dispatch.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/transport/PacketList.h"
#include "net/transport/ServerAddInfo.h"
#include "net/transport/cNetwork.h"

class NetworkManager {
 public:
  using GameServerSource = std::function<GameServerChoice()>;

  static NetworkManager* GetInstance();

  /// A manager of its own (tests); the process uses GetInstance.
  NetworkManager();
  ~NetworkManager();
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;

  /// Main thread. Sends one request over a new connection. Resolving and connecting happen on
  /// worker threads; the frames go out from the main thread in the order of these calls, each
  /// once its own connection and every earlier one are up or have failed (the frame loop
  /// drains the main-thread queue). A failure is only logged: the caller learns of it through
  /// the missing reply.
  void SendPacket(const std::string& sPacket);
  /// Main thread. Drops the connections that got their answer or whose reception ended (closed
  /// by the server, silent past its deadline, an error); a dropped connection is closed at once.
  void DropFinished();
  /// Main thread. A new connection, listed in m_SocketList, connecting in the background;
  /// `connected` runs on the main thread once it is up or has failed.
  std::shared_ptr<cNetwork> connect_game_server(std::function<void(cNetwork&, ConnectResult)> connected = {});

  /// Where new connections go. Defaults to GameServerFromStatus.
  void SetGameServerSource(GameServerSource source);
  /// GLOBAL.ServerInfo as the server-status check filled it, the real or the test server by
  /// GLOBAL.enum_JoinServer. No address (logged) before a check said the server is open.
  static GameServerChoice GameServerFromStatus();

  /// Back to the start: no connection in flight, no send waiting, no received text, the default game-server
  /// source; completions of the dropped connections are ignored (tests).
  void ResetForTests();

  /// Connections opened and not yet dropped by the dispatcher (main thread only).
  std::vector<std::shared_ptr<cNetwork>> m_SocketList;
  /// Received texts, oldest first, under their own lock.
  const std::shared_ptr<PacketList> m_PacketList = std::make_shared<PacketList>();

 private:
  struct QueuedSend {
    std::weak_ptr<cNetwork> net;
    std::string text;
    std::optional<ConnectResult> result;  ///< nothing while connecting
  };
  void FlushSends();

  GameServerSource source_;
  std::deque<QueuedSend> sends_;                                // in call order
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // for completions queued after death
};
