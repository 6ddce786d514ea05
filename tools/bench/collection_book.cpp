// The collection book: the list answer with n collections (n = 10, 100, 1,000) handled from its
// text, the old rows removed first; the fish list with n fish, its status answer handled and each
// model (from the built-in model loader, made just before) placed in rows of two; and the book's
// per-frame steps with 100 fish listed. Targets: linear in n, the 100-fish list under 5 ms, and
// the per-frame steps allocate nothing.

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ClientSceneBench.h"
#include "app/assets/AssetLoad.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "progress/collection/book/indexbook.h"
#include "progress/collection/fishlist/IndexBookSetFish.h"

namespace {

using nlohmann::json;

constexpr int kSizes[] = {10, 100, 1000};
constexpr const char* kFish[] = {"1001", "1002", "1003", "1004", "1005", "1006", "1007", "1008"};
constexpr const char* kFiles[] = {"f101_01_01", "f102_01_02", "f103_02_01", "f104_02_03",
                                  "f225_11_04", "f109_08_06", "f226_11_05", "f167_11_04"};

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

std::string ListAnswer(int n) {
  json rows = json::array();
  for (int i = 0; i < n; ++i) {
    char id[16];
    std::snprintf(id, sizeof id, "col_%03d", i);
    rows.push_back({{"collection_id", id},
                    {"collection_nm", "col_000_nm"},
                    {"desc", "col_000_desc"},
                    {"curr_collect", "1"},
                    {"max_collect", i % 3 ? "3" : "1"},
                    {"enable_reward", i % 2 ? "Y" : "N"},
                    {"reward_exp", "50"},
                    {"reward_gold", "300"},
                    {"reward_cash", "0"},
                    {"reward_item_id", "bait_004"},
                    {"reward_item_qty", "10"},
                    {"reward_grade", "1"},
                    {"reward_ctg", "supply"}});
  }
  return json{{"category", "Fnd"}, {"res_id", "collection_list_ok"}, {"collection_list", rows}}.dump();
}

std::string StatusAnswer(int n) {
  json fish = json::array();
  for (int i = 0; i < n; ++i) fish.push_back({{"fish_id", kFish[i % 8]}, {"collected", i % 3 ? "N" : "Y"}});
  return json{{"category", "Fnd"}, {"res_id", "collection_status_ok"}, {"collection_status", fish}}.dump();
}

bool ListTable() {
  std::printf("Collection list: one answer of n collections handled, the old rows removed (best of 5)\n");
  std::printf("%10s %14s %10s %14s %14s\n", "n", "time (ms)", "ratio", "us per row", "allocs per row");
  double prev = 0;
  for (int n : kSizes) {
    const std::string text = ListAnswer(n);
    bool ok = true;
    const bench::Rebuilt r = bench::MeasureRebuild([&] {
      ok = ok && bench::HandleAnswer("collection_list_ok", text);
      Session().m_SendPacketList.clear();
    });
    if (!ok) return false;
    engine::Runtime::Get().Step();
    const double ms = r.us / 1000;
    char ratio[16] = "-";
    if (prev > 0) std::snprintf(ratio, sizeof ratio, "%.2f", ms / prev);
    std::printf("%10d %14.3f %10s %14.2f %14.1f\n", n, ms, ratio, r.us / n,
                static_cast<double>(r.allocs) / n);
    prev = ms;
  }
  return true;
}

// The status answer handled for the book, then every fish placed as the loader hands it over.
bool FillFishList(const std::string& text, int n, AssetLoad& loader, IndexBookSetFish& book) {
  if (!bench::HandleAnswer("collection_status_ok", text, eScene::SCENE_INDEX_BOOK)) return false;
  // The loader's own queue is not drained here: each model is handed over at once.
  loader.m_CollectionObjDataList.clear();
  book.ResetIndexBookFishList();
  for (int i = 0; i < n; ++i) {
    engine::GameObject* model = GLOBAL::GetFishPrefabData(kFiles[i % 8], Session().ResourceScheme());
    if (!model) return false;
    book.SetIndexBookFish(*model, i, kFiles[i % 8], i % 3 ? "N" : "Y", kFish[i % 8]);
  }
  return true;
}

bool FishTable(AssetLoad& loader, IndexBookSetFish& book) {
  std::printf("Fish list: the status answer of n fish and n models placed in rows of two (best of 5)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per fish");
  double prev = 0;
  for (int n : kSizes) {
    const std::string text = StatusAnswer(n);
    bool ok = true;
    const double us = bench::Measure(
        5, [] { engine::Runtime::Get().Step(); }, [&] { ok = ok && FillFishList(text, n, loader, book); });
    if (!ok) return false;
    bench::PrintScalingRow(n, us, prev);
  }
  return true;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  if (!bench::OpenClientScene("Scene_indexbook")) {
    std::printf("the collection book did not open\n");
    return 1;
  }
  engine::Runtime::Get().Step();
  Session().m_SendPacketList.clear();
  AssetLoad* loader = AssetLoad::Find();
  IndexBookSetFish* book = IndexBookSetFish::Find();
  auto* screen = engine::GameObject::Find("BackGround")->GetComponent<indexbook>();
  if (!loader || !book || !screen) return 1;
  if (!ListTable()) return 1;
  if (!FishTable(*loader, *book)) return 1;

  // 100 fish listed, the fish list up: the home-button test and the scale reset, nothing due.
  if (!FillFishList(StatusAnswer(100), 100, *loader, *book)) return 1;
  engine::Runtime::Get().Step();
  constexpr int kFrames = 100000;
  const long long before = bench::gAllocations;
  const double us = bench::Measure(1, nullptr, [&] {
    for (int i = 0; i < kFrames; ++i) {
      screen->Update();
      book->Update();
    }
  });
  std::printf("Per-frame steps with 100 fish listed: %d frames, %.4f us each, %lld allocations\n", kFrames,
              us / kFrames, bench::gAllocations - before);
  return 0;
}
