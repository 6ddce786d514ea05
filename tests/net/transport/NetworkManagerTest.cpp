#include <gtest/gtest.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "net/NetTestSupport.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/cByteArrayRocks.h"
#include "net/transport/cNetwork.h"
#include "platform/Log.h"
#include "testpeers/ScriptedGameServer.h"

using engine::LogCapture;
using engine::LogLevel;
using nettest::PumpUntil;
using nettest::ScopedSetting;
using testpeers::Answer;
using testpeers::Family;
using testpeers::Frame;
using testpeers::Reply;
using testpeers::ScriptedGameServer;

namespace {

constexpr char kRequest[] = R"({"category":"Fnd","req_id":"equip_info","char_id":"낚시왕"})";
constexpr char kAnswer[] = R"({"category":"Fnd","res_id":"equip_info_ok","gold":"100"})";

/// A manager of its own, pointed at a scripted server.
class Transport : public testing::Test {
 protected:
  void Use(const ScriptedGameServer& server, bool testServer = false) {
    manager.SetGameServerSource([host = server.host(), port = server.port(), testServer] {
      return GameServerChoice{host, port, testServer};
    });
  }
  void UseTarget(GameServerChoice target) {
    manager.SetGameServerSource([target] { return target; });
  }
  /// Waits for `count` texts in the received list and takes them.
  std::vector<std::string> Receive(std::size_t count) {
    PumpUntil([&] { return manager.m_PacketList->Size() >= count; });
    return manager.m_PacketList->TakeAll();
  }
  bool WaitForLog(const LogCapture& log, std::string_view needle) {
    return PumpUntil([&] { return log.Contains(needle); });
  }

  NetworkManager manager;
};

bool LocalhostHasIPv6() {
  addrinfo hints{};
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  if (getaddrinfo("localhost", "1", &hints, &list) != 0) return false;
  bool v6 = false;
  for (addrinfo* a = list; a != nullptr; a = a->ai_next) v6 = v6 || a->ai_family == AF_INET6;
  freeaddrinfo(list);
  return v6;
}

class RoundTrip : public Transport, public testing::WithParamInterface<Family> {};

}  // namespace

TEST_P(RoundTrip, RequestReachesTheServerAndItsAnswerComesBack) {
  if (GetParam() == Family::IPv6 && !testpeers::Ipv6LoopbackAvailable()) GTEST_SKIP() << "no ::1 here";
  ScriptedGameServer server(GetParam());
  ASSERT_TRUE(server.ok());
  server.Script("equip_info", Answer(kAnswer));
  Use(server);

  manager.SendPacket(kRequest);
  ASSERT_EQ(manager.m_SocketList.size(), 1u);  // listed at once, connecting in the background
  EXPECT_EQ(Receive(1), std::vector<std::string>{kAnswer});
  EXPECT_EQ(server.Received(), std::vector<std::string>{kRequest});
  const auto& net = manager.m_SocketList[0];
  EXPECT_TRUE(PumpUntil([&] { return net->IsCompleted(); }));
  EXPECT_EQ(net->Gameipep().isIPV6, GetParam() == Family::IPv6);
  EXPECT_EQ(net->Gameipep().address, server.host());
}

INSTANTIATE_TEST_SUITE_P(Families, RoundTrip, testing::Values(Family::IPv4, Family::IPv6),
                         [](const auto& info) { return info.param == Family::IPv4 ? "IPv4" : "IPv6"; });

TEST_F(Transport, NameWithBothFamiliesConnectsOverIPv6) {
  if (!testpeers::Ipv6LoopbackAvailable() || !LocalhostHasIPv6())
    GTEST_SKIP() << "localhost has no IPv6 address";
  ScriptedGameServer server(Family::IPv6);
  UseTarget({"localhost", server.port(), false});
  manager.SendPacket(kRequest);
  EXPECT_EQ(Receive(1).size(), 1u);
  EXPECT_TRUE(manager.m_SocketList[0]->Gameipep().isIPV6);
}

TEST_F(Transport, FrameOnTheWireIsOneBzip2StreamThenTheDelimiter) {
  ScriptedGameServer server;
  Use(server);
  manager.SendPacket("{}");
  ASSERT_TRUE(PumpUntil([&] { return server.ReceivedFrames().size() == 1; }));
  const std::string frame = server.ReceivedFrames().at(0);
  EXPECT_EQ(frame.substr(0, 4), "BZh9");
  EXPECT_EQ(frame.substr(frame.size() - 4), "\r\n\r\n");
  EXPECT_EQ(server.Received().at(0), "{}");
}

