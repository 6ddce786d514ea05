/*
 * Looks at the auto-fishing flag in a single frame per showing; Once is set even when nothing was
 * played.
 */
#include "app/platform/ForceVib.h"

#include "app/platform/Vibration.h"
#include "core/state/SharedObject2.h"

void ForceVib::Update() {
  if (Once) return;
  if (SharedObject2::GetInstance()->currentAuto) Vibration::SetForceVibrator(vibID);
  Once = true;
}
