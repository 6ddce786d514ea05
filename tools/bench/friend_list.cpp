// The friend scene with an answer of n friends and n news records (n = 50, 500, 5,000): (a) the
// "friend_list_ok" and "feed_list_for_all_ok" handled; (b) the builder run to the end, one friend
// row and its news row a frame, timed frame by frame (the frame of an empty scene subtracted);
// (c) the allocations of the frames after the build, when the queues are empty. Targets: the
// answer is linear in n and under 1 ms for 50, a builder frame costs the same whatever n is and
// under 100 us, and a frame with an empty queue allocates nothing.

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "ClientSceneBench.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/PacketReply.h"
#include "platform/AnswerDocument.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "social/friends/scene/CreateScrool.h"

namespace {

using nlohmann::json;

constexpr int kSizes[] = {50, 500, 5000};
constexpr int kIdleFrames = 600;

bool Answer(const std::string& resId, const std::string& text) {
  return bench::HandleAnswer(resId, text, eScene::SCENE_FRIEND_INFO);
}

std::string Friends(int n) {
  json list = json::array();
  for (int i = 0; i < n; ++i) {
    list.push_back({{"account_id", "acc-" + std::to_string(i)},
                    {"char_id", "player" + std::to_string(i)},
                    {"sex", "F"},
                    {"lvl", std::to_string(1 + i % 60)},
                    {"friendship_status", "F"},
                    {"last_access", std::to_string(i * 137)},
                    {"last_gift_dt", i % 3 == 0 ? "" : std::to_string(i * 50)}});
  }
  return json{{"category", "Fnd"}, {"res_id", "friend_list_ok"}, {"friend_list", list}}.dump();
}

std::string News(int n) {
  static const char* kTypes[] = {"lvl_up", "boss", "get_item"};
  json list = json::array();
  for (int i = 0; i < n; ++i) {
    list.push_back({{"target_id", "player" + std::to_string(i)},
                    {"feed_date", "2026-12-30 09:00:00"},
                    {"feed_type", kTypes[i % 3]},
                    {"feed_cond1", i % 3 == 0 ? std::to_string(i % 60) : "fish_1001"},
                    {"feed_cond2", "stage_001"}});
  }
  return json{{"category", "Fnd"}, {"res_id", "feed_list_for_all_ok"}, {"feed_list", list}}.dump();
}

// A fresh client with the friend scene open and its first frames run.
CreateScrool* OpenFriends() {
  if (!bench::OpenClientScene("Scene_Friends")) return nullptr;
  engine::Runtime::Get().StepFrames(5);
  SharedObject2::GetInstance()->m_SendPacketList.clear();
  return CreateScrool::Find();
}

double FrameUs() {
  const auto t0 = bench::Clock::now();
  engine::Runtime::Get().Step();
  return std::chrono::duration<double, std::micro>(bench::Clock::now() - t0).count();
}

struct Build {
  int frames = 0;     ///< frames until both queues were empty
  double meanUs = 0;  ///< per builder frame, the empty scene's frame subtracted
  double p99Us = 0;
  long long idleAllocations = 0;
};

Build RunBuild(int n, double emptyUs) {
  Build b;
  CreateScrool* c = OpenFriends();
  if (!c) return b;
  SharedObject::GetInstance()->FriendListFlag = "F";
  if (!Answer("friend_list_ok", Friends(n)) || !Answer("feed_list_for_all_ok", News(n))) return b;
  // No server answers here: the news request the list sent must not run into the reply time-out.
  SharedObject2::GetInstance()->m_SendPacketList.clear();
  std::vector<double> frames;
  while ((!c->m_FriendList.empty() || c->m_CreateFriendFlag) && frames.size() < 100000u)
    frames.push_back(std::max(0.0, FrameUs() - emptyUs));
  b.frames = static_cast<int>(frames.size());
  double sum = 0;
  for (double f : frames) sum += f;
  b.meanUs = frames.empty() ? 0 : sum / frames.size();
  std::sort(frames.begin(), frames.end());
  b.p99Us = frames.empty() ? 0 : frames[frames.size() * 99 / 100];
  // The pause and the loading's end, then frames with nothing to build.
  engine::Runtime::Get().StepSeconds(2);
  const long long before = bench::gAllocations;
  engine::Runtime::Get().StepFrames(kIdleFrames);
  b.idleAllocations = bench::gAllocations - before;
  return b;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  std::printf(
      "(a) one \"friend_list_ok\" of n friends and one \"feed_list_for_all_ok\" of n news (best of 3)\n");
  std::printf("%10s %14s %10s %14s\n", "n", "time (ms)", "ratio", "us per friend");
  double prev = 0;
  for (int n : kSizes) {
    const std::string friends = Friends(n);
    const std::string news = News(n);
    CreateScrool* c = nullptr;
    const double us = bench::Measure(
        3,
        [&] {
          c = OpenFriends();
          SharedObject::GetInstance()->FriendListFlag = "F";
        },
        [&] {
          if (c) Answer("friend_list_ok", friends) && Answer("feed_list_for_all_ok", news);
        });
    if (!c) return 1;
    bench::PrintScalingRow(n, us, prev);
  }

  CreateScrool* empty = OpenFriends();
  if (!empty) return 1;
  engine::Runtime::Get().StepSeconds(2);
  double emptyUs = 1e300;
  for (int i = 0; i < 200; ++i) emptyUs = std::min(emptyUs, FrameUs());
  std::printf("\n(b) the builder run to the end (the empty scene's frame, %.2f us, subtracted)\n", emptyUs);
  std::printf("%10s %12s %16s %16s %26s\n", "n", "frames", "us per frame", "p99 us",
              "allocs in 600 idle frames");
  for (int n : kSizes) {
    const Build b = RunBuild(n, emptyUs);
    std::printf("%10d %12d %16.2f %16.2f %26lld\n", n, b.frames, b.meanUs, b.p99Us, b.idleAllocations);
  }
  return 0;
}
