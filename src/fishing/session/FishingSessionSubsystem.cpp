#include "fishing/session/FishingSessionSubsystem.h"

#include "fishing/session/requests/FishingPackets.h"
#include "fishing/session/stage/cStage.h"
#include "fishing/session/state/CheckFishingState.h"

eIngameState FishingSessionSubsystem::GameState() { return cStage::GetInstance().m_eGameState; }

void FishingSessionSubsystem::SetGameState(eIngameState state) { cStage::GetInstance().m_eGameState = state; }

bool FishingSessionSubsystem::CheckFishingStageByStateValue(int fishingStateValue) {
  const CheckFishingState* state = CheckFishingState::Current();
  return state && state->CheckFishingStageByStateValue(static_cast<FishingStateValue>(fishingStateValue));
}

void FishingSessionSubsystem::SendSellFish(const std::string& fishSeq) {
  FishingPackets::SendSellFish(fishSeq);
}
