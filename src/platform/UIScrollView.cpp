/*
 * Scrolls a panel's content by dragging, momentum and springs while its clip region stays still on
 * screen. Press and Drag move the content and build up momentum; after the release LateUpdate
 * spends it, and RestrictWithinBounds corrects overshoot by a direct move or a SpringPanel. Code
 * that shifts the panel must shift clipOffset by the opposite amount, as MoveRelative,
 * SetDragAmount and SpringPanel::Update do. Bounds correction and centring share the object's one
 * SpringPanel, so the latest Begin decides where it goes.
 */
#include "platform/UIScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/Time.h"

namespace engine {
namespace {
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }
float SqrMagnitude(Vector3 v) { return Vector3::Dot(v, v); }
}  // namespace

float SpringLerp(float strength, float deltaTime) {
  deltaTime = std::min(deltaTime, 1.0f);
  const int ms = static_cast<int>(std::lround(deltaTime * 1000.0f));
  // The toolkit steps a lerp towards 1 once per millisecond; this is its closed form.
  const float step = std::clamp(0.001f * strength, 0.0f, 1.0f);
  // With strength 8 and a 16 ms frame, step is 0.008 and the result is 1 - 0.992^16, about 0.12 of
  // the remaining way.
  return 1.0f - std::pow(1.0f - step, static_cast<float>(ms));
}

// Velocity shrinks by the factor dampening each millisecond, and covered is the integral of that
// decay. Strength must lie strictly between 0 and 1000 so that the logarithm is finite and not
// zero. With strength 9 over 16 ms, a velocity of 10 drops to about 8.65 and the returned distance
// is about 8.94.
Vector3 SpringDampen(Vector3& velocity, float strength, float deltaTime) {
  deltaTime = std::min(deltaTime, 1.0f);
  const float dampening = 1.0f - strength * 0.001f;
  const int ms = static_cast<int>(std::lround(deltaTime * 1000.0f));
  const float total = std::pow(dampening, static_cast<float>(ms));
  Vector3 covered = velocity * ((total - 1.0f) / std::log(dampening));
  velocity = velocity * total;
  return covered * 0.06f;
}

// ---- UIPanel ----

void UIPanel::SetAlpha(float a) { alpha_ = std::isnan(a) ? 0.0f : std::clamp(a, 0.0f, 1.0f); }

ClipRegion UIPanel::finalClipRegion() const {
  return {baseClipRegion.center + clipOffset, baseClipRegion.size};
}

Vector3 UIPanel::CalculateConstrainOffset(Vector2 min, Vector2 max) const {
  const ClipRegion cr = finalClipRegion();
  Vector2 half = cr.size * 0.5f;
  Vector2 minArea = cr.center - half, maxArea = cr.center + half;
  if (clipping == Clipping::SoftClip) {
    minArea = minArea + clipSoftness;
    maxArea = maxArea - clipSoftness;
  }
  // Content larger than the area may sit anywhere that covers the area.
  const Vector2 content = max - min, area = maxArea - minArea;
  // For an area from 0 to 100 and content 150 wide, the allowed range becomes -50 to 150. Content
  // at 20 to 170 then gets an offset of -20, which closes the gap on the left.
  if (content.x > area.x) {
    minArea.x -= content.x - area.x;
    maxArea.x += content.x - area.x;
  }
  if (content.y > area.y) {
    minArea.y -= content.y - area.y;
    maxArea.y += content.y - area.y;
  }
  Vector3 offset;
  if (min.x < minArea.x) offset.x += minArea.x - min.x;
  if (max.x > maxArea.x) offset.x -= max.x - maxArea.x;
  if (min.y < minArea.y) offset.y += minArea.y - min.y;
  if (max.y > maxArea.y) offset.y -= max.y - maxArea.y;
  return offset;
}

// ---- UIScrollView ----

UIScrollView::UIScrollView() {
  RegisterMessage("ResetPosition", [this](const Value&) { ResetPosition(); });
}

