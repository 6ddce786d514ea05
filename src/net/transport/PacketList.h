#pragma once
// The received message texts awaiting dispatch, oldest first. Connections append on worker
// threads; the dispatcher takes them on the main thread. Every access takes the list's lock.
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

class PacketList {
 public:
  void Add(std::string text) {
    std::lock_guard lock(mutex_);
    texts_.push_back(std::move(text));
  }
  /// Every queued text, oldest first; the list is left empty.
  std::vector<std::string> TakeAll() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.swap(texts_);
    return out;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    texts_.clear();
  }
  std::size_t Size() const {
    std::lock_guard lock(mutex_);
    return texts_.size();
  }

 private:
  mutable std::mutex mutex_;  // guards texts_
  std::vector<std::string> texts_;
};
