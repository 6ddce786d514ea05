#include <gtest/gtest.h>

#include "core/ui/SceneLookup.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "support/ClientTest.h"

using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class SceneLookup : public testenv::ClientTest {
 protected:
  void SetUp() override {
    ClientTest::SetUp();
    panel = GameObject::Create("Panel_userdata");
    GameObject* gold = GameObject::Create("Label_gold", panel);
    gold->SetActive(false);
    gold->AddComponent<engine::UILabel>();
    GameObject::Create("Sprite_gold", panel);
  }
  GameObject* panel = nullptr;
};

TEST_F(SceneLookup, ARequiredObjectThatIsMissingIsAnErrorOncePerPathAndTheStepIsSkipped) {
  LogCapture log;
  EXPECT_NE(scenelookup::Required(*panel, "Label_gold"), nullptr);  // hidden ones count
  EXPECT_EQ(scenelookup::Required(*panel, "Label_cash"), nullptr);
  EXPECT_EQ(scenelookup::Required(*panel, "Label_cash"), nullptr);
  EXPECT_EQ(scenelookup::Required("Panel_missing"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error, "missing scene object /Panel_userdata/Label_cash; step skipped"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "missing scene object Panel_missing; step skipped"), 1);

  scenelookup::SetLabel(*panel, "Label_gold", "1,000");
  scenelookup::SetLabel(*panel, "Label_cash", "5");
  EXPECT_EQ(panel->Child("Label_gold")->GetComponent<engine::UILabel>()->text, "1,000");
  EXPECT_EQ(log.Count(LogLevel::Error, "Label_cash"), 1);  // still the one line
  scenelookup::SetLabel(*panel, "Sprite_gold", "no label here");
  EXPECT_EQ(log.Count(LogLevel::Error, "no label on /Panel_userdata/Sprite_gold; step skipped"), 1);
}

TEST_F(SceneLookup, AnOptionalObjectThatIsMissingReadsAsAbsentAndIsNotLogged) {
  LogCapture log;
  EXPECT_EQ(scenelookup::Optional(*panel, "Label_gold"), panel->Child("Label_gold"));
  EXPECT_EQ(scenelookup::Optional(*panel, "Label_cash"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
