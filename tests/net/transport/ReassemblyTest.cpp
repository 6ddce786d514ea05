#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/NetTestSupport.h"
#include "net/transport/cByteArrayRocks.h"
#include "net/transport/cNetwork.h"
#include "platform/Log.h"
#include "testpeers/ScriptedGameServer.h"

using engine::LogCapture;
using engine::LogLevel;
using nettest::AsBytes;
using nettest::ScopedSetting;
using testpeers::Frame;

namespace {

// The compressed body of this text ends in 0D 0A, so the buffer ends 0D 0A 0D 0A 0D 0A.
const std::string kEndsInCrLf = R"({"category":"Fnd","res_id":"edge_ok","n":"3739"})";

std::string Text(int i) { return R"({"category":"Fnd","res_id":"r)" + std::to_string(i) + R"(_ok"})"; }

/// A connection object fed by hand, as the receive completions would feed it.
class Reassembly : public testing::Test {
 protected:
  void SetUp() override { SharedObject2::GetInstance()->ShowNetworkPacket = false; }
  void TearDown() override { ResetClientState(); }

  std::shared_ptr<cNetwork> Connection() { return std::make_shared<cNetwork>(GameServerChoice{}, packets); }

  /// Feeds `bytes` cut at `cuts` (offsets, ascending). Returns false if the connection asked to end.
  bool Feed(cNetwork& net, const std::string& bytes, const std::vector<std::size_t>& cuts = {}) {
    std::size_t at = 0;
    std::vector<std::size_t> ends = cuts;
    ends.push_back(bytes.size());
    for (std::size_t end : ends) {
      if (!net.RecevePacket(static_cast<int>(end - at),
                            reinterpret_cast<const std::uint8_t*>(bytes.data() + at)))
        return false;
      at = end;
    }
    return true;
  }

  std::vector<std::string> Taken() { return packets->TakeAll(); }

  std::shared_ptr<PacketList> packets = std::make_shared<PacketList>();
};

std::vector<std::size_t> Every(std::size_t step, std::size_t size) {
  std::vector<std::size_t> cuts;
  for (std::size_t at = step; at < size; at += step) cuts.push_back(at);
  return cuts;
}

}  // namespace

TEST_F(Reassembly, ChunkingsOfWellFormedFrames) {
  const std::string one = Frame(Text(1));
  const std::string two = Frame(Text(2));
  std::string big = R"({"res_id":"big_ok","rows":")";
  std::uint32_t lcg = 12345;
  for (int i = 0; i < 4000; ++i) {
    lcg = lcg * 1664525u + 1013904223u;
    big += std::to_string(lcg >> 8) + ",";
  }
  big += "\"}";
  const std::string bigFrame = Frame(big);
  ASSERT_GT(bigFrame.size(), 3 * cNetwork::kRecvBufferSize);
  const std::string crlf = Frame(kEndsInCrLf);
  ASSERT_EQ(crlf.substr(crlf.size() - 6), "\r\n\r\n\r\n");

  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::size_t> cuts;
    std::vector<std::string> texts;
  };
  const std::vector<Case> cases = {
      {"one chunk", one, {}, {Text(1)}},
      {"delimiter split 1|3", one, {one.size() - 3}, {Text(1)}},
      {"delimiter split 2|2", one, {one.size() - 2}, {Text(1)}},
      {"delimiter split 3|1", one, {one.size() - 1}, {Text(1)}},
      {"body and delimiter apart", one, {one.size() - 4}, {Text(1)}},
      {"many small chunks", one, Every(7, one.size()), {Text(1)}},
      {"two frames in one chunk", one + two, {}, {Text(1), Text(2)}},
      {"frame and the start of the next", one + two, {one.size() + 5}, {Text(1), Text(2)}},
      {"second delimiter split", one + two, {one.size() + two.size() - 2}, {Text(1), Text(2)}},
      {"large frame over receive-sized chunks",
       bigFrame,
       Every(cNetwork::kRecvBufferSize, bigFrame.size()),
       {big}},
      {"body ending in 0D 0A", crlf, {}, {kEndsInCrLf}},
      {"body ending in 0D 0A, delimiter split", crlf, {crlf.size() - 3}, {kEndsInCrLf}},
      {"body ending in 0D 0A, cut inside the run", crlf, {crlf.size() - 5}, {kEndsInCrLf}},
      {"body ending in 0D 0A, then another frame", crlf + two, {}, {kEndsInCrLf, Text(2)}},
      {"a frame, then one whose body ends in 0D 0A", one + crlf, {}, {Text(1), kEndsInCrLf}},
  };
  for (const auto& c : cases) {
    auto net = Connection();
    LogCapture log;
    EXPECT_TRUE(Feed(*net, c.bytes, c.cuts)) << c.name;
    EXPECT_EQ(Taken(), c.texts) << c.name;
    EXPECT_TRUE(net->IsCompleted()) << c.name;
    EXPECT_FALSE(net->Continuing()) << c.name;
    EXPECT_EQ(net->PrevBufSize(), 0) << c.name;
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.name;
  }
}

