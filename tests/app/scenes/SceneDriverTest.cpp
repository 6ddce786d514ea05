#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/SceneFixture.h"
#include "platform/Driver.h"

namespace apptest {
namespace {

class SceneDriverTest : public SceneTest {
 protected:
  /// Runs `script` through the headless driver; fails the test with its output when a step fails.
  void Run(const std::string& script) {
    std::string error;
    auto steps = engine::Driver::Parse(script, "script", error);
    ASSERT_TRUE(steps) << error;
    std::ostringstream out;
    engine::Driver driver(out);
    EXPECT_EQ(driver.Run(*steps, "script"), 0) << out.str();
  }
};

// Signed in, the player walks from the main menu to the stage select and back with the back key,
// then the back key offers to quit and closes that offer again.
TEST_F(SceneDriverTest, MainMenuToStageSelectAndBack) {
  Session().m_IsTutorial = false;
  ASSERT_TRUE(MoveTo("Scene_main"));
  Run(R"(
    expect-shown "MainScene"
    click "UI/Camera/Anchor/Panel_mainbutton/ButtonStage"
    expect-shown "Touch_Block/Camera"
    wait-scene Scene_stage
    frames 2
    expect-hidden "Touch_Block/Camera"
    expect-hidden "MainScene"
    expect-shown "UI Root (2D)/Camera/Anchor/Panel/Panel_stage/stage1"
  )");
  // The back key waits for the answer of the stage select's start ("basic_info").
  ASSERT_TRUE(StepUntilAnswered());
  Run(R"(
    seconds 1
    back
    wait-scene Scene_main
    frames 2
    expect-shown "MainScene"
    expect-hidden "Popup_Exit/Camera"
  )");
  // The back key waits for the answers of the main menu's start.
  ASSERT_TRUE(StepUntilAnswered());
  Run(R"(
    seconds 1
    back
    expect-shown "Popup_Exit/Camera"
    seconds 1
    back
    expect-hidden "Popup_Exit/Camera"
    expect-scene Scene_main
  )");
  EXPECT_EQ(Session().currentScene, "Scene_main");
  EXPECT_EQ(BackKey().prelevel, 15);
}

// From the fishing scene the pause popup leads to the stage select; back from there returns to
// the fishing scene.
TEST_F(SceneDriverTest, FishingPausePopupToStageSelectAndBack) {
  ASSERT_TRUE(MoveTo("Scene_main"));
  ASSERT_TRUE(MoveTo("Scene_Ingame"));
  Run(R"(
    seconds 1
    back
    expect-shown "UI Root (2D)/Camera_ui/Anchor/Panel_Pause"
    click "UI Root (2D)/Camera_ui/Anchor/Panel_Pause/ButtonStage"
    wait-scene Scene_stage
  )");
  ASSERT_TRUE(StepUntilAnswered());
  Run(R"(
    seconds 1
    back
    wait-scene Scene_Ingame
    expect-shown "UI Root (2D)/Camera_ui/Anchor/PanelItem"
  )");
}

}  // namespace
}  // namespace apptest
