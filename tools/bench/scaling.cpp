// How the engine stand-in's costs grow (CPU time): tables at 1k, 10k and 100k with the ratio of
// each step to the one before (10 is linear), and allocation counts where none are wanted.
//
//   frame      one frame; 20% of the objects update, 80% hold idle components. "x updates"
//              is the frame over the updates' own cost (the same calls made directly).
//   routines   one frame in which every routine finishes.
//   hide       hiding a parent whose children each run a routine; "destroy" the same tree,
//              at once or child by child through DestroyChildren and the next frame.
//   name       destroying one of many objects of the same name.
//   children   n children of one parent (or n roots): each destroyed at once, one by one, first
//              to last and in random order; each moved under another parent; each asked its
//              sibling index.
//   find       a find by path at depth 10 with 100 siblings per level (no growth expected).
//   packet log sending a 4 KiB message with the log line going nowhere.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <new>
#include <string>
#include <vector>

#define TW_BENCH_COUNT_ALLOCATIONS
#include "BenchSupport.h"
#include "net/transport/PacketLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace {

using bench::gAllocations;
using bench::Measure;
const int kSizes[] = {1000, 10000, 100000};

void Table(const char* title, const char* extraName,
           const std::function<std::pair<double, double>(int)>& run) {
  std::printf("\n%s\n%10s %14s %10s %14s\n", title, "n", "time (us)", "ratio", extraName);
  double prev = 0;
  for (int n : kSizes) {
    auto [us, extra] = run(n);
    if (prev > 0)
      std::printf("%10d %14.1f %10.2f %14.2f\n", n, us, us / prev, extra);
    else
      std::printf("%10d %14.1f %10s %14.2f\n", n, us, "-", extra);
    prev = us;
  }
}

// Not inlined: the compiler would otherwise fold the direct loop's calls into a bare add (it
// guesses the target), and the frame, which calls each update, would be measured against no call.
struct Spinner : engine::Component {
  float angle = 0;
  [[gnu::noinline]] void Update() override { angle += 1.5f; }
};
struct Idle : engine::Component {};

engine::Routine OneFrame() { co_await engine::NextFrame(); }
engine::Routine Forever() {
  for (;;) co_await engine::NextFrame();
}
struct Runner : engine::Component {};

void FrameTable() {
  Table("frame: 20% updating, 80% idle components", "x updates", [](int n) {
    engine::Runtime::Reset();
    std::vector<Spinner*> spinners;
    for (int i = 0; i < n; ++i) {
      auto* o = engine::GameObject::Create("Obj");
      if (i % 5 == 0)
        spinners.push_back(o->AddComponent<Spinner>());
      else
        o->AddComponent<Idle>();
    }
    engine::Runtime::Get().Step();
    double frame = Measure(50, nullptr, [] { engine::Runtime::Get().Step(); });
    double own = Measure(50, nullptr, [&] {
      for (engine::Component* s : spinners) s->Update();
    });
    return std::make_pair(frame, frame / std::max(own, 1e-3));
  });
}

void RoutineTable() {
  Table("routines: all finish in one frame", "ns each", [](int n) {
    double us = Measure(
        3,
        [n] {
          engine::Runtime::Reset();
          auto* r = engine::GameObject::Create("R")->AddComponent<Runner>();
          for (int i = 0; i < n; ++i) r->StartCoroutine(OneFrame());
        },
        [] { engine::Runtime::Get().Step(); });
    return std::make_pair(us, us * 1000 / n);
  });
}

engine::GameObject* TreeWithRoutines(int n) {
  engine::Runtime::Reset();
  auto* parent = engine::GameObject::Create("Parent");
  for (int i = 0; i < n; ++i) {
    auto* o = engine::GameObject::Create("Child", parent);
    o->AddComponent<Runner>()->StartCoroutine(Forever());
  }
  return parent;
}

void HideDestroyTables() {
  engine::GameObject* parent = nullptr;
  Table("hide: a parent of n children, each running a routine", "ns each", [&](int n) {
    double us = Measure(
        3, [&] { parent = TreeWithRoutines(n); }, [&] { parent->SetActive(false); });
    return std::make_pair(us, us * 1000 / n);
  });
  Table("destroy: the same tree, at once", "ns each", [&](int n) {
    double us = Measure(
        3, [&] { parent = TreeWithRoutines(n); }, [&] { engine::DestroyImmediate(parent); });
    return std::make_pair(us, us * 1000 / n);
  });
  Table("destroy children: every child of the parent, then the frame that frees them", "ns each", [&](int n) {
    double us = Measure(
        3, [&] { parent = TreeWithRoutines(n); },
        [&] {
          engine::DestroyChildren(parent);
          engine::Runtime::Get().Step();
        });
    return std::make_pair(us, us * 1000 / n);
  });
}

void NameTable() {
  // Each "Row" under a holder of its own, so that the sibling and root lists stay short.
  Table("name index: destroy one of n same-named objects (1000 destroys)", "ns each", [](int n) {
    std::vector<engine::GameObject*> rows;
    double us = Measure(
        3,
        [&] {
          engine::Runtime::Reset();
          rows.clear();
          auto* top = engine::GameObject::Create("Top");
          for (int i = 0; i < n; ++i) {
            auto* holder = engine::GameObject::Create("Holder", top);
            rows.push_back(engine::GameObject::Create("Row", holder));
          }
        },
        [&] {
          for (int i = 0; i < 1000; ++i) engine::DestroyImmediate(rows[static_cast<size_t>(n / 2 + i - 500)]);
        });
    return std::make_pair(us, us);
  });
}