TEST_F(Reassembly, OverlappingDelimiterMatchIsLoggedAsAnEdit) {
  auto net = Connection();
  LogCapture log;
  Feed(*net, Frame(kEndsInCrLf));
  EXPECT_EQ(log.Count("TRX *** cNetwork.RecevePacket(..) EDIT"), 1);
}

TEST_F(Reassembly, ChunkWithoutDelimiterWaitsInTheCarryOver) {
  auto net = Connection();
  const std::string one = Frame(Text(1));
  Feed(*net, one.substr(0, 10));
  EXPECT_TRUE(Taken().empty());
  EXPECT_TRUE(net->Continuing());
  EXPECT_EQ(net->PrevBufSize(), 10);
  EXPECT_FALSE(net->IsCompleted());
  Feed(*net, one.substr(10));
  EXPECT_EQ(Taken(), std::vector<std::string>{Text(1)});
}

TEST_F(Reassembly, BytesAfterTheLastDelimiterAreKeptForTheNextChunk) {
  auto net = Connection();
  const std::string two = Frame(Text(2));
  Feed(*net, Frame(Text(1)) + two.substr(0, 9));
  EXPECT_EQ(Taken(), std::vector<std::string>{Text(1)});
  EXPECT_TRUE(net->Continuing());
  EXPECT_EQ(net->PrevBufSize(), 9);
  Feed(*net, two.substr(9));
  EXPECT_EQ(Taken(), std::vector<std::string>{Text(2)});
}

TEST_F(Reassembly, TextIsCutAtNulAndDecodedWithReplacement) {
  auto net = Connection();
  Feed(*net, Frame(std::string("{\"a\":\"1\"}\0tail", 14)) + Frame("caf\xC3\xA9 \xFF ok"));
  EXPECT_EQ(Taken(), (std::vector<std::string>{"{\"a\":\"1\"}", "caf\xC3\xA9 \xEF\xBF\xBD ok"}));
}

TEST_F(Reassembly, BadMessagesAreDroppedAndTheOthersStillArrive) {
  const std::string good1 = Frame(Text(1));
  const std::string good2 = Frame(Text(2));
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::size_t> cuts;
    const char* logged;
  };
  const std::vector<Case> cases = {
      {"damaged between two good", good1 + testpeers::DamagedFrame(Text(9)) + good2, {}, "cannot be decoded"},
      {"truncated between two good", good1 + testpeers::TruncatedFrame(Text(9)) + good2, {}, "truncated"},
      {"truncated, the next frame later",
       good1 + testpeers::TruncatedFrame(Text(9)) + good2,
       {good1.size() + testpeers::TruncatedFrame(Text(9)).size()},
       "truncated"},
      {"not bzip2 at all", good1 + "garbage\r\n\r\n" + good2, {}, "cannot be decoded"},
      {"empty message", good1 + "\r\n\r\n" + good2, {}, "empty message"},
  };
  for (const auto& c : cases) {
    auto net = Connection();
    LogCapture log;
    EXPECT_TRUE(Feed(*net, c.bytes, c.cuts)) << c.name;
    EXPECT_EQ(Taken(), (std::vector<std::string>{Text(1), Text(2)})) << c.name;
    EXPECT_EQ(log.Count(LogLevel::Warning, c.logged), 1) << c.name;
    EXPECT_FALSE(net->Continuing()) << c.name;
    // The connection goes on receiving.
    EXPECT_TRUE(Feed(*net, Frame(Text(3)))) << c.name;
    EXPECT_EQ(Taken(), std::vector<std::string>{Text(3)}) << c.name;
  }
}