TEST_F(Transport, AnswersShapedByTheServerArriveWhole) {
  ScriptedGameServer server;
  Use(server);
  const std::string a = R"({"res_id":"a_ok"})";
  const std::string b = R"({"res_id":"b_ok"})";
  struct Case {
    const char* name;
    Reply reply;
    std::vector<std::string> texts;
  };
  const std::string af = Frame(a);
  const std::vector<Case> cases = {
      {"split writes", Reply{af, {3, af.size() - 5, 1}, 0, 20}, {a}},
      {"two frames in one write", Reply{Frame(a) + Frame(b)}, {a, b}},
      {"damaged then good", Reply{testpeers::DamagedFrame(b) + Frame(a)}, {a}},
      {"late answer", Reply{Frame(a), {}, 300}, {a}},
      {"kept open after the answer", Reply{Frame(a), {}, 0, 0, false}, {a}},
  };
  for (const auto& c : cases) {
    server.Script(c.name, c.reply);
    manager.SendPacket(std::string(R"({"category":"Fnd","req_id":")") + c.name + "\"}");
    EXPECT_EQ(Receive(c.texts.size()), c.texts) << c.name;
  }
}

TEST_F(Transport, ConnectionWithoutAnAnswerNeverCompletes) {
  ScriptedGameServer server;
  Use(server);
  struct Case {
    const char* name;
    Reply reply;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"closed at once", Reply{}, "closed by the server"},
      {"truncated, then closed", Reply{testpeers::TruncatedFrame(kAnswer)}, "unfinished message"},
      {"half a frame, then closed", Reply{Frame(kAnswer).substr(0, 20)}, "unfinished message"},
  };
  for (const auto& c : cases) {
    manager.m_SocketList.clear();
    server.Script(c.name, c.reply);
    LogCapture log;
    manager.SendPacket(std::string(R"({"category":"Fnd","req_id":")") + c.name + "\"}");
    ASSERT_TRUE(WaitForLog(log, c.logged)) << c.name;
    ASSERT_EQ(manager.m_SocketList.size(), 1u) << c.name;
    EXPECT_TRUE(PumpUntil([&] { return !manager.m_SocketList[0]->IsReceiving(); })) << c.name;
    EXPECT_FALSE(manager.m_SocketList[0]->IsCompleted()) << c.name;
    EXPECT_EQ(manager.m_PacketList->Size(), 0u) << c.name;
  }
}

