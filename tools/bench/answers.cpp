// The receive path of an item-list answer of 4 KiB, 64 KiB and 1 MiB, each stage beside the
// decompression alone (the least the path must do), all measured in one run:
//   decompress  the frame's bzip2 body into text
//   no-op       reassembly, decompression, parsing and dispatch to a handler that does nothing
//   handler     the same with the real handler (reads, checks and sorts the items)
//   read        the answer read in place, as the dispatcher reads it (no tree)
//   parse       the answer's tree alone, and simdjson's own parse (DOM) where it is installed
// the item sort by itself at 1k, 10k and 100k items, and binding every handler name once (as
// the start-up does).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <span>
#include <string>
#include <vector>

#if defined(TW_HAVE_SIMDJSON)
#include <simdjson.h>
#endif

#include "BenchSupport.h"
#include "character/lists/ListReplies.h"
#include "character/lists/MyItemdataSetting.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/cByteArrayRocks.h"
#include "net/transport/cNetwork.h"
#include "platform/AnswerDocument.h"
#include "platform/GameObject.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

// Best of `reps` rounds of `inner` calls, in microseconds per call.
double PerCall(int reps, int inner, const std::function<void()>& fn) {
  return bench::Measure(reps, nullptr,
                        [&] {
                          for (int i = 0; i < inner; ++i) fn();
                        }) /
         inner;
}

std::string Item(std::mt19937& rng, int seq) {
  static const char* parts[] = {"0", "4", "5", "6", "7", "8", "1"};
  static const char* grades[] = {"0", "1", "2", "3"};
  const char* kind = rng() % 2 ? "E" : "G";
  return R"({"issue_seq":")" + std::to_string(100000 + seq) + R"(","item_id":"A)" +
         std::to_string(rng() % 9000) + R"(_0_rod_1","parts":")" + parts[rng() % 7] +
         R"(","curr_equiped_yn":"N","can_equip_yn":"Y","dur":")" + std::to_string(rng() % 100) +
         R"(","max_dur":"100","gender":"A","req_lvl":")" + std::to_string(rng() % 60) +
         R"(","item_grade":")" + grades[rng() % 4] + R"(","bind":"N","bind_type":"0","grow_or_ench":")" +
         kind + R"(","enchant_lvl":"3","growth":"10",)" +
         R"("max_growth":"50","synth_lvl":"0","max_synth":"5"})";
}

// An item-list answer of about `size` bytes.
std::string Answer(std::size_t size) {
  std::mt19937 rng(static_cast<unsigned>(size));
  std::string s = R"({"category":"Inv","res_id":"myitem_list_ok","udid":"d-1","item_list":[)";
  for (int i = 0; s.size() + 400 < size; ++i) s += (i ? "," : "") + Item(rng, i);
  return s + "]}";
}

std::span<const std::uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

struct Path {
  std::vector<std::uint8_t> frame;
  std::shared_ptr<cNetwork> net;
  std::shared_ptr<PacketList> packets;
  PacketAnalyzer_fishing* analyzer = nullptr;

  void Receive() {
    for (std::size_t at = 0; at < frame.size(); at += cNetwork::kRecvBufferSize) {
      std::size_t len = std::min(cNetwork::kRecvBufferSize, frame.size() - at);
      net->RecevePacket(static_cast<int>(len), frame.data() + at);
    }
    for (const std::string& text : packets->TakeAll()) analyzer->Dispatch(text);
  }
};

