/*
 * Exercises the client's side of sending: building a request as JSON text, recording it as
 * pending, passing it to the network manager, and logging it with secrets hidden. The sending
 * tests run against a scripted server inside the test process. They share process-wide singletons,
 * so client state is reset before and after each of them. Sending records the request at once,
 * while the reply appears only after the client has been pumped. The version and log tests need no
 * server.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/ClientVersion.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/NetTestSupport.h"
#include "net/requests/PacketSender.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/PacketLog.h"
#include "platform/Log.h"
#include "testpeers/ScriptedGameServer.h"

using nettest::PumpUntil;

// Fields follow insertion order after category and req_id. Adding a key again replaces its value
// but keeps its first position, so z=1, a=2, z=3 gives z=3 before a=2. An invalid UTF-8 byte
// becomes U+FFFD, while valid Korean text is not escaped.
TEST(PacketBuilder, EnvelopeTextKeepsTheBuildersOrderAndRawUtf8) {
  struct Case {
    PacketBuilder packet;
    std::string text;
  };
  const std::vector<Case> cases = {
      {PacketBuilder("equip_info").Add("char_id", "낚시왕"),
       R"({"category":"Fnd","req_id":"equip_info","char_id":"낚시왕"})"},
      {PacketBuilder("combined")
           .Add("char_id", "c1")
           .Add("combine_list", "basic_info|equip_info|supply_info|stat_info"),
       R"({"category":"Fnd","req_id":"combined","char_id":"c1","combine_list":"basic_info|equip_info|supply_info|stat_info"})"},
      {PacketBuilder("casting").Add("z", "1").Add("a", "2").Add("z", "3"),
       R"({"category":"Fnd","req_id":"casting","z":"3","a":"2"})"},
      {PacketBuilder("nick").Add("name", "a\"b\\c\n"),
       R"({"category":"Fnd","req_id":"nick","name":"a\"b\\c\n"})"},
      {PacketBuilder("bad").Add("name", "x\xFFy"),
       "{\"category\":\"Fnd\",\"req_id\":\"bad\",\"name\":\"x\xEF\xBF\xBDy\"}"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.packet.ToText(), c.text);
}

namespace {

/// Requests go to a scripted server through the process-wide manager.
class Requests : public testing::Test {
 protected:
  // Reset comes first so nothing pending from another test is counted here. The lambda copies host
  // and port, because the manager keeps it beyond this call and must not refer back to the
  // fixture.
  void SetUp() override {
    ResetClientState();
    NetworkManager::GetInstance()->SetGameServerSource([h = server.host(), p = server.port()] {
      return GameServerChoice{h, p, false};
    });
  }
  void TearDown() override { ResetClientState(); }
  // Returns a reference to the live list, so each call sees the entries as they stand at that
  // moment.
  static std::vector<PacketData>& pending() { return SharedObject2::GetInstance()->m_SendPacketList; }

  testpeers::ScriptedGameServer server;
};

}  // namespace

TEST_F(Requests, BuilderSendsTheEnvelopeAndRecordsItAsPending) {
  // Send returns the exact envelope text, which then serves as the expected value for both the
  // pending entry and what the server received.
  const std::string text = PacketSender::Send(PacketBuilder("equip_info").Add("char_id", "c1"));
  ASSERT_EQ(pending().size(), 1u);
  EXPECT_EQ(pending()[0].m_ReqID, "equip_info");
  EXPECT_EQ(pending()[0].m_PackData, text);
  EXPECT_TRUE(pending()[0].m_IsPackSend);
  // The reply arrives asynchronously. ASSERT stops the test on a timeout, so indexing the first
  // packet below never touches an empty list.
  ASSERT_TRUE(PumpUntil([&] { return NetworkManager::GetInstance()->m_PacketList->Size() == 1; }));
  EXPECT_EQ(server.Received(), std::vector<std::string>{text});
  EXPECT_EQ(NetworkManager::GetInstance()->m_PacketList->TakeAll()[0],
            R"({"category":"Fnd","res_id":"equip_info_ok"})");
}

// Repeated requests are each recorded, with no merging by id, while iap_ready and iap_done are
// sent without being recorded. Four sends therefore leave two pending entries.
TEST_F(Requests, PendingListRules) {
  PacketSender::Send(PacketBuilder("equip_info"));
  PacketSender::Send(PacketBuilder("equip_info"));  // both wait for their own reply
  PacketSender::Send(PacketBuilder("iap_ready").Add("iap_id", "gem_1"));
  PacketSender::Send(PacketBuilder("iap_done").Add("receipt", "r"));
  std::vector<std::string> ids;
  for (const auto& p : pending()) ids.push_back(p.m_ReqID);
  EXPECT_EQ(ids, (std::vector<std::string>{"equip_info", "equip_info"}));
  // The purchase requests still go out.
  EXPECT_TRUE(PumpUntil([&] { return server.Received().size() == 4; }));
}

TEST_F(Requests, RequestIsPendingEvenWhenTheServerCannotBeReached) {
  // Replaces the source installed by SetUp with an empty host and port 0, so the entry can't
  // depend on a connection.
  NetworkManager::GetInstance()->SetGameServerSource([] { return GameServerChoice{"", 0, false}; });
  PacketSender::Send(PacketBuilder("basic_info"));
  ASSERT_EQ(pending().size(), 1u);
  EXPECT_EQ(pending()[0].m_ReqID, "basic_info");
}

TEST(ClientVersion, TextAndNumber) {
  struct Case {
    int value;
    const char* text;
  };
  for (const Case& c : {Case{1018, "1.0.1.8"}, Case{2305, "2.3.0.5"}, Case{7, "0.0.0.7"}}) {
    EXPECT_EQ(ClientVersion(c.value).ToString(), c.text);
  }
  EXPECT_EQ(ClientVersion::Current().ToInt(), 1018);
  EXPECT_TRUE(ClientVersion::CurrentBuild().Equals(1018));
  // Relies on the implicit conversion to int, unlike the explicit ToInt call above.
  int asInt = ClientVersion::Current();
  EXPECT_EQ(asInt, 1018);
  EXPECT_EQ(ClientVersion(5).GetHashCode(), ClientVersion(5).GetHashCode());
}

TEST(PacketLog, RedactsSecretValuesAndKeepsTheRest) {
  struct Case {
    const char* in;
    const char* out;
  };
  const std::vector<Case> cases = {
      {R"({"req_id":"login","account_id":"g123","udid":"d-9","push_token":"t:abc","store":"G"})",
       R"({"req_id":"login","account_id":"***","udid":"***","push_token":"***","store":"G"})"},
      {R"({"req_id":"iap_done","receipt":{"Store":"G","Payload":"{\"a\":1}"},"signature":"c2ln"})",
       R"({"req_id":"iap_done","receipt":"***","signature":"***"})"},
      {R"({ "udid" : "x\"y" , "n":1})", R"({ "udid" : "***" , "n":1})"},
      {R"({"friend_account":"a|b|c","char_id":"udid"})", R"({"friend_account":"***","char_id":"udid"})"},
      {R"({"acc\u006Funt_id":"g1"})", R"({"acc\u006Funt_id":"***"})"},
      {R"({"res_id":"x","data":{"udid":5}})", R"({"res_id":"x","data":{"udid":"***"}})"},
      {R"(not json "udid":"d-1)", R"(not json "udid":"***")"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PacketLog::Redact(c.in), c.out) << c.in;
}

TEST(PacketLog, CountsEveryMessageAndWritesLinesOnlyWhereTheyGo) {
  SharedObject2::GetInstance()->ShowNetworkPacket = true;
  engine::Log::SetConsoleEnabled(false);
  // The counters are static and other tests may have raised them, so the checks are relative to
  // these starting values.
  const int sent = SharedObject2::sendcount;
  const int received = SharedObject2::recvcount;
  PacketLog::Sent(R"({"udid":"d-1"})");  // nowhere to go: counted, not written
  PacketLog::Received(R"({"udid":"d-1"})");
  {
    // While the capture lives, lines have somewhere to go even with the console off.
    engine::LogCapture log;
    PacketLog::Sent(R"({"udid":"d-2"})");
    PacketLog::Received(R"({"udid":"d-2"})");
    // The printed number is the count before this message is added. Starting from 10, the
    // uncaptured send makes it 11, this one prints (+11), and the total ends at 12.
    EXPECT_EQ(log.Count("(+" + std::to_string(sent + 1) + ")Send : {\"udid\":\"***\"}"), 1);
    EXPECT_EQ(log.Count("(-" + std::to_string(received + 1) + ")Recv : {\"udid\":\"***\"}"), 1);
  }
  EXPECT_EQ(SharedObject2::sendcount, sent + 2);
  EXPECT_EQ(SharedObject2::recvcount, received + 2);
  // The console switch is global, so it is turned back on for the tests that follow.
  engine::Log::SetConsoleEnabled(true);
}
