#include "platform/LifeToken.h"

#include <new>

#include "platform/BlockPool.h"

namespace engine {

namespace {
// Never destroyed: handles may outlive static destruction.
BlockPool& Tokens() {
  static auto* pool = new BlockPool(sizeof(LifeToken), 1024);
  return *pool;
}
}  // namespace

LifeRef LifeRef::Make() {
  LifeRef r;
  r.t_ = new (Tokens().Take()) LifeToken();
  r.t_->refs_.store(1, std::memory_order_relaxed);
  return r;
}

void LifeRef::Recycle(LifeToken* t) {
  t->~LifeToken();
  Tokens().Give(t);
}

}  // namespace engine
