#pragma once
// The registry of the higher subsystems' interfaces: one slot per subsystem, filled once at
// start-up by the composition root. A lower layer reaches a higher one only through these (or
// through the dispatch table and send-message).
//
//   Subsystems::Get<IScenes>().MoveLoadingScene(true);
//
// Each interface names the subsystem that fills it (`kSubsystem`). While that subsystem is not
// installed, its empty slot answers with the interface's stand-in, which logs each operation the
// first time it is called, counts the calls and returns the operation's stated default. Once the
// subsystem is installed, the stand-in no longer answers: an empty slot then is a wiring fault
// (the composition root refuses to start with one).
//
// The default is written once, as the operation's body in its interface:
//
//   virtual std::string SelectCtg() {
//     Subsystems::Skipped(this, "IShop.SelectCtg");
//     return {};
//   }
//
// and the stand-in is the interface itself, overriding nothing (StandIn<I>). A default body
// reached on any other object is an implementation that forgot the operation: Skipped throws.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Threads.h"

class Subsystems {
 public:
  /// The installed implementation of `I`; its stand-in while I::kSubsystem is not installed.
  /// Throws std::logic_error when that subsystem is installed and left the slot empty.
  template <class I>
  static I& Get() {
    if (I* impl = Slot<I>().get()) return *impl;
    if (I* live = Live<I>().component) return *live;
    if (Live<I>().where.empty() && IsSubsystemInstalled(I::kSubsystem))
      throw UnfilledSlot(I::kName, I::kSubsystem);
    return StandIn<I>();
  }
  /// The stand-in of `I`: the interface with every operation at its default.
  template <class I>
  static I& StandIn() {
    static StandInOf<I> standIn;
    return standIn;
  }
  /// An operation's default: logs and counts the call as LogUnboundCall does. `role` is the
  /// object answering; unless it is the stand-in, the implementation lacks the operation, and
  /// this throws std::logic_error. The arguments are passed only to show what the default drops.
  template <class I, class... Dropped>
  static void Skipped(const I* role, std::string_view operation, const Dropped&...) {
    if (role != &StandIn<I>()) throw NotImplemented(operation);
    if (const std::string& where = Live<I>().where; !where.empty())
      LogUnboundCall(std::string(operation) + " (no " + where + ")");
    else
      LogUnboundCall(operation);
  }
  template <class I>
  static bool IsInstalled() {
    return Slot<I>() != nullptr || !Live<I>().where.empty();
  }
  /// Fills the slot of `I`. Throws std::logic_error when it is filled already or `impl` is null.
  /// One object may fill the slots of several role interfaces it implements. Main thread only
  /// (checked in debug builds).
  template <class I>
  static void Install(std::shared_ptr<I> impl) {
    TW_MAIN_THREAD_ONLY("installing an interface");
    if (!impl) throw std::logic_error(std::string(I::kName) + ": installed as nothing");
    if (Slot<I>()) throw std::logic_error(std::string(I::kName) + ": installed twice");
    Slot<I>() = std::move(impl);
  }

  /// Fills the slot of `I` with whichever scene component binds itself while it lives; between
  /// two such components the stand-in answers, each operation logged once as
  /// "<operation> (no <where>)" (`where`: "fishing scene"). Throws like Install when filled.
  template <class I>
  static void InstallLive(std::string where) {
    TW_MAIN_THREAD_ONLY("installing an interface");
    if (Slot<I>() || !Live<I>().where.empty())
      throw std::logic_error(std::string(I::kName) + ": installed twice");
    Live<I>().where = std::move(where);
  }
  /// For the component filling `I` (see InstallLive): it answers from now on (its wake).
  template <class I>
  static void Bind(I& component) {
    Live<I>().component = &component;
  }
  /// For the component filling `I`: it no longer answers (its destroy). Nothing when another
  /// component has bound itself since.
  template <class I>
  static void Unbind(I& component) {
    if (Live<I>().component == &component) Live<I>().component = nullptr;
  }

  /// The interfaces whose slot is empty, in subsystem order.
  static std::vector<std::string_view> Unbound();
  /// The interfaces subsystem `subsystem` fills whose slot is empty.
  static std::vector<std::string_view> UnboundOf(int subsystem);
  /// The subsystem that fills the interface called `name`; 0 for a name no interface has.
  static int SubsystemOf(std::string_view name);

  /// Marks subsystem `subsystem` installed: from now on its interfaces' stand-ins do not answer.
  static void MarkInstalled(int subsystem);
  static bool IsSubsystemInstalled(int subsystem);

  /// Empties every slot and the screen registry, forgets the installed subsystems and the
  /// stand-ins' calls.
  static void Reset();

  /// For stand-ins: logs "<operation>: not available yet; skipped" the first time only, and
  /// counts every call.
  static void LogUnboundCall(std::string_view operation);
  struct StandInCall {
    std::string operation;
    long count;
  };
  /// Every operation a stand-in answered since the last reset, with how often, by name.
  static std::vector<StandInCall> StandInCalls();
  /// Logs one warning per operation a stand-in answered, with its count (at exit).
  static void LogStandInCalls();

 private:
  template <class I>
  class StandInOf final : public I {};

  static std::logic_error UnfilledSlot(std::string_view name, int subsystem);
  static std::logic_error NotImplemented(std::string_view operation);

  template <class I>
  static std::shared_ptr<I>& Slot() {
    static std::shared_ptr<I> slot;
    return slot;
  }
  // A slot filled by a scene component: where it lives, and the live one.
  template <class I>
  struct LiveSlot {
    std::string where;
    I* component = nullptr;
  };
  template <class I>
  static LiveSlot<I>& Live() {
    static LiveSlot<I> live;
    return live;
  }
  template <class I>
  static void Empty() {
    Slot<I>().reset();
    Live<I>() = {};
  }
  template <class I>
  static void AddIfEmpty(std::vector<std::string_view>& names, int subsystem) {
    if (!Slot<I>() && Live<I>().where.empty() && (subsystem == 0 || I::kSubsystem == subsystem))
      names.push_back(I::kName);
  }
  template <class... I>
  friend struct SubsystemList;
};
