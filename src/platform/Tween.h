#pragma once
// Tweens, advanced by their component's update each frame.
//
// Widget tweens (UITweener and its kinds) animate one value from `from` to `to`
// over `duration` seconds. TweenX::Begin starts from the present value, so a second
// Begin while the first still runs starts from wherever the first left the object.
//
// A tween never advances, and never finishes, inside the call that starts it: the
// first step is the next frame's update. A zero-duration tween jumps to its end
// and runs its finished actions on that update.
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UIEvents.h"

namespace engine {

class UITweener : public Component {
 public:
  enum class Method { Linear, EaseIn, EaseOut, EaseInOut, BounceIn, BounceOut };
  enum class Style { Once, Loop, PingPong };

  Method method = Method::Linear;
  Style style = Style::Once;
  float delay = 0;
  float duration = 1;
  /// Advance on real time (true) or on scaled game time (false).
  bool ignoreTimeScale = true;
  EventList onFinished;

  /// "PlayForward", "PlayReverse" and "ResetToBeginning" can also be sent as messages.
  UITweener();

  /// 0 at `from`, 1 at `to`.
  float tweenFactor() const { return factor_; }
  /// +1 playing forward, -1 in reverse.
  int direction() const { return amountPerDelta_ < 0 ? -1 : 1; }

  /// Plays towards `to` (or back towards `from`) from the present factor.
  void Play(bool forward = true);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void Toggle() { Play(direction() < 0); }
  /// Back to the start of the present direction, shown now; plays on from there.
  void ResetToBeginning();
  /// Applies the value at `factor` (0..1) now.
  void Sample(float factor, bool isFinished);

  /// The tween whose finished actions run, while they run.
  static UITweener* current();

  void Update() override;

 protected:
  /// Applies the eased factor to the target.
  virtual void OnUpdate(float factor, bool isFinished) = 0;

  /// Finds or adds a T on `obj` and restarts it from factor 0 as a one-shot.
  template <class T>
  static T* Begin(GameObject* obj, float duration) {
    if (!obj) return nullptr;
    T* comp = obj->GetOrAddComponent<T>();
    UITweener* t = comp;
    t->duration = duration;
    t->Restart();
    return comp;
  }

 private:
  float amountPerDelta() const;
  void Restart();
  void Finish();
  float factor_ = 0;
  float amountPerDelta_ = 1;  // sign only; the size follows the duration
  bool started_ = false;
  double startTime_ = 0;
  long long holdFrame_ = -1;  // the frame of the starting call, skipped
};

namespace detail {
inline float TweenMix(float a, float b, float f) { return a * (1.0f - f) + b * f; }
inline Vector3 TweenMix(Vector3 a, Vector3 b, float f) { return a * (1.0f - f) + b * f; }
inline Color TweenMix(const Color& a, const Color& b, float f) {
  return {TweenMix(a.r, b.r, f), TweenMix(a.g, b.g, f), TweenMix(a.b, b.b, f), TweenMix(a.a, b.a, f)};
}
}  // namespace detail

/// A tween of one value of type V; `Self` reads and writes it with value()/SetValue().
template <class Self, class V>
class TweenOf : public UITweener {
 public:
  V from{}, to{};

  /// Finds or adds the tween on `obj` and plays it from the present value to `target`.
  static Self* Begin(GameObject* obj, float duration, V target) {
    Self* t = UITweener::Begin<Self>(obj, duration);
    if (t) {
      t->from = t->value();
      t->to = target;
    }
    return t;
  }

 protected:
  void OnUpdate(float f, bool) override { static_cast<Self*>(this)->SetValue(detail::TweenMix(from, to, f)); }
};

/// Moves the object's local position.
class TweenPosition : public TweenOf<TweenPosition, Vector3> {
 public:
  Vector3 value() const { return transform().localPosition(); }
  void SetValue(Vector3 v) { transform().SetLocalPosition(v); }
};

/// Scales the object's local scale.
class TweenScale : public TweenOf<TweenScale, Vector3> {
 public:
  TweenScale() { from = to = Vector3::One(); }
  Vector3 value() const { return transform().localScale(); }
  void SetValue(Vector3 v) { transform().SetLocalScale(v); }
};

/// Fades the widget, or the panel, on the object.
class TweenAlpha : public TweenOf<TweenAlpha, float> {
 public:
  TweenAlpha() { from = to = 1; }
  float value() const;
  void SetValue(float a);
};

/// Changes the colour of the widget on the object.
class TweenColor : public TweenOf<TweenColor, Color> {
 public:
  Color value() const;
  void SetValue(Color c);
};

/// The value-tween package: moves and turns objects in world space on scaled game
/// time, then sends a named message. A zero-length move or turn ends on the next
/// frame, never inside the starting call. A new move replaces a running move on
/// the same object, and likewise for turns.
class iTween : public Component {  // NOLINT(readability-identifier-naming): the package's name
 public:
  enum class EaseType { Linear, EaseInOutQuad };

  struct MoveArgs {
    Vector3 position;  ///< world target
    /// Units per second; the duration follows from the distance. Unset: `time` seconds.
    /// A speed of 0 or less never arrives (logged).
    std::optional<float> speed;
    float time = 1;
    EaseType easeType = EaseType::EaseInOutQuad;
    /// Face the direction of travel, turning about the y axis only.
    bool orientToPath = false;
    std::string onComplete;             ///< message sent when the move ends; empty for none
    Weak<GameObject> onCompleteTarget;  ///< the moved object when unset
    Value onCompleteParams;
  };
  struct RotateArgs {
    Vector3 rotation;  ///< world Euler angles, degrees
    float time = 0;    ///< seconds; 0 turns on the next frame
    EaseType easeType = EaseType::EaseInOutQuad;
    std::string onComplete;
    Weak<GameObject> onCompleteTarget;
    Value onCompleteParams;
  };

  static iTween* MoveTo(GameObject* obj, const MoveArgs& args);
  static iTween* RotateTo(GameObject* obj, const RotateArgs& args);
  /// Ends every tween on the object without their messages.
  static void Stop(GameObject* obj);
  static int Count(GameObject* obj);

  bool isMove() const { return kind_ == Kind::Move; }
  float duration() const { return duration_; }
  float percentage() const { return duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 0.0f; }

  void Update() override;

 private:
  enum class Kind { Move, Rotate };
  static iTween* Add(GameObject* obj, Kind kind);
  void SetCompletion(const std::string& message, const Weak<GameObject>& target, const Value& params);
  void Apply(Vector3 v);
  void Complete();

  Kind kind_ = Kind::Move;
  Vector3 start_, end_;  // positions, or Euler angles for turns
  float duration_ = 0, elapsed_ = 0;
  bool running_ = true;
  bool infinite_ = false;  // a move without speed never arrives
  long long holdFrame_ = -1;
  EaseType ease_ = EaseType::EaseInOutQuad;
  bool orient_ = false;
  std::string onComplete_;
  bool hasTarget_ = false;
  Weak<GameObject> onCompleteTarget_;
  Value onCompleteParams_;
};

/// An ordered list of node positions in world space, laid out in the scene.
class iTweenPath : public Component {  // NOLINT(readability-identifier-naming)
 public:
  std::string pathName;
  std::vector<Vector3> nodes;
  int nodeCount() const { return static_cast<int>(nodes.size()); }
};

}  // namespace engine
