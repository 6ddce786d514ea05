/*
 * Drives the fishing scene's popups through the Ingame calls that open, close and fill them, then
 * reads the result back from the scene tree by path. Requests go in as text kinds, while the
 * shared flags from so() decide whether a request is honoured. Those flags and the panels outlive
 * a single request, so the looping tests put them back before each check. The last test goes
 * through real button clicks instead of calling Ingame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ingame/IngameFixture.h"
#include "core/ui/ButtonManager.h"
#include "data/CConvertKorean.h"
#include "platform/Input.h"

namespace ingametest {
namespace {

using engine::GameObject;

// Panel names are appended directly to these two roots, so the trailing slash has to stay.
const std::string kPopups = "Ingame_Popup/Camera/Anchor/Panel/";
const std::string kHud = "UI Root (2D)/Camera_ui/Anchor/";

// Gives a readable placeholder when either the object or its sprite component is absent, so a
// wrong path fails the comparison instead of crashing the test.
std::string Sprite(const std::string& path) {
  GameObject* o = testenv::At(path);
  auto* sprite = o ? o->GetComponent<engine::UISprite>() : nullptr;
  return sprite ? sprite->spriteName : "<no sprite>";
}

class FishingPopupsTest : public IngameTest {
 protected:
  // Covers the six panels used by the kind table; a new kind needs its panel added here, or one
  // left open by an earlier request could pass for a fresh opening.
  static void HideAll() {
    for (const char* p :
         {"Panel_popup_Bshop", "Panel_popup_GBshop", "Panel_popup_noaqua", "Panel_popup_noinven"})
      testenv::At(kPopups + p)->SetActive(false);
    for (const char* p : {"Panel_popup_nobait", "Panel_popup_nobait2"})
      testenv::At(kHud + p)->SetActive(false);
  }
};

// Each kind opens its panel; the shop offers stay shut under auto fishing; nothing opens in the
// tutorial; the first request after a quest-complete popup is dropped, the next one works.
TEST_F(FishingPopupsTest, ShowFishPopupOpensByKindUnlessSomethingHoldsItBack) {
  struct Case {
    const char* kind;
    std::string panel;
    bool underAuto;  ///< opens while auto fishing
  };
  const std::vector<Case> cases = {
      {"TargetFish", kPopups + "Panel_popup_Bshop", false},
      {"GreadFish", kPopups + "Panel_popup_GBshop", false},
      {"AddFishAquaFail", kPopups + "Panel_popup_noaqua", true},
      {"SupplyEmpty", kHud + "Panel_popup_nobait", true},
      {"NoLastSupplyItem", kHud + "Panel_popup_nobait2", true},
      {"NoInven", kPopups + "Panel_popup_noinven", true},
  };
  Ingame& ingame = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    for (bool autoFishing : {false, true}) {
      HideAll();
      so().currentAuto = autoFishing;
      ingame.ShowFishPopup(c.kind);
      // Under auto fishing TargetFish expects false, as both halves are false, while SupplyEmpty
      // expects true; without auto fishing both expect true.
      EXPECT_EQ(testenv::ShownSelf(c.panel), !autoFishing || c.underAuto) << "auto " << autoFishing;
    }
    // Auto fishing is switched off first, so that a panel staying shut below is down to the
    // tutorial flag alone.
    so().currentAuto = false;

    HideAll();
    so().m_IsTutorial = true;
    ingame.ShowFishPopup(c.kind);
    EXPECT_FALSE(testenv::ShownSelf(c.panel)) << "tutorial";
    so().m_IsTutorial = false;

    so().g_QuestComPupUp = true;
    ingame.ShowFishPopup(c.kind);
    EXPECT_FALSE(testenv::ShownSelf(c.panel)) << "after a quest popup";
    EXPECT_FALSE(so().g_QuestComPupUp);
    // No HideAll is needed before this retry: the dropped request left the panel shut and used up
    // the flag.
    ingame.ShowFishPopup(c.kind);
    EXPECT_TRUE(testenv::ShownSelf(c.panel)) << "the next request";
  }
  // Cleared first because the loop has already sent this kind several times and may have left the
  // flag raised.
  so().AddToAquaFail = false;
  ingame.ShowFishPopup("AddFishAquaFail");
  EXPECT_TRUE(so().AddToAquaFail);
}

TEST_F(FishingPopupsTest, CloseFishPopupClosesOnlyItsTwoKinds) {
  Ingame& ingame = Open();
  testenv::At(kHud + "Panel_popup_nobait")->SetActive(true);
  testenv::At(kPopups + "Panel_popup_noinven")->SetActive(true);
  // The kind that opens the bag panel does not close it; closing goes by "ExtandInven" below.
  ingame.CloseFishPopup("NoInven");
  ingame.CloseFishPopup("");
  EXPECT_TRUE(testenv::ShownSelf(kPopups + "Panel_popup_noinven"));
  ingame.CloseFishPopup("ExtandInven");
  EXPECT_FALSE(testenv::ShownSelf(kPopups + "Panel_popup_noinven"));
  ingame.CloseFishPopup("SupplyEmpty");
  EXPECT_FALSE(testenv::ShownSelf(kHud + "Panel_popup_nobait"));
}

TEST_F(FishingPopupsTest, ThePopupsAreFilledFromTheirCallers) {
  Ingame& ingame = Open();
  ingame.SetSupplyPupupData("t16", "t18", "Silk line", "icon_gold", "300");
  const std::string nobait = kHud + "Panel_popup_nobait/";
  EXPECT_EQ(testenv::LabelText(nobait + "LabelText1"), "t16");
  EXPECT_EQ(testenv::LabelText(nobait + "LabelText2"), "t18");
  EXPECT_EQ(testenv::LabelText(nobait + "LabelItemname"), "Silk line");
  EXPECT_EQ(testenv::LabelText(nobait + "LabelMoney"), "300");
  EXPECT_EQ(Sprite(nobait + "Sprite (icon_gold)"), "icon_gold");

  ingame.SetNoLastSupplyItem("t15", "t17");
  EXPECT_EQ(testenv::LabelText(kHud + "Panel_popup_nobait2/LabelText1"), "t15");
  EXPECT_EQ(testenv::LabelText(kHud + "Panel_popup_nobait2/LabelText2"), "t17");

  // Seeds the texts looked up for the bag categories: category "3" shows entry 22 and category "1"
  // shows entry 20.
  CConvertKorean::KoreaHashTable["20"] = "The supply bag is full";
  CConvertKorean::KoreaHashTable["22"] = "The costume bag is full";
  const std::string noinven = kPopups + "Panel_popup_noinven/";
  ingame.SetInventoryPopupData("3", "150", "0");
  EXPECT_EQ(testenv::LabelText(noinven + "LabelText1"), "The costume bag is full");
  EXPECT_EQ(testenv::LabelText(noinven + "LabelMoney"), "150");
  // The brackets are part of the object's fixed name; only its spriteName changes, so icon_cash is
  // found under a path that says icon_gold.
  EXPECT_EQ(Sprite(noinven + "Sprite (icon_gold)"), "icon_cash");
  // At the last extension the price and currency stay as they were.
  ingame.SetInventoryPopupData("1", "max", "1");
  EXPECT_EQ(testenv::LabelText(noinven + "LabelText1"), "The supply bag is full");
  EXPECT_EQ(so().m_ExtandInvenCtg, "1");
  EXPECT_EQ(testenv::LabelText(noinven + "LabelMoney"), "150");
  EXPECT_EQ(Sprite(noinven + "Sprite (icon_gold)"), "icon_cash");
  // A category without a text empties the label instead of keeping the previous bag's message.
  ingame.SetInventoryPopupData("9", "-1", "1");
  EXPECT_EQ(testenv::LabelText(noinven + "LabelText1"), "");
}

// The basic-bait warning: going on and closing hide it, closing re-arms it, the box toggles.
TEST_F(FishingPopupsTest, TheBasicBaitWarningsButtons) {
  Open();
  const std::string warning = kPopups + "Panel_popup_different_bait";
  GameObject* panel = testenv::At(warning);
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* button;
    bool stays;
  };
  for (const Case& c : {Case{"ButtonOk", false}, Case{"ButtonExit", false}, Case{"CheckBox", true}}) {
    SCOPED_TRACE(c.button);
    panel->SetActive(true);
    so().g_BasicBaitPopUp = false;
    // Read anew for each button, so the toggle check holds whichever state the box starts in.
    const bool box = so().g_BasicBaitCheckBox;
    GameObject* button = panel->Child(c.button);
    ASSERT_NE(button, nullptr);
    // Backdates the debounce time so that clicks sent in quick succession are still accepted.
    for (engine::Component* comp : button->components())
      if (auto* debounced = dynamic_cast<ButtonManager*>(comp)) debounced->_current_time = -100;
    engine::Input::Click(button);
    Step();
    EXPECT_EQ(panel->activeSelf(), c.stays);
    EXPECT_EQ(so().g_BasicBaitPopUp, std::string(c.button) == "ButtonExit");
    EXPECT_EQ(so().g_BasicBaitCheckBox, std::string(c.button) == "CheckBox" ? !box : box);
  }
}

}  // namespace
}  // namespace ingametest
