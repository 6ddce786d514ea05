/*
 * Passes stop requests to the "LoopSoundManager" object as named messages. An absent object, or a
 * message that SendMessage answers with false, ends in a logged warning.
 */
#include "app/navigation/LoopSounds.h"

#include <string_view>

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace {

void Ask(std::string_view operation, const engine::Value& arg = {}) {
  engine::GameObject* sounds = engine::GameObject::Find("LoopSoundManager");
  if (!sounds || !sounds->SendMessage(operation, arg))
    engine::Log::Warning("LoopSoundManager: no sound manager for " + std::string(operation));
}

}  // namespace

namespace LoopSounds {

void Stop(int sound) { Ask("StopSound", sound); }
void StopAll() { Ask("AllStopSound"); }

}  // namespace LoopSounds
