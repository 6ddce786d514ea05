/*
 * Checks what ITutorial::OpenTutorial does to the screen: box, recorded text, alarm popup, fishing
 * mask and portraits. The fixture builds just those objects by hand under the names and parents
 * the client looks for, with no scene loaded. Being in the fishing scene takes two things, an
 * "Ingame" object and the current scene's name, which InFishingScene() sets together. Reset() puts
 * all of it back between table rows, because an opening changes objects that the next row also
 * reads.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"
#include "platform/UIControls.h"
#include "support/ClientTest.h"

namespace {

using engine::GameObject;
using M = TutorialOpening::Mask;
using P = TutorialOpening::Portrait;

// The text box with its two portraits, the alarm popup of "Tutorial" (all shown) and the fishing
// scene's mask (hidden), optionally with the fishing scene loaded.
class TutorialTextBoxTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient();
    GameObject* tutorial = GameObject::Create("Tutorial");
    alarm = GameObject::Create("popup_alarm",
                               GameObject::Create("Anchor", GameObject::Create("Camera", tutorial)));
    // The popup has three parts that can be shown on their own, so they are created here and
    // checked separately from the popup itself.
    for (const char* child : {"range", "tension_high", "tension_low"}) GameObject::Create(child, alarm);
    box = GameObject::Create("Camera", GameObject::Create("Tutorial_TextBox"));
    box->SetActive(false);
    GameObject* tip = GameObject::Create("TutorialTip", GameObject::Create("Anchor", box));
    label = GameObject::Create("Label_tip", GameObject::Create("Panel_Tip", tip))
                ->AddComponent<engine::UILabel>();
    GameObject* chars = GameObject::Create("Panel_char", tip);
    first = GameObject::Create("Sprite_Chunhyang", chars);
    second = GameObject::Create("Sprite_Laban", chars);
    second->SetActive(false);
    mask = GameObject::Create(
        "bg", GameObject::Create(
                  "BgMask",
                  GameObject::Create("Anchor_Right",
                                     GameObject::Create("Camera_ui", GameObject::Create("UI Root (2D)")))));
    mask->SetActive(false);
  }
  void InFishingScene() {
    // Created only when absent, so repeated calls leave a single "Ingame" object.
    if (!GameObject::Find("Ingame")) GameObject::Create("Ingame");
    SharedObject2::GetInstance()->currentScene = "Scene_Ingame";
  }
  /// Everything back as SetUp left it, in or out of the fishing scene.
  void Reset(bool fishing) {
    // Has to go before InFishingScene() runs, and at once: an object still to be found would keep
    // a new one from being created, and rows outside the fishing scene need it gone.
    if (GameObject* ingame = GameObject::Find("Ingame")) engine::DestroyImmediate(ingame);
    SharedObject2::GetInstance()->currentScene = "Scene_main";
    if (fishing) InFishingScene();
    alarm->SetActive(true);
    for (const char* child : {"range", "tension_high", "tension_low"}) alarm->Child(child)->SetActive(true);
    box->SetActive(false);
    first->SetActive(true);
    second->SetActive(false);
    mask->SetActive(false);
  }
  bool AlarmsShown() const {
    // True if the popup or one of its three parts is on. A false result therefore demands that all
    // four are hidden, not merely the parent.
    bool shown = alarm->activeSelf();
    for (const char* child : {"range", "tension_high", "tension_low"})
      shown = shown || alarm->Child(child)->activeSelf();
    return shown;
  }

  GameObject* alarm = nullptr;
  GameObject* box = nullptr;
  engine::UILabel* label = nullptr;
  GameObject* first = nullptr;
  GameObject* second = nullptr;
  GameObject* mask = nullptr;
};

TEST_F(TutorialTextBoxTest, OpeningShowsTheBoxWithTheTextAndFollowsItsChoices) {
  struct Case {
    const char* what;
    bool fishing;
    TutorialOpening opening;
    bool alarmsShown;
    bool maskShown;
    bool firstShown;
    bool secondShown;
  };
  // An empty opening stands for the defaults, and a named member changes that one choice and
  // leaves the rest at their defaults. The mask rows differ from the second row in nothing else,
  // so they isolate the mask's handling.
  const Case cases[] = {
      {"outside the fishing scene the alarms are left", false, {}, true, false, true, false},
      {"in the fishing scene the alarms go and the mask follows the box", true, {}, false, true, true, false},
      {"the catch result keeps its alarms", true, {.keepAlarms = true}, true, true, true, false},
      {"the mask set before the text", true, {.mask = M::First}, false, true, true, false},
      {"the mask left alone", true, {.mask = M::Left}, false, false, true, false},
      {"the second portrait", true, {.portrait = P::Second}, false, true, false, true},
      {"the first portrait", false, {.portrait = P::First}, true, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Reset(c.fishing);
    Subsystems::Get<ITutorial>().OpenTutorial("77", c.opening);
    EXPECT_TRUE(box->activeSelf());
    EXPECT_EQ(SharedObject2::GetInstance()->m_TutorialIndex, "77");
    EXPECT_EQ(AlarmsShown(), c.alarmsShown);
    EXPECT_EQ(mask->activeSelf(), c.maskShown);
    EXPECT_EQ(first->activeSelf(), c.firstShown);
    EXPECT_EQ(second->activeSelf(), c.secondShown);
  }
}

TEST_F(TutorialTextBoxTest, TheFirstPortraitReplacesTheSecond) {
  // Starts from the second portrait alone. The table's first-portrait row begins with the first
  // one already shown, so it cannot tell a real swap from no change.
  first->SetActive(false);
  second->SetActive(true);
  Subsystems::Get<ITutorial>().OpenTutorial("1", {.portrait = P::First});
  EXPECT_TRUE(first->activeSelf());
  EXPECT_FALSE(second->activeSelf());
}

TEST_F(TutorialTextBoxTest, AMissingBoxStillRecordsTheText) {
  // Without a box the text is still recorded and the alarms still go, but the mask stays hidden,
  // having no open box to follow.
  engine::DestroyImmediate(GameObject::Find("Tutorial_TextBox"));
  InFishingScene();
  Subsystems::Get<ITutorial>().OpenTutorial("83");
  EXPECT_EQ(SharedObject2::GetInstance()->m_TutorialIndex, "83");
  EXPECT_FALSE(AlarmsShown());
  EXPECT_FALSE(mask->activeSelf());
}

}  // namespace
