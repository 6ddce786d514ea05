#include "core/display/ResetAni.h"

#include "core/interfaces/IProgress.h"
#include "core/interfaces/Subsystems.h"

void ResetAni::OnEnable() { Subsystems::Get<IProgress>().PlayAnimationIndexBookFish(); }
