#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <vector>

#include "platform/BlockPool.h"

using engine::BlockPool;

namespace {

constexpr std::size_t kSize = 40;

// Every held block carries its own stamp across its whole size: a block handed out twice, or
// handed out while held, shows as a broken stamp or a repeated address.
struct Held {
  std::vector<void*> blocks;
  void Take(BlockPool& pool, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
      void* p = pool.Take();
      std::memset(p, static_cast<int>(reinterpret_cast<std::uintptr_t>(p) >> 4 & 0xff), pool.blockSize());
      blocks.push_back(p);
    }
  }
  void Check(const BlockPool& pool) const {
    std::set<void*> seen;
    for (void* p : blocks) {
      EXPECT_TRUE(seen.insert(p).second) << "handed out twice";
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
      const auto stamp = static_cast<unsigned char>(reinterpret_cast<std::uintptr_t>(p) >> 4 & 0xff);
      const auto* bytes = static_cast<const unsigned char*>(p);
      for (std::size_t i = 0; i < pool.blockSize(); ++i) {
        if (bytes[i] != stamp) {
          ADD_FAILURE() << "a held block was written by another holder";
          return;
        }
      }
    }
  }
};

TEST(BlockPool, BlocksAreRoundedAlignedAndNeverHandedOutTwice) {
  BlockPool pool(kSize, 16);
  EXPECT_GE(pool.blockSize(), kSize);
  EXPECT_EQ(pool.blockSize() % alignof(std::max_align_t), 0u);
  Held held;
  held.Take(pool, 100);  // several chunks
  for (std::size_t i = 0; i < held.blocks.size(); i += 3) pool.Give(held.blocks[i]);
  std::erase_if(held.blocks, [&, i = std::size_t{0}](void*) mutable { return i++ % 3 == 0; });
  held.Take(pool, 100);
  held.Check(pool);
  for (void* p : held.blocks) pool.Give(p);
}

TEST(BlockPool, BlocksFreedOrTakenOnOtherThreadsComeBackOnce) {
  BlockPool pool(kSize, 64);
  Held kept;
  for (int round = 0; round < 3; ++round) {
    Held batches[4];
    for (auto& b : batches) b.Take(pool, 300);
    std::vector<std::thread> workers;
    std::vector<void*> takenThere[4];
    for (int w = 0; w < 4; ++w) {
      workers.emplace_back([&pool, &batches, &takenThere, w] {
        for (void* p : batches[w].blocks) pool.Give(p);
        for (int i = 0; i < 50; ++i) takenThere[w].push_back(pool.Take());
      });
    }
    kept.Take(pool, 200);  // while the workers give back
    for (auto& t : workers) t.join();
    for (auto& list : takenThere) {
      for (void* p : list) pool.Give(p);
    }
    kept.Take(pool, 1500);  // reaches the blocks given back on the workers
    kept.Check(pool);
  }
  for (void* p : kept.blocks) pool.Give(p);
}

TEST(BlockPool, FreedBlocksGoOutAgainInTheOrderTheyWereFirstMade) {
  // After a scattered teardown, what is made next should lie together in making order again.
  if (!BlockPool::Pooled()) GTEST_SKIP() << "every block is its own heap allocation here";
  BlockPool pool(kSize, 64);
  std::vector<void*> made;
  for (int i = 0; i < 1000; ++i) made.push_back(pool.Take());  // several chunks
  std::map<void*, std::size_t> rank;
  for (std::size_t i = 0; i < made.size(); ++i) rank[made[i]] = i;
  std::vector<void*> given;
  for (std::size_t i = 0; i < made.size(); i += 3) given.push_back(made[i]);
  std::shuffle(given.begin(), given.end(), std::mt19937(7));
  for (void* p : given) pool.Give(p);
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < given.size(); ++i) order.push_back(rank.at(pool.Take()));
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(order.size(), given.size());
  EXPECT_EQ(rank.count(pool.Take()), 0u) << "a held block went out again";
}

TEST(BlockPool, ManyBlocksOfAnObjectsSizeSpanLargeChunks) {
  // Enough for chunks of several megabytes, which are mapped apart from the heap.
  BlockPool pool(300, 256);
  Held held;
  held.Take(pool, 30000);
  for (std::size_t i = 0; i < held.blocks.size(); i += 2) pool.Give(held.blocks[i]);
  std::erase_if(held.blocks, [i = std::size_t{0}](void*) mutable { return i++ % 2 == 0; });
  held.Take(pool, 20000);
  held.Check(pool);
  for (void* p : held.blocks) pool.Give(p);
}

}  // namespace

TEST(BlockPool, HeldBlocksAreNumberedDenselyLowestFreeFirst) {
  // The same numbers where blocks are plain heap allocations: what is kept by number beside the
  // blocks must not depend on how they are made.
  BlockPool pool(kSize, 64);
  std::vector<void*> held;
  for (std::size_t i = 0; i < 300; ++i) {
    held.push_back(pool.Take());  // several chunks
    EXPECT_EQ(pool.NumberOf(held.back()), i);
  }
  EXPECT_GE(pool.numbers(), held.size());
  const std::size_t freed[] = {299, 5, 64, 0, 150};
  for (std::size_t n : freed) pool.Give(held[n]);
  for (std::size_t want : {0, 5, 64, 150, 299, 300}) {
    void* p = pool.Take();
    EXPECT_EQ(pool.NumberOf(p), want);
    if (want < held.size())
      held[want] = p;
    else
      held.push_back(p);
  }
  for (std::size_t i = 0; i < held.size(); ++i) EXPECT_EQ(pool.NumberOf(held[i]), i) << "block " << i;
  int outside = 0;
  EXPECT_EQ(pool.NumberOf(&outside), BlockPool::kNoNumber);
  void* elsewhere = nullptr;
  std::thread([&] { elsewhere = pool.Take(); }).join();
  EXPECT_EQ(pool.NumberOf(elsewhere), BlockPool::kNoNumber) << "taken off the main thread";
  pool.Give(elsewhere);
  for (void* p : held) pool.Give(p);
}

TEST(BlockPool, NumbersAreFoundForBlocksOfEveryChunk) {
  // Small chunks from the heap and large mapped ones, looked up out of order.
  BlockPool pool(256, 256);
  std::vector<void*> held;
  for (std::size_t i = 0; i < 40000; ++i) held.push_back(pool.Take());
  std::vector<std::size_t> order(held.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::shuffle(order.begin(), order.end(), std::mt19937(3));
  std::size_t wrong = 0;
  for (std::size_t i : order) wrong += pool.NumberOf(held[i]) != i;
  EXPECT_EQ(wrong, 0u);
  for (void* p : held) pool.Give(p);
}
