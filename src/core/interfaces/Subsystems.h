#pragma once
// The registry of the higher subsystems' interfaces: one slot per subsystem, filled once at
// start-up by the composition root. A lower layer reaches a higher one only through these (or
// through the dispatch table and send-message).
//
//   Subsystems::Get<IApp>().MoveLoadingScene(true);
//
// A slot nobody filled answers with its interface's stand-in, which logs each operation the
// first time it is called and returns the operation's stated default.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Threads.h"

class Subsystems {
 public:
  /// The installed implementation of `I`, or its stand-in.
  template <class I>
  static I& Get() {
    I* impl = Slot<I>().get();
    return impl ? *impl : I::StandIn();
  }
  template <class I>
  static bool IsInstalled() {
    return Slot<I>() != nullptr;
  }
  /// Fills the slot of `I`. Throws std::logic_error when it is filled already or `impl` is null.
  /// Main thread only (checked in debug builds).
  template <class I>
  static void Install(std::unique_ptr<I> impl) {
    TW_MAIN_THREAD_ONLY("installing an interface");
    if (!impl) throw std::logic_error(std::string(I::kName) + ": installed as nothing");
    if (Slot<I>()) throw std::logic_error(std::string(I::kName) + ": installed twice");
    Slot<I>() = std::move(impl);
  }

  /// The interfaces whose slot is empty, in subsystem order.
  static std::vector<std::string_view> Unbound();
  /// Empties every slot and forgets which unbound operations were logged.
  static void Reset();

  /// For stand-ins: logs "<operation>: not available yet; skipped" the first time only.
  static void LogUnboundCall(std::string_view operation);

 private:
  template <class I>
  static std::unique_ptr<I>& Slot() {
    static std::unique_ptr<I> slot;
    return slot;
  }
  template <class I>
  static void Empty() {
    Slot<I>().reset();
  }
  template <class I>
  static void AddIfEmpty(std::vector<std::string_view>& names) {
    if (!Slot<I>()) names.push_back(I::kName);
  }
  template <class... I>
  friend struct SubsystemList;
};