// `only`: one answer size to run (0 for all), for a profiler.
void ReceiveTable(std::size_t only) {
  std::printf("\nreceive path of an item-list answer, us per answer (x: over decompress alone)\n");
  std::printf("%9s %6s %11s %11s %6s %11s %6s %11s %6s %11s %6s %11s %6s\n", "size", "items", "decompress",
              "no-op", "x", "handler", "x", "read", "x", "parse", "x", "simdjson", "x");
  engine::Runtime::Reset();
  SharedObject2::GetInstance()->ShowNetworkPacket = false;
  auto* manager = engine::GameObject::Create("SceneManager");
  Path path;
  path.analyzer = manager->AddComponent<PacketAnalyzer_fishing>();
  path.packets = std::make_shared<PacketList>();
  path.net = std::make_shared<cNetwork>(GameServerChoice{}, path.packets);
  for (std::size_t size : {std::size_t{4} << 10, std::size_t{64} << 10, std::size_t{1} << 20}) {
    if (only && size != only) continue;
    const std::string msg = Answer(size);
    const auto stream = cByteArrayRocks::ZipStringToBytes(Bytes(msg));
    path.frame = stream;
    path.frame.insert(path.frame.end(), {0x0D, 0x0A, 0x0D, 0x0A});
    const int inner = size > (64u << 10) ? 3 : size > (4u << 10) ? 30 : 300;
    const double unzip = PerCall(5, inner, [&] {
      auto out = cByteArrayRocks::UnzipStringToBytes(stream);
      if (out.empty()) std::abort();
    });
    DispatchTable::Bind("RecvMyitemlistOK", [](const PacketReply&) {});
    const double noop = PerCall(5, inner, [&] { path.Receive(); });
    DispatchTable::Bind("RecvMyitemlistOK", [](const PacketReply& r) { RecvMyitemlistOK(r.answer.Root()); });
    const double real = PerCall(5, inner, [&] { path.Receive(); });
    std::string error;
    const double read = PerCall(5, inner, [&] {
      auto doc = engine::AnswerDocument::Parse(msg, error);
      if (!doc) std::abort();
    });
    const double parse = PerCall(5, inner, [&] {
      auto j = engine::JsonInput::Parse(msg, engine::JsonKind::Answer, error);
      if (!j) std::abort();
    });
    double simd = 0;
#if defined(TW_HAVE_SIMDJSON)
    simdjson::dom::parser parser;
    const simdjson::padded_string padded(msg);
    simd = PerCall(5, inner, [&] {
      simdjson::dom::element doc;
      if (parser.parse(padded).get(doc)) std::abort();
    });
#endif
    const auto items = MyItemdataSetting::Find()->m_MyItemList.size();
    std::printf("%9zu %6zu %11.1f %11.1f %6.2f %11.1f %6.2f %11.1f %6.2f %11.1f %6.2f %11.1f %6.2f\n",
                msg.size(), items, unzip, noop, noop / unzip, real, real / unzip, read, read / unzip, parse,
                parse / unzip, simd, simd / unzip);
  }
  DispatchTable::UnbindAll();
}

void SortTable() {
  std::printf("\nitem sort (SortMyItem), us\n%10s %14s %10s %14s\n", "n", "time (us)", "ratio", "ns each");
  engine::Runtime::Reset();
  MyItemdataSetting* setting = engine::GameObject::Create("SceneManager")->AddComponent<MyItemdataSetting>();
  double prev = 0;
  for (int n : {1000, 10000, 100000}) {
    std::mt19937 rng(static_cast<unsigned>(n));
    std::vector<MyItemData> items(static_cast<std::size_t>(n));
    static const char* parts[] = {"0", "4", "5", "6", "7", "8", "1"};
    static const char* grades[] = {"0", "1", "2", "3"};
    for (auto& d : items) {
      d.m_ItemID = "A" + std::to_string(rng() % 9000) + "_0_costume_1";
      d.m_Parts = parts[rng() % 7];
      d.m_ReqLev = std::to_string(rng() % 60);
      d.m_ItemGrade = grades[rng() % 4];
    }
    const double best = bench::Measure(
        3, [&] { setting->m_MyItemList = items; }, [&] { setting->SortMyItem(); });
    if (prev > 0)
      std::printf("%10d %14.1f %10.2f %14.1f\n", n, best, best / prev, best * 1000 / n);
    else
      std::printf("%10d %14.1f %10s %14.1f\n", n, best, "-", best * 1000 / n);
    prev = best;
  }
}

void BindTable() {
  const auto names = DispatchTable::Names();
  const double us = bench::Measure(
      5, [] { DispatchTable::UnbindAll(); },
      [&] {
        for (std::string_view n : names) DispatchTable::Bind(n, [](const PacketReply&) {});
      });
  std::printf("\nbinding all %zu handler names: %.1f us\n", names.size(), us);
  DispatchTable::UnbindAll();
}

}  // namespace

// With an answer size in bytes (4096, 65536, 1048576), only that size's receive path runs.
int main(int argc, char** argv) {
  engine::Log::SetConsoleEnabled(false);
  const std::size_t only = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 0;
  ReceiveTable(only);
  if (only) return 0;
  SortTable();
  BindTable();
  engine::Runtime::Reset();
  return 0;
}
