#pragma once
// An event of the store manager: the handlers of the screens that listen while they are shown.
// A screen subscribes under its own key; subscribing again replaces its handler, so it is never
// called twice. Raising an event without handlers does nothing.
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class IAPEvent {
 public:
  using Handler = std::function<void(Args...)>;

  /// Removes `owner`'s handler, then adds `handler` under that key.
  void Subscribe(const void* owner, Handler handler) {
    Unsubscribe(owner);
    handlers_.emplace_back(owner, std::move(handler));
  }
  void Unsubscribe(const void* owner) {
    std::erase_if(handlers_, [owner](const auto& h) { return h.first == owner; });
  }
  /// Calls every handler in subscription order; a handler may subscribe or unsubscribe meanwhile.
  void Raise(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& h : handlers) h.second(args...);
  }
  bool HasHandlers() const { return !handlers_.empty(); }
  void Clear() { handlers_.clear(); }

 private:
  std::vector<std::pair<const void*, Handler>> handlers_;
};
