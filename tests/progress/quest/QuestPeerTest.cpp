/*
 * Takes one quest from the first list request to its reward, with a peer answering from
 * quests.json. Requests are sent, the client is stepped until they are answered, and then the
 * shared quest state and the popups are checked. The steps share one client and build on each
 * other: the reward step expects the completion flag, raised after the success report, to be down
 * again, so they cannot be reordered.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/interfaces/IQuests.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "progress/PeerFixture.h"
#include "progress/quest/QuestInfos.h"
#include "progress/quest/QuestPackets.h"
#include "support/ScenePaths.h"
#include "support/SceneSteps.h"

using engine::OptString;

namespace {

// The whole client from its persistent scene against the test peer's quest answers.
class QuestPeerTest : public testenv::PeerTest {
 protected:
  void SetUp() override {
    PeerTest::SetUp();
    StartWith("quests.json");
    so().m_IsTutorial = false;
    GameDataObject::GetInstance()->m_iMapID = 1;
    GameDataObject::GetInstance()->m_iSelectedStage = 1;
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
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
  // Asserted rather than expected, because the next line indexes the list and must not run when it
  // is empty.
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
  // The succeeded quest opens the completion popup from the queue.
  engine::Runtime::Get().Step();
  // The empty queue and the raised flag are checked together: the entry has to be consumed by this
  // step, not merely copied into a popup and left to open a second time.
  EXPECT_TRUE(so().compQuestQue.empty());
  EXPECT_TRUE(so().QuestCompPopup);
  EXPECT_TRUE(testenv::ShownSelf("Popup_Quest/Camera"));
  EXPECT_EQ(so().SelectedQuestID, "1");

  QuestPackets::SendReword(1, -1, "Y", "N");
  ASSERT_TRUE(testenv::StepUntilAnswered());
  EXPECT_TRUE(testenv::ShownSelf("Popup_Reword/Camera"));
  EXPECT_FALSE(so().QuestCompPopup);
  EXPECT_EQ(log.Count(engine::LogLevel::Error, ""), 0);
  EXPECT_TRUE(server.Unscripted().empty());
}

}  // namespace
