#pragma once
// An object's components in add order. Nearly every object has one to three, and a rebuilt list
// makes and walks thousands of objects: those few live inside the object, with no block of their
// own to allocate, free and fetch on every walk.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <span>

namespace engine {

class Component;

class ComponentList {
 public:
  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;
  /// Takes the members; `from` is left empty.
  ComponentList(ComponentList&& from) noexcept : size_(from.size_), capacity_(from.capacity_) {
    if (from.onHeap()) {
      heap_ = from.heap_;
    } else {
      std::memcpy(inline_, from.inline_, sizeof inline_);
    }
    from.size_ = 0;
    from.capacity_ = kInline;
  }
  ~ComponentList() {
    if (onHeap()) delete[] heap_;
  }

  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  Component* const* begin() const { return data(); }
  Component* const* end() const { return data() + size_; }
  Component* operator[](std::size_t i) const { return data()[i]; }
  std::span<Component* const> view() const { return {data(), size_}; }

  /// May throw std::bad_alloc, leaving the list as it was.
  void PushBack(Component* c) {
    if (size_ == capacity_) Grow(capacity_ * 2);
    data()[size_++] = c;
  }
  /// Removes the first `c`, keeping the order of the rest. False if absent.
  bool Remove(const Component* c) {
    Component** d = data();
    for (std::uint32_t i = 0; i < size_; ++i) {
      if (d[i] != c) continue;
      std::memmove(d + i, d + i + 1, (size_ - i - 1) * sizeof(Component*));
      --size_;
      return true;
    }
    return false;
  }
  void Reserve(std::size_t n) {
    if (n > capacity_) Grow(static_cast<std::uint32_t>(n));
  }

 private:
  static constexpr std::uint32_t kInline = 3;
  bool onHeap() const { return capacity_ > kInline; }
  Component** data() { return onHeap() ? heap_ : inline_; }
  Component* const* data() const { return onHeap() ? heap_ : inline_; }
  void Grow(std::uint32_t to) {
    auto* bigger = new Component*[to];
    std::memcpy(bigger, data(), size_ * sizeof(Component*));
    if (onHeap()) delete[] heap_;
    heap_ = bigger;
    capacity_ = to;
  }

  union {
    Component* inline_[kInline] = {};
    Component** heap_;
  };
  std::uint32_t size_ = 0;
  std::uint32_t capacity_ = kInline;
};

}  // namespace engine
