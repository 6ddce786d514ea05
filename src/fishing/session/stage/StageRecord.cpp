/*
 * Turns the chosen map and stage into a stage record, and screens names from stage data before
 * they go into resource paths. Both functions report failure through an empty result and a
 * warning.
 */
#include "fishing/session/stage/StageRecord.h"

#include "core/state/GameDataObject.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Log.h"

namespace stagerecord {

std::shared_ptr<const cTimeStageInfo> ChosenStage() {
  const GameDataObject& data = *GameDataObject::GetInstance();
  const auto map = XmlDatabase::GetInstance()->GetMapInfo(data.m_iMapID);
  if (!map) {
    engine::Log::Warning("Not find Map : " + std::to_string(data.m_iMapID));
    return nullptr;
  }
  // Stage numbers start at 1 and list positions at 0, so stage 3 reads element 2.
  const int stage = data.m_iSelectedStage;
  // The stage buttons go further than a map's four stages.
  if (stage < 1 || stage > static_cast<int>(map->m_TimeStageInfo.size()) ||
      !map->m_TimeStageInfo[stage - 1]) {
    engine::Log::Warning("Not find Stage : " + std::to_string(stage) + " in map " +
                         std::to_string(data.m_iMapID));
    return nullptr;
  }
  return map->m_TimeStageInfo[stage - 1];
}

std::optional<std::string> PlainName(const engine::OptString& name, std::string_view what) {
  const std::string& text = engine::TextOrEmpty(name);
  // Refused wherever they stand in the text, so "a/b" and "a..b" both fail; empty text passes.
  if (text.find('/') != std::string::npos || text.find("..") != std::string::npos) {
    engine::Log::Warning("stage: the " + std::string(what) + " name \"" + text +
                         "\" is not a plain name; the " + std::string(what) + " is skipped");
    return std::nullopt;
  }
  return text;
}

}  // namespace stagerecord
