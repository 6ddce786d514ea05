/*
 * Stops the rolling sound in two ways, through the manager by id or through the source's own
 * object, which may also be absent.
 */
#include "fishing/fight/results/ResultSound.h"

#include "core/sound/SoundScript.h"

namespace resultsound {

void StopRoll() {
  if (SoundScript* loops = SoundScript::Find()) loops->StopSound(kRollSound);
}

void StopRollSource() {
  SoundScript* loops = SoundScript::Find();
  if (!loops) return;
  if (engine::AudioSource* source = loops->Source(kRollSound)) SoundScript::Stop(source->gameObject());
}

}  // namespace resultsound
