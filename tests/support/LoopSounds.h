#pragma once
// "LoopSoundManager" with a source per sound id and a one-second clip per sound number, as the
// sounds document would give them, for tests that check which loop sound a step starts.
#include <memory>
#include <string>

#include "core/sound/SoundScript.h"
#include "platform/Audio.h"
#include "platform/GameObject.h"

namespace testenv {

inline SoundScript* MakeLoopSounds() {
  engine::GameObject* holder = engine::GameObject::Create(SoundScript::kObjectName);
  SoundScript* loops = holder->AddComponent<SoundScript>();
  for (const SoundScript::Slot& slot : SoundScript::Slots()) {
    engine::GameObject* source = engine::GameObject::Create(slot.name, holder);
    source->AddComponent<engine::AudioSource>();
    loops->*slot.field = source;
  }
  loops->AssignClips([](int number) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{"clip" + std::to_string(number), 1});
  });
  return loops;
}

}  // namespace testenv
