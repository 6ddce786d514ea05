#include <bzlib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "net/NetTestSupport.h"
#include "net/transport/Utf8Text.h"
#include "net/transport/cByteArrayRocks.h"
#include "testpeers/ScriptedGameServer.h"

using nettest::AsBytes;
using nettest::AsString;
using Fault = cByteArrayRocks::Fault;

namespace {

std::vector<int> LocateIn(const std::string& self, const std::string& candidate) {
  return cByteArrayRocks::Locate(AsBytes(self), AsBytes(candidate));
}

}  // namespace

TEST(ByteArrayRocks, LocateFindsEveryOccurrenceOverlapsIncluded) {
  const std::string delim = "\r\n\r\n";
  struct Case {
    std::string self;
    std::vector<int> want;
  };
  const std::vector<Case> cases = {
      {"\r\n\r\n\r\n", {0, 2}},
      {"ab\r\n\r\ncd\r\n\r\n", {2, 8}},
      {"\r\n\r", {}},  // shorter than the delimiter
      {"", {}},
      {"\r\n\r\n", {0}},
      {"\r\r\n\r\n", {1}},
      {"\r\n\r\n\r\n\r\n", {0, 2, 4}},
  };
  for (const auto& c : cases) EXPECT_EQ(LocateIn(c.self, delim), c.want) << testing::PrintToString(c.self);
  EXPECT_EQ(LocateIn("abc", ""), cByteArrayRocks::Empty);
}

TEST(ByteArrayRocks, IsMatchAndIsEmptyLocateBounds) {
  const std::string a = "abcd";
  EXPECT_TRUE(cByteArrayRocks::IsMatch(AsBytes(a), 1, AsBytes(std::string("bc"))));
  EXPECT_FALSE(cByteArrayRocks::IsMatch(AsBytes(a), 3, AsBytes(std::string("de"))));  // runs past the end
  EXPECT_TRUE(cByteArrayRocks::IsMatch(AsBytes(a), 2, AsBytes(std::string())));
  EXPECT_FALSE(cByteArrayRocks::IsMatch(AsBytes(a), -1, AsBytes(std::string("a"))));
  EXPECT_TRUE(cByteArrayRocks::IsEmptyLocate(AsBytes(a), AsBytes(std::string())));
  EXPECT_TRUE(cByteArrayRocks::IsEmptyLocate(AsBytes(std::string()), AsBytes(a)));
  EXPECT_TRUE(cByteArrayRocks::IsEmptyLocate(AsBytes(a), AsBytes(std::string("abcde"))));
  EXPECT_FALSE(cByteArrayRocks::IsEmptyLocate(AsBytes(a), AsBytes(a)));
}

TEST(ByteArrayRocks, CompressesToOneStandardStreamAnyDecoderReads) {
  const std::string text = R"({"category":"Fnd","req_id":"equip_info","char_id":"물고기"})";
  std::string stream = AsString(cByteArrayRocks::ZipStringToBytes(AsBytes(text)));
  EXPECT_EQ(stream.substr(0, 4), "BZh9");
  // The peer decodes with libbz2 on its own.
  std::string decoded;
  bool truncated = false;
  ASSERT_TRUE(testpeers::DecodeStream(stream, decoded, truncated));
  EXPECT_EQ(decoded, text);
  EXPECT_EQ(AsString(cByteArrayRocks::UnzipStringToBytes(AsBytes(stream))), text);
  EXPECT_EQ(AsString(cByteArrayRocks::UnzipStringToBytes(cByteArrayRocks::ZipStringToBytes({}))), "");
}

// The encoder keeps its work tables between messages (and lets them go after a long one): every
// message still comes out as libbz2's one-call encoder makes it, in any order and on any thread.
TEST(ByteArrayRocks, EveryMessageEncodesAsLibbz2sOwnEncoderDoes) {
  std::mt19937 rng(7);
  const auto message = [&rng](std::size_t size, int alphabet) {
    std::string s(size, '\0');
    for (char& c : s) c = static_cast<char>('a' + static_cast<int>(rng() % static_cast<unsigned>(alphabet)));
    return s;
  };
  const auto reference = [](const std::string& text) {
    std::vector<char> out(text.size() + text.size() / 100 + 600);
    unsigned len = static_cast<unsigned>(out.size());
    EXPECT_EQ(BZ2_bzBuffToBuffCompress(out.data(), &len, const_cast<char*>(text.data()),
                                       static_cast<unsigned>(text.size()), 9, 0, 0),
              BZ_OK);
    return std::string(out.data(), len);
  };
  // Short, long (past what keeps the tables), short again, one past a 900k block, repetitive.
  const std::vector<std::string> texts = {message(100, 26),    message(200000, 4),      message(3, 2),
                                          message(900001, 26), std::string(70000, 'x'), message(5000, 26)};
  for (const std::string& text : texts) {
    EXPECT_EQ(AsString(cByteArrayRocks::ZipStringToBytes(AsBytes(text))), reference(text)) << text.size();
  }
  std::string other;
  std::thread([&] { other = AsString(cByteArrayRocks::ZipStringToBytes(AsBytes(texts[5]))); }).join();
  EXPECT_EQ(other, reference(texts[5]));
}

