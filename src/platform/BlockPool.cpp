#include "platform/BlockPool.h"

#include <algorithm>
#include <new>

#include "platform/Threads.h"

namespace engine {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kAlign = alignof(std::max_align_t);
std::size_t Rounded(std::size_t n) { return (std::max(n, sizeof(void*)) + kAlign - 1) / kAlign * kAlign; }
}  // namespace

BlockPool::BlockPool(std::size_t blockSize, std::size_t perChunk)
    : size_(Rounded(blockSize)), perChunk_(perChunk ? perChunk : 1) {}

void* BlockPool::Take() {
  if (!kPooled) return ::operator new(size_);
  // Off the main thread: a block of its own, which joins the pool when freed.
  if (!OnMainThread()) return ::operator new(size_);
  if (!free_) free_ = returned_.exchange(nullptr, std::memory_order_acquire);
  if (!free_) Grow();
  Block* b = free_;
  free_ = b->next;
  return b;
}

void BlockPool::Give(void* p) noexcept {
  if (!p) return;
  if (!kPooled) {
    ::operator delete(p);
    return;
  }
  Block* b = static_cast<Block*>(p);
  if (OnMainThread()) {
    b->next = free_;
    free_ = b;
    return;
  }
  // Only the main thread takes from this list, and it takes it whole: a reused block cannot
  // fool the exchange.
  Block* head = returned_.load(std::memory_order_relaxed);
  do {
    b->next = head;
  } while (!returned_.compare_exchange_weak(head, b, std::memory_order_release, std::memory_order_relaxed));
}

void BlockPool::Grow() {
  chunks_.push_back(std::make_unique_for_overwrite<std::byte[]>(size_ * perChunk_));
  std::byte* chunk = chunks_.back().get();
  for (std::size_t i = perChunk_; i-- > 0;) {
    Block* b = reinterpret_cast<Block*>(chunk + i * size_);
    b->next = free_;
    free_ = b;
  }
}

}  // namespace engine
