/*
 * Sets the local scale once from the screen's aspect, with y and z fixed at 1.
 */
#include "core/display/ResetCameraRect.h"

#include "platform/Screen.h"

void ResetCameraRect::Awake() {
  if (!isActive) return;
  const int height = engine::Screen::Height();
  if (height <= 0) return;
  const float ratio = static_cast<float>(engine::Screen::Width()) / static_cast<float>(height);
  // A 1920 x 1080 screen gives 1.778 x 0.6, an x scale of about 1.067.
  transform().SetLocalScale({ratio * XSTANDARD, 1, 1});
}
