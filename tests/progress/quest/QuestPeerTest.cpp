#include <gtest/gtest.h>

#include <string>

#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/transport/NetworkManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/QuestPackets.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"
#include "support/SceneSteps.h"
#include "testpeers/AnswerScript.h"
#include "testpeers/ScriptedGameServer.h"

using engine::OptString;

namespace {

// The whole client from its persistent scene against the test peer's quest answers.
class QuestPeerTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    std::string error;
    ASSERT_TRUE(testpeers::LoadAnswerScript(server, std::string(TW_ASSETS_DIR) + "/peers/quests.json", error))
        << error;
    NetworkManager::GetInstance()->SetGameServerSource([h = server.host(), p = server.port()] {
      return GameServerChoice{h, p, false};
    });
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    engine::Runtime::Get().StepSeconds(1.1);
    ASSERT_TRUE(testenv::StepUntilAnswered());
    so().m_IsTutorial = false;
    GameDataObject::GetInstance()->m_iMapID = 1;
    GameDataObject::GetInstance()->m_iSelectedStage = 1;
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }

  testpeers::ScriptedGameServer server;
};

TEST_F(QuestPeerTest, TheQuestCycleRunsAgainstThePeer) {
  engine::LogCapture log;
  // The main-quest table came with the persistent scene.
  ASSERT_NE(QuestInfos::GetMainQuestInfo("1", "1", "1"), nullptr);

  QuestPackets::SendQuestInfo();
  QuestPackets::SendQuestStage();
  ASSERT_TRUE(testenv::StepUntilAnswered());
  ASSERT_EQ(QuestInfos::EnableQuestlist.size(), 1u);
  EXPECT_EQ(so().iQuestMain, 1);
  EXPECT_EQ(so().iQuestSub, 1);
  ASSERT_EQ(QuestInfos::WorldComplist.size(), 2u);
  EXPECT_EQ(QuestInfos::WorldComplist[0].nm, "Quiet Lake");

  so().curSelectWorldIdx = 1;
  so().curSelectStageIdx = 1;
  QuestPackets::SendStageQuestInfo("1", "1");
  ASSERT_TRUE(testenv::StepUntilAnswered());
  EXPECT_TRUE(so().bStageQuestRecv);
  EXPECT_EQ(QuestInfos::GetMainQuestInfo("1", "1", "1")->success, OptString("Y"));

  // The landing's report, through the role the lower layers use.
  Subsystems::Get<IQuests>().SendQuestExec(eScene::SCENE_QUEST_INFO, 1, "");
  ASSERT_TRUE(testenv::StepUntilAnswered());
  ASSERT_EQ(so().compQuestQue.size(), 1u);

  QuestPackets::SendReword(1, -1, "Y", "N");
  ASSERT_TRUE(testenv::StepUntilAnswered());
  EXPECT_TRUE(testenv::ShownSelf("Popup_Reword/Camera"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
  EXPECT_TRUE(server.Unscripted().empty());
}

}  // namespace
