/*
 * A component draws a texture, a label and a button from OnGUI; the test reads back the recorded
 * calls, injects a click by caption, then disables the component and expects an empty record.
 */
#include <gtest/gtest.h>

#include "platform/GUI.h"
#include "platform/WidgetFixture.h"

using namespace engine;

namespace {

/// A log overlay: a label and a button, drawn faded over everything else.
struct Overlay : Component {
  int pressed = 0;
  void OnGUI() override {
    GUI::SetDepth(-1000);
    GUI::SetColor({1, 1, 1, 0.5f});
    GUI::DrawTexture({0, 0, 800, 480}, "UI_Image/createno_click");
    GUI::Label({10, 10, 300, 20}, "log line");
    if (GUI::Button({10, 40, 100, 30}, "Clear")) ++pressed;
  }
};

TEST_F(WidgetTest, ImmediateGuiRecordsTheFramesCallsAndTakesInjectedClicks) {
  auto* overlay = GameObject::Create("SceneLog")->AddComponent<Overlay>();
  // Adding the component draws nothing by itself: OnGUI first runs in the frame below.
  EXPECT_TRUE(GUI::calls().empty());
  Step();
  auto calls = GUI::calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].kind, GUI::Call::Kind::Texture);
  EXPECT_EQ(calls[0].text, "UI_Image/createno_click");
  EXPECT_EQ(calls[0].color.a, 0.5f);
  EXPECT_EQ(calls[0].depth, -1000);
  EXPECT_EQ(calls[1].text, "log line");
  EXPECT_EQ(overlay->pressed, 0);

  GUI::ClickButton("Clear");
  // One injected click counts once over three frames, so it is used up by the first Button that
  // takes it.
  Step(3);
  EXPECT_EQ(overlay->pressed, 1);
  EXPECT_EQ(GUI::calls().size(), 3u);  // only the latest frame's calls

  overlay->SetEnabled(false);
  Step();
  EXPECT_TRUE(GUI::calls().empty());
}

}  // namespace
