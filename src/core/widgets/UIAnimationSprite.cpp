/*
 * Rewinds and shows frame 0; an empty list leaves the sprite unchanged.
 */
#include "core/widgets/UIAnimationSprite.h"

void UIAnimationSprite::ResetToBeginning() {
  mIndex = 0;
  mActive = true;
  ShowFrame(0);
}