// The decoder keeps its work tables between messages too, and their size follows each stream's
// block size: streams of every block size, long and short, in turn on one thread all decode.
TEST(ByteArrayRocks, StreamsOfEveryBlockSizeDecodeInAnyOrder) {
  const auto encode = [](const std::string& text, int blockSize) {
    std::vector<char> out(text.size() + text.size() / 100 + 600);
    unsigned len = static_cast<unsigned>(out.size());
    EXPECT_EQ(BZ2_bzBuffToBuffCompress(out.data(), &len, const_cast<char*>(text.data()),
                                       static_cast<unsigned>(text.size()), blockSize, 0, 0),
              BZ_OK);
    return std::string(out.data(), len);
  };
  std::mt19937 rng(11);
  std::string longText(300000, '\0');
  for (char& c : longText) c = static_cast<char>('a' + static_cast<int>(rng() % 26u));
  const std::string shortText = R"({"res_id":"equip_info","ret":0})";
  const std::string longRun(300000, 'a');  // a short stream of a long message
  // Short ones keep the tables (one block table per block size), a short stream of a long
  // message lets them go, and a long stream takes its own from the heap.
  for (const std::string* text :
       std::vector<const std::string*>{&shortText, &longText, &shortText, &longRun, &shortText}) {
    for (int blockSize : {1, 9, 2, 8, 3, 7, 4, 6, 5, 9, 1}) {
      EXPECT_EQ(AsString(cByteArrayRocks::UnzipStringToBytes(AsBytes(encode(*text, blockSize)))), *text)
          << "block size " << blockSize << ", " << text->size() << " bytes";
    }
  }
}

TEST(ByteArrayRocks, BadStreamsRaiseTheirFault) {
  const std::string text(5000, 'x');
  const std::string good = AsString(cByteArrayRocks::ZipStringToBytes(AsBytes(text)));
  const std::string damagedFrame = testpeers::DamagedFrame(text);
  struct Case {
    const char* name;
    std::string stream;
    std::size_t cap;
    Fault fault;
  };
  const std::vector<Case> cases = {
      {"empty", "", 1 << 20, Fault::Truncated},
      {"cut short", good.substr(0, good.size() - 5), 1 << 20, Fault::Truncated},
      {"header only", "BZh9", 1 << 20, Fault::Truncated},
      {"not bzip2", "{\"res_id\":\"x\"}", 1 << 20, Fault::Damaged},
      {"bad checksum", damagedFrame.substr(0, damagedFrame.size() - 4), 1 << 20, Fault::Damaged},
      {"bytes after the end", good + "zz", 1 << 20, Fault::Damaged},
      {"over the cap", good, 4999, Fault::TooLarge},
  };
  for (const auto& c : cases) {
    try {
      cByteArrayRocks::UnzipStringToBytes(AsBytes(c.stream), c.cap);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const cByteArrayRocks::Error& e) {
      EXPECT_EQ(e.fault(), c.fault) << c.name << ": " << e.what();
    }
  }
  EXPECT_EQ(cByteArrayRocks::UnzipStringToBytes(AsBytes(good), 5000).size(), 5000u);  // exactly at the cap
}

TEST(Utf8Text, IllFormedSequencesBecomeReplacementCharacters) {
  const std::string R = "\xEF\xBF\xBD";
  struct Case {
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"plain ascii", "plain ascii"},
      {"\xEB\x82\x9A\xEC\x8B\x9C \xF0\x9F\x90\x9F", "\xEB\x82\x9A\xEC\x8B\x9C \xF0\x9F\x90\x9F"},
      {"a\xFF"
       "b",
       "a" + R + "b"},
      {"\xC0\xAF", R + R},                  // overlong
      {"\xED\xA0\x80", R + R + R},          // surrogate
      {"\xF4\x90\x80\x80", R + R + R + R},  // past U+10FFFF
      {"x\xE2\x82", "x" + R},               // cut short at the end
      {"\xE2\x82z", R + "z"},
      // past runs of ASCII long enough to be passed over a word at a time
      {"0123456789abcdef\xFF"
       "0123456789",
       "0123456789abcdef" + R + "0123456789"},
      {"01234567\xE2\x82", "01234567" + R},
      {"0123456\xEB\x82\x9A"
       "0123456789",
       "0123456\xEB\x82\x9A"
       "0123456789"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(DecodeUtf8Lossy(AsBytes(c.in)), c.out) << testing::PrintToString(c.in);
  // Long texts, checked many bytes at a time: the first and last code point of each length are
  // kept, and a fault amid them is still replaced alone.
  std::string edges;
  for (int i = 0; i < 8; ++i)
    edges +=
        "a\xC2\x80\xDF\xBF\xE0\xA0\x80\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF";
  EXPECT_EQ(DecodeUtf8Lossy(AsBytes(edges)), edges);
  const Case faults[] = {{"\xFF", R}, {"\xED\xA0\x80", R + R + R}, {"\xE2\x82", R}};
  for (const Case& f : faults)
    EXPECT_EQ(DecodeUtf8Lossy(AsBytes(edges + f.in + edges)), edges + f.out + edges)
        << testing::PrintToString(f.in);
}
