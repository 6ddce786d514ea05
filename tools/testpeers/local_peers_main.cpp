// The built-in local peers around one run of a command:
//   tw_local_peers --answers <answers.json> [variations] -- <command> [args...]
// Variations make the game server do what the answer set does not: "--late <req_id>=<ms>"
// holds the answers to that request, "--numbers" sends every text that reads as a number as
// that number, "--unknown-codes" gives every failure answer a code no table holds, and
// "--leave-out <req_id>" answers that request as not scripted.
// Starts a game server on loopback answering from the answer set, and an HTTPS endpoint (test
// certificates, client certificate required) whose server status points at that game server.
// Then runs the command with "--settings <file>" appended; the file names the status address,
// the certificates and fresh folders for preferences and data, so each run starts as on a new
// machine. Prints the request ids the game server received, removes its folder and exits with
// the command's status; a request the answer set does not cover fails the run.
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "testpeers/AnswerScript.h"
#include "testpeers/ContentRoutes.h"
#include "testpeers/HttpsTestServer.h"
#include "testpeers/ScriptedGameServer.h"
#include "testpeers/TestPki.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::cerr << "usage: tw_local_peers --answers <answers.json> [--late <req_id>=<ms>] [--numbers]\n"
               "                      [--unknown-codes] [--leave-out <req_id>] -- <command> [args...]\n";
  return 2;
}

/// A fresh folder under the system's temporary folder, removed when this ends.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "tw-peers-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

std::string ReqId(const std::string& text) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  return json.is_object() ? json.value("req_id", std::string("?")) : std::string("?");
}

/// Runs `args` with the stop signals unblocked again; returns its exit status (128 + signal
/// when a signal ended it). SIGINT and SIGTERM that reach this process are passed on.
int RunChild(const std::vector<std::string>& args, const sigset_t& stopSet) {
  const pid_t parent = getpid();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return 1;
  }
  if (child == 0) {
    // The command must not outlive the peers it talks to.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    pthread_sigmask(SIG_UNBLOCK, &stopSet, nullptr);
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    std::fprintf(stderr, "cannot run %s: %s\n", argv[0], std::strerror(errno));
    _exit(127);
  }
  std::atomic<bool> done{false};
  std::thread forward([&] {
    const timespec tick{0, 200'000'000};
    while (!done) {
      const int sig = sigtimedwait(&stopSet, nullptr, &tick);
      if (sig > 0) kill(child, sig);
    }
  });
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  done = true;
  forward.join();
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::string answers;
  testpeers::AnswerVariations variations;
  std::vector<std::string> command;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--answers" && i + 1 < argc) {
      answers = argv[++i];
    } else if (a == "--late" && i + 1 < argc) {
      const std::string late = argv[++i];
      const auto eq = late.find('=');
      char* end = nullptr;
      const long ms = eq == std::string::npos ? -1 : std::strtol(late.c_str() + eq + 1, &end, 10);
      if (ms < 0 || end == nullptr || *end != '\0') return Usage();
      variations.lateMs[late.substr(0, eq)] = static_cast<int>(ms);
    } else if (a == "--numbers") {
      variations.numbers = true;
    } else if (a == "--unknown-codes") {
      variations.unknownCode = "peer_unknown_code";
    } else if (a == "--leave-out" && i + 1 < argc) {
      variations.leftOut.insert(argv[++i]);
    } else if (a == "--") {
      command.assign(argv + i + 1, argv + argc);
      break;
    } else {
      return Usage();
    }
  }
  if (answers.empty() || command.empty()) return Usage();

  // Blocked before any peer thread starts, so only RunChild's forwarding takes them.
  sigset_t stopSet;
  sigemptyset(&stopSet);
  sigaddset(&stopSet, SIGINT);
  sigaddset(&stopSet, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSet, nullptr);

  TempFolder folder;
  if (folder.path().empty()) {
    std::cerr << "cannot make a temporary folder\n";
    return 1;
  }
  const testpeers::TestPki pki = testpeers::TestPki::Generate(folder.path() / "pki");

  testpeers::ScriptedGameServer game;
  std::string error;
  if (!game.ok()) {
    std::cerr << "cannot listen on loopback\n";
    return 1;
  }
  if (!testpeers::LoadAnswerScript(game, answers, error, variations)) {
    std::cerr << error << "\n";
    return 2;
  }
  testpeers::HttpsTestServer web(pki.serverCert, pki.serverKey, pki.caCert);
  if (!web.ready()) {
    std::cerr << "cannot start the HTTPS endpoint\n";
    return 1;
  }
  web.Route(testpeers::kStatusPath,
            testpeers::HttpsRoute{200, "OK", "application/json",
                                  testpeers::OpenStatus(game.host(), game.port(), web.Url() + "/cdn/")});

  const fs::path settings = folder.path() / "peers.settings";
  {
    std::ofstream out(settings);
    out << "server.status_url = " << web.Url() << "/\n"
        << "web.ca_file = " << pki.caCert << "\n"
        << "web.client_cert = " << pki.clientCert << "\n"
        << "web.client_key = " << pki.clientKey << "\n"
        << "prefs.folder = " << (folder.path() / "prefs").string() << "\n"
        << "paths.persistent_data = " << (folder.path() / "data").string() << "\n";
    if (!out) {
      std::cerr << "cannot write " << settings << "\n";
      return 1;
    }
  }
  std::printf("local peers: server status at %s, game server at %s port %d\n", web.Url().c_str(),
              game.host().c_str(), game.port());
  std::fflush(stdout);

  command.push_back("--settings");
  command.push_back(settings.string());
  const int rc = RunChild(command, stopSet);

  std::string ids;
  for (const std::string& text : game.Received()) ids += (ids.empty() ? "" : ", ") + ReqId(text);
  std::printf("game server received: %s\n", ids.empty() ? "nothing" : ids.c_str());
  std::string unscripted;
  for (const std::string& id : game.Unscripted()) unscripted += (unscripted.empty() ? "" : ", ") + id;
  if (!unscripted.empty()) std::printf("game server had no script for: %s\n", unscripted.c_str());
  std::fflush(stdout);
  return rc == 0 && !unscripted.empty() ? 3 : rc;
}
