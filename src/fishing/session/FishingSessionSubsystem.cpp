#include "fishing/session/FishingSessionSubsystem.h"

#include "fishing/session/requests/FishingPackets.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/stageselect/Stage.h"
#include "fishing/session/state/CheckFishingState.h"
#include "platform/Log.h"

eIngameState FishingSessionSubsystem::GameState() { return cStage::GetInstance().m_eGameState; }

void FishingSessionSubsystem::SetGameState(eIngameState state) { cStage::GetInstance().m_eGameState = state; }

bool FishingSessionSubsystem::CheckFishingStageByStateValue(int fishingStateValue) {
  const CheckFishingState* state = CheckFishingState::Current();
  return state && state->CheckFishingStageByStateValue(static_cast<FishingStateValue>(fishingStateValue));
}

void FishingSessionSubsystem::SendSellFish(const std::string& fishSeq) {
  FishingPackets::SendSellFish(fishSeq);
}

namespace {

// A model that arrives after the stage-select screen has gone is dropped.
Stage* StagePanel(engine::GameObject& fish, const char* operation) {
  Stage* stage = Stage::Find();
  if (!stage) {
    engine::Log::Warning(std::string(operation) + ": no stage list \"Stage\" for " + fish.name());
    engine::Destroy(&fish);
  }
  return stage;
}

}  // namespace

void FishingSessionSubsystem::SetStageFish(int mapIndex, int listIndex, engine::GameObject& fish) {
  if (Stage* stage = StagePanel(fish, "SetStageFish")) stage->SetStageFish(mapIndex, listIndex, fish);
}

void FishingSessionSubsystem::SetStageIndexBook(int collectionIndex, const std::string& fishID,
                                                const std::string& collected, engine::GameObject& fish) {
  if (Stage* stage = StagePanel(fish, "SetStageIndexBook"))
    stage->SetStageIndexBook(collectionIndex, fishID, collected, fish);
}
