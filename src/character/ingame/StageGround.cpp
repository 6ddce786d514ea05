#include "character/ingame/StageGround.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace kitstage {

engine::GameObject* LoadedStageGround() {
  engine::Log::Warning("stage ground: no map table yet");
  return nullptr;
}

}  // namespace kitstage
