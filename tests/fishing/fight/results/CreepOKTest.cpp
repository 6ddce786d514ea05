#include <gtest/gtest.h>

#include <string>

#include "ResultFixture.h"
#include "fishing/fight/results/CreepOK.h"

namespace resulttest {
namespace {

// A "creep" catch on the shipped result screen, with the fight's loop sound still on.
class CreepOKTest : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    so().curFishType = "creep";
    Frames(1, 1.0f);  // past the first debounce window
    OpenResult();
    GameObject* ok = At(kPanel + "Result_btn/Button_OK");
    ASSERT_NE(ok, nullptr);
    button = ok->GetComponent<CreepOK>();
    ASSERT_NE(button, nullptr);
    loops->ManagedPlaySound(CreepOK::kFightLoopSound, true);
  }
  bool ResultShown() const { return result->gameObject()->activeSelf(); }
  bool LoopOn() const { return loops->Source(CreepOK::kFightLoopSound)->isPlaying(); }

  CreepOK* button = nullptr;
};

TEST_F(CreepOKTest, OkReturnsToFishingOncePerDebounce) {
  EXPECT_TRUE(At(kPanel + "Result_btn/Button_OK")->activeSelf());
  button->OnClick();
  EXPECT_FALSE(ResultShown());
  EXPECT_FALSE(LoopOn());

  // A second click within half a second does nothing; one after it readies the round again.
  result->gameObject()->SetActive(true);
  loops->ManagedPlaySound(CreepOK::kFightLoopSound, true);
  Frames(1, 0.2f);
  button->OnClick();
  EXPECT_TRUE(ResultShown());
  EXPECT_TRUE(LoopOn());
  Frames(1, 0.4f);
  button->OnClick();
  EXPECT_FALSE(ResultShown());
}

TEST_F(CreepOKTest, AfterARaidGoFightOkLeavesForTheMainSceneAndKeepsTheLoop) {
  so().g_RaidGoBtn = true;
  so().m_BeforScene = "Scene_Ingame";
  so().BackBtnUsePopupStack.emplace_back();  // the scene change empties it
  button->OnClick();
  EXPECT_EQ(so().NextScene, "Scene_main");
  EXPECT_EQ(so().m_BeforScene, "");
  EXPECT_TRUE(so().BackBtnUsePopupStack.empty());
  EXPECT_TRUE(ResultShown());
  EXPECT_TRUE(LoopOn());
  so().g_RaidGoBtn = false;
}

}  // namespace
}  // namespace resulttest