// n children under one parent, or n roots when `parent` is false.
std::vector<engine::GameObject*> Siblings(int n, bool parent) {
  engine::Runtime::Reset();
  engine::GameObject* p = parent ? engine::GameObject::Create("Parent") : nullptr;
  std::vector<engine::GameObject*> out;
  out.reserve(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) out.push_back(engine::GameObject::Create("Item", p));
  return out;
}

// A fixed shuffle, so that every run removes in the same order.
void Shuffle(std::vector<engine::GameObject*>& v) {
  unsigned s = 12345;
  for (size_t i = v.size(); i > 1; --i) {
    s = s * 1103515245u + 12345u;
    std::swap(v[i - 1], v[(s >> 8) % i]);
  }
}

void ChildTables() {
  std::vector<engine::GameObject*> items;
  // First to last, as a list screen empties; then in a fixed random order, where each step
  // also reaches memory the one before did not.
  for (bool shuffled : {false, true}) {
    const char* order = shuffled ? "in random order" : "first to last";
    for (bool parent : {true, false}) {
      const std::string title = std::string(parent ? "children: destroy each child at once, "
                                                   : "roots: destroy each root at once, ") +
                                order;
      Table(title.c_str(), "ns each", [&](int n) {
        double us = Measure(
            3,
            [&] {
              items = Siblings(n, parent);
              if (shuffled) Shuffle(items);
            },
            [&] {
              for (engine::GameObject* o : items) engine::DestroyImmediate(o);
            });
        return std::make_pair(us, us * 1000 / n);
      });
    }
    const std::string title = std::string("children: move each child under another parent, ") + order;
    Table(title.c_str(), "ns each", [&](int n) {
      engine::GameObject* to = nullptr;
      double us = Measure(
          3,
          [&] {
            items = Siblings(n, true);
            if (shuffled) Shuffle(items);
            to = engine::GameObject::Create("Other");
          },
          [&] {
            for (engine::GameObject* o : items) o->SetParent(to, false);
          });
      return std::make_pair(us, us * 1000 / n);
    });
  }
  Table("children: the sibling index of each child", "ns each", [&](int n) {
    long long sum = 0;
    double us = Measure(
        3, [&] { items = Siblings(n, true); },
        [&] {
          for (engine::GameObject* o : items) sum += o->GetSiblingIndex();
        });
    if (sum < 0) std::abort();
    return std::make_pair(us, us * 1000 / n);
  });
}

void FindAndEmptyFrame() {
  engine::Runtime::Reset();
  std::printf("\nfind by path, depth 10, 100 siblings per level\n");
  for (int pick : {50, 99}) {
    engine::Runtime::Reset();
    std::string path = "Root";
    engine::GameObject* cur = engine::GameObject::Create("Root");
    for (int depth = 1; depth < 10; ++depth) {
      engine::GameObject* next = nullptr;
      for (int s = 0; s < 100; ++s) {
        auto* o = engine::GameObject::Create("Node " + std::to_string(s), cur);
        if (s == pick) next = o;
      }
      path += "/Node " + std::to_string(pick);
      cur = next;
    }
    const int finds = 100000;
    long long before = gAllocations;
    double us = Measure(5, nullptr, [&] {
      for (int i = 0; i < finds; ++i) {
        if (!engine::GameObject::Find(path)) std::abort();
      }
    });
    long long perFind = (gAllocations - before) / (5LL * finds);
    std::printf("  sibling %d of 100 at each level: %.3f us per find, %lld allocations per find\n", pick + 1,
                us / finds, perFind);
  }
  long long before = 0;

  engine::Runtime::Reset();
  engine::Runtime::Get().Step();
  before = gAllocations;
  for (int i = 0; i < 1000; ++i) engine::Runtime::Get().Step();
  std::printf("empty frame: %lld allocations over 1000 frames\n", gAllocations - before);
}

void PacketLogLine() {
  std::string text = R"({"category":"Fnd","res_id":"myitem_list_ok","udid":"d-1","list":[)";
  while (text.size() < 4096) text += R"({"item_id":"12345","count":"7"},)";
  text += "{}]}";
  const int sends = 10000;
  double us = Measure(5, nullptr, [&] {
    for (int i = 0; i < sends; ++i) PacketLog::Sent(text);
  });
  double redact = Measure(5, nullptr, [&] {
    for (int i = 0; i < sends; ++i) {
      auto r = PacketLog::Redact(text);
      if (r.empty()) std::abort();
    }
  });
  std::printf(
      "\npacket log, 4 KiB message, line going nowhere: %.3f us per send (redaction alone: %.3f us)\n",
      us / sends, redact / sends);
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  FrameTable();
  RoutineTable();
  HideDestroyTables();
  NameTable();
  ChildTables();
  FindAndEmptyFrame();
  PacketLogLine();
  engine::Runtime::Reset();
  return 0;
}
