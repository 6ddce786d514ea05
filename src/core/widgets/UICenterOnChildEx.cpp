/*
 * Chooses a child of this object and springs the scroll panel until that child sits at the panel's
 * centre. Recenter() finds the scroll view once, hooks its drag end and picks the nearest child;
 * FirstRecenter() picks by index instead. Both end in CenterOn(), which needs the scroll view and
 * its panel to exist.
 */
#include "core/widgets/UICenterOnChildEx.h"

#include <limits>
#include <string>

#include "platform/Log.h"

using engine::GameObject;
using engine::Vector3;

void UICenterOnChildEx::OnDragFinished() {
  if (enabled()) Recenter();
}

Vector3 UICenterOnChildEx::PanelCenter() const {
  engine::UIPanel* panel = mDrag->panel();
  GameObject* panelObj = panel->gameObject();
  const engine::ClipRegion clip = panel->finalClipRegion();
  // The clip centre is added in the space of the panel's parent, so the parent, when there is one,
  // converts the sum to world space.
  Vector3 center = panelObj->transform.localPosition();
  center.x += clip.center.x;
  center.y += clip.center.y;
  GameObject* parent = panelObj->parent();
  return parent ? parent->TransformPoint(center) : center;
}

void UICenterOnChildEx::Recenter() {
  if (!mDrag) {
    mDrag = gameObject()->GetComponentInParent<engine::UIScrollView>();
    if (!mDrag) {
      engine::Log::Warning(std::string(typeName().empty() ? "UICenterOnChildEx" : typeName()) +
                           " requires UIScrollView on a parent object in order to work");
      SetEnabled(false);
      return;
    }
    // The callback holds only a weak reference, so a drag that ends after this component is gone
    // does nothing.
    engine::Weak<UICenterOnChildEx> self(this);
    mDrag->onDragFinished = [self] {
      if (UICenterOnChildEx* me = self.get()) me->OnDragFinished();
    };
  }
  if (!mDrag->panel()) return;

  const Vector3 center = PanelCenter();
  // Momentum shifts only the point used for choosing. With momentum x 10 and amount 35, the search
  // is centred 35 units to the left; the chosen child still springs to the true centre.
  const Vector3 picking = center - mDrag->currentMomentum * (mDrag->momentumAmount * 0.1f);
  // Cleared so that leftover scrolling does not compete with the spring.
  mDrag->currentMomentum = Vector3();

  GameObject* closest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (GameObject* child : gameObject()->children()) {
    const Vector3 d = child->position() - picking;
    const float sqr = d.x * d.x + d.y * d.y + d.z * d.z;
    if (sqr < best) {
      best = sqr;
      closest = child;
    }
  }
  // With no children `closest` is null, which clears the centred object and starts no spring.
  CenterOn(closest, center);
}

void UICenterOnChildEx::FirstRecenter() {
  if (!mDrag || !mDrag->panel()) {
    engine::Log::Warning("UICenterOnChildEx.FirstRecenter: no scroll view found yet");
    return;
  }
  GameObject* child = gameObject()->GetChild(startidx);
  if (!child) {
    engine::Log::Warning("UICenterOnChildEx.FirstRecenter: no child at " + std::to_string(startidx));
    return;
  }
  CenterOn(child, PanelCenter());
}

void UICenterOnChildEx::CenterOn(GameObject* child, Vector3 panelCenter) {
  if (!child) {
    mCenteredObject = nullptr;
    return;
  }
  mCenteredObject = child;
  GameObject* panelObj = mDrag->panel()->gameObject();
  // Both points are taken in panel space. A child at x 120 with the centre at 20 gives 100, so the
  // panel's target lies 100 to the left.
  Vector3 offset =
      panelObj->InverseTransformPoint(child->position()) - panelObj->InverseTransformPoint(panelCenter);
  if (!mDrag->canMoveHorizontally()) offset.x = 0;
  if (!mDrag->canMoveVertically()) offset.y = 0;
  offset.z = 0;
  engine::SpringPanel::Begin(panelObj, panelObj->transform.localPosition() - offset, 8);
}
