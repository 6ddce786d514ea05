// The aquarium scene with 5 tanks and n swimming fish (n = 30, 300, 3,000): (a) 600 frames of the
// gold counter and the swimming, the cost per fish over the empty tank's frame, the moves that end
// (tween completions) counted apart, and the allocations of the frames where no move ends and no
// gold step is due; (b) one fish-list answer of n fish; (c) one event fish-list answer of n
// fish, whose rows differ but whose steps are the tank's; (d) one fish-list answer of n fish in a
// friend's aquarium, whose rows and steps are the tank's but for the fields it passes as "0". Targets: the
// cost per fish stays flat (the total linear in n), a frame with no step due allocates nothing, a frame with
// 30 fish costs under 50 us, and the answer of 30 fish is handled in under 2 ms.

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "app/assets/AssetLoad.h"
#include "aquarium/scene/AquaComp.h"
#include "aquarium/scene/AquariumManager.h"
#include "aquarium/swim/PathMove.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/AnswerDocument.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"

namespace {

using nlohmann::json;

constexpr int kSizes[] = {30, 300, 3000};
constexpr int kFrames = 600;
constexpr int kTanks = 5;
// The sample fish, each swimming by its own record's ranges.
constexpr int kFishIds[] = {1001, 1002, 1003, 1004, 1005, 1006};

bool LoadScene(const char* name) {
  auto op = engine::Scenes::LoadSceneAsync(name);
  for (int i = 0; i < 20 && !op->isDone; ++i) engine::Runtime::Get().Step();
  return op->succeeded;
}

bool Answer(const std::string& resId, json body) {
  auto* analyzer =
      engine::GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
  body["res_id"] = resId;
  const std::string text = body.dump();
  std::string error;
  const auto answer = engine::AnswerDocument::Parse(text, error);
  const DispatchRow* row = DispatchTable::Find(resId);
  if (!answer || !row || !analyzer) return false;
  PacketReply reply{*analyzer, *answer, text, resId, *row};
  return DispatchTable::Call(row->handler, reply);
}

json Tank(int i) {
  const std::string seq = std::to_string(100 + i);
  return {{"aquarium_id", "aqua_001"}, {"max_fish_cnt", "5000"},
          {"max_gold", "1000000"},     {"aquarium_seq", seq},
          {"curr_fish_cnt", "0"},      {"curr_gold", std::to_string(10 * i)},
          {"gold_per_sec", "3"},       {"base_yn", i == 0 ? "Y" : "N"},
          {"sell_cost", "500"},        {"aquarium_nm", "aqua_001_nm"}};
}

json FishList(int n) {
  json fish = json::array();
  for (int i = 0; i < n; ++i) {
    fish.push_back({{"fishing_seq", std::to_string(7000 + i)},
                    {"fish_id", std::to_string(kFishIds[i % 6])},
                    {"weight", "1.0"},
                    {"clear_dt", "2026-12-30"},
                    {"base_cost", "10"},
                    {"rarity", "2"},
                    {"sell_cost", "40"},
                    {"height", std::to_string(20 + i % 150)},
                    {"ex_cost", "0"},
                    {"grade", std::to_string(1 + i % 5)},
                    {"max_clone_qty", "0"},
                    {"curr_clone_qty", "0"},
                    {"gold_per_hour", "36"},
                    {"k_name", "fish_1001"}});
  }
  return {{"aquarium_info", Tank(0)}, {"fish_list", fish}};
}

json EventFishList(int n) {
  json fish = json::array();
  for (int i = 0; i < n; ++i) {
    fish.push_back({{"point", std::to_string(10 + i % 40)},
                    {"height", std::to_string(20 + i % 150)},
                    {"fish_id", std::to_string(kFishIds[i % 6])},
                    {"char_id", "c" + std::to_string(i % 7)},
                    {"fishing_seq", std::to_string(9000 + i)},
                    {"grade", std::to_string(1 + i % 5)},
                    {"rarity", "2"},
                    {"char_lvl", "10"}});
  }
  return {{"event_aqua_fish_list", fish}};
}

json FriendFishList(int n) {
  json fish = json::array();
  for (int i = 0; i < n; ++i) {
    fish.push_back({{"fish_id", std::to_string(kFishIds[i % 6])},
                    {"k_name", "fish_1001"},
                    {"height", std::to_string(20 + i % 150)},
                    {"weight", "1.0"},
                    {"rarity", "2"},
                    {"fishing_seq", std::to_string(8000 + i)},
                    {"grade", std::to_string(1 + i % 5)},
                    {"max_clone_qty", "0"},
                    {"curr_clone_qty", "0"},
                    {"last_char", {{"last_access", ""}, {"char_id", ""}, {"lvl", ""}}}});
  }
  return {{"aquarium_fish_list", fish}};
}

// A fresh client with the persistent scene loaded and the player "c1" chosen.
bool FreshClient() {
  engine::Runtime::Reset();
  ResetClientState();
  InstallClient();
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    ResourceMgrEx::Instance().AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
  LocalHelper::Init(LOCAL_LANGUAGE::EN);
  if (!LoadScene("SceneManager")) return false;
  GameDataObject::GetInstance()->m_sLastPlayID = "c1";
  return true;
}

// A fresh client with the aquarium open on its 5 tanks, the first one's fish list shown empty.
AquariumManager* OpenAquarium() {
  if (!FreshClient() || !LoadScene("Scene_Aquarium")) return nullptr;
  json tanks = json::array();
  for (int i = 0; i < kTanks; ++i) tanks.push_back(Tank(i));
  if (!Answer("aquarium_list_ok", {{"aquarium_list", tanks}})) return nullptr;
  if (!Answer("aquarium_fish_list_ok", FishList(0))) return nullptr;
  engine::Runtime::Get().Step();
  return AquariumManager::Find();
}

// A fresh client visiting a friend's aquarium of 5 tanks, the representative one's fish list
// shown empty.
bool OpenFriendAquarium() {
  if (!FreshClient()) return false;
  SharedObject2::GetInstance()->g_VisiteFriendCharID = "Mika";
  if (!LoadScene("Scene_FriendAquarium")) return false;
  json tanks = json::array();
  for (int i = 0; i < kTanks; ++i) tanks.push_back(Tank(i));
  if (!Answer("friend_aquarium_list_ok", {{"aquarium_list", tanks}})) return false;
  if (!Answer("friend_aquarium_info_ok", FriendFishList(0))) return false;
  engine::Runtime::Get().Step();
  return engine::GameObject::Find("AquaManager") != nullptr;
}

// `n` fish models placed as the loader would hand them over, swimming from the next frame.
std::vector<PathMove*> PlaceFish(AquariumManager& manager, int n) {
  AquariumManager::pathlist.clear();
  SharedObject2::GetInstance()->AquaFishLoadingCount = n;
  std::vector<PathMove*> moves;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* model = engine::GameObject::Create("model");
    manager.SetAquaFish(*model, i + 2, std::to_string(7000 + i), std::to_string(20 + i % 150), "fish",
                        kFishIds[i % 6]);
    moves.push_back(model->parent()->GetComponent<PathMove>());
  }
  engine::Runtime::Get().Step();
  return moves;
}

