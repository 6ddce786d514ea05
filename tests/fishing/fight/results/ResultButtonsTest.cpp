/*
 * Clicks the result panel's buttons in the loaded fishing scene and checks what reaches the fake
 * services and the shared state. ResultButtons installs fakes for the aquarium, shop and upgrade
 * services and covers the keep and chest handlers; ItemTaken builds on it for the handler that
 * runs after an item is taken. The keep and chest handlers ignore a click that follows another too
 * soon, so tests let 0.6 seconds of engine time pass before a click that must count.
 */
#include <gtest/gtest.h>

#include <string>

#include "ResultFixture.h"
#include "fishing/fight/results/ItemGetAfter.h"
#include "fishing/fight/results/ResultInvoke.h"
#include "fishing/fight/results/TreasureOK.h"
#include "support/fakes/FakeAquarium.h"
#include "support/fakes/FakeShop.h"
#include "support/fakes/FakeUpgrade.h"

namespace resulttest {
namespace {

const std::string kButtons = kPanel + "Result_btn/";
const std::string kRandingGuide = "Tutorial/Camera/Anchor/guide_randing2";
const std::string kTipLabel = "Tutorial_TextBox/Camera/Anchor/TutorialTip/Panel_Tip/Label_tip";

class ResultButtons : public ResultTest {
 protected:
  void SetUp() override {
    ResultTest::SetUp();
    aquarium = &testenv::InstallFake<testenv::FakeAquarium>();
    shop = &testenv::InstallFake<testenv::FakeShop>();
    upgrade = &testenv::InstallFake<testenv::FakeUpgrade>();
    // Tips are joined into one string with semicolons, so a single comparison covers which tips
    // came, how many and in what order. The lambda holds this and may run only while the test
    // object lives.
    progress().showTutorial = [this](const std::string& id, GameObject&) { tips += id + ";"; };
    so().curFishSeq = "777";
    // Past every button's debounce of an earlier click.
    Frames(1, 0.6f);
  }
  static testenv::FakeProgress& progress() {
    return dynamic_cast<testenv::FakeProgress&>(Subsystems::Get<ITutorial>());
  }
  // ADD_FAILURE records the failure without stopping the test, so callers still have to assert
  // that the result is not null before using it.
  template <class Button>
  Button* On(const std::string& path) {
    GameObject* obj = At(path);
    Button* button = obj ? obj->GetComponent<Button>() : nullptr;
    if (!button) ADD_FAILURE() << "no handler on " << path;
    return button;
  }
  bool RollPlaying() const { return loops->Source(IngameResult::kRollSound)->isPlaying(); }
  void PlayRoll() { loops->ManagedPlaySound(IngameResult::kRollSound, true); }

