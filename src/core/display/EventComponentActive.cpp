/*
 * Polls the sprite name each frame to notice the end of a run, then disables the animation. bWait
 * marks the stopped state: it makes Update() return at once and is what lets Reset() act.
 */
#include "core/display/EventComponentActive.h"

#include "core/widgets/UISpriteAnimationEx.h"
#include "platform/Time.h"

void EventComponentActive::Start() { waitTime = static_cast<float>(engine::Time::time()); }

void EventComponentActive::Update() {
  if (bWait) return;
  auto* anim = GetComponent<UISpriteAnimationEx>();
  engine::UISprite* sprite = anim ? anim->sprite() : nullptr;
  if (!sprite || anim->frames() == 0) return;
  // The comparison is by name, so a last name that also occurs earlier in the list ends the run
  // there.
  if (sprite->spriteName == anim->spriteNames().back()) {
    anim->SetEnabled(false);
    waitTime = static_cast<float>(engine::Time::time());
    bWait = true;
  }
}

void EventComponentActive::Reset() {
  if (!bWait) return;
  auto* anim = GetComponent<UISpriteAnimationEx>();
  if (!anim) return;
  if (engine::UISprite* sprite = anim->sprite(); sprite && anim->frames() > 0)
    sprite->spriteName = anim->spriteNames().front();
  anim->SetEnabled(true);
  bWait = false;
}
