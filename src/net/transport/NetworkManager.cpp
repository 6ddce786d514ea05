/*
 * Opens one connection per request and sends the texts in call order, although the connections may
 * come up in any order. SendPacket starts a connection and queues the text; the completion stores
 * its result in the queue entry, and FlushSends then sends from the front as far as results are
 * known. m_SocketList owns the connections in flight, while queue entries and completions hold
 * only weak references. These lists have no lock and rely on staying on the main thread.
 */
#include "net/transport/NetworkManager.h"

#include <algorithm>

#include "core/state/GLOBAL.h"
#include "net/transport/PacketLog.h"
#include "platform/Log.h"
#include "platform/Settings.h"

using engine::Log;

NetworkManager* NetworkManager::GetInstance() {
  static NetworkManager instance;
  return &instance;
}

NetworkManager::NetworkManager() : source_(&NetworkManager::GameServerFromStatus) {}

NetworkManager::~NetworkManager() = default;

void NetworkManager::SetGameServerSource(GameServerSource source) {
  source_ = source ? std::move(source) : GameServerSource(&NetworkManager::GameServerFromStatus);
}

void NetworkManager::ResetForTests() {
  // Replacing the token expires the weak copies held by earlier completions, so they return before
  // touching the lists.
  alive_ = std::make_shared<bool>(true);
  sends_.clear();
  m_SocketList.clear();
  // The list is emptied, not replaced, because existing connections share this same object.
  m_PacketList->Clear();
  SetGameServerSource({});
}

GameServerChoice NetworkManager::GameServerFromStatus() {
  GameServerChoice c;
  c.testServer = GLOBAL::enum_JoinServer == eJOINSERVER::TestServer;
  if (!GLOBAL::ServerInfo) {
    Log::Error("no game-server address: the server-status check has not found the server open");
    // The address stays empty and the port 0; only the server choice is filled in.
    return c;
  }
  c.address = c.testServer ? GLOBAL::ServerInfo->TestServerIP : GLOBAL::ServerInfo->RealServerIP;
  c.port = c.testServer ? GLOBAL::ServerInfo->TestServerPort : GLOBAL::ServerInfo->RealServerPort;
  return c;
}

std::shared_ptr<cNetwork> NetworkManager::connect_game_server(
    std::function<void(cNetwork&, ConnectResult)> connected) {
  auto net = std::make_shared<cNetwork>(source_(), m_PacketList);
  m_SocketList.push_back(net);
  std::weak_ptr<bool> alive = alive_;
  std::weak_ptr<cNetwork> weak = net;
  net->ConnectGameServer([this, alive, weak, connected = std::move(connected)](ConnectResult r) {
    // The local strong reference keeps the connection alive through the callback, even after the
    // list has let go of it.
    auto n = weak.lock();
    if (alive.expired() || !n) return;
    if (r == ConnectResult::NoConnection) {
      // A connection that never existed is not kept in flight.
      std::erase(m_SocketList, n);
    } else {
      n->SetTimeOut(static_cast<int>(engine::Settings::GetInt("net.send_timeout_ms", 3000)));
      n->SetReceiveTimeout(static_cast<int>(
          engine::Settings::GetInt("net.receive_timeout_ms", cNetwork::kDefaultReceiveTimeoutMs)));
    }
    if (connected) connected(*n, r);
    // A refused connection is not kept either: its socket closes with it, now, not when a popup
    // clears the list.
    if (r == ConnectResult::ConnectFailed) std::erase(m_SocketList, n);
  });
  return net;
}

void NetworkManager::SendPacket(const std::string& sPacket) {
  auto net = connect_game_server([this](cNetwork& n, ConnectResult r) {
    for (QueuedSend& q : sends_) {
      // Entries are matched by the connection's identity, since two queued requests may carry the
      // same text.
      if (q.net.lock().get() == &n) q.result = r;
    }
    FlushSends();
  });
  // The entry is queued after the connection is started, so the completion must come later through
  // the main-thread queue; run inside the call, it would find no entry to mark.
  sends_.push_back({net, sPacket, std::nullopt});
}

// Sends from the front until an entry is still connecting. With A and B queued and B up first, B's
// result is stored but the loop stops at A; once A completes, A and then B go out. An entry whose
// connection is gone without a result is removed, so it cannot block the rest.
void NetworkManager::FlushSends() {
  while (!sends_.empty()) {
    QueuedSend& q = sends_.front();
    std::shared_ptr<cNetwork> net = q.net.lock();
    if (net && !q.result) return;  // an earlier frame is still connecting: later ones wait
    // A refused connection may be gone already (its socket closed): its send fails all the same.
    if (q.result && *q.result != ConnectResult::NoConnection) {
      const auto* bytes = reinterpret_cast<const std::uint8_t*>(q.text.data());
      if (net && net->SendGamePacket(std::span(bytes, q.text.size()))) {
        PacketLog::Sent(q.text);
      } else {
        Log::Error("!!!!!!!!!!!!!!!!!!!!!!soket Error!!!!!");
      }
    }
    sends_.pop_front();
  }
}

void NetworkManager::DropFinished() {
  std::erase_if(m_SocketList,
                [](const std::shared_ptr<cNetwork>& n) { return !n || n->IsCompleted() || n->HasEnded(); });
}
