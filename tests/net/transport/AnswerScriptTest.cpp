/*
 * Checks how a JSON answer file is loaded into the scripted game server and what the server then
 * replies. Each test loads a file, sends framed requests over a real loopback socket, and inspects
 * the decoded answers. Loading must come before asking, since the answers and any variations are
 * fixed at load time. The cases cover the shipped set, files that must be refused, and variations
 * that alter types, codes and timing.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "support/TestEnv.h"
#include "testpeers/AnswerScript.h"
#include "testpeers/ScriptedGameServer.h"

namespace {

/// Sends one framed request to the server and returns the text of its answer ("" when none).
std::string Ask(const testpeers::ScriptedGameServer& server, const std::string& request) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(server.port()));
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string bytes;
  // Any failure from here on leaves bytes empty, which ends in the same empty answer as a server
  // that sends nothing.
  if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    const std::string frame = testpeers::Frame(request);
    if (send(fd, frame.data(), frame.size(), 0) == static_cast<ssize_t>(frame.size())) {
      char chunk[4096];
      // Reads until the peer closes the connection or an error occurs, so an answer split over
      // several reads is still collected whole.
      for (ssize_t n; (n = recv(fd, chunk, sizeof chunk, 0)) > 0;)
        bytes.append(chunk, static_cast<size_t>(n));
    }
  }
  close(fd);
  std::string text;
  bool truncated = false;
  // Searches from the back because the compressed body may itself contain these four bytes; only
  // the last occurrence ends the frame. The delimiter is cut off before decoding.
  const auto end = bytes.rfind("\r\n\r\n");
  if (end == std::string::npos ||
      !testpeers::DecodeStream(std::string_view(bytes).substr(0, end), text, truncated))
    return "";
  return text;
}

std::string ResId(const std::string& text) {
  // With exceptions off, bad or empty text parses to a discarded value, which is not an object, so
  // it yields an empty id instead of throwing.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_object() ? json.value("res_id", "") : "";
}

}  // namespace

TEST(AnswerScript, TheShippedRoadSetAnswersItsRequests) {
  testpeers::ScriptedGameServer server;
  std::string error;
  ASSERT_TRUE(testpeers::LoadAnswerScript(server, std::string(TW_ASSETS_DIR) + "/peers/road.json", error))
      << error;
  EXPECT_EQ(ResId(Ask(server, R"({"category":"Fnd","req_id":"guest_check"})")), "guest_check_fail");
  EXPECT_EQ(ResId(Ask(server, R"({"category":"Fnd","req_id":"signup"})")), "signup_ok");
  // A request the set does not name is refused as not scripted, and remembered.
  const auto refused = nlohmann::json::parse(Ask(server, R"({"category":"Fnd","req_id":"friend_list"})"));
  EXPECT_EQ(refused.value("res_id", ""), "friend_list_fail");
  EXPECT_EQ(refused.value("code", ""), "not_scripted");
  // Only the request without an entry is listed; the two answered from the set are not.
  EXPECT_EQ(server.Unscripted(), std::vector<std::string>{"friend_list"});
}

// After a failed load the server still gives its default login_ok. In the list case the first
// reply is valid and the second is the number 3, so an answer of x would show that loading had
// queued part of a bad file.
TEST(AnswerScript, ABadFileIsRefusedWithItsReasonAndQueuesNothing) {
  struct Case {
    const char* name;
    const char* text;  ///< nullptr: no file at all
    const char* reason;
  };
  const Case cases[] = {
      {"missing file", nullptr, "cannot read"},
      {"not JSON", "{\"login\": ", "not a JSON object"},
      {"a list at the top", "[]", "not a JSON object"},
      {"a reply that is no object", R"({"login": [{"answer": {"res_id": "x"}}, 3]})", "is not a JSON object"},
      {"a field of the wrong type", R"({"login": {"answer": {"res_id": "x"}, "delay_ms": "soon"}})",
       "wrong type"},
  };
  testenv::TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = (dir.path() / "answers.json").string();
    // All cases share one path, so the previous file is removed first; otherwise the case with no
    // file could find an old one.
    std::filesystem::remove(path);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // load reads it.
    if (c.text) std::ofstream(path) << c.text;
    // A fresh server for each case keeps one load from affecting the next.
    testpeers::ScriptedGameServer server;
    std::string error;
    EXPECT_FALSE(testpeers::LoadAnswerScript(server, path, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(ResId(Ask(server, R"({"category":"Fnd","req_id":"login"})")), "login_ok");
  }
}

TEST(AnswerScript, VariationsPlayAServerThatSendsNumbersUnknownCodesAndLateAnswers) {
  testenv::TempDir dir;
  const std::string path = (dir.path() / "answers.json").string();
  std::ofstream(path) << R"({
    "basic_info": {"answer": {"res_id": "basic_info_ok", "char_info": {"gold": "1000", "lvl": "7",
                   "rate": "2.5", "seq": "007", "zero": "-0", "half": "-0.5", "char_id": "Reef", "dur": "-1", "list": ["3", "x"]}}},
    "guest_check": {"answer": {"res_id": "guest_check_fail", "code": "not_found"}},
    "signup": {"answer": {"res_id": "signup_ok"}}})";
  testpeers::AnswerVariations v;
  // Strings become JSON numbers only if the number would print back as the same text: "1000"
  // becomes 1000, while "007" and "-0" remain strings.
  v.numbers = true;
  // Replaces the code the file gives, so not_found reaches the client as peer_unknown_code.
  v.unknownCode = "peer_unknown_code";
  v.lateMs["signup"] = 300;
  testpeers::ScriptedGameServer server;
  std::string error;
  ASSERT_TRUE(testpeers::LoadAnswerScript(server, path, error, v)) << error;

  const auto info = nlohmann::json::parse(Ask(server, R"({"req_id":"basic_info"})"))["char_info"];
  EXPECT_EQ(info["gold"], 1000);
  EXPECT_EQ(info["lvl"], 7);
  EXPECT_EQ(info["rate"], 2.5);
  EXPECT_EQ(info["dur"], -1);
  EXPECT_EQ(info["half"], -0.5);
  EXPECT_EQ(info["seq"], "007");  // these would not read back as the same text
  EXPECT_EQ(info["zero"], "-0");
  EXPECT_EQ(info["char_id"], "Reef");
  // The conversion also goes into arrays, element by element: "3" becomes 3 and "x" stays text.
  EXPECT_EQ(info["list"], nlohmann::json::parse(R"([3, "x"])"));

  const auto refused = nlohmann::json::parse(Ask(server, R"({"req_id":"guest_check"})"));
  EXPECT_EQ(refused["code"], "peer_unknown_code");

  // The clock starts before the request and only a lower bound is checked, so a slow machine can't
  // fail the test. A steady clock is immune to changes of the system time.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(ResId(Ask(server, R"({"req_id":"signup"})")), "signup_ok");
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
}
