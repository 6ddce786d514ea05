// One frame of a scene with 10,000 objects and 2,000 updating components, and
// 1,000 global finds by path. Target: a frame under 1 ms; finds cost O(depth).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

struct Spinner : engine::Component {
  float angle = 0;
  // Adds 1.44 per call and never wraps, so the angle keeps growing over the whole run.
  void Update() override { angle += 90.0f * 0.016f; }
};

struct Idle : engine::Component {};

// 100 roots x 10 panels x 9 rows + 100 x 10 panels = 10,000 objects.
std::vector<std::string> BuildScene() {
  // Clears what an earlier benchmark in this process built, since both call this function.
  engine::Runtime::Reset();
  std::vector<std::string> paths;
  int spinners = 0;
  for (int r = 0; r < 100; ++r) {
    auto* root = engine::GameObject::Create("Root " + std::to_string(r));
    for (int p = 0; p < 10; ++p) {
      auto* panel = engine::GameObject::Create("Panel_" + std::to_string(p), root);
      panel->AddComponent<Idle>();
      for (int i = 0; i < 9; ++i) {
        auto* row = engine::GameObject::Create("Row (" + std::to_string(i) + ")", panel);
        // Rows 0, 4 and 8 qualify, three per panel. The cap of 2,000 is reached in the 667th panel
        // (666 x 3 = 1,998), so later panels get no spinner.
        if (spinners < 2000 && (i % 4 == 0)) {
          row->AddComponent<Spinner>();
          ++spinners;
        }
        // Only the last row of each panel is recorded, which gives 1,000 distinct paths, three
        // levels deep.
        if (i == 8) paths.push_back("Root " + std::to_string(r) + "/Panel_" + std::to_string(p) + "/Row (8)");
      }
    }
  }
  engine::Runtime::Get().Step();  // run the starts once
  return paths;
}

void BM_Frame(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  BuildScene();
  // The scene is built once, before the loop, so the iterations step the same objects.
  for (auto _ : state) engine::Runtime::Get().Step();
  state.counters["objects"] = static_cast<double>(engine::Runtime::Get().liveObjectCount());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

void BM_ThousandFinds(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  auto paths = BuildScene();
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) {
      // The index runs to 999, so BuildScene must return at least 1,000 paths.
      benchmark::DoNotOptimize(engine::GameObject::Find(paths[static_cast<size_t>(i)]));
    }
  }
}
BENCHMARK(BM_ThousandFinds)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