TEST_F(Transport, RefusedConnectIsLoggedAtOnceAndItsSocketClosed) {
  // A bound socket that never listens refuses every connection, and holds its port for the
  // whole test, so a server started by a test running beside this one cannot take it.
  struct Descriptor {
    int fd;
    ~Descriptor() {
      if (fd >= 0) ::close(fd);
    }
  } refuser{::socket(AF_INET, SOCK_STREAM, 0)};
  ASSERT_GE(refuser.fd, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(refuser.fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(refuser.fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const int port = ntohs(address.sin_port);
  UseTarget({"127.0.0.1", port, false});
  auto openFiles = [] {
    return std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                         std::filesystem::directory_iterator{});
  };
  LogCapture log;
  // The first connection also starts the socket reactor, whose own descriptors stay.
  manager.SendPacket(kRequest);
  ASSERT_TRUE(PumpUntil([&] { return manager.m_SocketList.empty(); }));
  log.Clear();
  const auto before = openFiles();
  for (int i = 0; i < 5; ++i) manager.SendPacket(kRequest);
  ASSERT_EQ(manager.m_SocketList.size(), 5u);
  std::vector<std::weak_ptr<cNetwork>> refused(manager.m_SocketList.begin(), manager.m_SocketList.end());
  // The refusals reach the main thread on its next frames; nothing else has to clear them.
  ASSERT_TRUE(PumpUntil([&] {
    return log.Count("!!!!!!!!!!!!!!!!!!!!!!soket Error!!!!!") == 5 && manager.m_SocketList.empty();
  }));
  EXPECT_EQ(
      log.Count(LogLevel::Error, "cannot connect to the game server 127.0.0.1 port " + std::to_string(port)),
      5);
  for (const auto& net : refused) EXPECT_TRUE(net.expired());
  EXPECT_EQ(openFiles(), before);
  EXPECT_FALSE(log.Contains(")Send : "));
}

TEST_F(Transport, MissingAddressOpensNoConnection) {
  UseTarget({"", 0, false});
  LogCapture log;
  manager.SendPacket(kRequest);
  ASSERT_TRUE(WaitForLog(log, "ConnectGameServer().ERROR"));
  EXPECT_TRUE(PumpUntil([&] { return manager.m_SocketList.empty(); }));
  EXPECT_TRUE(log.Contains("no server address"));
  EXPECT_FALSE(log.Contains("soket Error"));
}

TEST_F(Transport, TestServerChoiceIsLogged) {
  ScriptedGameServer server;
  Use(server, true);
  LogCapture log;
  manager.SendPacket(kRequest);
  Receive(1);
  EXPECT_EQ(log.Count("!!!!!!!!!!!!!!!!!!!!!!GLOBAL.ServerInfo.TestServerIP Last1 : 127.0.0.1"), 1);
  EXPECT_EQ(log.Count("ip => 127.0.0.1 port : " + std::to_string(server.port())), 1);
}

TEST_F(Transport, TheStatusAnswerNamesTheServerByDefault) {
  ScriptedGameServer server;
  GLOBAL::ResetForTests();
  EXPECT_TRUE(NetworkManager::GameServerFromStatus().address.empty());
  GLOBAL::enum_JoinServer = eJOINSERVER::TestServer;
  GLOBAL::ServerInfo = Server{false, false, server.host(), server.port(), "real.invalid", 1};
  GameServerChoice c = NetworkManager::GameServerFromStatus();
  EXPECT_TRUE(c.testServer);
  EXPECT_EQ(c.address, server.host());
  manager.SendPacket(kRequest);
  EXPECT_EQ(Receive(1).size(), 1u);
  GLOBAL::ResetForTests();
}

TEST_F(Transport, SentTextsAreLoggedWithTheirNumberAndSecretsMasked) {
  ScriptedGameServer server;
  Use(server);
  SharedObject2::GetInstance()->ShowNetworkPacket = true;
  LogCapture log;
  const int first = SharedObject2::sendcount;
  const std::string login = R"({"category":"Fnd","req_id":"login","udid":"dev-42","push_token":"tok"})";
  manager.SendPacket(login);
  manager.SendPacket(kRequest);
  Receive(2);
  PumpUntil([&] { return SharedObject2::sendcount == first + 2; });
  EXPECT_EQ(log.Count(R"(Send : {"category":"Fnd","req_id":"login","udid":"***","push_token":"***"})"), 1);
  EXPECT_EQ(log.Count(")Send : " + std::string(kRequest)), 1);
  EXPECT_EQ(log.Count("(+" + std::to_string(first) + ")Send : "), 1);
  EXPECT_EQ(log.Count("(+" + std::to_string(first + 1) + ")Send : "), 1);
  EXPECT_FALSE(log.Contains("dev-42"));
  // The server still gets the real text.
  EXPECT_EQ(server.Received().size(), 2u);
}

TEST_F(Transport, PeerThatFloodsWithoutADelimiterIsDisconnected) {
  ScopedSetting cap("net.recv_buffer_max_bytes", "16384");
  ScriptedGameServer server;
  server.Script("flood", Reply{std::string(100000, 'x'), {}, 0, 0, false});
  Use(server);
  LogCapture log;
  manager.SendPacket(R"({"category":"Fnd","req_id":"flood"})");
  ASSERT_TRUE(WaitForLog(log, "disconnecting"));
  ASSERT_EQ(manager.m_SocketList.size(), 1u);
  EXPECT_TRUE(PumpUntil([&] { return !manager.m_SocketList[0]->IsReceiving(); }));
  EXPECT_EQ(manager.m_PacketList->Size(), 0u);
}

TEST_F(Transport, DisconnectEndsReception) {
  ScriptedGameServer server;
  server.Script("hold", Reply{"", {}, 0, 0, false});
  Use(server);
  manager.SendPacket(R"({"category":"Fnd","req_id":"hold"})");
  ASSERT_TRUE(PumpUntil([&] { return server.Received().size() == 1; }));
  auto net = manager.m_SocketList.at(0);
  ASSERT_TRUE(PumpUntil([&] { return net->IsConnected(); }));
  EXPECT_GE(net->GetGameServer(), 0);
  net->DisconnectGameSocket();
  EXPECT_FALSE(net->IsReceiving());
  EXPECT_EQ(net->GetGameServer(), -1);
  EXPECT_FALSE(net->SendGamePacket(nettest::AsBytes(std::string("{}"))));
}

TEST_F(Transport, FramesLeaveInCallOrder) {
  ScriptedGameServer server;
  Use(server);
  SharedObject2::GetInstance()->ShowNetworkPacket = true;
  LogCapture log;
  std::vector<std::string> texts;
  for (int i = 0; i < 6; ++i) {
    texts.push_back(R"({"category":"Fnd","req_id":"r)" + std::to_string(i) + "\"}");
    manager.SendPacket(texts.back());
  }
  Receive(texts.size());
  std::vector<std::string> order;
  for (const auto& line : log.Lines()) {
    if (auto at = line.text.find(")Send : "); at != std::string::npos)
      order.push_back(line.text.substr(at + 8));
  }
  EXPECT_EQ(order, texts);
}

// A frame the socket takes whole leaves at once; one it cannot take yet (a peer not reading, a
// frame far past the socket's buffers) leaves the rest from the send queue: either way the peer
// reads each frame whole, byte for byte, and the frames of one connection in their order.
TEST_F(Transport, AFrameThePeerIsSlowToTakeStillArrivesWholeAndInOrder) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  ASSERT_GE(listener, 0);
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof at;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
  ASSERT_EQ(listen(listener, 1), 0);
  ASSERT_EQ(getsockname(listener, reinterpret_cast<sockaddr*>(&at), &len), 0);
  auto net = std::make_shared<cNetwork>(GameServerChoice{"127.0.0.1", ntohs(at.sin_port)},
                                        std::make_shared<PacketList>());
  std::optional<ConnectResult> connected;
  net->ConnectGameServer([&](ConnectResult r) { connected = r; });
  ASSERT_TRUE(PumpUntil([&] { return connected.has_value(); }));
  ASSERT_EQ(*connected, ConnectResult::Connected);
  const int peer = accept(listener, nullptr, nullptr);
  ASSERT_GE(peer, 0);

  std::mt19937 rng(5);
  std::string noise(6 << 20, '\0');
  for (char& c : noise) c = static_cast<char>(rng());  // past what bzip2 can shrink
  const std::vector<std::string> texts = {noise, R"({"req_id":"after"})"};
  std::string expected;
  for (const std::string& t : texts) {
    ASSERT_TRUE(net->SendGamePacket(nettest::AsBytes(t)));
    expected += nettest::AsString(cByteArrayRocks::ZipStringToBytes(nettest::AsBytes(t))) + "\r\n\r\n";
  }
  std::string got;
  char chunk[1 << 16];
  while (got.size() < expected.size()) {
    const ssize_t n = recv(peer, chunk, sizeof chunk, 0);
    if (n <= 0) break;
    got.append(chunk, static_cast<std::size_t>(n));
  }
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected);
  net->DisconnectGameSocket();
  close(peer);
  close(listener);
}

