/*
 * Drives an installed client through several events that start a tutorial text and checks that the
 * text box opens with the right index. The fixture loads the persistent scene, then the fishing
 * scene, and keeps the analyzer found under SceneManager so that tests can feed it server answers.
 * Both tests walk a table: reset what the screen shows, trigger one event, read the result back.
 * The tutorial index lives on the SharedObject2 singleton and outlasts a row, so it is cleared
 * before the event; a value found afterwards was written by that row.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "aquarium/scene/SellFish.h"
#include "character/animation/AniEvent.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "support/ClientTest.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

using engine::GameObject;
using nlohmann::json;

namespace {

const std::string kBox = "Tutorial_TextBox/Camera";
const std::string kAlarm = "Tutorial/Camera/Anchor/popup_alarm";
const std::string kMask = "UI Root (2D)/Camera_ui/Anchor_Right/BgMask/bg";

// The client as its root installs it, in the fishing scene: the screens of the lower subsystems
// that start a stretch of tutorial text all reach the tutorial's one opening sequence.
class TutorialOpeningTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    testenv::UseBuiltInContent();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject::GetInstance()->m_sLastPlayID = "Reef";
    auto op = engine::Scenes::LoadSceneAsync("Scene_Ingame");
    // The load finishes by stepping frames, ten at most, so a load that hangs fails the assertion
    // here instead of looping forever. A fatal failure in SetUp also skips the test body.
    for (int i = 0; i < 10 && !op->isDone; ++i) engine::Runtime::Get().Step();
    ASSERT_TRUE(op->succeeded);
    analyzer =
        GameObject::Find("SceneManager")->Child("PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
    ASSERT_NE(analyzer, nullptr);
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  // The assertion returns from this helper only. After a refused answer the calling test carries
  // on, and its own checks run as well.
  void Answer(const std::string& resId, json body) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body)));
  }
  template <class C>
  static C* Component(const std::string& path) {
    // An unknown path gives null instead of a call through a null object, so callers can test the
    // result once.
    GameObject* obj = testenv::At(path);
    return obj ? obj->GetComponent<C>() : nullptr;
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

TEST_F(TutorialOpeningTest, EveryScreenThatStartsATextOpensTheBoxTheSameWay) {
  struct Case {
    const char* screen;
    const char* text;
    std::function<void()> event;
  };
  const json charInfo = {{"char_id", "Reef"}, {"sex", "F"},     {"lvl", "1"},  {"exp", "0"},
                         {"max_exp", "100"},  {"gold", "1000"}, {"cash", "0"}, {"active_yn", "Y"}};
  const json supply = {{"line_id", "B1000_1_Fishinggut_1"},
                       {"line_grade", "0"},
                       {"line_qty", "50"},
                       {"bait_id", "bait_004"},
                       {"bait_grade", "0"},
                       {"bait_qty", "20"},
                       {"chum_id", ""},
                       {"chum_grade", ""},
                       {"chum_qty", ""}};
  // The lambdas hold supply and charInfo by reference, which works because the events run in the
  // loop below while both are still in scope.
  const Case cases[] = {
      {"the supply answer of the ground-bait guide", "77",
       [&] {
         so().g_GbaitGuide = true;
         Answer("supply_info_ok", {{"supply_info", supply}});
       }},
      {"the basic-info answer of the raid guide", "82",
       [&] {
         so().g_SuperRaidGuideAppear = true;
         so().g_RaidAlarmFlage = true;
         Answer("basic_info_ok", {{"char_info", charInfo}});
       }},
      {"the raid guide's animation event", "84", [] { AniEvent().SuperRaidGuideEvent(); }},
      {"the sell button", "19",
       [] {
         so().m_IsTutorial = true;
         auto* sell =
             Component<SellFish>("UI Root (2D)/Camera_ui/Anchor_Right/ResultPanel/Result_btn/Button_sell");
         // This leaves the lambda, not the test: the click is skipped, and the loop's checks then
         // fail under this row's trace.
         ASSERT_NE(sell, nullptr);
         sell->_current_time = -1;
         sell->OnClick();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // Start from the opposite of the expected picture: box and mask hidden, alarm and its range
    // shown. An event that does nothing then fails the checks instead of passing on leftovers.
    testenv::At(kBox)->SetActive(false);
    testenv::At(kAlarm)->SetActive(true);
    testenv::At(kAlarm + "/range")->SetActive(true);
    testenv::At(kMask)->SetActive(false);
    so().currentScene = "Scene_Ingame";
    so().m_TutorialIndex.clear();
    c.event();
    EXPECT_TRUE(testenv::ShownSelf(kBox));
    EXPECT_EQ(so().m_TutorialIndex, c.text);
    EXPECT_FALSE(testenv::ShownSelf(kAlarm));
    EXPECT_FALSE(testenv::ShownSelf(kAlarm + "/range"));
    EXPECT_TRUE(testenv::ShownSelf(kMask));
  }
}

TEST_F(TutorialOpeningTest, TheMainMenuAndTheStageSelectOpenTheBoxOutsideTheFishingScene) {
  struct Case {
    const char* scene;
    const char* chapter;
    const char* text;
    bool mainSceneAnswer;
  };
  // Chapter 1 starts with the main-scene answer, chapter 3 ends as the main menu opens, and a
  // chapter's stage select opens with its text.
  const Case cases[] = {
      {"Scene_main", "1", "1", true}, {"Scene_main", "3", "48", false}, {"Scene_stage", "3", "49", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.scene) + " in chapter " + c.chapter);
    so().m_IsTutorial = true;
    so().g_TutorialNum = c.chapter;
    testenv::At(kBox)->SetActive(false);
    so().m_TutorialIndex.clear();
    ASSERT_TRUE(testenv::LoadSceneAndStart(c.scene));
    // Loading a scene can open the box by itself, as the other two rows expect. Here the box is
    // hidden and the index cleared again after the load, so text 1 has to come from the answer.
    if (c.mainSceneAnswer) {
      testenv::At(kBox)->SetActive(false);
      so().m_TutorialIndex.clear();
      Answer("main_scene_info_ok", {{"unread_mail", "0"}, {"res_friend", "0"}, {"daily_attend", "N"}});
    }
    EXPECT_TRUE(testenv::ShownSelf(kBox));
    EXPECT_EQ(so().m_TutorialIndex, c.text);
  }
}

}  // namespace
