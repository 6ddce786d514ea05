/*
 * Collects the atlas sprites that match a prefix and steps through them by accumulated frame time.
 * Update() needs at least two names and a positive rate; changing the prefix rebuilds the list but
 * keeps the current index.
 */
#include "core/widgets/SpriteFrameAnimation.h"

#include <algorithm>

#include "platform/Time.h"

void SpriteFrameAnimation::SetNamePrefix(const std::string& prefix) {
  if (prefix == mPrefix) return;
  mPrefix = prefix;
  RebuildSpriteList();
}

void SpriteFrameAnimation::RebuildSpriteList() {
  if (!mSprite) mSprite = GetComponent<engine::UISprite>();
  mSpriteNames.clear();
  engine::UISprite* s = mSprite.get();
  if (!s || !s->atlas) return;
  for (const engine::SpriteInfo& info : s->atlas->sprites) {
    if (info.name.starts_with(mPrefix)) mSpriteNames.push_back(info.name);
  }
  // Sorting is by text, so "a10" comes before "a2" unless frame numbers are zero-padded.
  std::sort(mSpriteNames.begin(), mSpriteNames.end());
}

void SpriteFrameAnimation::ShowFrame(int index) {
  engine::UISprite* s = mSprite.get();
  if (!s || index < 0 || index >= frames()) return;
  s->spriteName = mSpriteNames[static_cast<size_t>(index)];
  if (SnapsToPixels()) s->MakePixelPerfect();
}

void SpriteFrameAnimation::Update() {
  if (!mActive || mSpriteNames.size() < 2 || mFPS <= 0) return;
  mDelta += engine::Time::deltaTime();
  const float rate = 1.0f / static_cast<float>(mFPS);
  if (!(mDelta > rate)) return;
  mDelta -= rate;
  if (++mIndex >= frames()) {
    mIndex = 0;
    // Without looping, the animation stops here with the last frame still on the sprite.
    mActive = mLoop;
  }
  if (mActive) ShowFrame(mIndex);
}
