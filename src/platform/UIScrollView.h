#pragma once
// Clipping panels and the scroll views that move them.
//
// A scroll view sits on the same object as its panel. Moving the content moves the
// panel object's local position and shifts its clip offset the other way, so the
// clip region stays put on screen while the content slides under it. Content
// bounds are those of the shown widgets below the panel, in the panel's local space.
#include <functional>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"

namespace engine {

struct ClipRegion {
  Vector2 center;
  Vector2 size;
  friend bool operator==(const ClipRegion&, const ClipRegion&) = default;
};

class UIPanel : public Component {
 public:
  enum class Clipping { None, SoftClip, ConstrainButDontClip };

  int depth = 0;
  Clipping clipping = Clipping::None;
  ClipRegion baseClipRegion;  ///< as set in the editor, before the offset
  Vector2 clipOffset;
  Vector2 clipSoftness;

  float alpha() const { return alpha_; }
  /// Clamped to 0..1.
  void SetAlpha(float a);
  void SetClipRegion(Vector2 center, Vector2 size) { baseClipRegion = {center, size}; }
  /// The clip region with the offset applied, in the panel's local space.
  ClipRegion finalClipRegion() const;
  /// The move that would bring content bounds (min and max corners) back inside the
  /// clip region; zero where it already fits. Y < 0: pulled past the end.
  Vector3 CalculateConstrainOffset(Vector2 min, Vector2 max) const;

 private:
  float alpha_ = 1;
};

class UIScrollView : public Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted, Custom };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  Movement movement = Movement::Horizontal;
  Vector2 customMovement{1, 0};  ///< axis factors for Custom
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  bool restrictWithinPanel = true;
  float momentumAmount = 35;
  Vector3 currentMomentum;
  /// Runs when a drag ends (after the release, before any spring back has moved).
  std::function<void()> onDragFinished;

  /// "ResetPosition" can also be sent as a message (scene-file actions, deferred resets).
  UIScrollView();

  UIPanel* panel() const { return GetComponent<UIPanel>(); }
  bool canMoveHorizontally() const;
  bool canMoveVertically() const;
  /// Content bounds in the panel's local space.
  WidgetBounds bounds() const;

  /// Shows the start of the content: its top-left corner at the clip region's.
  /// Does nothing while hidden or without content.
  void ResetPosition();
  /// Scrolls to a relative position: 0 is the left/top end, 1 the right/bottom end.
  void SetDragAmount(float x, float y);
  /// Moves the content by `delta` (panel parent's local units).
  void MoveRelative(Vector3 delta);
  /// Brings the content back inside the clip region: at once, or by a spring.
  /// Returns whether it had to move.
  bool RestrictWithinBounds(bool instant);
  void DisableSpring();

  /// Input, also forwarded by UIDragScrollView from the rows.
  void Press(bool pressed);
  void Drag(Vector2 delta);
  bool isDragging() const { return pressed_; }

  void OnPress(bool pressed) override { Press(pressed); }
  void OnDrag(Vector2 delta) override { Drag(delta); }
  void LateUpdate() override;

 private:
  Vector3 MovementScale() const;
  bool pressed_ = false;
  bool dragStarted_ = false;
};

/// On a row of a scroll view: its presses and drags move the scroll view.
class UIDragScrollView : public Component {
 public:
  /// The nearest scroll view above when unset.
  Weak<UIScrollView> scrollView;

  UIScrollView* target() const;
  void OnPress(bool pressed) override;
  void OnDrag(Vector2 delta) override;
};

/// Moves a panel towards a local position, keeping its clip region in place.
/// Runs on real (unscaled) frame time and disables itself on arrival.
class SpringPanel : public Component {
 public:
  Vector3 target;
  float strength = 10;
  std::function<void()> onFinished;

  /// Starts (or retargets) the spring on `obj`. Clears any earlier finish callback.
  static SpringPanel* Begin(GameObject* obj, Vector3 localPosition, float strength);

  void Update() override;
};

/// On the parent of a scroll view's items: springs the nearest item to the panel's
/// centre when shown and after every drag.
class UICenterOnChild : public Component {
 public:
  float springStrength = 8;
  /// Told the newly centred item.
  std::function<void(GameObject*)> onCenter;

  GameObject* centeredObject() const { return centered_.get(); }
  void Recenter();
  /// Springs so that `child` sits at the panel's centre.
  void CenterOn(GameObject* child);

  void OnEnable() override { Recenter(); }

 private:
  void CenterOn(GameObject* child, Vector3 panelCenter);
  Vector3 PanelCenter() const;
  Weak<UIScrollView> scrollView_;
  Weak<GameObject> centered_;
};

/// The toolkit's damped interpolation: fraction of the way covered in `deltaTime`.
float SpringLerp(float strength, float deltaTime);
/// Dampens `velocity` over `deltaTime` and returns the distance covered meanwhile.
Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime);

}  // namespace engine
