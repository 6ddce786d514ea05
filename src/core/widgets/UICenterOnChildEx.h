#pragma once
// On the parent of a scroll list's items: springs the child nearest the panel's centre into the
// centre each time it is shown and after every drag; FirstRecenter centres a chosen child.
#include "platform/GameObject.h"
#include "platform/UIScrollView.h"

class UICenterOnChildEx : public engine::Component {
 public:
  engine::GameObject* centeredObject() const { return mCenteredObject.get(); }
  void SetCenteredObject(engine::GameObject* obj) { mCenteredObject = obj; }

  /// Finds the scroll view among the parents on first use (disabling itself, with a warning, when
  /// there is none) and springs the nearest child, allowing for the drag's momentum.
  void Recenter();
  /// Springs the child at `startidx`; needs the scroll view found by an earlier Recenter.
  void FirstRecenter();

  void OnEnable() override { Recenter(); }

  engine::Weak<engine::UIScrollView> mDrag;
  engine::Weak<engine::GameObject> mCenteredObject;
  int startidx = 0;

 private:
  void OnDragFinished();
  /// The panel's centre in world space.
  engine::Vector3 PanelCenter() const;
  void CenterOn(engine::GameObject* child, engine::Vector3 panelCenter);
};
