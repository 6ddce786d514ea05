// The scripted game server on its own:
//   tw_game_server [--ipv6] [--script answers.json]
// answers.json maps a request id to a list of replies, each
//   {"answer": {...} | "text": "...", "truncated": false, "damaged": false,
//    "delay_ms": 0, "chunks": [n, ...], "chunk_gap_ms": 0, "close": true}
// It prints its port, then every request it receives, until interrupted.
#include <atomic>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "testpeers/ScriptedGameServer.h"

using testpeers::Reply;

namespace {

Reply FromJson(const nlohmann::json& r) {
  std::string text = r.contains("answer") ? r["answer"].dump() : r.value("text", std::string("{}"));
  Reply reply;
  if (r.value("truncated", false)) {
    reply.bytes = testpeers::TruncatedFrame(text);
  } else if (r.value("damaged", false)) {
    reply.bytes = testpeers::DamagedFrame(text);
  } else {
    reply.bytes = testpeers::Frame(text);
  }
  reply.delayMs = r.value("delay_ms", 0);
  reply.chunkGapMs = r.value("chunk_gap_ms", 0);
  reply.close = r.value("close", true);
  if (r.contains("chunks")) reply.chunks = r["chunks"].get<std::vector<std::size_t>>();
  return reply;
}

}  // namespace

int main(int argc, char** argv) {
  bool ipv6 = false;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--ipv6") {
      ipv6 = true;
    } else if (a == "--script" && i + 1 < argc) {
      scriptPath = argv[++i];
    } else {
      std::cerr << "usage: tw_game_server [--ipv6] [--script answers.json]\n";
      return 2;
    }
  }
  testpeers::StopSignals stop;  // before any thread starts, so they all inherit the mask

  testpeers::ScriptedGameServer server(ipv6 ? testpeers::Family::IPv6 : testpeers::Family::IPv4);
  if (!server.ok()) {
    std::cerr << "cannot listen on loopback\n";
    return 1;
  }
  if (!scriptPath.empty()) {
    std::ifstream in(scriptPath);
    auto script = nlohmann::json::parse(in, nullptr, false);
    if (!script.is_object()) {
      std::cerr << "script is not a JSON object: " << scriptPath << "\n";
      return 2;
    }
    for (auto& [reqId, replies] : script.items()) {
      for (auto& r : replies.is_array() ? replies : nlohmann::json::array({replies})) {
        server.Script(reqId, FromJson(r));
      }
    }
  }
  std::printf("listening on %s port %d\n", server.host().c_str(), server.port());
  std::fflush(stdout);

  std::atomic<bool> done{false};
  std::thread printer([&] {
    std::size_t seen = 0;
    while (!done) {
      if (!server.WaitForRequests(seen + 1, std::chrono::milliseconds(200))) continue;
      auto got = server.Received();
      for (; seen < got.size(); ++seen) std::printf("received: %s\n", got[seen].c_str());
      std::fflush(stdout);
    }
  });
  stop.Wait();
  done = true;
  printer.join();
  server.Stop();
  return 0;
}
