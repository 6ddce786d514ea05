#pragma once
// Subsystem 6's answers to the lower layers: one object fills the seven fishing-scene roles and
// is the fishing scene's asking screen. The stage's phase, the request-side fishing state, the
// stage-select screen's fish and what the scene's controller (Ingame) does are real; every other
// operation answers as its role's stand-in does until it is built.
#include "core/interfaces/ICasting.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IFloats.h"
#include "core/interfaces/IStagePanel.h"
#include "fishing/session/answers/FishingAskingScreen.h"

class FishingSessionSubsystem final : public IFishingScene,
                                      public IFishingSceneObjects,
                                      public IFishingPopups,
                                      public IFishingState,
                                      public ICasting,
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

  // IFishingSceneObjects
  engine::GameObject* IngameObject() override;
  engine::GameObject* MainCamera() override;
  engine::GameObject* FightingCamera() override;
  engine::GameObject* ReelBackground() override;
  engine::GameObject* Paddle(bool female) override { return Later<IFishingSceneObjects>().Paddle(female); }
  engine::GameObject* GroundBaitEffect() override { return Later<IFishingSceneObjects>().GroundBaitEffect(); }
  engine::GameObject* GroundBaitLight(int grade) override {
    return Later<IFishingSceneObjects>().GroundBaitLight(grade);
  }

  // IFishingPopups
  void CloseFishPopup(const std::string& popUpType) override;
  void ShowFishPopup(const std::string& popUpType) override;
  void SetSupplyPupupData(const std::string& text1, const std::string& text2, const std::string& itemName,
                          const std::string& itemIcon, const std::string& price) override;
  void SetNoLastSupplyItem(const std::string& text1, const std::string& text2) override;
  void ShowRepairPopup() override;

  // ICasting
  void SetCastingEffect() override;
  void SetStartTension() override;
  void StartCasting() override;
  void CatchFail() override;
  void SendSellFish(const std::string& fishSeq) override;

  // IFloats
  std::shared_ptr<cFloat> CreateFloat(int iIndex) override;
  void AttachFloatAnimation(engine::GameObject& floatObject) override;
  void ResetWaitTime(engine::GameObject& floatObject) override;

  // IStagePanel
  void SetStageFish(int mapIndex, int listIndex, engine::GameObject& fish) override;
  void SetStageIndexBook(int collectionIndex, const std::string& fishID, const std::string& collected,
                         engine::GameObject& fish) override;

 private:
  // The operations not built yet: logged once each, with their stated defaults.
  template <class I>
  static I& Later() {
    return I::StandIn();
  }
};
