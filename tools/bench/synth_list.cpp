// The material list of the synthesis and transcendence screens, sorted and rebuilt per answer and
// per sort click: one sort plus rebuild over 20, 200 and 2,000 materials on each screen made from
// its template. Targets: n log n, 200 materials under 10 ms.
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
#include "upgrade/synth/CTransPenal.h"

namespace {

constexpr int kSizes[] = {20, 200, 2000};

// `n` materials of mixed levels, grades and parts.
nlohmann::json Materials(int n) {
  nlohmann::json probs = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    const std::string seq = std::to_string(10000 + i);
    probs.push_back({{"issue_seq", seq},
                     {"item_id", i % 3 ? "rod_" + seq : "float_" + seq},
                     {"item_nm", ""},
                     {"item_grade", std::to_string(i % 4)},
                     {"succ_prob", "0.25"},
                     {"big_succ_prob", "0.05"},
                     {"synth_lvl", std::to_string(i % 5)},
                     {"enchant_lvl", std::to_string(i % 3)},
                     {"req_lvl", std::to_string((i * 7919) % 60)}});
  }
  return probs;
}

// The screen made from `resource` with `n` materials in its information answer.
template <class Penal>
Penal* Screen(int n, const char* resource, const char* name, nlohmann::json Penal::*answer,
              const char* infoKey, const char* probKey) {
  engine::Runtime::Reset();
  engine::GameObject* anchor = engine::GameObject::Create("UI");
  engine::GameObject* made = engine::Instantiate(engine::LoadTemplate(resource), anchor, name);
  auto* screen = made ? made->GetComponent<Penal>() : nullptr;
  if (!screen) return nullptr;
  const nlohmann::json info = {{"item_grade", "2"}, {"bonus_prob", "0.05"}};
  screen->*answer = {{infoKey, info}, {probKey, Materials(n)}};
  screen->prodItemSeq = "10001";
  return screen;
}

template <class Penal>
bool Run(const char* title, const char* resource, const char* name, nlohmann::json Penal::*answer,
         const char* infoKey, const char* probKey) {
  std::printf("%s material list: sort plus rebuild over n materials (best of 5)\n", title);
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per material");
  double prev = 0;
  for (int n : kSizes) {
    Penal* screen = Screen<Penal>(n, resource, name, answer, infoKey, probKey);
    if (!screen) {
      std::printf("the screen template did not load\n");
      return false;
    }
    const double us = bench::Measure(
        5,
        [&] {
          // The blocks of the last run go at the end of a frame, as between two clicks.
          engine::Runtime::Get().StepFrames(1, 1.0f / 60);
          screen->isSortUp = !screen->isSortUp;
        },
        [&] {
          screen->SortProdItems();
          screen->LoadObject_ProdItemList();
        });
    bench::PrintScalingRow(n, us, prev);
  }
  return true;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(9);
  if (!Run<CSynthPenal>("Synthesis", "2D/Prefebs/Panel_Synth", "Panel_Synth", &CSynthPenal::synthJson,
                        "synth_info", "synth_prob"))
    return 1;
  if (!Run<CTransPenal>("Transcendence", "2D/Prefebs/Panel_Trans", "Panel_Trans", &CTransPenal::infoJson,
                        "trans_info", "trans_prob"))
    return 1;
  return 0;
}
