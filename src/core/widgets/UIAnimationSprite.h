#pragma once
// Frame-by-frame sprite animation that resizes the sprite only when asked to (`mSnap`).
#include "core/widgets/SpriteFrameAnimation.h"

class UIAnimationSprite : public SpriteFrameAnimation {
 public:
  UIAnimationSprite() { mFPS = 30; }

  void Play() { mActive = true; }
  void Pause() { mActive = false; }
  /// Back to the first frame, playing, and shows it at once.
  void ResetToBeginning();

  bool mSnap = true;

 protected:
  bool SnapsToPixels() const override { return mSnap; }
};
