#pragma once
// Fixed-size blocks for what is made and freed by the thousand (objects, components, their life
// tokens): handed out from chunks through a free list, and kept for the next ones instead of
// going back to the heap, so memory stays at the peak count. Blocks are handed out on the main
// thread, where objects are made; one may be freed on any thread (a handle dropped by a worker),
// and goes back through a lock-free list that the main thread takes whole when its own runs dry.
// Under the address sanitizer every block is a plain heap allocation, so misuse is still caught.
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace engine {

class BlockPool {
 public:
  BlockPool(std::size_t blockSize, std::size_t perChunk);
  BlockPool(const BlockPool&) = delete;
  BlockPool& operator=(const BlockPool&) = delete;

  std::size_t blockSize() const { return size_; }
  void* Take();
  void Give(void* p) noexcept;

 private:
  struct Block {
    Block* next;
  };
  void Grow();

  std::size_t size_;
  std::size_t perChunk_;
  Block* free_ = nullptr;  // main thread only
  std::atomic<Block*> returned_{nullptr};
  std::vector<std::unique_ptr<std::byte[]>> chunks_;
};

}  // namespace engine
