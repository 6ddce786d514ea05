/*
 * Alternates between a running sprite animation and a timed wait. Update disables the animation
 * once its last sprite shows, puts the first sprite back on the next update, and enables it again
 * when DelayTime has passed since waitTime.
 */
#include "core/display/DelayComponentActive.h"

#include "core/widgets/UISpriteAnimationEx.h"
#include "platform/Time.h"

namespace {
float Now() { return static_cast<float>(engine::Time::time()); }
}  // namespace

void DelayComponentActive::Start() { waitTime = Now(); }

void DelayComponentActive::Update() {
  auto* anim = GetComponent<UISpriteAnimationEx>();
  engine::UISprite* sprite = anim ? anim->sprite() : nullptr;
  // front() and back() below need at least one frame.
  if (!sprite || anim->frames() == 0) return;
  if (bWait) {
    if (bFrameReset) {
      sprite->spriteName = anim->spriteNames().front();
      bFrameReset = false;
    }
    if (Now() > waitTime + DelayTime) {
      anim->SetEnabled(true);
      bWait = false;
    }
    return;
  }
  if (sprite->spriteName == anim->spriteNames().back()) {
    anim->SetEnabled(false);
    waitTime = Now();
    bWait = true;
    bFrameReset = true;
  }
}
