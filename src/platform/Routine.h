#pragma once
// Routines that continue across frames: C++20 coroutines owned by a component.
//
//   engine::Routine Blink() {
//     co_await engine::WaitForSeconds(0.5f);
//     co_await engine::NextFrame();
//   }
//   StartCoroutine(Blink());
//
// Starting one runs its first step inside the start call. A routine lives as long
// as its owner: it stops when the owner is destroyed or its object is hidden.
#include <coroutine>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class Runtime;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until, Routine, Async };

/// An asynchronous operation a routine can wait for (scene loads, web requests).
struct AsyncOperation {
  bool isDone = false;
  bool succeeded = false;
  float progress = 0;
};
using AsyncHandle = std::shared_ptr<AsyncOperation>;

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  std::coroutine_handle<> handle;
  Component* owner = nullptr;
  std::string name;
  WaitKind wait = WaitKind::None;
  double until = 0;  // Seconds / RealSeconds: the clock value to reach
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> other;
  AsyncHandle async;
  std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one's end
  long long suspendFrame = -1;
  bool done = false;
  bool running = false;

  void Finish();  ///< Destroys the frame (deferred while it runs).
  void Stop();    ///< Stops it unless it has ended.
  /// Runs its next step; once it has ended, resumes the routines waiting for it. The caller
  /// holds it, as the step may drop every other holder.
  void Resume();
  /// Whether what it waits for has come, by the loop's clocks; `endOfFrame` is the pass after
  /// the GUI pass, where only end-of-frame waits are due.
  bool Ready(const Runtime& rt, bool endOfFrame) const;
  ~RoutineState();
};

/// The handle StartCoroutine returns: lets a caller stop or wait for the routine.
class Coroutine {
 public:
  Coroutine() = default;
  explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool IsRunning() const { return state_ && !state_->done; }
  explicit operator bool() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};

class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;  // owned by the Routine / scheduler, which own the frame
    Routine get_return_object() {
      auto s = std::make_shared<RoutineState>();
      s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      state = s.get();
      return Routine(std::move(s));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : state_(std::move(o.state_)) {}
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();  ///< A routine never started is destroyed here.

  std::shared_ptr<RoutineState> Release() { return std::move(state_); }
  bool valid() const { return state_ != nullptr; }

  // `co_await Child()` starts the child on the same owner and waits for its end.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Handle parent);
  void await_resume() const noexcept {}

 private:
  explicit Routine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  std::shared_ptr<RoutineState> state_;
};

namespace detail {
/// Records what the suspending routine waits for.
struct WaitAwaiter {
  WaitKind kind;
  double amount = 0;
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> other;
  AsyncHandle async;
  bool await_ready() const noexcept { return false; }
  bool await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
inline detail::WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame}; }
/// Seconds of scaled time.
inline detail::WaitAwaiter WaitForSeconds(double s) { return {WaitKind::Seconds, s}; }
inline detail::WaitAwaiter WaitForSecondsRealtime(double s) { return {WaitKind::RealSeconds, s}; }
inline detail::WaitAwaiter WaitUntil(std::function<bool()> p) { return {WaitKind::Until, 0, std::move(p)}; }
inline detail::WaitAwaiter WaitWhile(std::function<bool()> p) {
  return {WaitKind::Until, 0, [p = std::move(p)] { return !p(); }};
}
inline detail::WaitAwaiter WaitFor(const Coroutine& c) { return {WaitKind::Routine, 0, {}, c.state()}; }
inline detail::WaitAwaiter WaitFor(AsyncHandle op) { return {WaitKind::Async, 0, {}, {}, std::move(op)}; }

}  // namespace engine
