#pragma once
// What the lower layers may ask of the fishing session (subsystem 6).
// Installed in Subsystems by that subsystem; changed only by it.
#include <memory>
#include <string>

#include "core/records/eIngameState.h"
#include "platform/GameObject.h"

class cFloat;

class IFishingSession {
 public:
  static constexpr const char* kName = "IFishingSession";
  static constexpr int kSubsystem = 6;
  virtual ~IFishingSession() = default;

  /// The fishing scene's share of the network-error clean-up during automatic fishing; false when the
  /// stage asks for nothing more, and when unavailable.
  virtual bool NetErrorStageReset() = 0;
  /// Redraws the fishing scene's worn-kit display from the holders (`autoBtnCheck`: also the auto
  /// button). Nothing when unavailable.
  virtual void SetInventory(bool autoBtnCheck) = 0;
  /// Plays the cast whose answer has arrived. Nothing when unavailable.
  virtual void SetCastingEffect() = 0;
  /// Sets up the reel's tension for the fight that may follow. Nothing when unavailable.
  virtual void SetStartTension() = 0;
  /// Resets the auto-fishing panel after a supply report during auto fishing. Nothing when unavailable.
  virtual void ResetAutoFishingUI() = 0;
  /// Closes the fishing scene's popup of that kind ("SupplyEmpty", "ExtandInven"). Nothing when unavailable.
  virtual void CloseFishPopup(const std::string& popUpType) = 0;
  /// Opens the fishing scene's popup of that kind ("SupplyEmpty", "NoLastSupplyItem", ...); the scene
  /// itself keeps it shut during a tutorial. Nothing when unavailable.
  virtual void ShowFishPopup(const std::string& popUpType) = 0;
  /// Fills the quick-supply offer ("Panel_popup_nobait"): two texts, the item's name, the currency
  /// icon and the price. Nothing when unavailable.
  virtual void SetSupplyPupupData(const std::string& text1, const std::string& text2,
                                  const std::string& itemName, const std::string& itemIcon,
                                  const std::string& price) = 0;
  /// Fills the popup for a used-up supply with nothing to offer ("Panel_popup_nobait2"). Nothing when
  /// unavailable.
  virtual void SetNoLastSupplyItem(const std::string& text1, const std::string& text2) = 0;
  /// The fishing scene's phase; eIngameState_Ready when unavailable.
  virtual eIngameState GameState() = 0;
  /// Sells the landed fish `fishSeq`. Nothing when unavailable.
  virtual void SendSellFish(const std::string& fishSeq) = 0;
  /// Ends a cast that cannot go on (the fishing scene's CatchFail). Nothing when unavailable.
  virtual void CatchFail() = 0;
  /// Resets the fishing scene's objects and display. Nothing when unavailable.
  virtual void ResetIngame() = 0;
  /// Shows the fishing scene's repair popup object. Nothing when unavailable.
  virtual void ShowRepairPopup() = 0;
  /// Sets the fishing stage's phase. Nothing when unavailable.
  virtual void SetGameState(eIngameState state) = 0;
  /// Places a loaded boss fish in slot `listIndex` of map `mapIndex` of the stage panel ("Stage").
  /// Nothing when unavailable.
  virtual void SetStageFish(int mapIndex, int listIndex, engine::GameObject& fish) = 0;
  /// Places a loaded fish in cell `collectionIndex` of the stage's collection book ("Stage").
  /// Nothing when unavailable.
  virtual void SetStageIndexBook(int collectionIndex, const std::string& fishID, const std::string& collected,
                                 engine::GameObject& fish) = 0;
  /// Gives a new float its animation and, in the fishing scene, puts it at the casting target
  /// with its first animation playing. Nothing when unavailable.
  virtual void AttachFloatAnimation(engine::GameObject& floatObject) = 0;
  /// The object the fishing-scene controller holds in its field `field` ("m_MainCamera",
  /// "man_paddle", "gbait_effect", ...); null when unavailable.
  virtual engine::GameObject* IngameObject(const std::string& field) = 0;
  /// Whether the character waits for a cast and may be touched; false when unavailable.
  virtual bool IsCharacterIdleTouch() = 0;
  /// Whether a landing is under way; false when unavailable.
  virtual bool IsStartLanding() = 0;
  /// Fills the fishing scene's quest buttons. Nothing when unavailable.
  virtual void SetQuestIcon() = 0;
  /// Checks whether the next quest has opened. Nothing when unavailable.
  virtual void CheckNextQuest() = 0;
  /// A new float of model index `iIndex`; null when unavailable.
  virtual std::shared_ptr<cFloat> CreateFloat(int iIndex) = 0;
  /// Arms the bite timers of the float `floatObject`. Nothing when unavailable.
  virtual void ResetWaitTime(engine::GameObject& floatObject) = 0;

  /// Starts the cast again after an inventory check found room. Nothing when unavailable.
  virtual void StartCasting() = 0;
  /// Ends tutorial `tutorialIndex` in the fishing scene ("4" only). Nothing when unavailable.
  virtual void StopTutorial(const std::string& tutorialIndex) = 0;
  /// Whether the request-side fishing step (SharedObject2::g_CheckFishingState) is the step
  /// numbered `fishingStateValue` (4: the fight); false when unavailable.
  virtual bool CheckFishingStageByStateValue(int fishingStateValue) = 0;

  /// What an empty slot answers: logs each operation once and returns its default.
  static IFishingSession& StandIn();
};
