#pragma once
// Liveness shared between an object or component and its weak handles. Every object and every
// component has one, and lists are rebuilt by the thousand: tokens come from a block pool
// instead of the heap. A handle may be dropped on any thread, so the count is atomic.
#include <atomic>
#include <utility>

namespace engine {

struct LifeToken {
  bool alive = true;

 private:
  friend class LifeRef;
  std::atomic<int> refs_{0};
};

/// A counted reference to a token; the last one gives the token back to the pool.
class LifeRef {
 public:
  LifeRef() = default;
  /// A new live token, held by this reference alone.
  static LifeRef Make();

  LifeRef(const LifeRef& o) noexcept : t_(o.t_) {
    if (t_) t_->refs_.fetch_add(1, std::memory_order_relaxed);
  }
  LifeRef(LifeRef&& o) noexcept : t_(std::exchange(o.t_, nullptr)) {}
  LifeRef& operator=(const LifeRef& o) noexcept {
    LifeRef copy(o);
    std::swap(t_, copy.t_);
    return *this;
  }
  LifeRef& operator=(LifeRef&& o) noexcept {
    LifeRef moved(std::move(o));
    std::swap(t_, moved.t_);
    return *this;
  }
  ~LifeRef() {
    if (t_ && t_->refs_.fetch_sub(1, std::memory_order_acq_rel) == 1) Recycle(t_);
  }

  LifeToken* get() const { return t_; }
  LifeToken* operator->() const { return t_; }
  explicit operator bool() const { return t_ != nullptr; }
  bool operator==(const LifeRef& o) const { return t_ == o.t_; }

 private:
  static void Recycle(LifeToken* t);
  LifeToken* t_ = nullptr;
};

}  // namespace engine
