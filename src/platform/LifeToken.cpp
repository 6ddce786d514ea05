#include "platform/LifeToken.h"

#include <memory>
#include <vector>

#include "platform/Threads.h"

namespace engine {

// Tokens are made on the main thread (with their objects and components) and handed out from a
// list only it reads. Tokens freed elsewhere are pushed onto a shared list, which the main
// thread takes whole when its own runs dry: a single taker cannot be fooled by a reused node.
// Memory stays at the peak count; it is never returned.
class LifeTokenPool {
 public:
  LifeToken* Take() {
    if (!OnMainThread()) return new LifeToken();  // rare; joins the pool when freed
    if (!free_) free_ = returned_.exchange(nullptr, std::memory_order_acquire);
    if (!free_) Grow();
    LifeToken* t = free_;
    free_ = t->next_;
    t->next_ = nullptr;
    t->alive = true;
    return t;
  }

  void Give(LifeToken* t) {
    if (OnMainThread()) {
      t->next_ = free_;
      free_ = t;
      return;
    }
    LifeToken* head = returned_.load(std::memory_order_relaxed);
    do {
      t->next_ = head;
    } while (!returned_.compare_exchange_weak(head, t, std::memory_order_release, std::memory_order_relaxed));
  }

 private:
  static constexpr std::size_t kPerChunk = 1024;
  void Grow() {
    chunks_.push_back(std::make_unique<LifeToken[]>(kPerChunk));
    LifeToken* chunk = chunks_.back().get();
    for (std::size_t i = kPerChunk; i-- > 0;) {
      chunk[i].next_ = free_;
      free_ = &chunk[i];
    }
  }

  LifeToken* free_ = nullptr;  // main thread only
  std::atomic<LifeToken*> returned_{nullptr};
  std::vector<std::unique_ptr<LifeToken[]>> chunks_;
};

namespace {
// Never destroyed: handles may outlive static destruction.
LifeTokenPool& Pool() {
  static auto* pool = new LifeTokenPool();
  return *pool;
}
}  // namespace

LifeRef LifeRef::Make() {
  LifeRef r;
  r.t_ = Pool().Take();
  r.t_->refs_.store(1, std::memory_order_relaxed);
  return r;
}

void LifeRef::Recycle(LifeToken* t) { Pool().Give(t); }

}  // namespace engine
