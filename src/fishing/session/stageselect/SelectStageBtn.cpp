/*
 * Answers a press on a stage's enter button: clears two raid flags, stores the stage number, then
 * sends the skill and stage requests.
 */
#include "fishing/session/stageselect/SelectStageBtn.h"

#include "character/requests/CharacterPackets.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/requests/FishingPackets.h"

void SelectStageBtn::OnClick() {
  if (_check_delayTime()) return;
  SharedObject2& so = *SharedObject2::GetInstance();
  so.g_IsSuperRaid = false;
  so.g_RaidAlarmFlage = false;
  GameDataObject& data = *GameDataObject::GetInstance();
  // Another name keeps the stage chosen before, and the request still goes out with it.
  if (std::optional<int> stage = StageNumber(name())) data.m_iSelectedStage = *stage;
  CharacterPackets::SendSkillInfo();
  FishingPackets::SendStageSelect(data.m_iMapID, data.m_iSelectedStage, eScene::SCENE_STAGE_INFO);
}

std::optional<int> SelectStageBtn::StageNumber(std::string_view buttonName) {
  constexpr std::string_view kPrefix = "stage_";
  // The length must match exactly, so "stage_12" is refused and back() has a character to read.
  if (buttonName.size() != kPrefix.size() + 1 || !buttonName.starts_with(kPrefix)) return std::nullopt;
  const char digit = buttonName.back();
  if (digit < '1' || digit > '6') return std::nullopt;
  return digit - '0';
}