TEST_F(Transport, ConnectionEndedWithoutAnAnswerIsClosedAtOnce) {
  ScriptedGameServer server;
  server.Script("gone", Reply{});
  server.Script("ok", Answer(kAnswer));
  Use(server);
  manager.SendPacket(R"({"category":"Fnd","req_id":"gone"})");
  std::weak_ptr<cNetwork> ended = manager.m_SocketList.at(0);
  ASSERT_TRUE(PumpUntil([&] { return ended.lock()->HasEnded(); }));
  EXPECT_FALSE(ended.lock()->IsCompleted());
  manager.DropFinished();
  EXPECT_TRUE(manager.m_SocketList.empty());
  // Nothing else keeps it: its socket is closed with it.
  EXPECT_TRUE(PumpUntil([&] { return ended.expired(); }));
  // Connections still waiting for their answer stay.
  server.Script("wait", Reply{Frame(kAnswer), {}, 300});
  manager.SendPacket(R"({"category":"Fnd","req_id":"wait"})");
  ASSERT_TRUE(PumpUntil([&] { return manager.m_SocketList.at(0)->IsConnected(); }));
  manager.DropFinished();
  EXPECT_EQ(manager.m_SocketList.size(), 1u);
}

TEST_F(Transport, SilentPeerIsCutAfterTheReceiveTimeOut) {
  ScopedSetting silence("net.receive_timeout_ms", "150");
  ScriptedGameServer server;
  server.Script("hold", Reply{"", {}, 0, 0, false});
  Use(server);
  LogCapture log;
  manager.SendPacket(R"({"category":"Fnd","req_id":"hold"})");
  ASSERT_TRUE(WaitForLog(log, "sent nothing for 150 ms; disconnecting"));
  auto net = manager.m_SocketList.at(0);
  EXPECT_TRUE(net->HasEnded());
  EXPECT_FALSE(net->IsReceiving());
  EXPECT_FALSE(net->IsConnected());
}