TEST_F(Reassembly, OversizedMessageIsDroppedNotDecodedWhole) {
  ScopedSetting cap("net.message_max_bytes", "1000");
  auto net = Connection();
  LogCapture log;
  Feed(*net, Frame(std::string(100000, 'a')) + Frame(Text(1)));
  EXPECT_EQ(Taken(), std::vector<std::string>{Text(1)});
  EXPECT_EQ(log.Count(LogLevel::Warning, "longer than 1000"), 1);
}

TEST_F(Reassembly, AMessageCutShortIsDroppedAfterTheJoinLimit) {
  // Random bytes compress to one block whose end code is rare, so the frames after the cut
  // read as more of that block: each join of the cut message with them is still "truncated".
  std::mt19937 random(7);
  std::string noise(200000, '\0');
  for (char& c : noise) c = static_cast<char>(random() & 0xFF);
  const std::string stream = Frame(noise);
  const std::string cut = stream.substr(0, stream.size() / 2) + "\r\n\r\n";
  std::string after;
  std::vector<std::string> texts;
  for (int i = 1; i <= cNetwork::kMaxJoins + 4; ++i) {
    after += Frame(Text(i));
    texts.push_back(Text(i));
  }
  auto net = Connection();
  LogCapture log;
  Feed(*net, cut + after);
  // The joins stop at the limit; the frames after the cut still arrive, none waits.
  EXPECT_EQ(Taken(), texts);
  EXPECT_EQ(log.Count(LogLevel::Warning, "dropped a truncated message"), 1);
  EXPECT_FALSE(net->Continuing());
}

TEST_F(Reassembly, CarryOverPastTheBoundEndsTheConnection) {
  ScopedSetting cap("net.recv_buffer_max_bytes", "8192");
  auto net = Connection();
  LogCapture log;
  const std::string block(4096, 'z');
  EXPECT_TRUE(Feed(*net, block));
  EXPECT_TRUE(Feed(*net, block));
  EXPECT_FALSE(Feed(*net, block));
  EXPECT_EQ(log.Count(LogLevel::Error, "disconnecting"), 1);
  EXPECT_TRUE(Taken().empty());
}

namespace {

// bzip2's block checksum: CRC-32, most significant bit first.
std::array<std::uint32_t, 256> CrcTable() {
  std::array<std::uint32_t, 256> t{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t c = i << 24;
    for (int k = 0; k < 8; ++k) c = (c & 0x80000000u) ? (c << 1) ^ 0x04C11DB7u : c << 1;
    t[i] = c;
  }
  return t;
}

/// Four bytes that, appended to `prefix`, make its bzip2 block checksum equal `crc`.
std::string ForgeCrc(const std::string& prefix, std::uint32_t crc) {
  static const auto table = CrcTable();
  std::array<int, 256> byLowByte{};
  for (int i = 0; i < 256; ++i) byLowByte[table[i] & 0xFF] = i;
  std::uint32_t state = 0xFFFFFFFFu;
  for (unsigned char b : prefix) state = (state << 8) ^ table[(state >> 24) ^ b];
  // Walk back from the final state: each step's low byte names the table row used.
  std::array<int, 4> rows{};
  std::uint32_t s = ~crc;
  for (int k = 3; k >= 0; --k) {
    rows[k] = byLowByte[s & 0xFF];
    s = (s ^ table[rows[k]]) >> 8;
  }
  std::string out;
  for (int k = 0; k < 4; ++k) {
    auto b = static_cast<unsigned char>((state >> 24) ^ static_cast<std::uint32_t>(rows[k]));
    out += static_cast<char>(b);
    state = (state << 8) ^ table[rows[k]];
  }
  return out;
}

/// A printable text whose compressed body holds 0D 0A 0D 0A right after its block header.
std::string TextWithDelimiterInItsBody() {
  for (int n = 0;; ++n) {
    std::string prefix = R"({"res_id":"inner_ok","pad":")" + std::to_string(n) + "\",\"x\":\"";
    std::string tail = ForgeCrc(prefix, 0x0D0A0D0Au);
    bool printable = true;
    for (char c : tail) printable = printable && c >= 0x20 && c < 0x7F && c != '"' && c != '\\';
    if (printable) return prefix + tail;
  }
}

}  // namespace

