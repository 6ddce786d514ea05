#pragma once
// Frame-by-frame sprite animation that always resizes the sprite to each frame's natural size.
// The fight's skill buttons restart it with Reset(); the delayed-activation components pause it
// between runs.
#include "core/widgets/SpriteFrameAnimation.h"

class UISpriteAnimationEx : public SpriteFrameAnimation {
 public:
  UISpriteAnimationEx() { mFPS = 10; }

  /// Back to the first frame and playing; the sprite changes at the next frame step.
  void Reset() {
    mIndex = 0;
    mActive = true;
  }

 protected:
  bool SnapsToPixels() const override { return true; }
};