bool UIScrollView::canMoveHorizontally() const {
  return movement == Movement::Horizontal || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.x != 0);
}

bool UIScrollView::canMoveVertically() const {
  return movement == Movement::Vertical || movement == Movement::Unrestricted ||
         (movement == Movement::Custom && customMovement.y != 0);
}

Vector3 UIScrollView::MovementScale() const {
  switch (movement) {
    case Movement::Horizontal:
      return {1, 0, 0};
    case Movement::Vertical:
      return {0, 1, 0};
    case Movement::Unrestricted:
      return {1, 1, 0};
    case Movement::Custom:
      return {customMovement.x, customMovement.y, 0};
  }
  return {};
}

WidgetBounds UIScrollView::bounds() const {
  return CalculateRelativeWidgetBounds(gameObject(), gameObject());
}

void UIScrollView::ResetPosition() {
  if (!isActiveAndEnabled()) return;
  currentMomentum = {};  // a reset stays put instead of coasting on
  SetDragAmount(0, 0);
}

void UIScrollView::SetDragAmount(float x, float y) {
  UIPanel* p = panel();
  if (!p) return;
  // A spring still running would overwrite the new position at its next update.
  DisableSpring();
  const WidgetBounds b = bounds();
  if (!b.valid || b.min.x == b.max.x || b.min.y == b.max.y) return;
  ClipRegion clip = p->finalClipRegion();
  const float hx = clip.size.x * 0.5f, hy = clip.size.y * 0.5f;
  // These are the clip centres that show each end of the content. Content from 0 to 500 under a
  // clip 200 wide gives left 100 and right 400, so x = 0.5 centres the clip at 250.
  float left = b.min.x + hx, right = b.max.x - hx, bottom = b.min.y + hy, top = b.max.y - hy;
  if (p->clipping == UIPanel::Clipping::SoftClip) {
    // The ends move outward by the softness, so the content's edge comes to rest inside the soft
    // border.
    left -= p->clipSoftness.x;
    right += p->clipSoftness.x;
    bottom -= p->clipSoftness.y;
    top += p->clipSoftness.y;
  }
  // Y grows upwards, so the interpolation runs from top to bottom to make 0 the top end. Lerp
  // clamps, so amounts outside 0 to 1 stop at the ends.
  const float ox = Lerp(left, right, x), oy = Lerp(top, bottom, y);
  Vector3 pos = transform().localPosition();
  if (canMoveHorizontally()) {
    // The panel moves against its clip centre, which keeps the region in place on screen.
    pos.x += clip.center.x - ox;
    clip.center.x = ox;
  }
  if (canMoveVertically()) {
    pos.y += clip.center.y - oy;
    clip.center.y = oy;
  }
  transform().SetLocalPosition(pos);
  p->clipOffset = clip.center - p->baseClipRegion.center;
}

void UIScrollView::MoveRelative(Vector3 delta) {
  transform().SetLocalPosition(transform().localPosition() + delta);
  if (UIPanel* p = panel()) p->clipOffset = p->clipOffset - Vector2{delta.x, delta.y};
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
  UIPanel* p = panel();
  const WidgetBounds b = bounds();
  if (!p || !b.valid) return false;
  Vector3 c = p->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  // An axis that cannot scroll is never corrected, even if its content sticks out.
  if (!canMoveHorizontally()) c.x = 0;
  if (!canMoveVertically()) c.y = 0;
  // The limit is on the squared length, so corrections up to about 0.32 units are ignored.
  if (SqrMagnitude(c) <= 0.1f) return false;
  // Only MomentumAndSpring uses the spring; the other effects are corrected at once even when
  // instant is false.
  if (!instant && dragEffect == DragEffect::MomentumAndSpring) {
    Vector3 pos = transform().localPosition() + c;
    pos.x = std::round(pos.x);
    pos.y = std::round(pos.y);
    SpringPanel::Begin(gameObject(), pos, 8);
  } else {
    MoveRelative(c);
    // Only the corrected axis loses its momentum, so the content can keep coasting along the other
    // one.
    if (std::fabs(c.x) > 0.01f) currentMomentum.x = 0;
    if (std::fabs(c.y) > 0.01f) currentMomentum.y = 0;
    if (std::fabs(c.z) > 0.01f) currentMomentum.z = 0;
  }
  return true;
}

