/*
 * Carries routines from one suspension to the next: an awaiter records the wait in the
 * RoutineState, Ready tests it against the frame loop's clocks, and Resume runs the next step. A
 * routine that ends within its step has its waiters resumed directly by Resume; one finished while
 * suspended leaves them to find `done` through Ready.
 */
#include "platform/Routine.h"

#include <exception>
#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace engine {

void RoutineState::Finish() {
  done = true;
  if (running) return;  // destroyed by the resumer once the step returns
  if (handle) {
    auto h = handle;
    // Cleared first, so that a Finish reached from a destructor inside the frame cannot destroy it
    // twice.
    handle = nullptr;
    h.destroy();
  }
}

void RoutineState::Stop() {
  if (!done) Finish();
}

void RoutineState::Resume() {
  if (done || !handle) return;
  wait = WaitKind::None;
  running = true;
  handle.resume();
  running = false;
  if (!done && !handle.done()) return;
  // If the step stopped its own routine, `done` is already set and the frame was kept; with
  // `running` now false, this call destroys it.
  Finish();
  auto ended = std::move(waiters);
  waiters.clear();
  for (auto& weak : ended) {
    auto w = weak.lock();
    // A waiter may have been stopped or have gone on to another wait since it registered.
    if (w && !w->done && w->wait == WaitKind::Routine && w->other.get() == this) {
      w->other.reset();
      w->Resume();
    }
  }
}

bool RoutineState::Ready(const Runtime& rt, bool endOfFrame) const {
  if (endOfFrame) return wait == WaitKind::EndOfFrame;
  // Suspended in frame 10, a routine is first due in frame 11, even after a wait of 0 seconds;
  // only end-of-frame waits can come due in the same frame.
  if (wait == WaitKind::EndOfFrame || rt.frameCount <= suspendFrame) return false;
  switch (wait) {
    case WaitKind::None:
    case WaitKind::NextFrame:
      return true;
    case WaitKind::Seconds:
      return rt.time >= until;
    case WaitKind::RealSeconds:
      return rt.realtime >= until;
    case WaitKind::Until:
      return !predicate || predicate();
    case WaitKind::Routine:
      return !other || other->done;
    case WaitKind::Async:
      return !async || async->isDone;
    case WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

RoutineState::~RoutineState() {
  if (handle && !running) handle.destroy();
}

// Once this returns, the coroutine goes to its final suspend, so Resume treats a failure as an
// ordinary end and the waiters go on.
void Routine::promise_type::unhandled_exception() {
  std::string what = "unknown error";
  try {
    throw;
  } catch (const std::exception& e) {
    what = e.what();
  } catch (...) {
  }
  std::string owner;
  if (state && state->owner && state->owner->gameObject()) owner = state->owner->gameObject()->Path();
  Log::Error("routine " + (state && !state->name.empty() ? state->name : std::string("(unnamed)")) + " on " +
             owner + " failed: " + what);
}

Routine::~Routine() {
  // Null once Release or a move has handed the state on, so a started routine outlives this
  // object.
  if (state_) state_->Finish();
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (state_) state_->Finish();
    state_ = std::move(o.state_);
  }
  return *this;
}

bool Routine::await_suspend(Handle parent) {
  RoutineState* p = parent.promise().state;
  if (!p || !p->owner) return false;
  Coroutine child = Runtime::Get().Start(p->owner, std::move(*this), "");
  if (!child.IsRunning()) return false;  // finished in its first step: go on at once
  p->wait = WaitKind::Routine;
  p->other = child.state();
  p->other->waiters.push_back(p->weak_from_this());
  p->suspendFrame = Runtime::Get().frameCount;
  return true;
}

namespace detail {

bool WaitAwaiter::await_suspend(Routine::Handle h) {
  RoutineState* s = h.promise().state;
  Runtime& rt = Runtime::Get();
  if (kind == WaitKind::Routine && (!other || other->done)) return false;
  s->wait = kind;
  s->suspendFrame = rt.frameCount;
  s->predicate = std::move(predicate);
  s->other = std::move(other);
  s->async = std::move(async);
  // `other` was moved from above, so only s->other can be used here.
  if (kind == WaitKind::Routine) s->other->waiters.push_back(s->weak_from_this());
  if (kind == WaitKind::Seconds) s->until = rt.time + amount;
  if (kind == WaitKind::RealSeconds) s->until = rt.realtime + amount;
  return true;
}

}  // namespace detail
}  // namespace engine
