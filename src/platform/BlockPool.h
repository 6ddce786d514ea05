#pragma once
// Fixed-size blocks for what is made and freed by the thousand (objects, components, their life
// tokens): handed out from chunks, and kept for the next ones instead of going back to the heap,
// so memory stays at the peak count. The lowest free block goes out first, so that what is made
// after a scattered teardown lies together again, in the order it was made; chunks grow with the
// count, and a big one asks for large pages, so that walking many blocks costs few page look-ups.
// The chunks follow each other in one range of addresses set aside with the first (only what is
// used takes memory), so that a block's number is its distance from the start: dense, the lowest
// free first, and found from its address without reading the block. What keeps something per
// block beside the blocks (where an object stands in its lists) indexes it by that.
// Blocks are handed out on the main thread, where objects are made; one may be freed on any thread
// (a handle dropped by a worker), and goes back through a lock-free list that the main thread
// takes whole when it next hands one out. Under the address sanitizer every block is a plain heap
// allocation, so misuse is still caught; the numbers are the same there, kept in a map.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class BlockPool {
 public:
  BlockPool(std::size_t blockSize, std::size_t perChunk);
  ~BlockPool();
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  std::size_t blockSize() const { return size_; }
  void* Take();
  void Give(void* p) noexcept;
  /// False where every block is a plain heap allocation (under the address sanitizer).
  static bool Pooled();

  static constexpr std::size_t kNoNumber = ~std::size_t{0};
  /// The number of a block now held, or kNoNumber for one taken off the main thread.
  /// Main thread only.
  std::size_t NumberOf(const void* p) const {
    if (!kPooledBuild) return HeapNumberOf(p);
    const std::uintptr_t off = reinterpret_cast<std::uintptr_t>(p) - base_;
    return off < span_ ? (shift_ ? off >> shift_ : off / size_) : kNoNumber;
  }
  /// Numbers run below this: the blocks made so far.
  std::size_t numbers() const { return numbers_; }

 private:
  struct Block {
    Block* next;
  };
#if defined(__SANITIZE_ADDRESS__)
  static constexpr bool kPooledBuild = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  static constexpr bool kPooledBuild = false;
#else
  static constexpr bool kPooledBuild = true;
#endif
#else
  static constexpr bool kPooledBuild = true;
#endif
  void Grow();
  std::size_t TakeNumber();
  void TakeReturned();
  void Free(void* p) noexcept;
  std::size_t HeapNumberOf(const void* p) const;
  void MarkFree(std::size_t block) {
    free_[block / 64] |= std::uint64_t{1} << (block % 64);
    summary_[block / 4096] |= std::uint64_t{1} << (block / 64 % 64);
    if (block / 4096 < lowSummary_) lowSummary_ = block / 4096;
  }

  std::size_t size_;
  unsigned shift_;  // log2 of size_ where that is a power of two, else 0
  std::size_t perChunk_;
  std::uintptr_t base_ = 0;             // the range set aside for the blocks
  std::size_t reserved_ = 0;            // its bytes
  std::size_t span_ = 0;                // bytes of blocks made, from base_
  std::size_t numbers_ = 0;             // blocks made
  std::size_t chunks_ = 0;              // times grown
  std::vector<std::uint64_t> free_;     // a bit per block, set while it is free
  std::vector<std::uint64_t> summary_;  // a bit per word of free_ that has one set
  std::size_t lowSummary_ = 0;          // no word of summary_ below it has a bit set
  std::atomic<Block*> returned_{nullptr};
  // Where blocks are heap allocations: the number of each one held.
  std::unordered_map<const void*, std::size_t> heapNumbers_;
};

}  // namespace engine
