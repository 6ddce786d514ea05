#include "platform/BlockPool.h"

#include <sys/mman.h>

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
// Chunks of at least a large page are mapped apart, aligned to one, and ask for large pages:
// the pages are filled as blocks go out, lowest first, so the count held stays near the count used.
constexpr std::size_t kLargePage = std::size_t{2} << 20;
constexpr std::size_t kLine = 64;

std::byte* MapLarge(std::size_t bytes) {
  const std::size_t span = bytes + kLargePage;
  void* at = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) return nullptr;
  auto* raw = static_cast<std::byte*>(at);
  const auto addr = reinterpret_cast<std::uintptr_t>(raw);
  auto* base = raw + ((kLargePage - addr % kLargePage) % kLargePage);
  if (base > raw) munmap(raw, static_cast<std::size_t>(base - raw));
  std::byte* end = base + bytes;
  if (raw + span > end) munmap(end, static_cast<std::size_t>(raw + span - end));
#ifdef MADV_HUGEPAGE
  madvise(base, bytes, MADV_HUGEPAGE);  // advice only: without it the chunk works the same
#endif
  return base;
}
}  // namespace

BlockPool::BlockPool(std::size_t blockSize, std::size_t perChunk)
    : size_(Rounded(blockSize)),
      shift_(std::has_single_bit(size_) ? static_cast<unsigned>(std::countr_zero(size_)) : 0),
      perChunk_((std::max<std::size_t>(perChunk, 1) + 63) / 64 * 64) {}

BlockPool::~BlockPool() {
  TakeReturned();
  for (const Chunk& c : chunks_) {
    if (!c.base) continue;
    if (c.mapped) {
      munmap(c.base, c.bytes);
    } else {
      ::operator delete (c.base, std::align_val_t{kLine});
    }
  }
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
  const Chunk& c = chunks_[wordChunk_[block / 64]];
  return c.base + (block - c.first) * size_;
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
  const auto at = reinterpret_cast<std::uintptr_t>(p);
  // Blocks freed together mostly share a chunk; else the last chunk starting at or below it.
  const Chunk* c = chunks_.empty() ? nullptr : &chunks_[lastChunk_];
  if (!c || at - reinterpret_cast<std::uintptr_t>(c->base) >= c->span) c = FindChunk(at);
  if (!c) {
    ::operator delete(p);  // taken off the main thread
    return;
  }
  MarkFree(c->first + BlockIn(*c, at));
}

const BlockPool::Chunk* BlockPool::FindChunk(std::uintptr_t at) const {
  // Without branches on the addresses: a walk over blocks in random order would mispredict
  // most of a plain binary search.
  const std::uintptr_t* first = bases_.data();
  std::size_t n = bases_.size();
  if (n == 0 || at < *first) return nullptr;
  while (n > 1) {
    const std::size_t half = n / 2;
    first = first[half] <= at ? first + half : first;
    n -= half;
  }
  const std::uint32_t index = baseChunk_[static_cast<std::size_t>(first - bases_.data())];
  if (at - *first >= chunks_[index].span) return nullptr;
  lastChunk_ = index;
  return &chunks_[index];
}

std::size_t BlockPool::HeapNumberOf(const void* p) const {
  const auto it = heapNumbers_.find(p);
  return it == heapNumbers_.end() ? kNoNumber : it->second;
}

void BlockPool::Grow() {
  const std::size_t first = numbers();
  std::size_t count = chunks_.size() < kSmallChunks ? perChunk_ : first;
  std::size_t bytes = 0;
  std::byte* base = nullptr;
  bool mapped = false;
  if (kPooledBuild) {
    bytes = count * size_;
    if (bytes >= kLargePage) {
      bytes = (bytes + kLargePage - 1) / kLargePage * kLargePage;
      base = MapLarge(bytes);
      mapped = base != nullptr;
      if (mapped) count = bytes / size_ / 64 * 64;  // the whole mapping
    }
    if (!base) {
      bytes = count * size_;
      base = static_cast<std::byte*>(::operator new (bytes, std::align_val_t{kLine}));
    }
  }
  const auto index = static_cast<std::uint32_t>(chunks_.size());
  chunks_.push_back({base, bytes, first, count, base ? count * size_ : 0, mapped});
  if (base) {
    const auto start = reinterpret_cast<std::uintptr_t>(base);
    const auto at = std::upper_bound(bases_.begin(), bases_.end(), start) - bases_.begin();
    bases_.insert(bases_.begin() + at, start);
    baseChunk_.insert(baseChunk_.begin() + at, index);
  }
  const std::size_t words = (first + count) / 64;
  wordChunk_.resize(words, index);
  free_.resize(words, ~std::uint64_t{0});
  summary_.resize((words + 63) / 64, 0);
  for (std::size_t w = first / 64; w < words; ++w) summary_[w / 64] |= std::uint64_t{1} << (w % 64);
  lowSummary_ = std::min(lowSummary_, first / 4096);
}

}  // namespace engine
