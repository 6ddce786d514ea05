/*
 * Checks when an equipment or supply answer makes the fishing scene redraw its inventory. A test
 * sets the map, the stage and the flags in the shared singletons, feeds an answer through Receive
 * and compares the calls recorded by the fishing fake. The redraw needs a stage the map knows and
 * that stage's ground object in the scene; the other steps of an answer run without them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "character/KitFixture.h"
#include "character/requests/CharacterPackets.h"
#include "core/state/GameDataObject.h"
#include "data/xml/XmlDatabase.h"
#include "platform/Log.h"

namespace {

using S = eScene;

// Map 2 has two stages; the first one's ground is loaded.
class FishingSceneRefresh : public chartest::KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    XmlDatabase::ResetForTests();
    auto map = std::make_shared<cMapInfo>();
    map->m_iIndex = 2;
    // Stage numbers start at 1 and the list at 0, so selected stage 1 is entry 0 with the ground
    // "Ground_2_1".
    for (int i = 0; i < 2; ++i) {
      map->m_TimeStageInfo[i] = std::make_shared<cTimeStageInfo>();
      map->m_TimeStageInfo[i]->m_sGroundName = "Ground_2_" + std::to_string(i + 1);
    }
    XmlDatabase::GetInstance()->m_XmlStageList.push_back(map);
    GameDataObject::GetInstance()->m_iMapID = 2;
    GameDataObject::GetInstance()->m_iSelectedStage = 1;
    BuildFishingScene();
    engine::GameObject::Create("Ground_2_1");
  }
  // The stage table and GameDataObject are singletons that outlive the fixture, so the map and
  // stage set up here are taken back.
  void TearDown() override {
    XmlDatabase::ResetForTests();
    GameDataObject::GetInstance()->m_iMapID = -1;
    GameDataObject::GetInstance()->m_iSelectedStage = 1;
    KitTest::TearDown();
  }
  void EquipmentFor(eScene scene) {
    // The request goes first because the answer is handled for the scene named in it.
    CharacterPackets::SendMyEquipInfo(scene);
    Receive(EquipAnswer(EquipBlock()));
  }
};

TEST_F(FishingSceneRefresh, TheEquipmentAnswerRedrawsTheLoadedStage) {
  EquipmentFor(S::SCENE_IN_GAME);
  EquipmentFor(S::SCENE_INGAME_REPAIR);
  EquipmentFor(S::SCENE_DEFAULT);
  // Three answers give two redraws: one for the in-game scene, one for the repair scene, none for
  // the default scene.
  EXPECT_EQ(fishing->calls, (std::vector<std::string>{"SetInventory(false)", "SetInventory(false)"}));

  fishing->calls.clear();
  // Each flag is cleared before the next condition is set, so each of the three is shown to stop
  // the redraw by itself.
  SharedObject2::GetInstance()->g_IsNibbleFising = true;
  EquipmentFor(S::SCENE_IN_GAME);
  SharedObject2::GetInstance()->g_IsNibbleFising = false;
  SharedObject2::GetInstance()->g_RaidGoBtn = true;
  EquipmentFor(S::SCENE_IN_GAME);
  SharedObject2::GetInstance()->g_RaidGoBtn = false;
  GameDataObject::GetInstance()->m_iSelectedStage = 2;  // its ground is not loaded
  EquipmentFor(S::SCENE_IN_GAME);
  EXPECT_TRUE(fishing->calls.empty());
}

// A stage number the map lacks, or a map the table lacks, is logged and only skips the redraw.
TEST_F(FishingSceneRefresh, AStageOutsideTheMapsListIsLoggedAndSkipped) {
  // The map has stages 1 and 2: 0 and -1 lie below them, 3 is the first number past them and 5 is
  // further out.
  for (int stage : {0, 3, 5, -1}) {
    SCOPED_TRACE(stage);
    GameDataObject::GetInstance()->m_iSelectedStage = stage;
    fishing->calls.clear();
    ClearPending();
    engine::LogCapture log;
    EquipmentFor(S::SCENE_IN_GAME);
    CharacterPackets::SendMyEquipSupplyInfo(S::SCENE_CASTING_START);
    Receive(SupplyAnswer(SupplyBlock()));
    // One message comes from the equipment answer and one from the supply answer. The calls listed
    // below lack SetInventory, yet closing the popup and the casting steps still happen.
    EXPECT_EQ(log.Count("is not in the stage list of map 2"), 2);
    EXPECT_EQ(log.Count("Recv Error"), 0);
    EXPECT_EQ(fishing->calls, (std::vector<std::string>{"CloseFishPopup(SupplyEmpty)", "SetCastingEffect",
                                                        "SetStartTension"}));
  }
  GameDataObject::GetInstance()->m_iSelectedStage = 1;
  GameDataObject::GetInstance()->m_iMapID = 9;
  // No request precedes this answer, so its scene is set by hand; under the default scene the two
  // casting calls of the loop are not expected.
  SharedObject2::GetInstance()->SendScene = S::SCENE_DEFAULT;
  engine::LogCapture log;
  fishing->calls.clear();
  Receive(SupplyAnswer(SupplyBlock()));
  EXPECT_TRUE(log.Contains("no map 9 in the map table"));
  EXPECT_EQ(fishing->calls, std::vector<std::string>{"CloseFishPopup(SupplyEmpty)"});
}

TEST_F(FishingSceneRefresh, TheSupplyReportRedrawsTheLoadedStageWithTheAutoButton) {
  Receive(SupplyAnswer(SupplyBlock()));
  // The supply answer redraws with true where the equipment answer passed false, and it does so
  // before closing the popup.
  EXPECT_EQ(fishing->calls, (std::vector<std::string>{"SetInventory(true)", "CloseFishPopup(SupplyEmpty)"}));
}

}  // namespace
