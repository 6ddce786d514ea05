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

// The step helpers: what they find they act on; what is missing is one error each, and the
// helper reports it so the caller skips what depends on it.
TEST_F(SceneLookup, StepHelpersActOnWhatIsThereAndSkipWhatIsMissing) {
  LogCapture log;
  GameObject* gold = panel->Child("Label_gold");
  EXPECT_EQ(scenelookup::Required("Panel_userdata", "Label_gold"), gold);
  EXPECT_EQ(scenelookup::Required("Panel_missing", "Label_gold"), nullptr);
  EXPECT_EQ(scenelookup::Required("Panel_userdata", "Label_cash"), nullptr);

  EXPECT_TRUE(scenelookup::SetActive("Panel_userdata", "Label_gold", true));
  EXPECT_TRUE(gold->activeSelf());
  EXPECT_FALSE(scenelookup::SetActive(*panel, "Label_cash", true));

  engine::Weak<GameObject> held = gold;
  EXPECT_TRUE(scenelookup::SetActive(held, "Holder.gold", false));
  EXPECT_FALSE(gold->activeSelf());
  scenelookup::SetLabel(held, "Holder.gold", "7");
  EXPECT_EQ(gold->GetComponent<engine::UILabel>()->text, "7");
  engine::Weak<GameObject> unset;
  EXPECT_FALSE(scenelookup::SetActive(unset, "Holder.cash", true));
  scenelookup::SetLabel(unset, "Holder.cash", "8");

  EXPECT_NE(scenelookup::RequiredComponent<engine::UILabel>(*gold, "UILabel"), nullptr);
  EXPECT_EQ(scenelookup::RequiredComponent<engine::UISprite>(*gold, "UISprite"), nullptr);

  EXPECT_EQ(log.Count(LogLevel::Error, "missing scene object Panel_missing; step skipped"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "missing scene object /Panel_userdata/Label_cash; step skipped"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "missing scene object Holder.cash; step skipped"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "no UISprite on /Panel_userdata/Label_gold; step skipped"), 1);
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

TEST_F(SceneLookup, AnOptionalObjectThatIsMissingReadsAsAbsentAndIsNotLogged) {
  LogCapture log;
  EXPECT_EQ(scenelookup::Optional(*panel, "Label_gold"), panel->Child("Label_gold"));
  EXPECT_EQ(scenelookup::Optional(*panel, "Label_cash"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

}  // namespace
