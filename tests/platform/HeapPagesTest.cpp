#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/HeapPages.h"

#if __has_include(<mimalloc.h>)
#include <mimalloc.h>
#pragma weak mi_option_get
#pragma weak mi_option_set
#endif

namespace {

// Pages go back at once, yet the allocator's own delay for everything else is left as it was,
// whatever the threads that ask at the same time.
TEST(HeapPages, ReturningPagesLeavesTheAllocatorsDelayAsItWas) {
#if __has_include(<mimalloc.h>)
  if (mi_option_get == nullptr) GTEST_SKIP() << "not built with mimalloc";
  const long delay = mi_option_get(mi_option_decommit_delay);
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([] {
      for (int i = 0; i < 200; ++i) {
        std::vector<char> block(64 * 1024 + static_cast<std::size_t>(i), 'x');
        block.clear();
        block.shrink_to_fit();
        engine::ReturnFreeHeapPages();
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(mi_option_get(mi_option_decommit_delay), delay);
#else
  GTEST_SKIP() << "no mimalloc header";
#endif
}

}  // namespace
