#pragma once
// Fixed-size blocks for what is made and freed by the thousand (objects, components, their life
// tokens): handed out from chunks, and kept for the next ones instead of going back to the heap,
// so memory stays at the peak count. The lowest free block goes out first, so that what is made
// after a scattered teardown lies together again, in the order it was made; chunks grow with the
// count, and a big one asks for large pages, so that walking many blocks costs few page look-ups.
// Blocks are handed out on the main thread, where objects are made; one may be freed on any thread
// (a handle dropped by a worker), and goes back through a lock-free list that the main thread
// takes whole when it next hands one out. Under the address sanitizer every block is a plain heap
// allocation, so misuse is still caught.
#include <atomic>
#include <cstddef>
#include <cstdint>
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

 private:
  struct Block {
    Block* next;
  };
  struct Chunk {
    std::byte* base;
    std::size_t bytes;  // what was asked of the system or the heap
    std::size_t first;  // number of its first block
    std::size_t count;  // blocks, a multiple of 64
    std::size_t span;   // bytes of blocks
    bool mapped;
  };
  void Grow();
  void TakeReturned();
  void Free(void* p) noexcept;
  void MarkFree(std::size_t block) {
    free_[block / 64] |= std::uint64_t{1} << (block % 64);
    summary_[block / 4096] |= std::uint64_t{1} << (block / 64 % 64);
    if (block / 4096 < lowSummary_) lowSummary_ = block / 4096;
  }

  std::size_t size_;
  std::size_t perChunk_;
  std::vector<Chunk> chunks_;             // in the order made; block numbers run on across them
  std::vector<std::uintptr_t> bases_;     // chunk base addresses, in address order
  std::vector<std::uint32_t> baseChunk_;  // the chunk of each of bases_
  std::size_t lastFreed_ = 0;             // the chunk of the block freed last
  std::vector<std::uint32_t> wordChunk_;  // the chunk of each word of free_
  std::vector<std::uint64_t> free_;       // a bit per block, set while it is free
  std::vector<std::uint64_t> summary_;    // a bit per word of free_ that has one set
  std::size_t lowSummary_ = 0;            // no word of summary_ below it has a bit set
  std::atomic<Block*> returned_{nullptr};
};

}  // namespace engine
