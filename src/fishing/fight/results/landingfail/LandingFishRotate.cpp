/*
 * Adds up drag while bEnable is set and writes the sums as absolute angles, so a new drag
 * continues where the last one ended.
 */
#include "fishing/fight/results/landingfail/LandingFishRotate.h"

void LandingFishRotate::OnPress(bool pressed) { bRotate = pressed; }

void LandingFishRotate::OnDrag(engine::Vector2 delta) {
  if (!bEnable) return;
  engine::GameObject* fish = engine::GameObject::FindWithTag("LandingFish");
  if (!fish) return;
  rotatex += delta.x;
  rotatey += delta.y;
  fish->transform.SetLocalEulerAngles({0, rotatex, rotatey});
}
