/*
 * Sends the tutorial requests one at a time to a test peer loaded with tutorials.json, stepping
 * the client until each is answered before checking the shared state and the popups. The order of
 * the calls matters, because four identical item requests draw different answers and later checks
 * read what earlier answers left behind.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "progress/PeerFixture.h"
#include "progress/tutorial/TutorialPackets.h"
#include "support/ScenePaths.h"
#include "support/SceneSteps.h"

namespace {

// The whole client from its persistent scene against the test peer's tutorial answers.
class TutorialPeerTest : public testenv::PeerTest {
 protected:
  void SetUp() override {
    PeerTest::SetUp();
    StartWith("tutorials.json");
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
};

TEST_F(TutorialPeerTest, TheTutorialMessagesRunAgainstThePeer) {
  // Quest 1-1 number 1 is set before asking, since the armed tutorial depends on the quest as well
  // as on the id in the answer.
  so().g_CompQuestRegionID = "1";
  so().g_CompQuestStageID = "1";
  so().g_CompQuestNum = "1";
  TutorialPackets::SendCurrentTutorial();
  ASSERT_TRUE(testenv::StepUntilAnswered());
  EXPECT_EQ(so().g_CurTutorialIndex, "6");

  so().g_TutorialNum = "1";
  // With the retry flag up, completing chapter 1 moves the number on to "2".
  so().g_TutorialRetry = true;
  TutorialPackets::SendTutorialComplete("complete", "0");
  ASSERT_TRUE(testenv::StepUntilAnswered());
  EXPECT_EQ(so().g_TutorialNum, "2");
  EXPECT_TRUE(testenv::ShownSelf("Tutorial/Camera/Anchor/popup_complete"));

  // The grant, then each refusal the server may give; a full bag says so.
  for (int i = 0; i < 4; ++i) {
    TutorialPackets::SendTutorialItemCreate("6");
    ASSERT_TRUE(testenv::StepUntilAnswered());
  }
  EXPECT_TRUE(testenv::ShownSelf("Popup_Inven_Full/Camera"));
  // This reads the state after all four answers, so the flag raised by the full bag must outlast
  // any later refusal.
  EXPECT_TRUE(so().g_NewQuestPopUp);

  TutorialPackets::SendTutorialList();
  ASSERT_TRUE(testenv::StepUntilAnswered());
  // An empty list here means that no request of the whole run lacked a scripted answer.
  EXPECT_TRUE(server.Unscripted().empty());
}

}  // namespace
