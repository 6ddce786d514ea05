// The shop scene's product answers: one "prod_list_ok" and one "prod_item_info_ok" of n products
// (n = 100, 1,000, 10,000) through their dispatch rows into the controller's lists and maps (the
// answer's tree built on the way; the detail popups, measured by bench_shop_detail, are not
// wired). Target: linear in n, under 1 ms at n = 100.
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "BenchSupport.h"
#include "ClientSceneBench.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/AnswerDocument.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"
#include "shop/scene/CMyShopManager.h"

namespace {

// Each size is ten times the one before, so a ratio near 10 in the table means linear cost.
constexpr int kSizes[] = {100, 1000, 10000};

// The ids are unique, so n products stay n entries in a map keyed by id. The other fields cycle to
// give a mix: product 31 has currency "1", grade "3", level "1" and parts "4". Numbers are sent as
// strings.
std::string ListAnswer(int n) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    list.push_back({{"prod_id", "p_" + std::to_string(i)},
                    {"prod_nm", "prod_" + std::to_string(i)},
                    {"currency", i % 2 ? "1" : "0"},
                    {"price", "100"},
                    {"item_grade", std::to_string(i % 4)},
                    {"req_lvl", std::to_string(i % 30)},
                    {"parts", std::to_string(i % 9)},
                    {"desc", ""}});
  }
  return nlohmann::json{{"category", "Fnd"}, {"res_id", "prod_list_ok"}, {"prod_list", list}}.dump();
}

std::string ContentAnswer(int n) {
  nlohmann::json items = nlohmann::json::array();
  for (int i = 0; i < n; ++i) {
    items.push_back({{"item_id", "item_" + std::to_string(i)},
                     {"k_name", "item_" + std::to_string(i)},
                     {"e_name", "item_" + std::to_string(i)},
                     {"qty", "1"},
                     {"req_lvl", "5"},
                     {"parts", std::to_string(i % 9)},
                     {"item_grade", std::to_string(i % 4)},
                     {"gender", "0"},
                     {"max_dur", "100"},
                     {"bind_type", "0"},
                     {"grow_or_ench", "E"},
                     {"max_growth", "0"}});
  }
  // The stat differences are one fixed block of eight values whatever n is, so only the item list
  // grows with the size.
  nlohmann::json diff = nlohmann::json::object();
  for (const char* k : {"attack", "critical", "reel_speed", "tension_recovery", "exp_inc", "gold_inc",
                        "time_enhance", "fish_move_jam"})
    diff[k] = "3";
  return nlohmann::json{
      {"category", "Fnd"}, {"res_id", "prod_item_info_ok"}, {"prod_item_list", items}, {"stat_diff", diff}}
      .dump();
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(10);
  // The reset has to come before the objects are made, since the pointers taken below are used
  // until the end of the run.
  engine::Runtime::Reset();
  SharedObject2::GetInstance()->ShowNetworkPacket = false;
  auto* analyzer = engine::GameObject::Create("SceneManager")->AddComponent<PacketAnalyzer_fishing>();
  auto* shop = engine::GameObject::Create(CMyShopManager::kObjectName)->AddComponent<CMyShopManager>();
  engine::GameObject* grid = engine::GameObject::Create("UIGrid");
  grid->AddComponent<engine::UIGrid>();
  // No scene layout is loaded here, so the list's grid is made and handed to the shop by hand.
  shop->m_ItemListPenal = grid;

  for (const char* resId : {"prod_list_ok", "prod_item_info_ok"}) {
    std::printf("%s: one answer of n products into the shop's lists and maps (best of 5)\n", resId);
    std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per product");
    // Starts again for each kind of answer, so its first size isn't compared with the last size of
    // the other kind.
    double prev = 0;
    for (int n : kSizes) {
      const std::string text = std::string(resId) == "prod_list_ok" ? ListAnswer(n) : ContentAnswer(n);
      const std::string id = resId;
      // The text, the id and the document live outside the two lambdas, which hold them by
      // reference, so building the text is never part of a measured run.
      std::optional<engine::AnswerDocument> doc;
      const double us = bench::Measure(
          5,
          [&] {
            // Each repeat starts with an empty send list, so nothing left there by the last one
            // adds up. The old document is freed before the new one is read, which keeps two large
            // answers from being in memory at once.
            SharedObject2::GetInstance()->m_SendPacketList.clear();
            doc.reset();
            doc = bench::ReadAnswer(text);
          },
          [&] { bench::HandleRead(*analyzer, *doc, text, id); });
      bench::PrintScalingRow(n, us, prev);
    }
    std::printf("\n");
  }
  return 0;
}