struct Run {
  double usPerFrame = 0;
  long long completions = 0;
  long long idleFrames = 0;
  long long idleAllocations = 0;
};

// 600 frames timed; then the same 600 frames again from the same seed, watched frame by frame.
Run Swim(int n) {
  Run run;
  for (bool watched : {false, true}) {
    AquariumManager* manager = OpenAquarium();
    if (!manager) return run;
    engine::Random::Seed(11);
    std::vector<PathMove*> moves = PlaceFish(*manager, n);
    engine::GameObject* row = manager->AquariumGrid->FindChild(SharedObject2::curAquarium);
    const AquaComp* tank = row ? row->GetComponent<AquaComp>() : nullptr;
    if (!watched) {
      const auto t0 = bench::Clock::now();
      engine::Runtime::Get().StepFrames(kFrames);
      run.usPerFrame = std::chrono::duration<double, std::micro>(bench::Clock::now() - t0).count() / kFrames;
      continue;
    }
    std::vector<long long> marks(moves.size());
    const auto mark = [](const PathMove* m) { return m->index * 100000LL + m->nodeindex; };
    for (std::size_t i = 0; i < moves.size(); ++i) marks[i] = mark(moves[i]);
    for (int f = 0; f < kFrames; ++f) {
      const std::string gold = tank ? tank->curr_gold : std::string();
      const long long before = bench::gAllocations;
      engine::Runtime::Get().Step();
      const long long allocations = bench::gAllocations - before;
      long long ended = 0;
      for (std::size_t i = 0; i < moves.size(); ++i) {
        const long long now = mark(moves[i]);
        if (now != marks[i]) ++ended;
        marks[i] = now;
      }
      run.completions += ended;
      if (ended == 0 && (!tank || tank->curr_gold == gold)) {
        ++run.idleFrames;
        run.idleAllocations += allocations;
      }
    }
  }
  return run;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  std::printf("(a) %d frames of a scene with %d tanks and n swimming fish\n", kFrames, kTanks);
  const Run empty = Swim(0);
  std::printf("%8s %14s %10s %14s %16s %14s %20s\n", "n", "us per frame", "ratio", "us per fish",
              "moves ended", "idle frames", "allocs in idle frames");
  std::printf("%8d %14.2f %10s %14s %16lld %14lld %20lld\n", 0, empty.usPerFrame, "-", "-", empty.completions,
              empty.idleFrames, empty.idleAllocations);
  double prev = 0;
  for (int n : kSizes) {
    const Run r = Swim(n);
    const double perFish = (r.usPerFrame - empty.usPerFrame) / n;
    char ratio[16] = "-";
    if (prev > 0) std::snprintf(ratio, sizeof ratio, "%.2f", r.usPerFrame / prev);
    std::printf("%8d %14.2f %10s %14.3f %16lld %14lld %20lld\n", n, r.usPerFrame, ratio, perFish,
                r.completions, r.idleFrames, r.idleAllocations);
    prev = r.usPerFrame;
  }

  struct AnswerCase {
    char mark;
    const char* resId;
    bool friendScene;
    json (*body)(int);
  };
  const AnswerCase cases[] = {{'b', "aquarium_fish_list_ok", false, FishList},
                              {'c', "event_aqua_fish_list_ok", false, EventFishList},
                              {'d', "friend_aquarium_info_ok", true, FriendFishList}};
  for (const AnswerCase& a : cases) {
    const char* resId = a.resId;
    std::printf("\n(%c) one \"%s\" of n fish (best of 3)\n", a.mark, resId);
    std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per fish");
    prev = 0;
    for (int n : kSizes) {
      if (a.friendScene ? !OpenFriendAquarium() : !OpenAquarium()) return 1;
      const json body = a.body(n);
      const double us = bench::Measure(
          3,
          [] {
            // The rows and the models of the run before go, and the loader forgets its queue.
            if (AssetLoad* loader = AssetLoad::Find()) loader->m_AquaFishDataList.clear();
            engine::Runtime::Get().Step();
          },
          [&] { Answer(resId, body); });
      bench::PrintScalingRow(n, us, prev);
    }
  }
  return 0;
}
