/*
 * Stands in for the whole fishing session: scene, scene objects, popups, state, casting, fish
 * sale, floats and stage panel. Calls take one of three routes: to a function field the test
 * assigns, to a plain field that holds the answer, or into the ordered list of call texts. State
 * setters do not feed the state getters, so a test that needs the state to move must write the
 * answering field itself. The scene objects share one lookup by name.
 */
#pragma once
// The test fake of IFishingScene, IFishingSceneObjects, IFishingPopups, IFishingState, ICasting, IFishSale,
// IFloats, IStagePanel.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/ICasting.h"
#include "core/interfaces/IFishSale.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingSceneObjects.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IFloats.h"
#include "core/interfaces/IStagePanel.h"
#include "fishing/session/answers/FishingAskingScreen.h"
#include "support/fakes/InstallFake.h"

namespace testenv {

struct FakeFishingSession final : IFishingScene,
                                  IFishingSceneObjects,
                                  IFishingPopups,
                                  IFishingState,
                                  ICasting,
                                  IFishSale,
                                  IFloats,
                                  IStagePanel {
  using Interfaces = Fills<IFishingScene, IFishingSceneObjects, IFishingPopups, IFishingState, ICasting,
                           IFishSale, IFloats, IStagePanel>;
  /// The fishing scene's and the stage map's own screens, passing on to this fake.
  void RegisterScreens() {
    // One FishingAskingScreen object serves all three scenes, so anything it keeps is shared
    // between them. Stage selection gets an object of its own below.
    AskingScreens::Register({eScene::SCENE_IN_GAME, eScene::SCENE_INGAME_REPAIR, eScene::SCENE_INGAME_DETAIL},
                            std::make_shared<FishingAskingScreen>());
    AskingScreens::Register({eScene::SCENE_STAGE_INFO}, std::make_shared<StageSelectAskingScreen>());
  }
  std::function<bool()> netErrorStageReset;
  std::function<void(int, int, engine::GameObject&)> setStageFish;
  std::function<void(int, const std::string&, const std::string&, engine::GameObject&)> setStageIndexBook;
  std::function<void(engine::GameObject&)> attachFloatAnimation;
  std::function<void()> catchFail;
  std::function<void()> resetIngame;
  std::function<void()> showRepairPopup;
  std::function<void(eIngameState)> setGameState;
  bool NetErrorStageReset() override { return CallIfSet(netErrorStageReset); }
  // The answer of GameState. It starts at Ready and only the test changes it.
  eIngameState gameState = eIngameState::eIngameState_Ready;
  std::function<void(const std::string&)> sendSellFish;
  eIngameState GameState() override { return gameState; }
  void SendSellFish(const std::string& fishSeq) override { CallIfSet(sendSellFish, fishSeq); }
  void CatchFail() override { CallIfSet(catchFail); }
  void ResetIngame() override { CallIfSet(resetIngame); }
  void ShowRepairPopup() override { CallIfSet(showRepairPopup); }
  // Passes the state on without storing it, so GameState still gives the old value afterwards. A
  // test that wants the change to show can assign a function that writes gameState.
  void SetGameState(eIngameState state) override { CallIfSet(setGameState, state); }
  void SetStageFish(int mapIndex, int listIndex, engine::GameObject& fish) override {
    CallIfSet(setStageFish, mapIndex, listIndex, fish);
  }
  void SetStageIndexBook(int collectionIndex, const std::string& fishID, const std::string& collected,
                         engine::GameObject& fish) override {
    CallIfSet(setStageIndexBook, collectionIndex, fishID, collected, fish);
  }
  void AttachFloatAnimation(engine::GameObject& floatObject) override {
    CallIfSet(attachFloatAnimation, floatObject);
  }
  std::function<void()> startCasting;
  void StartCasting() override { CallIfSet(startCasting); }
  int checkFishingState = 0;  ///< the request-side fishing step
  // True only on an exact match: with the default 0, asking about 0 gives true and asking about 1
  // gives false.
  bool CheckFishingStageByStateValue(int value) override { return checkFishingState == value; }
  // The single source of all scene objects below. The function gets a name and returns the object
  // for it, so it must know each name the code under test will ask for.
  std::function<engine::GameObject*(const std::string&)> ingameObject;
  bool characterIdleTouch = false;
  bool startLanding = false;
  // Gets the requested index and returns a shared_ptr, so a test can keep its own copy and look at
  // the float later.
  std::function<std::shared_ptr<cFloat>(int)> createFloat;
  std::function<void(engine::GameObject&)> resetWaitTime;
  // The scene objects by the names the fishing-scene controller gives them.
  engine::GameObject* IngameObject() override { return CallIfSet(ingameObject, "Ingame"); }
  engine::GameObject* MainCamera() override { return CallIfSet(ingameObject, "m_MainCamera"); }
  engine::GameObject* FightingCamera() override { return CallIfSet(ingameObject, "m_FightingCamera"); }
  engine::GameObject* ReelBackground() override { return CallIfSet(ingameObject, "m_Reel_BG"); }
  engine::GameObject* Paddle(bool female) override {
    // Both paddles go through the same lookup, so a test can tell from the name which one was
    // asked for.
    return CallIfSet(ingameObject, female ? "woman_paddle" : "man_paddle");
  }
  engine::GameObject* GroundBaitEffect() override { return CallIfSet(ingameObject, "gbait_effect"); }
  engine::GameObject* GroundBaitLight(int grade) override {
    // Ordered by grade, with grade 1 at index 0; a change of order would give grades the wrong
    // light.
    static constexpr const char* kLights[] = {"m_A2020_3_Gbait_1", "m_A2030_3_Gbait_2", "m_A2040_3_Gbait_3",
                                              "m_A2050_3_Gbait_4", "m_A2060_3_Gbait_5"};
    // Grades run from 1 to 5. Grade 3 reads index 2 and looks up "m_A2040_3_Gbait_3"; grade 0 or 6
    // gives nullptr without reading the array or calling the lookup.
    return grade >= 1 && grade <= 5 ? CallIfSet(ingameObject, kLights[grade - 1]) : nullptr;
  }
  bool IsCharacterIdleTouch() override { return characterIdleTouch; }
  bool IsStartLanding() override { return startLanding; }
  // Goes into the same list as the popup and cast operations, so its place among them can be
  // checked.
  void StopAutoFishingRestart() override { calls.push_back("StopAutoFishingRestart"); }
  std::shared_ptr<cFloat> CreateFloat(int iIndex) override { return CallIfSet(createFloat, iIndex); }
  void ResetWaitTime(engine::GameObject& floatObject) override { CallIfSet(resetWaitTime, floatObject); }
  /// The redraw, popup and cast operations, in order.
  std::vector<std::string> calls;
  void SetInventory(bool autoBtnCheck) override {
    // The flag becomes part of the text, so a call with true and one with false are different
    // entries.
    calls.push_back(autoBtnCheck ? "SetInventory(true)" : "SetInventory(false)");
  }
  void SetCastingEffect() override { calls.push_back("SetCastingEffect"); }
  void SetStartTension() override { calls.push_back("SetStartTension"); }
  void ResetAutoFishingUI() override { calls.push_back("ResetAutoFishingUI"); }
  void ReleaseAutoBtn() override { calls.push_back("ReleaseAutoBtn"); }
  void CloseFishPopup(const std::string& popUpType) override {
    calls.push_back("CloseFishPopup(" + popUpType + ")");
  }
  void ShowFishPopup(const std::string& popUpType) override {
    calls.push_back("ShowFishPopup(" + popUpType + ")");
  }
  void SetSupplyPupupData(const std::string& text1, const std::string& text2, const std::string& itemName,
                          const std::string& itemIcon, const std::string& price) override {
    // Joins the five arguments with commas and no spaces: "a", "b", "c", "d" and "5" give
    // "SetSupplyPupupData(a,b,c,d,5)". An empty argument still keeps its comma.
    calls.push_back("SetSupplyPupupData(" + text1 + "," + text2 + "," + itemName + "," + itemIcon + "," +
                    price + ")");
  }
  void SetNoLastSupplyItem(const std::string& text1, const std::string& text2) override {
    calls.push_back("SetNoLastSupplyItem(" + text1 + "," + text2 + ")");
  }
  void SetSkillLev(const std::string& up, const std::string& down, const std::string& lefRig) override {
    // The order in the text is up, down, lefRig, the same as the parameters.
    calls.push_back("SetSkillLev(" + up + "," + down + "," + lefRig + ")");
  }
  std::string roundPhase;
  // Empty until the test sets a phase; nothing in this fake moves it on.
  std::string RoundPhase() override { return roundPhase; }
  void SetCurrFishingState(int value) override {
    // Only records the value. checkFishingState stays as it was, so CheckFishingStageByStateValue
    // does not see the new state.
    calls.push_back("SetCurrFishingState(" + std::to_string(value) + ")");
  }
};

}  // namespace testenv