void UIScrollView::DisableSpring() {
  if (auto* sp = GetComponent<SpringPanel>()) sp->SetEnabled(false);
}

void UIScrollView::Press(bool pressed) {
  if (pressed) {
    pressed_ = true;
    dragStarted_ = false;
    currentMomentum = {};
    DisableSpring();
    return;
  }
  // A release without a press is ignored, so onDragFinished cannot run for it.
  if (!pressed_) return;
  pressed_ = false;
  UIPanel* p = panel();
  if (restrictWithinPanel && p && p->clipping != UIPanel::Clipping::None) {
    // This comes before onDragFinished so that a spring begun by the callback, as in
    // UICenterOnChild::Recenter, replaces the one started here.
    RestrictWithinBounds(dragEffect == DragEffect::None);
  }
  if (dragStarted_) {
    dragStarted_ = false;
    if (onDragFinished) {
      auto finished = onDragFinished;  // the callback may replace itself
      finished();
    }
  }
}

void UIScrollView::Drag(Vector2 delta) {
  // A drag that arrives without a press starts one, which also stops the spring and clears old
  // momentum.
  if (!pressed_) Press(true);
  dragStarted_ = true;
  Vector3 offset = Vector3::Scale({delta.x, delta.y, 0}, MovementScale());
  if (dragEffect == DragEffect::None) {
    currentMomentum = {};
  } else {
    // With momentumAmount 35, a drag of 10 units adds 10 * 0.35 * 0.67, about 2.35, to the
    // momentum.
    currentMomentum = Lerp(currentMomentum, currentMomentum + offset * (0.01f * momentumAmount), 0.67f);
  }
  MoveRelative(offset);
  UIPanel* p = panel();
  // MomentumAndSpring is left out so that content can be pulled past the edge while held; the
  // release springs it back.
  if (restrictWithinPanel && p && p->clipping != UIPanel::Clipping::None &&
      dragEffect != DragEffect::MomentumAndSpring) {
    RestrictWithinBounds(true);
  }
}

void UIScrollView::LateUpdate() {
  const float dt = Time::unscaledDeltaTime();
  if (pressed_) {
    // The distance is dropped because the content follows the pointer. Momentum still fades, so
    // holding still before letting go weakens the coasting.
    SpringDampen(currentMomentum, 9, dt);
    return;
  }
  if (currentMomentum.Magnitude() <= 0.0001f) {
    currentMomentum = {};
    return;
  }
  MoveRelative(SpringDampen(currentMomentum, 9, dt));
  UIPanel* p = panel();
  if (restrictWithinPanel && p && p->clipping != UIPanel::Clipping::None) RestrictWithinBounds(false);
}

// ---- UIDragScrollView ----

