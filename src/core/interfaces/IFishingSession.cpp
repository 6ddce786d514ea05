/*
 * Provides the fishing session used while its slot is empty, so lower layers can call it without
 * knowing whether the fishing subsystem is installed. Commands log their name and drop their
 * arguments. Queries log too, then return the neutral value the interface documents: false, null
 * or the Ready phase. No call affects the answer of a later one.
 */
#include "core/interfaces/IFishingSession.h"

#include "core/interfaces/Subsystems.h"

namespace {

// Each operation is pure virtual in IFishingSession, so this class must override them all to be
// instantiable; a new operation needs its neutral answer chosen here as well.
class StandInForFishingSession final : public IFishingSession {
 public:
  void StartCasting() override { Subsystems::LogUnboundCall("IFishingSession.StartCasting"); }
  // False for every step number, including 4, the fight, so code guarded by this check is skipped.
  bool CheckFishingStageByStateValue(int) override {
    Subsystems::LogUnboundCall("IFishingSession.CheckFishingStageByStateValue");
    return false;
  }
  void StopTutorial(const std::string&) override {
    Subsystems::LogUnboundCall("IFishingSession.StopTutorial");
  }
  bool NetErrorStageReset() override {
    Subsystems::LogUnboundCall("IFishingSession.NetErrorStageReset");
    // Tells the network-error clean-up that the stage asks for nothing more.
    return false;
  }
  void SetInventory(bool) override { Subsystems::LogUnboundCall("IFishingSession.SetInventory"); }
  void SetCastingEffect() override { Subsystems::LogUnboundCall("IFishingSession.SetCastingEffect"); }
  void SetStartTension() override { Subsystems::LogUnboundCall("IFishingSession.SetStartTension"); }
  void ResetAutoFishingUI() override { Subsystems::LogUnboundCall("IFishingSession.ResetAutoFishingUI"); }
  void CloseFishPopup(const std::string&) override {
    Subsystems::LogUnboundCall("IFishingSession.CloseFishPopup");
  }
  void ShowFishPopup(const std::string&) override {
    Subsystems::LogUnboundCall("IFishingSession.ShowFishPopup");
  }
  void SetSupplyPupupData(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&) override {
    Subsystems::LogUnboundCall("IFishingSession.SetSupplyPupupData");
  }
  void SetNoLastSupplyItem(const std::string&, const std::string&) override {
    Subsystems::LogUnboundCall("IFishingSession.SetNoLastSupplyItem");
  }
  eIngameState GameState() override {
    Subsystems::LogUnboundCall("IFishingSession.GameState");
    // A phase passed to SetGameState is not stored, so reading it back still gives Ready; code
    // waiting for another phase would not see it arrive here.
    return eIngameState::eIngameState_Ready;
  }
  void SendSellFish(const std::string&) override {
    Subsystems::LogUnboundCall("IFishingSession.SendSellFish");
  }
  void CatchFail() override { Subsystems::LogUnboundCall("IFishingSession.CatchFail"); }
  void ResetIngame() override { Subsystems::LogUnboundCall("IFishingSession.ResetIngame"); }
  void ShowRepairPopup() override { Subsystems::LogUnboundCall("IFishingSession.ShowRepairPopup"); }
  void SetGameState(eIngameState) override { Subsystems::LogUnboundCall("IFishingSession.SetGameState"); }
  void SetStageFish(int, int, engine::GameObject&) override {
    Subsystems::LogUnboundCall("IFishingSession.SetStageFish");
  }
  void SetStageIndexBook(int, const std::string&, const std::string&, engine::GameObject&) override {
    Subsystems::LogUnboundCall("IFishingSession.SetStageIndexBook");
  }
  void AttachFloatAnimation(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IFishingSession.AttachFloatAnimation");
  }
  engine::GameObject* IngameObject(const std::string&) override {
    Subsystems::LogUnboundCall("IFishingSession.IngameObject");
    // Null whatever the field name, so a misspelt name looks the same as an absent scene.
    return nullptr;
  }
  bool IsCharacterIdleTouch() override {
    Subsystems::LogUnboundCall("IFishingSession.IsCharacterIdleTouch");
    return false;
  }
  bool IsStartLanding() override {
    Subsystems::LogUnboundCall("IFishingSession.IsStartLanding");
    return false;
  }
  void SetQuestIcon() override { Subsystems::LogUnboundCall("IFishingSession.SetQuestIcon"); }
  void CheckNextQuest() override { Subsystems::LogUnboundCall("IFishingSession.CheckNextQuest"); }
  std::shared_ptr<cFloat> CreateFloat(int) override {
    Subsystems::LogUnboundCall("IFishingSession.CreateFloat");
    // Converts to an empty shared_ptr, which owns nothing; this works with cFloat only
    // forward-declared. Callers must test it before use.
    return nullptr;
  }
  void ResetWaitTime(engine::GameObject&) override {
    Subsystems::LogUnboundCall("IFishingSession.ResetWaitTime");
  }
};

}  // namespace

// The function-local static is built on the first call and reused by later ones, so the reference
// stays valid between calls and the caller must not delete it.
IFishingSession& IFishingSession::StandIn() {
  static StandInForFishingSession standIn;
  return standIn;
}
