/*
 * Hands the component's sound index to the IFeedback subsystem whenever the component is enabled.
 */
#include "core/sound/ActiveSound.h"

#include "core/interfaces/IFeedback.h"
#include "core/interfaces/Subsystems.h"

void ActiveSound::OnEnable() { Subsystems::Get<IFeedback>().PlayEffectSound(Sound); }
