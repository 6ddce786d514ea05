#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CConvertKorean.h"
#include "fishing/session/ingame/IngameFixture.h"
#include "fishing/session/nibble/ClickAutoNibble.h"
#include "fishing/session/nibble/ClickNibbleGiveUp.h"
#include "fishing/session/nibble/GoNibbleFising.h"
#include "platform/Runtime.h"

namespace ingametest {
namespace {

using engine::GameObject;
using V = std::vector<std::string>;

constexpr const char* kPanel = "UI/Camera/Anchor/Panel_AutoBite";

class NibbleFishing : public IngameTest {
 protected:
  /// The main menu's auto-bite panel: the two switch buttons, the bite button and the question.
  void MakePanel() {
    GameObject* panel = GameObject::Create(
        "Panel_AutoBite",
        GameObject::Create("Anchor", GameObject::Create("Camera", GameObject::Create("UI"))));
    for (const char* name : {"Button_OFF", "Button_ON", "Button_Bite"})
      GameObject::Create(name, panel)->AddComponent<ClickAutoNibble>();
    GameObject* question = GameObject::Create("popup_YN", panel);
    GameObject::Create("ButtonGo", question)->AddComponent<GoNibbleFising>();
    GameObject::Create("ButtonGiveUp", question)->AddComponent<ClickNibbleGiveUp>();
    question->SetActive(false);
    panel->Child("Button_ON")->SetActive(false);
    panel->Child("Button_Bite")->SetActive(false);
  }
  static GameObject* Part(const std::string& name) { return AnyAt(std::string(kPanel) + "/" + name); }
  template <class B>
  static void Click(const std::string& name) {
    B* button = Part(name)->GetComponent<B>();
    button->_current_time = Now() - 1;
    button->OnClick();
  }
};

// The three buttons told apart by name; the switch is stored on the server.
TEST_F(NibbleFishing, TheButtonsActByName) {
  MakePanel();
  Click<ClickAutoNibble>("Button_OFF");
  EXPECT_TRUE(so().g_ClickAutoNibble);
  EXPECT_NE(LastRequestText("push_config_save").find("\"nibble\":\"Y\""), std::string::npos)
      << LastRequestText("push_config_save");
  EXPECT_TRUE(Part("Button_ON")->activeSelf());
  EXPECT_FALSE(Part("Button_OFF")->activeSelf());

  so().m_SendPacketList.clear();
  Click<ClickAutoNibble>("Button_ON");
  EXPECT_NE(LastRequestText("push_config_save").find("\"nibble\":\"N\""), std::string::npos);
  EXPECT_TRUE(Part("Button_OFF")->activeSelf());
  EXPECT_FALSE(Part("Button_ON")->activeSelf());

  so().m_SendPacketList.clear();
  Click<ClickAutoNibble>("Button_Bite");
  EXPECT_TRUE(Part("popup_YN")->activeSelf());
  EXPECT_TRUE(so().m_SendPacketList.empty());

  // Any other name only marks the press.
  GameObject* stray = GameObject::Create("Button_Other", AnyAt(kPanel));
  auto* other = stray->AddComponent<ClickAutoNibble>();
  other->OnClick();
  EXPECT_TRUE(so().m_SendPacketList.empty());
}

// During the tutorial's steps 4 to 8 every auto-bite button only explains itself.
TEST_F(NibbleFishing, EarlyTutorialStepsOnlyOpenTheirPopup) {
  MakePanel();
  for (const char* step : {"4", "5", "6", "7", "8"}) {
    SCOPED_TRACE(step);
    so().g_TutorialNibbleIndex = step;
    AnyAt("Popup_Basic/Camera")->SetActive(false);
    for (const char* button : {"Button_OFF", "Button_Bite"}) Click<ClickAutoNibble>(button);
    EXPECT_TRUE(AnyAt("Popup_Basic/Camera")->activeSelf());
    EXPECT_EQ(testenv::LabelText("Popup_Basic/Camera/Anchor/popup_a-1/text"), CConvertKorean::GetText("156"));
    EXPECT_TRUE(so().m_SendPacketList.empty());
    EXPECT_FALSE(so().g_ClickAutoNibble);
    EXPECT_FALSE(Part("popup_YN")->activeSelf());
  }
  so().g_TutorialNibbleIndex = "9";
  Click<ClickAutoNibble>("Button_Bite");
  EXPECT_TRUE(Part("popup_YN")->activeSelf());
}

// Go casts for the waiting nibble with type 3; give-up lets it go; an unreadable stage sends nothing.
TEST_F(NibbleFishing, GoCastsTypeThreeAndGiveUpLetsGo) {
  MakePanel();
  so().g_NibbleRegionID = "7";
  so().g_NibbleStageID = "2";
  Click<GoNibbleFising>("popup_YN/ButtonGo");
  EXPECT_TRUE(so().g_IsNibbleFising);
  EXPECT_TRUE(so().AutoNeedleFighting);
  EXPECT_TRUE(so().AutoNeedle);
  EXPECT_EQ(Requests(), V{"casting@" + std::to_string(static_cast<int>(eScene::SCENE_CASTING_OK))});
  const std::string cast = LastRequestText("casting");
  for (const char* part : {"\"region_id\":\"7\"", "\"stage_id\":\"2\"", "\"casting_type\":\"3\""})
    EXPECT_NE(cast.find(part), std::string::npos) << part << " in " << cast;

  so().m_SendPacketList.clear();
  Click<ClickNibbleGiveUp>("popup_YN/ButtonGiveUp");
  EXPECT_EQ(Requests(), V{"giveup_nibble"});

  so().m_SendPacketList.clear();
  so().g_IsNibbleFising = false;
  so().g_NibbleStageID = "-";
  Click<GoNibbleFising>("popup_YN/ButtonGo");
  EXPECT_TRUE(so().m_SendPacketList.empty());
  EXPECT_FALSE(so().g_IsNibbleFising);
}

// The fishing scene opened for a nibble enters the fight through the 3-2-1 countdown, once.
TEST_F(NibbleFishing, TheSceneOpensTheFightThroughTheCountdown) {
  so().g_IsNibbleFising = true;
  so().AutoNeedleFighting = true;
  so().m_PlayerCurTension = 0.25f;
  Ingame& ingame = Open();
  // Past the loading cover and the countdown. No casting answer gave the fight a time limit, so
  // the fight that starts then ends at once; its start is what is checked.
  engine::Runtime::Get().StepSeconds(20);
  EXPECT_FALSE(so().g_IsNibbleFising);
  EXPECT_FALSE(so().AutoNeedleFighting) << "the fight start took the nibble fight";
  EXPECT_EQ(fight->createdPer, 15) << "the fight started, with a best catch";
  EXPECT_FALSE(ingame.b321);
}

}  // namespace
}  // namespace ingametest
