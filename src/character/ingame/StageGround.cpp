/*
 * Resolves the session's map id and selected stage to a ground name in the map table, then looks
 * for a scene object of that name.
 */
#include "character/ingame/StageGround.h"

#include <string>

#include "core/state/GameDataObject.h"
#include "data/xml/XmlDatabase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace kitstage {

engine::GameObject* LoadedStageGround() {
  const GameDataObject* data = GameDataObject::GetInstance();
  const auto map = XmlDatabase::GetInstance()->GetMapInfo(data->m_iMapID);
  if (!map) {
    engine::Log::Warning("stage ground: no map " + std::to_string(data->m_iMapID) + " in the map table");
    return nullptr;
  }
  const int stage = data->m_iSelectedStage;
  // Stages count from 1, the list from 0: stage 1 reads entry 0, and with three entries stage 4 is
  // refused. An entry can itself be null, so that is tested too.
  if (stage < 1 || stage > static_cast<int>(map->m_TimeStageInfo.size()) ||
      !map->m_TimeStageInfo[stage - 1]) {
    engine::Log::Warning("stage ground: stage " + std::to_string(stage) +
                         " is not in the stage list of map " + std::to_string(data->m_iMapID));
    return nullptr;
  }
  const engine::OptString& ground = map->m_TimeStageInfo[stage - 1]->m_sGroundName;
  // A stage without a ground name answers null with no warning.
  return ground ? engine::GameObject::Find(*ground) : nullptr;
}

}  // namespace kitstage
