#pragma once
// Subsystem 6's roles that span several components or outlive the fishing scene: the scene's
// HUD steps (the controller Ingame, the auto-fishing checker and the quests' and tutorial's roles),
// the stage's phase with the request-side state, the floats, the stage-select screen's fish and
// the fish sale; it is also the fishing scene's asking screen. The scene's controller fills the
// cast's, the popups' and the scene objects' roles itself.
#include "core/interfaces/IFishSale.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IFloats.h"
#include "core/interfaces/IStagePanel.h"
#include "fishing/session/answers/FishingAskingScreen.h"

class FishingSessionSubsystem final : public IFishingScene,
                                      public IFishingState,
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

  // IFishingScene
  void SetInventory(bool autoBtnCheck) override;
  void SetSkillLev(const std::string& upSkillLev, const std::string& downSkillLev,
                   const std::string& lefRigSkillLev) override;
  void ResetAutoFishingUI() override;
  void ReleaseAutoBtn() override;
  void ResetIngame() override;
  // The quests and the tutorial in the fishing scene are subsystem 13's.
  void SetQuestIcon() override;
  void CheckNextQuest() override;
  void StopTutorial(const std::string& tutorialIndex) override;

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