  testenv::FakeAquarium* aquarium = nullptr;
  testenv::FakeShop* shop = nullptr;
  testenv::FakeUpgrade* upgrade = nullptr;
  std::string tips;
};

TEST_F(ResultButtons, TheSceneCarriesTheKeepAndTheChestHandlers) {
  ResultInvoke* keep = On<ResultInvoke>(kButtons + "Button_Aqua");
  ASSERT_NE(keep, nullptr);
  EXPECT_EQ(keep->trigger, ResultInvoke::Trigger::OnClickedAquariumBtn);
  EXPECT_NE(On<TreasureOK>(kButtons + "Button_Item Take"), nullptr);
  EXPECT_NE(At(kRandingGuide), nullptr);
}

TEST_F(ResultButtons, KeepSendsOnlyForTheAquariumTriggerWhileEnabled) {
  ResultInvoke* keep = On<ResultInvoke>(kButtons + "Button_Aqua");
  ASSERT_NE(keep, nullptr);
  // Only an enabled handler with the aquarium trigger sends the fish and clears IsMissionAqua. The
  // other two rows still set both popup flags and stop the roll, so those steps must not depend on
  // the sending condition.
  const struct {
    ResultInvoke::Trigger trigger;
    bool enabled;
    int sent;
  } cases[] = {{ResultInvoke::Trigger::OnClickedAquariumBtn, true, 1},
               {ResultInvoke::Trigger::OnClickedAquariumBtn, false, 0},
               {ResultInvoke::Trigger::OnClickedIngameBtn, true, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "trigger " << static_cast<int>(c.trigger) << " enabled " << c.enabled);
    aquarium->fishToAquarium = 0;
    so().IsMissionAqua = true;
    so().g_TutorialQuestShow = so().g_NextQuestShowFlage = false;
    keep->trigger = c.trigger;
    keep->SetEnabled(c.enabled);
    PlayRoll();
    Frames(1, 0.6f);
    keep->OnClick();
    EXPECT_EQ(aquarium->fishToAquarium, c.sent);
    EXPECT_EQ(so().IsMissionAqua, c.sent == 0);
    // Whatever it sent, the quest popups may come and the roll stops.
    EXPECT_TRUE(so().g_TutorialQuestShow);
    EXPECT_TRUE(so().g_NextQuestShowFlage);
    EXPECT_FALSE(RollPlaying());
  }
}

TEST_F(ResultButtons, ASecondClickWithinHalfASecondDoesNothing) {
  ResultInvoke* keep = On<ResultInvoke>(kButtons + "Button_Aqua");
  TreasureOK* chest = On<TreasureOK>(kButtons + "Button_Item Take");
  ASSERT_TRUE(keep && chest);
  keep->OnClick();
  chest->OnClick();
  Frames(1, 0.4f);
  keep->OnClick();
  chest->OnClick();
  EXPECT_EQ(aquarium->fishToAquarium, 1);
  EXPECT_EQ(shop->treasureOpens.size(), 1u);
  // This brings the time since the first click to 0.6 seconds, but only 0.2 since the ignored one.
  // The next click must count, so an ignored click may not start the wait again.
  Frames(1, 0.2f);
  keep->OnClick();
  chest->OnClick();
  EXPECT_EQ(aquarium->fishToAquarium, 2);
  EXPECT_EQ(shop->treasureOpens.size(), 2u);
}

TEST_F(ResultButtons, KeepInTheTutorialGrowsACostumeAtStepThreeAndKeepsOnlyWhenAllowedElsewhere) {
  ResultInvoke* keep = On<ResultInvoke>(kButtons + "Button_Aqua");
  ASSERT_NE(keep, nullptr);
  // Step "3" requests a costume for catch "777" and keeps nothing, whichever way the aqua button
  // flag is set. At steps "2" and "5" the flag decides: when set, the fish is kept and tip 19
  // comes up.
  const struct {
    const char* step;
    bool aquaBtn;
    int kept;
    bool grown;
    const char* tips;
  } cases[] = {{"3", false, 0, true, ""},
               {"3", true, 0, true, ""},
               {"2", true, 1, false, "19;"},
               {"2", false, 0, false, ""},
               {"5", true, 1, false, "19;"}};
  so().m_IsTutorial = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "step " << c.step << " aqua button " << c.aquaBtn);
    aquarium->fishToAquarium = 0;
    upgrade->growCostumeRequests.clear();
    tips.clear();
    so().g_ReleaseFish = false;
    so().g_TutorialNum = c.step;
    so().m_TutorialAquaBtn = c.aquaBtn;
    // A step "3" row hides the guide, so it is shown again before each row; otherwise the next row
    // would read a leftover state.
    At(kRandingGuide)->SetActive(true);
    Frames(1, 0.6f);
    keep->OnClick();
    EXPECT_EQ(aquarium->fishToAquarium, c.kept);
    EXPECT_EQ(upgrade->growCostumeRequests,
              c.grown ? std::vector<std::string>{"777"} : std::vector<std::string>{});
    EXPECT_EQ(so().g_ReleaseFish, c.grown);
    EXPECT_EQ(ShownSelf(kRandingGuide), !c.grown);
    EXPECT_EQ(tips, c.tips);
    if (*c.tips) {
      EXPECT_TRUE(ShownSelf("Tutorial_TextBox/Camera"));
    }
  }
}

