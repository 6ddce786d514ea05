#include "platform/BlockPool.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <new>

#include "platform/Threads.h"

namespace engine {

namespace {
constexpr std::size_t kAlign = alignof(std::max_align_t);
std::size_t Rounded(std::size_t n) { return (std::max(n, sizeof(void*)) + kAlign - 1) / kAlign * kAlign; }

// A small program keeps small chunks; past this many, each new chunk is as big as all before it.
constexpr std::size_t kSmallChunks = 16;
// Chunks of at least a large page ask for large pages: the pages are filled as blocks go out,
// lowest first, so the count held stays near the count used.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
// Addresses set aside for one pool, as much as the system allows up to this; only chunks made
// take memory. Halved until the system agrees.
constexpr std::size_t kMostReserved = std::size_t{64} << 30;
constexpr std::size_t kLeastReserved = std::size_t{64} << 20;

std::size_t PageSize() {
  static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  return page;
}
}  // namespace

BlockPool::BlockPool(std::size_t blockSize, std::size_t perChunk)
    : size_(Rounded(blockSize)),
      shift_(std::has_single_bit(size_) ? static_cast<unsigned>(std::countr_zero(size_)) : 0),
      perChunk_((std::max<std::size_t>(perChunk, 1) + 63) / 64 * 64) {}

BlockPool::~BlockPool() {
  TakeReturned();
  if (reserved_) munmap(reinterpret_cast<void*>(base_), reserved_);
}

bool BlockPool::Pooled() { return kPooledBuild; }

void* BlockPool::Take() {
  // Off the main thread: a block of its own, freed to the heap again.
  if (!OnMainThread()) return ::operator new(size_);
  if (returned_.load(std::memory_order_relaxed)) TakeReturned();
  const std::size_t block = TakeNumber();
  if (!kPooledBuild) {
    void* p = nullptr;
    try {
      p = ::operator new(size_);
      heapNumbers_.emplace(p, block);
    } catch (...) {
      ::operator delete(p);
      MarkFree(block);
      throw;
    }
    return p;
  }
  return reinterpret_cast<void*>(base_ + block * size_);
}

std::size_t BlockPool::TakeNumber() {
  while (lowSummary_ < summary_.size() && summary_[lowSummary_] == 0) ++lowSummary_;
  if (lowSummary_ == summary_.size()) Grow();
  std::uint64_t& sum = summary_[lowSummary_];
  const std::size_t w = lowSummary_ * 64 + static_cast<std::size_t>(std::countr_zero(sum));
  std::uint64_t& word = free_[w];
  const std::size_t block = w * 64 + static_cast<std::size_t>(std::countr_zero(word));
  word &= word - 1;
  if (word == 0) sum &= ~(std::uint64_t{1} << (w % 64));
  return block;
}

void BlockPool::Give(void* p) noexcept {
  if (!p) return;
  if (OnMainThread()) {
    Free(p);
    return;
  }
  // Only the main thread takes from this list, and it takes it whole: a reused block cannot
  // fool the exchange.
  Block* b = static_cast<Block*>(p);
  Block* head = returned_.load(std::memory_order_relaxed);
  do {
    b->next = head;
  } while (!returned_.compare_exchange_weak(head, b, std::memory_order_release, std::memory_order_relaxed));
}

void BlockPool::TakeReturned() {
  for (Block* b = returned_.exchange(nullptr, std::memory_order_acquire); b;) {
    Block* next = b->next;
    Free(b);
    b = next;
  }
}

void BlockPool::Free(void* p) noexcept {
  if (!kPooledBuild) {
    if (auto it = heapNumbers_.find(p); it != heapNumbers_.end()) {
      MarkFree(it->second);
      heapNumbers_.erase(it);
    }
    ::operator delete(p);
    return;
  }
  const std::size_t block = NumberOf(p);
  if (block == kNoNumber) {
    ::operator delete(p);  // taken off the main thread
    return;
  }
  MarkFree(block);
}

std::size_t BlockPool::HeapNumberOf(const void* p) const {
  const auto it = heapNumbers_.find(p);
  return it == heapNumbers_.end() ? kNoNumber : it->second;
}

void BlockPool::Grow() {
  const std::size_t first = numbers_;
  const std::size_t count = chunks_ < kSmallChunks ? perChunk_ : first;
  if (kPooledBuild) {
    if (!reserved_) {
      // Aligned to a large page, so that the big chunks, which start at a multiple of one, fill
      // whole large pages.
      for (std::size_t want = kMostReserved; want >= kLeastReserved && !reserved_; want /= 2) {
        void* at =
            mmap(nullptr, want + kLargePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (at == MAP_FAILED) continue;
        const auto raw = reinterpret_cast<std::uintptr_t>(at);
        base_ = (raw + kLargePage - 1) / kLargePage * kLargePage;
        if (base_ > raw) munmap(at, base_ - raw);
        const std::uintptr_t end = base_ + want;
        if (raw + want + kLargePage > end)
          munmap(reinterpret_cast<void*>(end), raw + want + kLargePage - end);
        reserved_ = want;
      }
      if (!reserved_) throw std::bad_alloc();
    }
    const std::size_t bytes = count * size_;
    if (bytes > reserved_ - span_) throw std::bad_alloc();
    // Pages already usable from the chunk before are made usable again: that changes nothing.
    const std::size_t page = PageSize();
    const std::uintptr_t start = base_ + span_;
    const std::uintptr_t from = start / page * page;
    const std::uintptr_t to = std::min((start + bytes + page - 1) / page * page, base_ + reserved_);
    if (mprotect(reinterpret_cast<void*>(from), to - from, PROT_READ | PROT_WRITE) != 0)
      throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
    // From the first large page wholly its own: the smaller chunks before keep small pages.
    const std::uintptr_t huge = (start + kLargePage - 1) / kLargePage * kLargePage;
    if (bytes >= kLargePage && huge < to) madvise(reinterpret_cast<void*>(huge), to - huge, MADV_HUGEPAGE);
#endif
  }
  const std::size_t words = (first + count) / 64;
  free_.resize(words, ~std::uint64_t{0});
  summary_.resize((words + 63) / 64, 0);
  // Only now: a failure above leaves the pool as it was.
  if (kPooledBuild) span_ += count * size_;
  ++chunks_;
  numbers_ = first + count;
  for (std::size_t w = first / 64; w < words; ++w) summary_[w / 64] |= std::uint64_t{1} << (w % 64);
  lowSummary_ = std::min(lowSummary_, first / 4096);
}

}  // namespace engine
