#include "core/sound/ActiveSound.h"

#include "core/interfaces/IApp.h"
#include "core/interfaces/Subsystems.h"

void ActiveSound::OnEnable() { Subsystems::Get<IApp>().PlayEffectSound(Sound); }
