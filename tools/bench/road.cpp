// The client's road from launch to the main menu against the local peers (assets/scripts/
// road.txt up to the step that prints "main menu reached"), run in this process so that its CPU time and
// allocations can be read: the CPU the client spends on the road, frame-pacing sleeps excluded (from
// the client's start, and from launch with the libraries' loading), the resident memory there, and
// the allocations of idle main-menu frames once the road is done. Then the same road on to the
// fishing scene ("fishing scene reached"), for the resident memory there.
//
//   bench_road            runs each road three times through tw_local_peers and prints a table
//   bench_road --runs N   the same, N times each
//   bench_road --client   (started by tw_local_peers) one run, reported on stdout
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <new>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#define TW_BENCH_COUNT_ALLOCATIONS
#include "BenchSupport.h"
#include "main/ClientRoot.h"
#include "platform/Driver.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Settings.h"

namespace {

namespace fs = std::filesystem;

// The road's steps that end a run.
constexpr const char* kStop = "main menu reached";
constexpr const char* kFishingStop = "fishing scene reached";

// Resident memory now, in MB.
double RssMb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
  }
  return 0;
}

// The process's CPU so far, split into user and kernel time, and its page faults (each costs
// kernel time, several microseconds on a virtual machine).
struct Cpu {
  double user = 0, system = 0;
  long faults = 0;
  double total() const { return user + system; }
};
Cpu CpuNow() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
  return {ms(u.ru_utime), ms(u.ru_stime), u.ru_minflt + u.ru_majflt};
}

int Client(int argc, char** argv) {
  std::string stop = kStop;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--settings" && i + 1 < argc) engine::Settings::LoadFile(argv[++i]);
    if (a == "--fishing") stop = kFishingStop;
  }
  engine::Settings::ParseAssignment("driver.real_time=true");
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  const std::string script = std::string(TW_DEFAULT_ASSETS_DIR) + "/scripts/road.txt";
  std::string error;
  std::optional<std::vector<engine::DriverStep>> steps;
  {
    // As the client does, only the steps are kept for the run, not the text.
    std::ifstream in(script);
    std::stringstream text;
    text << in.rdbuf();
    steps = engine::Driver::Parse(text.str(), script, error);
  }
  if (!steps) {
    std::cerr << error << "\n";
    return 2;
  }
  // The road goes on past the main menu; this one stops where the script says it is reached.
  const auto reached = std::find_if(steps->begin(), steps->end(), [&](const engine::DriverStep& s) {
    return s.verb == "print" && s.args[0] == stop;
  });
  if (reached == steps->end()) {
    std::cerr << script << " has no step print \"" << stop << "\"\n";
    return 2;
  }
  // A run of the script up to there holds only those steps.
  steps->erase(reached + 1, steps->end());
  steps->shrink_to_fit();
  const Cpu cpu0 = CpuNow();
  InstallClient();
  std::ostringstream driverOut;
  engine::Driver driver(driverOut);
  const int rc = driver.Run(*steps, script);
  const Cpu end = CpuNow();
  const double fromLaunch = end.total();
  const double road = fromLaunch - cpu0.total();
  const double rss = RssMb();
  if (rc != 0 || driverOut.str().find(stop) == std::string::npos) {
    std::cerr << driverOut.str();
    return 1;
  }
  // The idle main menu: a second to settle, then frames counted one by one.
  engine::Runtime& rt = engine::Runtime::Get();
  rt.StepFrames(60);
  const int frames = 600;
  long long allocations = 0;
  int allocating = 0;
  for (int i = 0; i < frames; ++i) {
    const long long before = bench::gAllocations;
    rt.Step();
    allocations += bench::gAllocations - before;
    allocating += bench::gAllocations > before ? 1 : 0;
  }
  std::printf(
      "road-cpu-ms %.1f launch-cpu-ms %.1f rss-mb %.1f idle-allocations %lld idle-allocating-frames %d "
      "idle-frames %d user-ms %.1f system-ms %.1f faults %ld\n",
      road, fromLaunch, rss, allocations, allocating, frames, end.user - cpu0.user, end.system - cpu0.system,
      end.faults - cpu0.faults);
  std::fflush(stdout);
  rt.Quit();
  std::_Exit(0);  // the peers stop with us; nothing of the client needs tearing down
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--client") return Client(argc, argv);
  const fs::path self = fs::canonical("/proc/self/exe");
  const fs::path peers = self.parent_path().parent_path() / "testpeers" / "tw_local_peers";
  const std::string answers = std::string(TW_DEFAULT_ASSETS_DIR) + "/peers/road.json";
  int runs = 3;
  if (argc > 2 && std::string(argv[1]) == "--runs") runs = std::max(1, std::atoi(argv[2]));
  for (const bool fishing : {false, true}) {
    std::printf(
        "\nroad: launch to %s against the local peers (road.txt up to print \"%s\"), then 600 idle "
        "frames there\n",
        fishing ? "the fishing scene" : "the main menu", fishing ? kFishingStop : kStop);
    std::printf("%6s %14s %16s %10s %18s %22s %9s %11s %12s\n", "run", "client CPU ms", "from launch ms",
                "RSS MB", "idle allocations", "frames that allocate", "user ms", "system ms", "page faults");
    for (int run = 1; run <= runs; ++run) {
      const std::string cmd = "'" + peers.string() + "' --answers '" + answers + "' -- '" + self.string() +
                              "' --client" + (fishing ? " --fishing" : "") + " 2>&1";
      FILE* p = popen(cmd.c_str(), "r");
      if (!p) return 1;
      std::string out;
      char buf[4096];
      while (std::fgets(buf, sizeof buf, p)) out += buf;
      const int status = pclose(p);
      double cpu = 0, launch = 0, rss = 0, user = 0, system = 0;
      long long allocations = 0;
      int allocating = 0, frames = 0;
      long faults = 0;
      const std::size_t at = out.find("road-cpu-ms");
      if (status != 0 || at == std::string::npos ||
          std::sscanf(out.c_str() + at,
                      "road-cpu-ms %lf launch-cpu-ms %lf rss-mb %lf idle-allocations %lld "
                      "idle-allocating-frames %d idle-frames %d user-ms %lf system-ms %lf faults %ld",
                      &cpu, &launch, &rss, &allocations, &allocating, &frames, &user, &system,
                      &faults) != 9) {
        std::fprintf(stderr, "the road failed:\n%s\n", out.c_str());
        return 1;
      }
      std::printf("%6d %14.1f %16.1f %10.1f %18lld %15d of %d %9.1f %11.1f %12ld\n", run, cpu, launch, rss,
                  allocations, allocating, frames, user, system, faults);
    }
  }
  return 0;
}
