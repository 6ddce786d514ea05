#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/SharedObject2.h"
#include "fishing/session/float/cFloatAnimation.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Models.h"
#include "platform/UIControls.h"
#include "progress/tutorial/ClickTutorialNext.h"
#include "support/ClientTest.h"

namespace {

using engine::GameObject;

// The persistent tutorial objects the first chapter's fishing steps use, the float with its
// animation and the bait preview camera.
class ClickTutorialNextTest : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(7);
    GameObject* tutorial = GameObject::Create("Tutorial");
    GameObject* camera = GameObject::Create("Camera", tutorial);
    GameObject* anchor = GameObject::Create("Anchor", camera);
    GameObject* left = GameObject::Create("Anchor_Left", camera);
    for (const char* name : {"guide_casting1", "guide_casting2", "guide_casting3", "guide_casting4",
                             "guide_hp", "guide_tension", "guide_reel"})
      GameObject::Create(name, anchor)->SetActive(false);
    GameObject::Create("guide_time", left)->SetActive(false);
    GameObject* box = GameObject::Create("Tutorial_TextBox");
    boxCamera = GameObject::Create("Camera", box);
    GameObject* tip = GameObject::Create("TutorialTip", GameObject::Create("Anchor", boxCamera));
    GameObject::Create("Label_tip", GameObject::Create("Panel_Tip", tip))->AddComponent<engine::UILabel>();
    button = GameObject::Create("Button_next", tip)->AddComponent<ClickTutorialNext>();
    GameObject* floatObject = GameObject::Create("float_basic");
    floatObject->tag = "Float";
    floatAnimation = floatObject->AddComponent<cFloatAnimation>();
    preview = GameObject::Create(
                  "Camera",
                  GameObject::Create("BaitRenderTarget",
                                     GameObject::Create("CastingCamera", GameObject::Create("Castingpoint"))))
                  ->AddComponent<engine::Camera>();
    preview->depth = 100;
    so().g_TutorialNum = "1";
    so().m_StopIngame = true;
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  static bool Shown(const std::string& path) {
    GameObject* obj = GameObject::Find("Tutorial")->Child(path);
    return obj && obj->activeSelf();
  }
  /// Clicks next on text `id` with the debounce window behind it.
  void Next(const std::string& id) {
    button->_current_time = -1;
    so().m_TutorialIndex = id;
    boxCamera->SetActive(true);
    button->OnClick();
  }

  GameObject* boxCamera = nullptr;
  ClickTutorialNext* button = nullptr;
  cFloatAnimation* floatAnimation = nullptr;
  engine::Camera* preview = nullptr;
};

TEST_F(ClickTutorialNextTest, TheFirstChaptersFishingStepsLeadFromTheCastToTheReel) {
  struct Case {
    const char* id;
    const char* chapter;
    bool boxShown;
    std::string next;                // the text last shown after the step
    std::vector<std::string> shown;  // guides shown after it
    std::vector<std::string> hidden;
  };
  const std::string a = "Camera/Anchor/";
  const Case cases[] = {
      {"3", "1", false, "3", {a + "guide_casting1"}, {}},
      {"4", "1", false, "4", {a + "guide_casting2"}, {a + "guide_casting4"}},
      {"5", "1", false, "5", {a + "guide_casting3"}, {}},
      {"6", "1", true, "7", {a + "guide_tension"}, {a + "guide_hp"}},
      {"6", "2", true, "6", {}, {a + "guide_hp"}},
      {"7", "1", true, "8", {"Camera/Anchor_Left/guide_time"}, {a + "guide_tension"}},
      {"8", "1", true, "9", {a + "guide_reel"}, {"Camera/Anchor_Left/guide_time"}},
      {"9", "1", false, "9", {}, {a + "guide_reel"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " in chapter " + c.chapter);
    so().g_TutorialNum = c.chapter;
    for (const std::string& path : c.hidden) GameObject::Find("Tutorial")->Child(path)->SetActive(true);
    Next(c.id);
    EXPECT_EQ(boxCamera->activeSelf(), c.boxShown);
    EXPECT_EQ(so().m_TutorialIndex, c.next);
    for (const std::string& path : c.shown) EXPECT_TRUE(Shown(path)) << path;
    for (const std::string& path : c.hidden) EXPECT_FALSE(Shown(path)) << path;
  }
  EXPECT_TRUE(floatAnimation->m_TutorialFloat);
  EXPECT_FLOAT_EQ(preview->depth, 1);
  EXPECT_FALSE(so().m_StopIngame);  // the last step resumes the fight
}

TEST_F(ClickTutorialNextTest, UnbuiltAndUnlistedTextsLeaveTheBoxAndAClickRunsOnceADebounce) {
  engine::LogCapture log;
  Next("40");
  Next("40");
  EXPECT_TRUE(boxCamera->activeSelf());
  EXPECT_EQ(log.Count("step after text 40 is not built"), 1);
  Next("99");
  Next("");
  EXPECT_TRUE(boxCamera->activeSelf());
  EXPECT_FALSE(log.Contains("text 99"));

  // Two clicks within half a second run one step.
  Next("6");
  EXPECT_EQ(so().m_TutorialIndex, "7");
  button->OnClick();
  EXPECT_EQ(so().m_TutorialIndex, "7");
  EXPECT_FALSE(Shown("Camera/Anchor_Left/guide_time"));
}

}  // namespace