TEST_F(ResultButtons, TheChestOpensForTheCatchAndStopsTheRoll) {
  TreasureOK* chest = On<TreasureOK>(kButtons + "Button_Item Take");
  ASSERT_NE(chest, nullptr);
  PlayRoll();
  chest->OnClick();
  EXPECT_TRUE(so().IsGetItem);
  EXPECT_EQ(shop->treasureOpens, std::vector<std::string>{"777"});
  EXPECT_FALSE(RollPlaying());
}

class ItemTaken : public ResultButtons {
 protected:
  void SetUp() override {
    ResultButtons::SetUp();
    // The test adds this handler itself, while the keep and chest handlers come with the scene.
    handler = Panel()->AddComponent<ItemGetAfter>();
    ResetButtons();
    Ingame::Current()->ResultUI->SetActive(true);
  }
  // Drops the trailing slash, since kPanel is a prefix for child paths and the panel's own path
  // has none.
  static GameObject* Panel() { return At(kPanel.substr(0, kPanel.size() - 1)); }
  /// The take-item and confirm buttons, as a chest or a raid catch leaves them.
  static void ResetButtons() {
    for (const char* name : {"Button_Aqua", "Button_sell", "Button_release"})
      At(kButtons + name)->SetActive(false);
    for (const char* name : {"Button_Item Take", "Button_OK"}) At(kButtons + name)->SetActive(true);
  }
  // Gives one character per button in the listed order, 1 for shown. ResetButtons leaves "01100"
  // (take and confirm); a raid turns it into "10011" (keep, sell and release).
  std::string Buttons() const {
    std::string out;
    for (const char* name : {"Button_Aqua", "Button_Item Take", "Button_OK", "Button_sell", "Button_release"})
      out += ShownSelf(kButtons + name) ? '1' : '0';
    return out;
  }
  ItemGetAfter* handler = nullptr;
};

TEST_F(ItemTaken, ARaidOfEitherSpellingSwitchesToKeepSellAndReleaseAndOthersReturnOnlyAfterATakenItem) {
  // A raid swaps the buttons and leaves IsGetItem as it was. Another type reacts only when an item
  // was taken: it clears the flag and hides the result, so "treasure" with false keeps the
  // buttons, the flag and the result unchanged.
  const struct {
    const char* type;
    bool isGetItem;
    const char* buttons;
    bool ready;       // back to the ready state
    bool isGetAfter;  // IsGetItem after the click
  } cases[] = {{"raid", false, "10011", false, false},     {"raid", true, "10011", false, true},
               {"riad", true, "10011", false, true},       {"treasure", true, "01100", true, false},
               {"treasure", false, "01100", false, false}, {"fish", true, "01100", true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " taken " << c.isGetItem);
    ResetButtons();
    so().curFishType = c.type;
    so().IsGetItem = c.isGetItem;
    Ingame::Current()->ResultUI->SetActive(true);
    Frames(1, 0.6f);
    handler->OnClick();
    EXPECT_EQ(Buttons(), c.buttons);
    EXPECT_EQ(so().IsGetItem, c.isGetAfter);
    // The ready step hides the result.
    EXPECT_EQ(Ingame::Current()->ResultUI->activeSelf(), !c.ready);
  }
}

TEST_F(ItemTaken, TheEventButtonShowsForARaidOnlyWithEventPoints) {
  GameObject* eventBtn = Ingame::Current()->eventBtn.get();
  ASSERT_NE(eventBtn, nullptr);
  so().curFishType = "raid";
  for (const char* points : {"0", "15"}) {
    eventBtn->SetActive(false);
    so().eventFishpt = points;
    Frames(1, 0.6f);
    handler->OnClick();
    EXPECT_EQ(eventBtn->activeSelf(), std::string(points) != "0") << points;
  }
}

TEST_F(ItemTaken, NothingHappensWithoutTheResultPanel) {
  so().curFishType = "raid";
  so().IsGetItem = true;
  // With the panel active, a raid would switch the buttons to "10011", so the "01100" below shows
  // that the click was dropped.
  Panel()->SetActive(false);
  Frames(1, 0.6f);
  handler->OnClick();
  Panel()->SetActive(true);
  EXPECT_EQ(Buttons(), "01100");
  EXPECT_TRUE(so().IsGetItem);
}

}  // namespace
}  // namespace resulttest
