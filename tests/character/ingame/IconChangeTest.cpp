/*
 * Checks IconChange, which takes the item picked in SharedObject2, writes its id to the static
 * holder of its category and draws its icon and counts in that category's slot of the worn item
 * panel. A test fills the inputs with Pick, calls IconChange and reads a slot back as one string
 * with SlotState. Writing the holder does not depend on the panel, so a missing panel or widget
 * costs just the drawing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/InstallCharacter.h"
#include "character/KitFixture.h"
#include "character/ingame/IconChange.h"
#include "character/ingame/Inventory.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/cosSelectInfo.h"
#include "character/worn/equipSelectInfo.h"
#include "platform/Log.h"
#include "character/worn/skillSelectInfo.h"
#include "platform/UIWidgets.h"

namespace {

using engine::GameObject;

class IconRefresh : public chartest::KitTest {
 protected:
  // All the values differ, so a text found in a widget tells which field it was copied from.
  void Pick(const std::string& ctg) {
    SharedObject2* so = SharedObject2::GetInstance();
    so->SelectItemCtg = ctg;
    so->SelectItemID = "picked";
    so->SelectItemIcon = "icon_picked";
    so->selectItemNowCount = "7";
    so->selectItemMaxCount = "9";
    so->SelectItemQty = "x30";
  }
  // "icon|count|slash|max" of a slot: the sprite and the label texts of the shown widgets, "-"
  // for a hidden one.
  static std::string SlotState(const std::string& slot) {
    // Needs a "PanelItem" in the scene that holds all four widgets of the slot, since the results
    // are used without a null check.
    GameObject* panel = GameObject::Find("PanelItem");
    auto text = [&](const std::string& name) -> std::string {
      GameObject* o = panel->Child(name);
      if (!o->activeSelf()) return "-";
      // The sprite is tried first, so one reader serves both the icon and the three labels.
      if (auto* s = o->GetComponent<engine::UISprite>()) return s->spriteName;
      return o->GetComponent<engine::UILabel>()->text;
    };
    return text(slot) + "|" + text(slot + "Count") + "|" + text(slot + "Slash") + "|" +
           text(slot + "MaxCount");
  }
};

TEST_F(IconRefresh, EachCategoryWritesItsHolderAndShowsItsSlot) {
  struct Case {
    const char* ctg;
    std::string* holder;
    const char* slot;
    const char* shown;
  };
  // Expected results by kind of slot: worn gear shows "/" between the counts, the supplies "1" to
  // "3" show the quantity text there instead, giving "7|x30|9", and the skills "9" to "11" show
  // the icon with all three labels hidden.
  const std::vector<Case> cases = {
      {"0", &equipSelectInfo::mRodID, "rod", "icon_picked|7|/|9"},
      {"1", &useSelectInfo::mLineName, "gut", "icon_picked|7|x30|9"},
      {"2", &useSelectInfo::mBaitName, "bait", "icon_picked|7|x30|9"},
      {"3", &useSelectInfo::mGBaitName, "Gbait", "icon_picked|7|x30|9"},
      {"4", &equipSelectInfo::mFloatName, "Float", "icon_picked|7|/|9"},
      {"5", &cosSelectInfo::mHairName, "hair", "icon_picked|7|/|9"},
      {"6", &cosSelectInfo::mUpperName, "upper", "icon_picked|7|/|9"},
      {"7", &cosSelectInfo::mPantsName, "pants", "icon_picked|7|/|9"},
      {"8", &cosSelectInfo::mAccessoryName, "accessary", "icon_picked|7|/|9"},
      {"9", &skillSelectInfo::mUpSkillName, "upskill", "icon_picked|-|-|-"},
      {"10", &skillSelectInfo::mDownSkillName, "downskill", "icon_picked|-|-|-"},
      {"11", &skillSelectInfo::mSideSkillName, "sideskill", "icon_picked|-|-|-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ctg);
    // Holders, scene and panel are new for each case, so nothing left by the last category can
    // satisfy this one. The runtime is reset before the panel is made because the reset removes
    // it.
    ResetCharacterState();
    inventory->calls.clear();
    engine::Runtime::Reset();
    FromTemplate("2D/Prefebs/PanelItem", "PanelItem");
    // The accessory slot serves as the untouched neighbour: it must read the same afterwards
    // unless it is the slot being changed.
    const std::string before = SlotState("accessary");
    // A marker value: picking a float changes mFloatName but must leave the float's sequence as it
    // was.
    equipSelectInfo::mFloatSeq = "seq_kept";
    Pick(c.ctg);
    IconChange();
    EXPECT_EQ(*c.holder, "picked");
    EXPECT_TRUE(inventory->calls.empty());
    EXPECT_EQ(SlotState(c.slot), c.shown);
    EXPECT_EQ(equipSelectInfo::mFloatSeq, "seq_kept");
    if (std::string(c.slot) != "accessary") {
      EXPECT_EQ(SlotState("accessary"), before);
    }
  }
}

TEST_F(IconRefresh, AnUnknownCategoryChangesNothingAndAMissingPanelOnlySkipsTheWidgets) {
  FromTemplate("2D/Prefebs/PanelItem", "PanelItem");
  const std::string rod = SlotState("rod");
  // "-1" and "12" lie just outside the known categories "0" to "11", and the empty text is no
  // number at all.
  for (const char* ctg : {"-1", "12", ""}) {
    Pick(ctg);
    IconChange();
    EXPECT_EQ(equipSelectInfo::mRodID, "");
    EXPECT_EQ(SlotState("rod"), rod);
  }
  EXPECT_TRUE(inventory->calls.empty());

  engine::Runtime::Reset();  // no panel
  Pick("1");
  IconChange();
  EXPECT_EQ(useSelectInfo::mLineName, "picked");
}

TEST_F(IconRefresh, AWidgetMissingFromThePanelIsOneErrorAndTheOthersAreDrawn) {
  FromTemplate("2D/Prefebs/PanelItem", "PanelItem");
  // Clears the reference and leaves the child in the panel, so the error must name the Inventory
  // member.
  GameObject::Find("PanelItem")->GetComponent<Inventory>()->rodCount = nullptr;
  engine::LogCapture log;
  // Refreshes twice and expects one error, so a missing widget is reported once and not again on
  // every redraw.
  for (int i = 0; i < 2; ++i) {
    Pick("0");
    IconChange();
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing scene object Inventory.rodCount; step skipped"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_EQ(equipSelectInfo::mRodID, "picked");
  EXPECT_EQ(GameObject::Find("PanelItem")->Child("rod")->GetComponent<engine::UISprite>()->spriteName,
            "icon_picked");
  EXPECT_EQ(GameObject::Find("PanelItem")->Child("rodMaxCount")->GetComponent<engine::UILabel>()->text, "9");
}

}  // namespace
