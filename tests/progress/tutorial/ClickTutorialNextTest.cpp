/*
 * Checks what a click on the tutorial's next button does for a given text id: whether the text box
 * stays open, which text comes next, which overlays are swapped and whether the halted fight
 * resumes. The fixture builds the object tree by hand, and Next() sets the id on the shared object
 * and clicks. Two tables then list the expected outcome per id, chapter or scene. The cases of a
 * table run on the same objects, so anything an earlier case may have changed is set again before
 * the click where it matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/SharedObject2.h"
#include "fishing/session/float/cFloatAnimation.h"
#include "platform/GameObject.h"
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
  // The names and the nesting are what matters here, as the tests and the button's code reach
  // these objects by them. A renamed or moved object would no longer be found.
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(7);
    GameObject* tutorial = GameObject::Create("Tutorial");
    GameObject* camera = GameObject::Create("Camera", tutorial);
    GameObject* anchor = GameObject::Create("Anchor", camera);
    GameObject* left = GameObject::Create("Anchor_Left", camera);
    // The guides start hidden, so one that is seen after a click was switched on by a step.
    for (const char* name : {"guide_casting1", "guide_casting2", "guide_casting3", "guide_casting4",
                             "guide_hp", "guide_tension", "guide_reel"})
      GameObject::Create(name, anchor)->SetActive(false);
    GameObject::Create("guide_time", left)->SetActive(false);
    GameObject::Create("guide_gamestart", anchor)->SetActive(false);
    // Unlike the guides, the mask's background is left active.
    GameObject::Create("bg", GameObject::Create("BgMask", anchor));
    GameObject* fish = GameObject::Create("popup_fish", anchor);
    for (const char* name :
         {"Panel_rage1", "Panel_rage2", "Panel_rage3", "fish_state1", "fish_state2", "fish_state3"})
      GameObject::Create(name, fish)->SetActive(false);
    GameObject* hold = GameObject::Create("guide_holding", anchor);
    for (const char* name :
         {"Panel_hold1", "Panel_hold2", "Panel_hold3", "Panel_hold4", "Panel_hold6", "Panel_hold7"})
      GameObject::Create(name, hold)->SetActive(false);
    GameObject* box = GameObject::Create("Tutorial_TextBox");
    // This camera's active state is what the tests read as "the box is shown".
    boxCamera = GameObject::Create("Camera", box);
    GameObject* tip = GameObject::Create("TutorialTip", GameObject::Create("Anchor", boxCamera));
    GameObject::Create("Label_tip", GameObject::Create("Panel_Tip", tip))->AddComponent<engine::UILabel>();
    button = GameObject::Create("Button_next", tip)->AddComponent<ClickTutorialNext>();
    GameObject* floatObject = GameObject::Create("float_basic");
    floatObject->tag = "Float";
    floatAnimation = floatObject->AddComponent<cFloatAnimation>();
    // The nested calls run from the inside out and give the path
    // Castingpoint/CastingCamera/BaitRenderTarget/Camera.
    preview = GameObject::Create(
                  "Camera",
                  GameObject::Create("BaitRenderTarget",
                                     GameObject::Create("CastingCamera", GameObject::Create("Castingpoint"))))
                  ->AddComponent<engine::Camera>();
    // Starts well away from the depth of 1 expected after the fishing steps, so the check cannot
    // pass on an untouched camera.
    preview->depth = 100;
    so().g_TutorialNum = "1";
    so().m_StopIngame = true;
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  // Looks at the object's own flag and not at its parents'. A path that does not exist counts as
  // not shown.
  static bool Shown(const std::string& path) {
    GameObject* obj = GameObject::Find("Tutorial")->Child(path);
    return obj && obj->activeSelf();
  }
  /// Clicks next on text `id` with the debounce window behind it.
  void Next(const std::string& id) {
    button->_current_time = -1;
    so().m_TutorialIndex = id;
    // An earlier step may have closed the box, so it is opened again; a closed box after the click
    // is then this step's doing.
    boxCamera->SetActive(true);
    button->OnClick();
  }

  GameObject* boxCamera = nullptr;
  ClickTutorialNext* button = nullptr;
  cFloatAnimation* floatAnimation = nullptr;
  engine::Camera* preview = nullptr;
};

// Where the box stays open in chapter 1, the index moves on, as from "6" to "7"; where it closes,
// the index stays. Chapter "2" differs at text "6": guide_hp is hidden, but the index stays at "6"
// with the box still open.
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
    // Switches on what the step has to hide. Without this the hidden checks would pass just
    // because the guides were created inactive.
    for (const std::string& path : c.hidden) GameObject::Find("Tutorial")->Child(path)->SetActive(true);
    Next(c.id);
    EXPECT_EQ(boxCamera->activeSelf(), c.boxShown);
    EXPECT_EQ(so().m_TutorialIndex, c.next);
    for (const std::string& path : c.shown) EXPECT_TRUE(Shown(path)) << path;
    for (const std::string& path : c.hidden) EXPECT_FALSE(Shown(path)) << path;
  }
  // These are checked once, after the whole run, so they tell what the steps did together.
  EXPECT_TRUE(floatAnimation->m_TutorialFloat);
  EXPECT_FLOAT_EQ(preview->depth, 1);
  EXPECT_FALSE(so().m_StopIngame);  // the last step resumes the fight
}

TEST_F(ClickTutorialNextTest, TheOpeningChaptersTextsSwapTheirOverlaysAndResumeTheFight) {
  struct Case {
    const char* id;
    const char* scene;
    bool boxShown;
    std::string next;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    // True for texts "36", "10" and "11", where m_StopIngame must be false after the click.
    bool resumed;
  };
  const std::string a = "Camera/Anchor/";
  const std::string f = a + "popup_fish/";
  const std::string h = a + "guide_holding/";
  // Text "2" depends on the scene: both rows show guide_gamestart, but Scene_main keeps the
  // background and Scene_Ingame hides it. The ids do not simply count up either: "41" leads to
  // "51", then "52" leads back to "42". Following them from "39" walks through the hold panels
  // until "43" closes the box and shows guide_casting2.
  const Case cases[] = {
      {"1", "Scene_main", true, "2", {}, {}, false},
      {"2", "Scene_main", false, "2", {a + "guide_gamestart", a + "BgMask/bg"}, {}, false},
      {"2", "Scene_Ingame", false, "2", {a + "guide_gamestart"}, {a + "BgMask/bg"}, false},
      {"34", "Scene_Ingame", true, "35", {f + "Panel_rage2"}, {f + "Panel_rage1"}, false},
      {"35", "Scene_Ingame", true, "36", {f + "Panel_rage3"}, {f + "Panel_rage2"}, false},
      {"36", "Scene_Ingame", false, "36", {}, {f + "Panel_rage3"}, true},
      {"10", "Scene_Ingame", false, "10", {}, {f + "fish_state1"}, true},
      {"11", "Scene_Ingame", false, "11", {f + "fish_state3"}, {f + "fish_state2"}, true},
      // The hold panels run 1, 2, 6, 7, 3, 4.
      {"39", "Scene_Ingame", true, "40", {h + "Panel_hold1"}, {}, false},
      {"40", "Scene_Ingame", true, "41", {h + "Panel_hold2"}, {h + "Panel_hold1"}, false},
      {"41", "Scene_Ingame", true, "51", {h + "Panel_hold6"}, {h + "Panel_hold2"}, false},
      {"51", "Scene_Ingame", true, "52", {h + "Panel_hold7"}, {h + "Panel_hold6"}, false},
      {"52", "Scene_Ingame", true, "42", {h + "Panel_hold3"}, {h + "Panel_hold7"}, false},
      {"42", "Scene_Ingame", true, "43", {h + "Panel_hold4"}, {h + "Panel_hold3"}, false},
      {"43", "Scene_Ingame", false, "43", {a + "guide_casting2"}, {h + "Panel_hold4"}, false},
      {"44", "Scene_Ingame", true, "45", {}, {}, false},
      {"45", "Scene_Ingame", true, "46", {}, {}, false},
      {"47", "Scene_Ingame", false, "47", {}, {}, false},
      {"49", "Scene_stage", false, "49", {}, {}, false},
      {"50", "Scene_stage", false, "50", {}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " in " + c.scene);
    // Just the scene's name is set; no scene is loaded.
    so().currentScene = c.scene;
    // A case that resumes the fight clears this flag, so it is raised again for each one.
    // Otherwise the cases after "36" would start with the fight already running.
    so().m_StopIngame = true;
    // The background is switched on before each click, so text "2" in Scene_Ingame has to hide it
    // itself and in Scene_main has to leave it alone.
    GameObject::Find("Tutorial")->Child(a + "BgMask/bg")->SetActive(true);
    for (const std::string& path : c.hidden) GameObject::Find("Tutorial")->Child(path)->SetActive(true);
    Next(c.id);
    EXPECT_EQ(boxCamera->activeSelf(), c.boxShown);
    EXPECT_EQ(so().m_TutorialIndex, c.next);
    for (const std::string& path : c.shown) EXPECT_TRUE(Shown(path)) << path;
    for (const std::string& path : c.hidden) EXPECT_FALSE(Shown(path)) << path;
    EXPECT_EQ(so().m_StopIngame, !c.resumed);
  }
}

}  // namespace