TEST_F(Reassembly, DelimiterBytesInsideABodyDoNotSplitIt) {
  const std::string text = TextWithDelimiterInItsBody();
  const std::string frame = Frame(text);
  ASSERT_EQ(frame.substr(10, 4), "\r\n\r\n");  // the block checksum
  for (const auto& cuts :
       std::vector<std::vector<std::size_t>>{{}, {12}, {14}, {16}, Every(5, frame.size())}) {
    auto net = Connection();
    LogCapture log;
    Feed(*net, frame + Frame(Text(2)), cuts);
    EXPECT_EQ(Taken(), (std::vector<std::string>{text, Text(2)})) << testing::PrintToString(cuts);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
  }
}

TEST_F(Reassembly, ReceivedTextsAreLoggedWithTheirNumberAndSecretsMasked) {
  SharedObject2::GetInstance()->ShowNetworkPacket = true;
  auto net = Connection();
  LogCapture log;
  const int first = SharedObject2::recvcount;
  Feed(*net, Frame(R"({"res_id":"login_ok","account_id":"A-123"})") + Frame(Text(2)));
  EXPECT_EQ(SharedObject2::recvcount, first + 2);
  EXPECT_EQ(log.Count("(-" + std::to_string(first) + R"()Recv : {"res_id":"login_ok","account_id":"***"})"),
            1);
  EXPECT_EQ(log.Count("(-" + std::to_string(first + 1) + ")Recv : " + Text(2)), 1);
  EXPECT_FALSE(log.Contains("A-123"));
  // The dispatcher still gets the whole text.
  EXPECT_EQ(Taken()[0], R"({"res_id":"login_ok","account_id":"A-123"})");
}

namespace {

/// The start of a real stream of a large text, cut before any delimiter match: a decoder reads
/// on through whatever follows it and asks for more.
std::string StreamStart() {
  std::uint32_t seed = 7;
  std::string text;
  for (int i = 0; i < 300000; ++i) {
    seed = seed * 1664525u + 1013904223u;
    text += static_cast<char>('a' + (seed >> 24) % 26);
  }
  std::string frame = Frame(text);
  return frame.substr(0, std::min<std::size_t>(2000, frame.find("\r\n\r\n")));
}

}  // namespace

TEST_F(Reassembly, GarbageThatStartsLikeAStreamNeverHoldsBackTheNextFrame) {
  const std::string garbage = StreamStart() + "\r\n\r\n";
  const std::size_t first = Frame(Text(1)).size();
  for (const auto& cuts : std::vector<std::vector<std::size_t>>{{},
                                                                {first + garbage.size()},
                                                                {first + garbage.size() + 7},
                                                                Every(100, first + garbage.size() + 80)}) {
    auto net = Connection();
    LogCapture log;
    Feed(*net, Frame(Text(1)) + garbage + Frame(Text(2)), cuts);
    // The good frame is out at once, not after more frames or lost when the connection closes.
    EXPECT_EQ(Taken(), (std::vector<std::string>{Text(1), Text(2)})) << testing::PrintToString(cuts);
    EXPECT_EQ(log.Count(LogLevel::Warning, "truncated"), 1);
    EXPECT_FALSE(net->Continuing());
  }
}

TEST_F(Reassembly, FloodOfBadMessagesLogsOneSummaryPerChunk) {
  auto net = Connection();
  std::string flood;
  for (int i = 0; i < 800; ++i) flood += "junk\r\n\r\n";
  flood += Frame(Text(1));
  LogCapture log;
  Feed(*net, flood, Every(cNetwork::kRecvBufferSize, flood.size()));
  EXPECT_EQ(Taken(), std::vector<std::string>{Text(1)});
  const int chunks =
      static_cast<int>((flood.size() + cNetwork::kRecvBufferSize - 1) / cNetwork::kRecvBufferSize);
  EXPECT_LE(log.Count(LogLevel::Warning), chunks);
  EXPECT_GE(log.Count(LogLevel::Warning, "messages of one chunk"), 1);
}

TEST(ByteSearch, EmptyCandidateMatchesAndFindsNothing) {
  const std::vector<std::uint8_t> bytes = {1, 2, 3};
  EXPECT_TRUE(cByteArrayRocks::IsMatch(bytes, 1, {}));
  EXPECT_TRUE(cByteArrayRocks::IsMatch({}, 0, {}));
  EXPECT_TRUE(cByteArrayRocks::Locate(bytes, {}).empty());
  EXPECT_FALSE(cByteArrayRocks::IsMatch({}, 0, bytes));
}
