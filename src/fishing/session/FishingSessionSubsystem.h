#pragma once
// Subsystem 6's answers to the lower layers. The stage's phase and the request-side fishing
// state are real; every other operation answers as the stand-in does until it is built.
#include "core/interfaces/IFishingSession.h"

class FishingSessionSubsystem final : public IFishingSession {
 public:
  eIngameState GameState() override;
  void SetGameState(eIngameState state) override;
  bool CheckFishingStageByStateValue(int fishingStateValue) override;

  bool NetErrorStageReset() override { return Later().NetErrorStageReset(); }
  void SetInventory(bool autoBtnCheck) override { Later().SetInventory(autoBtnCheck); }
  void SetCastingEffect() override { Later().SetCastingEffect(); }
  void SetStartTension() override { Later().SetStartTension(); }
  void ResetAutoFishingUI() override { Later().ResetAutoFishingUI(); }
  void CloseFishPopup(const std::string& popUpType) override { Later().CloseFishPopup(popUpType); }
  void ShowFishPopup(const std::string& popUpType) override { Later().ShowFishPopup(popUpType); }
  void SetSupplyPupupData(const std::string& text1, const std::string& text2, const std::string& itemName,
                          const std::string& itemIcon, const std::string& price) override {
    Later().SetSupplyPupupData(text1, text2, itemName, itemIcon, price);
  }
  void SetNoLastSupplyItem(const std::string& text1, const std::string& text2) override {
    Later().SetNoLastSupplyItem(text1, text2);
  }
  void SendSellFish(const std::string& fishSeq) override;
  void CatchFail() override { Later().CatchFail(); }
  void ResetIngame() override { Later().ResetIngame(); }
  void ShowRepairPopup() override { Later().ShowRepairPopup(); }
  void SetStageFish(int mapIndex, int listIndex, engine::GameObject& fish) override {
    Later().SetStageFish(mapIndex, listIndex, fish);
  }
  void SetStageIndexBook(int collectionIndex, const std::string& fishID, const std::string& collected,
                         engine::GameObject& fish) override {
    Later().SetStageIndexBook(collectionIndex, fishID, collected, fish);
  }
  void AttachFloatAnimation(engine::GameObject& floatObject) override {
    Later().AttachFloatAnimation(floatObject);
  }
  engine::GameObject* IngameObject(const std::string& field) override { return Later().IngameObject(field); }
  bool IsCharacterIdleTouch() override { return Later().IsCharacterIdleTouch(); }
  bool IsStartLanding() override { return Later().IsStartLanding(); }
  void SetQuestIcon() override { Later().SetQuestIcon(); }
  void CheckNextQuest() override { Later().CheckNextQuest(); }
  std::shared_ptr<cFloat> CreateFloat(int iIndex) override { return Later().CreateFloat(iIndex); }
  void ResetWaitTime(engine::GameObject& floatObject) override { Later().ResetWaitTime(floatObject); }
  void StartCasting() override { Later().StartCasting(); }
  void StopTutorial(const std::string& tutorialIndex) override { Later().StopTutorial(tutorialIndex); }

 private:
  // The operations not built yet: logged once each, with their stated defaults.
  static IFishingSession& Later() { return IFishingSession::StandIn(); }
};
