/*
 * Computes the angle from total elapsed time instead of adding steps, so frame rate doesn't affect
 * it.
 */
#include "core/widgets/SkyboxPanner.h"

#include "platform/Models.h"
#include "platform/Time.h"

void SkyboxPanner::LateUpdate() {
  if (auto sky = engine::RenderSettings::skybox()) {
    sky->SetFloat("_Rotation", static_cast<float>(engine::Time::realtimeSinceStartup()) * speedMultiplier);
  }
}
