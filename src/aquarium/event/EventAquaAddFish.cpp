/*
 * Stops the result screen's loop sound and then asks the server to add the fish. A missing sound
 * manager is only logged, so the request still goes out.
 */
#include "aquarium/event/EventAquaAddFish.h"

#include "aquarium/requests/AquariumPackets.h"
#include "core/sound/SoundScript.h"
#include "platform/Log.h"

namespace {
// The result screen's loop sound.
constexpr unsigned kResultLoop = 21;
}  // namespace

void EventAquaAddFish::OnClick() {
  if (_check_delayTime()) return;
  if (SoundScript* sounds = SoundScript::Find()) {
    sounds->StopSound(kResultLoop);
  } else {
    engine::Log::Warning(std::string("EventAquaAddFish: no sound manager on ") + SoundScript::kObjectName);
  }
  AquariumPackets::SendEventAquaAddFish();
}
