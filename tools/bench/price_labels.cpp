// The shop's price colouring: one frame over 100, 1,000 and 10,000 coloured price labels, first
// with nothing due (every label coloured already) and then with every label due. Targets: the idle
// frame allocates nothing and costs under 20 ns per label.

// Counting replacements of the global allocation functions; g++ cannot see that malloc and free
// pair up across them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#define TW_BENCH_COUNT_ALLOCATIONS
#include <cstdio>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "main/ClientRoot.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "shop/buy/ChangeColorInShop.h"

namespace {

constexpr int kSizes[] = {100, 1000, 10000};
constexpr int kFrames = 100;

struct Labels {
  std::vector<ChangeColorInShop*> colours;
  std::vector<engine::UILabel*> labels;
};

// `n` price labels beside a shown gold sprite.
Labels Make(int n) {
  engine::Runtime::Reset();
  engine::GameObject* gold = engine::GameObject::Create("Sprite (icon_gold)");
  gold->AddComponent<engine::UISprite>()->spriteName = "icon_gold";
  Labels l;
  for (int i = 0; i < n; ++i) {
    engine::GameObject* obj = engine::GameObject::Create("Label");
    auto* label = obj->AddComponent<engine::UILabel>();
    label->text = "1,200";
    auto* colour = obj->AddComponent<ChangeColorInShop>();
    colour->m_MoneyObjSprite1 = gold;
    l.colours.push_back(colour);
    l.labels.push_back(label);
  }
  return l;
}

}  // namespace

int main() {
  engine::Log::SetConsoleEnabled(false);
  InstallClient(2);
  std::printf("price colouring: one frame over n labels (engine frame, best of 5 runs of %d frames)\n",
              kFrames);
  std::printf("%10s %16s %14s %14s %16s\n", "n", "idle ns/label", "ratio", "allocations", "due ns/label");
  double prev = 0;
  for (int n : kSizes) {
    Labels l = Make(n);
    engine::Runtime::Get().Step();  // every label coloured once
    long long allocations = 0;
    const double idle = bench::Measure(5, nullptr, [&] {
      const long long before = bench::gAllocations;
      for (int f = 0; f < kFrames; ++f)
        for (ChangeColorInShop* c : l.colours) c->Update();
      allocations = bench::gAllocations - before;
    });
    const double due = bench::Measure(
        5,
        [&] {
          for (std::size_t i = 0; i < l.colours.size(); ++i) {
            l.labels[i]->text = "1,200";
            l.colours[i]->m_OneFlage = true;
          }
        },
        [&] {
          for (ChangeColorInShop* c : l.colours) c->Update();
        });
    const double idleNs = idle * 1000 / kFrames / n;
    if (prev > 0)
      std::printf("%10d %16.2f %14.2f %14lld %16.1f\n", n, idleNs, idleNs / prev, allocations,
                  due * 1000 / n);
    else
      std::printf("%10d %16.2f %14s %14lld %16.1f\n", n, idleNs, "-", allocations, due * 1000 / n);
    prev = idleNs;
  }
  return 0;
}