UIScrollView* UIDragScrollView::target() const {
  return scrollView ? scrollView.get() : gameObject()->GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPress(bool pressed) {
  if (UIScrollView* sv = target(); sv && sv->isActiveAndEnabled()) sv->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
  if (UIScrollView* sv = target(); sv && sv->isActiveAndEnabled()) sv->Drag(delta);
}

// ---- SpringPanel ----

SpringPanel* SpringPanel::Begin(GameObject* obj, Vector3 localPosition, float strength) {
  if (!obj) return nullptr;
  auto* sp = obj->GetOrAddComponent<SpringPanel>();
  sp->target = localPosition;
  sp->strength = strength;
  // Callers that want a finish callback must set it after Begin returns.
  sp->onFinished = nullptr;
  sp->SetEnabled(true);
  return sp;
}

void SpringPanel::Update() {
  const Vector3 before = transform().localPosition();
  Vector3 after = Lerp(before, target, SpringLerp(strength, Time::unscaledDeltaTime()));
  const bool arrived = SqrMagnitude(after - target) < 0.01f;
  // Snaps once within 0.1 units, since the interpolation alone would only creep closer.
  if (arrived) {
    after = target;
    SetEnabled(false);
  }
  transform().SetLocalPosition(after);
  if (auto* p = GetComponent<UIPanel>()) {
    // Uses the step really taken, including the snap, so the clip region does not drift.
    p->clipOffset = p->clipOffset - Vector2{after.x - before.x, after.y - before.y};
  }
  if (arrived && onFinished) {
    // The callback may call Begin, which clears onFinished; the copy keeps the running function
    // alive. The spring is already disabled by now, so a new Begin stays in effect.
    auto finished = onFinished;
    finished();
  }
}

// ---- UICenterOnChild ----

Vector3 UICenterOnChild::PanelCenter() const {
  const UIPanel* p = scrollView_->panel();
  const ClipRegion clip = p->finalClipRegion();
  return p->gameObject()->TransformPoint({clip.center.x, clip.center.y, 0});
}

void UICenterOnChild::Recenter() {
  if (!scrollView_) {
    UIScrollView* sv = gameObject()->GetComponentInParent<UIScrollView>();
    if (!sv) {
      Log::Warning("UICenterOnChild on " + gameObject()->Path() +
                   " requires UIScrollView on a parent object in order to work");
      SetEnabled(false);
      return;
    }
    scrollView_ = sv;
    // The scroll view may outlive this component, so the callback holds a weak reference.
    // Assigning it replaces whatever onDragFinished held before.
    Weak<UICenterOnChild> self = this;
    sv->onDragFinished = [self] {
      if (UICenterOnChild* c = self.get(); c && c->enabled()) c->Recenter();
    };
  }
  if (!scrollView_->panel() || gameObject()->childCount() == 0) return;
  const Vector3 panelCenter = PanelCenter();
  // Aim where the content would coast to.
  Vector3 momentum = scrollView_->currentMomentum * scrollView_->momentumAmount;
  // SpringDampen caps the 2 seconds at 1 and works on the local copy, leaving the real momentum
  // alone. The distance is subtracted because the item that will coast into the centre now lies on
  // the opposite side.
  const Vector3 picking = panelCenter - SpringDampen(momentum, 9, 2) * 0.01f;
  GameObject* closest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (GameObject* c : gameObject()->children()) {
    if (!c->activeInHierarchy()) continue;
    // Squared distance is enough to rank the items; on a tie the earlier child wins. If no child
    // is active, closest stays null and CenterOn clears the centred item.
    const float d = SqrMagnitude(c->position() - picking);
    if (d < best) {
      best = d;
      closest = c;
    }
  }
  CenterOn(closest, panelCenter);
}

// Does nothing until Recenter has found a scroll view.
void UICenterOnChild::CenterOn(GameObject* child) {
  if (scrollView_ && scrollView_->panel()) CenterOn(child, PanelCenter());
}

void UICenterOnChild::CenterOn(GameObject* child, Vector3 panelCenter) {
  UIPanel* p = scrollView_ ? scrollView_->panel() : nullptr;
  if (child && p) {
    GameObject* panelObj = p->gameObject();
    centered_ = child;
    // Both points are converted to the panel's space so that the offset can be subtracted from its
    // local position.
    Vector3 offset =
        panelObj->InverseTransformPoint(child->position()) - panelObj->InverseTransformPoint(panelCenter);
    if (!scrollView_->canMoveHorizontally()) offset.x = 0;
    if (!scrollView_->canMoveVertically()) offset.y = 0;
    offset.z = 0;
    // Leftover momentum would keep moving the panel in LateUpdate and work against the spring.
    scrollView_->currentMomentum = {};
    SpringPanel::Begin(panelObj, panelObj->transform.localPosition() - offset, springStrength);
  } else {
    centered_ = nullptr;
  }
  // Also runs when nothing could be centred, so the callback must accept null.
  if (onCenter) onCenter(centered_.get());
}

}  // namespace engine
