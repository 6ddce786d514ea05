#pragma once
// The catcher the prize balls roll into: each released ball, on its first touch, reveals the next
// won prize; the draw ends when as many balls as prizes were caught.
#include <vector>

#include "platform/GameObject.h"
#include "platform/PhysicsWorld.h"

class ShowTakeItemPopup : public engine::Component, public engine::ContactListener {
 public:
  static constexpr const char* kTouchBlocker =
      "Camera/Anchor/Anchor/PanelBg/Sprite_turchx";  ///< below "UI Root (2D)"
  int m_TakeItemCnt = 0;

  /// A prize ball just released: its next touch of the catcher counts once.
  static void Released(engine::GameObject& ball);
  /// Every release forgotten (the balls are all put back).
  static void ForgetReleases();

  void Awake() override;
  void OnContactBegin(engine::GameObject& other) override;
  /// A body reached the catcher; only a released prize ball's first touch counts.
  void CatcherHit(engine::GameObject& body);

 private:
  static std::vector<engine::Weak<engine::GameObject>>& Pending();
};
