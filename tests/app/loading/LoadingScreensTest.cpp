/*
 * Exercises what shows while the game loads: changing tips and a status line, a random tip panel,
 * a random background picture, and a load test that adds objects frame by frame. The tests build
 * small object trees or a scene file and move game time with Step or StepSeconds instead of
 * waiting. Where a choice is random it is seeded or scripted, so a failing draw can be repeated.
 * TearDown puts the shared singletons back, because their values would otherwise carry over into
 * the next test.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/loading/AsyncLoading.h"
#include "app/loading/FakeLoading.h"
#include "app/loading/LoadingBG.h"
#include "app/loading/LuncherTip.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "platform/GUI.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "platform/UIWidgets.h"
#include "support/EngineTest.h"

using engine::GameObject;
using engine::UILabel;

namespace {

class LoadingScreensTest : public testenv::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    InstallClient(4);
  }
  void TearDown() override {
    // The runtime is reset before the client is uninstalled, and the base class goes last, in the
    // reverse order of SetUp.
    engine::Runtime::Reset();
    UninstallClient();
    LocalHelper::ResetForTests();
    SharedObject2::GetInstance()->showwaitloadingback = false;
    SharedObject2::GetInstance()->IsSceneMove = false;
    SharedObject2::GetInstance()->NextScene.clear();
    engine::GUI::Reset();
    EngineTest::TearDown();
  }

  // Pointers into the object tree built by MakeLauncher, which assigns the three labels to
  // LuncherTip by hand.
  struct Launcher {
    LuncherTip* tips;
    UILabel* tip;
    UILabel* status;
    UILabel* version;
  };
  static Launcher MakeLauncher() {
    GameObject* root = GameObject::Create("Luncher");
    Launcher l{root->AddComponent<LuncherTip>(), GameObject::Create("Tip", root)->AddComponent<UILabel>(),
               GameObject::Create("Status", root)->AddComponent<UILabel>(),
               GameObject::Create("Version", root)->AddComponent<UILabel>()};
    l.tips->_tip = l.tip;
    l.tips->_fileInfo = l.status;
    l.tips->_verInfo = l.version;
    return l;
  }
};

TEST_F(LoadingScreensTest, TipsNeverRepeatTheLastOneAndNeverStartWithTheFirst) {
  engine::Random::Seed(7);
  Launcher l = MakeLauncher();
  l.tips->LoadRandomFish();
  EXPECT_EQ(l.version->text, "1.0.1.8");
  EXPECT_EQ(l.tip->text, "") << "the first tip waits one frame";
  Step();
  std::vector<int> shown;
  for (int i = 0; i < 200; ++i) {
    shown.push_back(l.tips->_Index);
    EXPECT_EQ(l.tip->text, LocalHelper::LocalString(l.tips->tipKeyList[static_cast<size_t>(l.tips->_Index)]));
    // One full tip period per round, so neighbouring entries of shown are consecutive draws.
    engine::Runtime::Get().StepSeconds(LuncherTip::kTipSeconds);
  }
  EXPECT_NE(shown.front(), 0);
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_NE(shown[i], shown[i - 1]) << "draw " << i;
  // The seed makes this count repeatable: the 200 draws reach 14 different tips.
  EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), 14u);

  // A scripted draw equal to the last tip is drawn again.
  engine::Random::Script({static_cast<double>(l.tips->_Index), 3});
  // The script yields the current index first, which is refused, and then 3, so this one period
  // uses up both draws.
  engine::Runtime::Get().StepSeconds(LuncherTip::kTipSeconds);
  EXPECT_EQ(l.tips->_Index, 3);
}

TEST_F(LoadingScreensTest, TheStatusLineCyclesUntilEnteringAndNeverReturns) {
  Launcher l = MakeLauncher();
  l.tips->LoadRandomFish();
  std::vector<std::string> seen;
  // Four texts make a cycle, so the fifth sample equals the first. The padding keeps the line at
  // one width: no dots and four spaces, one dot and three, up to three dots and one.
  for (int i = 0; i < 5; ++i) {
    seen.push_back(l.status->text);
    engine::Runtime::Get().StepSeconds(LuncherTip::kStatusStep);
  }
  EXPECT_EQ(seen,
            (std::vector<std::string>{"Data Downloading    ", "Data Downloading.   ", "Data Downloading..  ",
                                      "Data Downloading... ", "Data Downloading    "}));
  const std::string lastTip = l.tip->text;
  l.tips->EnteringMsg();
  seen.clear();
  // Forty samples are ten full cycles, enough to catch a download text coming back. Here the dots
  // count down from three to none.
  for (int i = 0; i < 40; ++i) {
    seen.push_back(l.status->text);
    engine::Runtime::Get().StepSeconds(LuncherTip::kStatusStep);
  }
  EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 5),
            (std::vector<std::string>{"Loading, Please wait...  ", "Loading, Please wait..   ",
                                      "Loading, Please wait.   ", "Loading, Please wait   ",
                                      "Loading, Please wait...  "}));
  for (const std::string& s : seen) EXPECT_EQ(s.find("Downloading"), std::string::npos);
  EXPECT_EQ(l.tip->text, lastTip) << "the last tip stays";
}

TEST_F(LoadingScreensTest, OnlyTheTipPanelsBelowRandomCountAreShown) {
  GameObject* wait = GameObject::Create("WaitLoading");
  GameObject::Create("Camera", wait)->SetActive(false);
  GameObject* tips = GameObject::Create("Tips", wait);
  for (int i = 1; i <= 6; ++i) {
    GameObject* panel = GameObject::Create("Loading_Tip_" + std::to_string(i), tips);
    // Panels 2, 4 and 6 start with their Text active, so the check below shows that the reset
    // hides it, not that it was never on.
    GameObject::Create("Text", panel)->SetActive(i % 2 == 0);
  }
  auto* loading = wait->AddComponent<FakeLoading>();
  // The draw stops short of RandomCount: 6 gives panels 1 to 5. The sixth panel exists so that
  // showing it would be noticed.
  loading->RandomCount = 6;
  loading->Tips = tips;
  SharedObject2::GetInstance()->NextScene = "Scene_missing";
  engine::Random::Seed(3);
  std::set<int> drawn;
  for (int round = 0; round < 100; ++round) {
    loading->ResetFakeLoading();
    int shown = 0;
    for (int i = 1; i <= 6; ++i) {
      GameObject* panel = tips->FindChild("Loading_Tip_" + std::to_string(i));
      if (panel->activeInHierarchy()) {
        ++shown;
        drawn.insert(i);
      }
      EXPECT_FALSE(panel->FindChild("Text")->activeSelf()) << "everything below the tips is hidden first";
    }
    EXPECT_EQ(shown, 1);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(wait->FindChild("Camera")->activeSelf());
  EXPECT_TRUE(SharedObject2::GetInstance()->showwaitloadingback);
  EXPECT_EQ(loading->m_sCurScene, "Scene_missing");
}

TEST_F(LoadingScreensTest, ABackgroundShowsOneOfItsFirstThreePictures) {
  GameObject* bg = GameObject::Create("LoadingBG");
  // Kept inactive while it is built, so the first activation comes in the loop, with the pictures
  // and the component in place.
  bg->SetActive(false);
  for (int i = 1; i <= 5; ++i) GameObject::Create("BG_" + std::to_string(i), bg);
  bg->AddComponent<LoadingBG>();
  engine::Random::Seed(11);
  std::set<int> drawn;
  for (int round = 0; round < 60; ++round) {
    // Going from inactive to active is what makes LoadingBG choose, so each round ends by
    // switching it off again.
    bg->SetActive(true);
    int shown = 0;
    for (int i = 0; i < 5; ++i) {
      if (bg->GetChild(i)->activeSelf()) {
        ++shown;
        drawn.insert(i + 1);
      }
    }
    EXPECT_EQ(shown, 1);
    bg->SetActive(false);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3}));
}

TEST_F(LoadingScreensTest, TheLoadTestCopiesAHundredAFrameAndCountsPresses) {
  UseTempAssets();
  WriteAsset("scenes/Load.scene",
             "object \"Fish\"\nobject \"Tester\"\n  component AsyncLoading\n    obj = @\"Fish\"\n");
  auto op = engine::Scenes::LoadSceneAsync("Load");
  for (int i = 0; i < 5 && !op->isDone; ++i) Step();
  // The wait can also run out or the load can fail, so success is asserted before the scene's
  // objects are used.
  ASSERT_TRUE(op->succeeded);
  Step(3);
  auto* test = GameObject::Find("Tester")->GetComponent<AsyncLoading>();
  EXPECT_EQ(test->number, 400);  // the first batch comes with the start
  engine::GUI::ClickButton("Button");
  Step();
  EXPECT_EQ(test->buttonCount, 1);
  Step();
  // The two frames since the count of 400 add 100 each, giving 600. The press was counted in the
  // first of them and shows in the text by the second.
  EXPECT_EQ(test->loadingStatus, "loading : 600/100000, Button pressed: 1");
  const auto calls = engine::GUI::calls();
  // Just the latest frame's calls are held, a text and then the button; with earlier frames kept
  // there would be more than two.
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].text, test->loadingStatus);
  EXPECT_EQ(calls[1].text, "Button");
}

}  // namespace
