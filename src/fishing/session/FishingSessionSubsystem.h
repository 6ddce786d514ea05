#pragma once
// Subsystem 6's roles that span several components or outlive the fishing scene: the stage's
// phase with the request-side state and the controller's flags, the floats, the stage-select
// screen's fish and the fish sale; it is also the fishing scene's asking screen. The scene's
// controller (Ingame) fills the display's, the cast's, the popups' and the scene objects' roles
// itself.
#include "core/interfaces/IFishSale.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IFloats.h"
#include "core/interfaces/IStagePanel.h"
#include "fishing/session/answers/FishingAskingScreen.h"

class FishingSessionSubsystem final : public IFishingState,
                                      public IFishSale,
                                      public IFloats,
                                      public IStagePanel,
                                      public FishingAskingScreen {
 public:
  // IFishingState
  eIngameState GameState() override;
  void SetGameState(eIngameState state) override;
  bool CheckFishingStageByStateValue(int fishingStateValue) override;
  bool NetErrorStageReset() override;
  bool IsCharacterIdleTouch() override;
  bool IsStartLanding() override;
  void SetCurrFishingState(int fishingStateValue) override;
  std::string RoundPhase() override;
  void StopAutoFishingRestart() override;

  // IFishSale
  void SendSellFish(const std::string& fishSeq) override;

  // IFloats
  std::shared_ptr<cFloat> CreateFloat(int iIndex) override;
  void AttachFloatAnimation(engine::GameObject& floatObject) override;
  void ResetWaitTime(engine::GameObject& floatObject) override;

  // IStagePanel
  void SetStageFish(int mapIndex, int listIndex, engine::GameObject& fish) override;
  void SetStageIndexBook(int collectionIndex, const std::string& fishID, const std::string& collected,
                         engine::GameObject& fish) override;
};
