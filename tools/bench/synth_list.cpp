// The synthesis screen's material list, sorted and rebuilt per answer and per sort click: one
// sort plus rebuild over 20, 200 and 2,000 materials on the screen made from its template.
// Targets: n log n, 200 materials under 10 ms.
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>

#include "BenchSupport.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "upgrade/synth/CSynthPenal.h"

namespace {

constexpr int kSizes[] = {20, 200, 2000};

// The screen with `n` materials of mixed levels, grades and parts.
CSynthPenal* Screen(int n) {
  engine::Runtime::Reset();
  engine::GameObject* anchor = engine::GameObject::Create("UI");
  engine::GameObject* made =
      engine::Instantiate(engine::LoadTemplate("2D/Prefebs/Panel_Synth"), anchor, "Panel_Synth");
  auto* screen = made ? made->GetComponent<CSynthPenal>() : nullptr;
  if (!screen) return nullptr;
  nlohmann::json probs = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    const std::string seq = std::to_string(10000 + i);
    probs.push_back({{"issue_seq", seq},
                     {"item_id", i % 3 ? "rod_" + seq : "float_" + seq},
                     {"item_nm", ""},
                     {"item_grade", std::to_string(i % 4)},
                     {"succ_prob", "0.25"},
                     {"synth_lvl", std::to_string(i % 5)},
                     {"enchant_lvl", std::to_string(i % 3)},
                     {"req_lvl", std::to_string((i * 7919) % 60)}});
  }
  screen->synthJson = {{"synth_info", nlohmann::json::object()}, {"synth_prob", probs}};
  screen->prodItemSeq = "10001";
  return screen;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(9);
  std::printf("Synthesis material list: sort plus rebuild over n materials (best of 5)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per material");
  double prev = 0;
  for (int n : kSizes) {
    CSynthPenal* screen = Screen(n);
    if (!screen) {
      std::printf("the screen template did not load\n");
      return 1;
    }
    const double us = bench::Measure(
        5,
        [&] {
          // The blocks of the last run go at the end of a frame, as between two clicks.
          engine::Runtime::Get().StepFrames(1, 1.0f / 60);
          screen->isSortUp = !screen->isSortUp;
        },
        [&] {
          screen->SortSynthProdItem();
          screen->LoadObject_ProdItemList();
        });
    bench::PrintScalingRow(n, us, prev);
  }
  return 0;
}
