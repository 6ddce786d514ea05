/*
 * Advances two kinds of tween frame by frame: UITweener moves a factor between 0 and 1 and hands
 * its eased value to OnUpdate, while iTween moves or turns an object from a start to an end and
 * then sends a message. Starting calls note the current frame in holdFrame_, and Update returns
 * early on that frame. Later updates add the elapsed time, apply the value and end in Finish or
 * Complete. Both mark the tween as stopped before they run actions or send the message, so that
 * code may start tweens again.
 */
#include "platform/Tween.h"

#include <cmath>
#include <numbers>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Time.h"
#include "platform/UIScrollView.h"
#include "platform/UIWidgets.h"

namespace engine {
namespace {

UITweener*& CurrentTweener() {
  static UITweener* current = nullptr;
  return current;
}

/// The frame a starting call belongs to, so the tween's update skips it.
long long StartingFrame() { return Runtime::Get().inFrame ? Time::frameCount() : -1; }

// Four parabolas that meet at about 1, so the curve has no jumps. For v = 0.5 the second applies:
// v becomes -0.045454, and 7.5625 times its square plus 0.75 is about 0.766.
float Bounce(float v) {
  if (v < 0.363636f) return 7.5625f * v * v;
  if (v < 0.727272f) {
    v -= 0.545454f;
    return 7.5625f * v * v + 0.75f;
  }
  if (v < 0.909090f) {
    v -= 0.818181f;
    return 7.5625f * v * v + 0.9375f;
  }
  v -= 0.9545454f;
  return 7.5625f * v * v + 0.984375f;
}

// Expects v in 0..1, which Sample ensures. BounceOut is BounceIn turned end for end: at 0.5 they
// give about 0.234 and 0.766.
float Ease(UITweener::Method m, float v) {
  constexpr float kPi = std::numbers::pi_v<float>;
  switch (m) {
    case UITweener::Method::Linear:
      return v;
    case UITweener::Method::EaseIn:
      return 1.0f - std::sin(0.5f * kPi * (1.0f - v));
    case UITweener::Method::EaseOut:
      return std::sin(0.5f * kPi * v);
    case UITweener::Method::EaseInOut:
      return v - std::sin(v * 2 * kPi) / (2 * kPi);
    case UITweener::Method::BounceIn:
      return Bounce(v);
    case UITweener::Method::BounceOut:
      return 1.0f - Bounce(1.0f - v);
  }
  return v;
}

}  // namespace

// ---- UITweener ----

UITweener* UITweener::current() { return CurrentTweener(); }

UITweener::UITweener() {
  RegisterMessage("PlayForward", [this](const Value&) { PlayForward(); });
  RegisterMessage("PlayReverse", [this](const Value&) { PlayReverse(); });
  RegisterMessage("ResetToBeginning", [this](const Value&) { ResetToBeginning(); });
}

// Signed change of the factor per second: a duration of 0.25 gives 4, or -4 in reverse. A duration
// of 0 or less gives 1000 in place of a division by zero.
float UITweener::amountPerDelta() const {
  float size = duration > 0 ? 1.0f / duration : 1000.0f;
  return amountPerDelta_ < 0 ? -size : size;
}

// Leaves factor_ and started_ alone, so a tween turned round midway goes on from where it is and
// does not wait out its delay again.
void UITweener::Play(bool forward) {
  amountPerDelta_ = forward ? 1.0f : -1.0f;
  holdFrame_ = StartingFrame();
  SetEnabled(true);
}

// Clearing started_ makes the delay run anew. A finished tween stays disabled until Play.
void UITweener::ResetToBeginning() {
  started_ = false;
  factor_ = amountPerDelta_ < 0 ? 1.0f : 0.0f;
  Sample(factor_, false);
}

// Does not sample: TweenOf::Begin reads the object's present value after this, and a sample would
// first overwrite it with one from the old range.
void UITweener::Restart() {
  started_ = false;
  factor_ = 0;
  amountPerDelta_ = 1;
  style = Style::Once;
  holdFrame_ = StartingFrame();
  SetEnabled(true);
}

void UITweener::Sample(float factor, bool isFinished) {
  OnUpdate(Ease(method, std::clamp(factor, 0.0f, 1.0f)), isFinished);
}

void UITweener::Update() {
  if (Time::frameCount() == holdFrame_) return;
  const float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
  const double now = ignoreTimeScale ? Time::realtimeSinceStartup() : Time::time();
  // The delay counts from the first update that is not skipped, not from the starting call.
  if (!started_) {
    started_ = true;
    startTime_ = now + delay;
  }
  if (now < startTime_) return;
  factor_ += amountPerDelta() * delta;
  if (style == Style::Loop) {
    if (factor_ > 1) factor_ -= std::floor(factor_);
  } else if (style == Style::PingPong) {
    if (factor_ > 1) {
      // The overshoot is reflected: 1.25 becomes 0.75 and the direction turns. At the other end
      // -0.25 becomes 0.25.
      factor_ = 1 - (factor_ - std::floor(factor_));
      amountPerDelta_ = -amountPerDelta_;
    } else if (factor_ < 0) {
      factor_ = -factor_;
      factor_ -= std::floor(factor_);
      amountPerDelta_ = -amountPerDelta_;
    }
  }
  if (style == Style::Once && (duration <= 0 || factor_ > 1 || factor_ < 0)) {
    Finish();
  } else {
    Sample(factor_, false);
  }
}

void UITweener::Finish() {
  factor_ = std::clamp(factor_, 0.0f, 1.0f);
  Sample(factor_, true);
  // Disabled before the actions run: one of them may call Play on this tween, and disabling it
  // afterwards would undo that.
  SetEnabled(false);
  UITweener* before = CurrentTweener();
  CurrentTweener() = this;
  EventDelegate::Execute(onFinished);
  CurrentTweener() = before;
}

float TweenAlpha::value() const {
  if (auto* w = GetComponent<UIWidget>()) return w->alpha();
  if (auto* p = GetComponent<UIPanel>()) return p->alpha();
  return 1;
}

// Same order as value(), widget before panel, so that reading and writing reach the same
// component.
void TweenAlpha::SetValue(float a) {
  if (auto* w = GetComponent<UIWidget>()) {
    w->SetAlpha(a);
  } else if (auto* p = GetComponent<UIPanel>()) {
    p->SetAlpha(a);
  }
}

Color TweenColor::value() const {
  auto* w = GetComponent<UIWidget>();
  return w ? w->color : Color{};
}

void TweenColor::SetValue(Color c) {
  if (auto* w = GetComponent<UIWidget>()) w->color = c;
}

// ---- iTween ----

namespace {
// Two parabolas that meet at 0.5: t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
float EaseValue(iTween::EaseType e, float t) {
  if (e == iTween::EaseType::Linear) return t;
  return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
}

/// Shortest turn: the target angle moved by whole turns to within 180 degrees of `from`.
float NearestAngle(float from, float to) {
  // From 350 to 10 the difference of -340 becomes 20, so the result is 370: interpolation then
  // passes through 360 instead of turning back.
  float diff = to - from;
  if (diff < -180) diff += 360;
  if (diff > 180) diff -= 360;
  return from + diff;
}
}  // namespace

iTween* iTween::Add(GameObject* obj, Kind kind) {
  for (iTween* t : obj->GetComponents<iTween>()) {
    // Only the same kind is replaced, so a move and a turn can run side by side. With running_
    // cleared, an update that still reaches the old tween does nothing.
    if (t->kind_ == kind) {
      t->running_ = false;
      Destroy(t);
    }
  }
  auto* t = obj->AddComponent<iTween>();
  t->kind_ = kind;
  t->holdFrame_ = StartingFrame();
  return t;
}

iTween* iTween::MoveTo(GameObject* obj, const MoveArgs& args) {
  if (!obj) return nullptr;
  iTween* t = Add(obj, Kind::Move);
  t->start_ = obj->position();
  t->end_ = args.position;
  if (args.speed) {
    if (*args.speed > 0) {
      // A speed takes precedence over args.time: 10 units at speed 4 last 2.5 seconds.
      t->duration_ = Vector3::Distance(t->start_, t->end_) / *args.speed;
    } else {
      Log::Warning("iTween.MoveTo on " + obj->Path() + ": speed " + std::to_string(*args.speed) +
                   " never arrives");
      t->infinite_ = true;
    }
  } else {
    t->duration_ = std::max(0.0f, args.time);
  }
  t->ease_ = args.easeType;
  t->orient_ = args.orientToPath;
  t->SetCompletion(args.onComplete, args.onCompleteTarget, args.onCompleteParams);
  return t;
}

iTween* iTween::RotateTo(GameObject* obj, const RotateArgs& args) {
  if (!obj) return nullptr;
  iTween* t = Add(obj, Kind::Rotate);
  t->start_ = obj->rotation().EulerAngles();
  t->end_ = {NearestAngle(t->start_.x, args.rotation.x), NearestAngle(t->start_.y, args.rotation.y),
             NearestAngle(t->start_.z, args.rotation.z)};
  t->duration_ = std::max(0.0f, args.time);
  t->ease_ = args.easeType;
  t->SetCompletion(args.onComplete, args.onCompleteTarget, args.onCompleteParams);
  return t;
}

void iTween::SetCompletion(const std::string& message, const Weak<GameObject>& target, const Value& params) {
  onComplete_ = message;
  // Remembered apart from the weak pointer, so that Complete can tell a receiver that has gone
  // from one never named.
  hasTarget_ = static_cast<bool>(target);
  onCompleteTarget_ = target;
  onCompleteParams_ = params;
}

void iTween::Stop(GameObject* obj) {
  if (!obj) return;
  for (iTween* t : obj->GetComponents<iTween>()) {
    t->running_ = false;
    Destroy(t);
  }
}

int iTween::Count(GameObject* obj) { return obj ? static_cast<int>(obj->GetComponents<iTween>().size()) : 0; }

void iTween::Update() {
  if (!running_ || infinite_ || Time::frameCount() == holdFrame_) return;
  elapsed_ += Time::deltaTime();
  // A zero duration always ends here, so the division below never sees it.
  if (elapsed_ >= duration_) {
    Complete();
    return;
  }
  Apply(start_ + (end_ - start_) * EaseValue(ease_, elapsed_ / duration_));
}

void iTween::Apply(Vector3 v) {
  GameObject* obj = gameObject();
  if (kind_ == Kind::Rotate) {
    obj->SetRotation(Quaternion::Euler(v));
    return;
  }
  // Taken before the position is set; afterwards the difference would be lost.
  const Vector3 dir = v - obj->position();
  obj->SetPosition(v);
  // A purely vertical step has no heading, so the object keeps its facing.
  if (orient_ && (dir.x != 0 || dir.z != 0)) {
    // Face the travel direction, turning about the y axis only.
    const Vector3 e = obj->rotation().EulerAngles();
    const float yaw = std::atan2(dir.x, dir.z) * 57.29578f;
    obj->SetRotation(Quaternion::Euler({e.x, yaw, e.z}));
  }
}

void iTween::Complete() {
  running_ = false;
  // Lands exactly on the end, whatever the last step overshot.
  Apply(end_);
  Destroy(this);
  if (onComplete_.empty()) return;
  GameObject* target = hasTarget_ ? onCompleteTarget_.get() : gameObject();
  if (!target) return;  // the named receiver is gone
  if (!target->SendMessage(onComplete_, onCompleteParams_)) {
    Log::Debug("iTween: no component of " + target->Path() + " takes " + onComplete_);
  }
}

}  // namespace engine
