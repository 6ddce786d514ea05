// The scripted game server on its own:
//   tw_game_server [--ipv6] [--script answers.json]
// answers.json is an answer set (testpeers/AnswerScript.h).
// It prints its port, then every request it receives, until interrupted.
#include <atomic>
#include <cstdio>
#include <iostream>
#include <string>
#include <thread>

#include "testpeers/AnswerScript.h"
#include "testpeers/ScriptedGameServer.h"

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
  std::string error;
  if (!scriptPath.empty() && !testpeers::LoadAnswerScript(server, scriptPath, error)) {
    std::cerr << error << "\n";
    return 2;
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
