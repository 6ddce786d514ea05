/*
 * Loads the templates of the fishing screen and checks that the objects in them can be reached by
 * the names, paths and tag listed here. Copies are made first and searched afterwards, while the
 * tutorial overlays are looked up in the scene without a copy. Moving or renaming a widget in a
 * template makes the matching lookup return null and fails the test with that path in the message.
 */
#include <gtest/gtest.h>

#include <string>

#include "character/CharacterFixture.h"
#include "character/ingame/InvenList.h"
#include "character/ingame/Inventory.h"

namespace {

using chartest::CharacterTest;
using engine::GameObject;

class FishingTemplates : public CharacterTest {
 protected:
  // Gives null when the template does not load, so callers assert on the result before using it.
  // The copy has no parent and takes the template's name.
  static GameObject* Copy(const std::string& name) {
    engine::Template t = engine::LoadTemplate("2D/Prefebs/" + name);
    return t ? engine::Instantiate(t, nullptr, name) : nullptr;
  }
};

TEST_F(FishingTemplates, TheWornItemPanelHoldsEveryWidgetByItsName) {
  GameObject* panel = Copy("PanelItem");
  ASSERT_NE(panel, nullptr);
  auto* inventory = panel->GetComponent<Inventory>();
  ASSERT_NE(inventory, nullptr);
  // A slot holds its name and pointers to members of Inventory, so inventory->*s.icon is that
  // slot's icon reference. For "rod" the panel must hold "rod", "rodCount", "rodSlash" and
  // "rodMaxCount".
  for (const Inventory::Slot& s : Inventory::Slots()) {
    const std::string name(s.name);
    // Compares the objects themselves: the reference must point to the very child that carries the
    // slot's name, not to a like one elsewhere.
    EXPECT_EQ((inventory->*s.icon).get(), panel->Child(name)) << name;
    EXPECT_NE(panel->Child(name)->GetComponent<engine::UISprite>(), nullptr) << name;
    for (auto [ref, suffix] : {std::pair{s.count, "Count"}, {s.slash, "Slash"}, {s.max, "MaxCount"}}) {
      GameObject* widget = (inventory->*ref).get();
      // Stops the test here because the next two checks go through the pointer.
      ASSERT_NE(widget, nullptr) << name << suffix;
      EXPECT_EQ(widget->name(), name + suffix);
      EXPECT_NE(widget->GetComponent<engine::UILabel>(), nullptr) << name << suffix;
    }
  }
}

TEST_F(FishingTemplates, TheItemPopupTheGroundBaitModelAndTheTutorialOverlaysHaveThePathsTheKitUses) {
  GameObject* list = Copy("InvenList");
  ASSERT_NE(list, nullptr);
  auto* refs = list->GetComponent<InvenList>();
  ASSERT_NE(refs, nullptr);
  for (auto* ref : {&refs->Popup, &refs->State, &refs->Text, &refs->now, &refs->slash, &refs->max})
    EXPECT_TRUE(ref->get());
  // A slash goes down one level, so "Button_upcloth/Label_num" and "Button_upcloth/Progress
  // Bar/Label_num" are two different labels and both must exist.
  for (const char* p : {"Popup/Enchant", "ButtonRepair/Label_gold", "Button_upcloth/Label_num",
                        "Button_upcloth/Progress Bar", "Button_upcloth/Progress Bar/Label_num"})
    EXPECT_TRUE(list->Child(p)) << p;

  ASSERT_NE(Copy("Gbait"), nullptr);
  // The model is found by its tag, so the tag has to be set inside the template; the copy made
  // above is what puts the tagged object into the scene.
  GameObject* model = GameObject::FindWithTag("Gbait");
  ASSERT_NE(model, nullptr);
  for (const char* c : {"Gbait_c", "Gbait_b", "Gbait_a", "Gbait_high", "GbaitStar"})
    EXPECT_TRUE(model->Child(c)) << c;

  // The tutorial overlays are persistent objects of "SceneManager".
  GameObject* tutorial = GameObject::Find("Tutorial");
  ASSERT_NE(tutorial, nullptr);
  // The full path matters because like-named guides hang under different anchors:
  // guide_Autofishing1 is under Anchor_Left, guide_Autofishing2 directly under Anchor_Center, and
  // guide_Autofishing3 and 4 under Anchor.
  for (const char* p :
       {"Camera/Anchor/guide_Autofishing/guide_Autofishing4",
        "Camera/Anchor_Left/guide_Autofishing/guide_Autofishing1", "Camera/Anchor/guide_Gbait/guide_Gbait3",
        "Camera/Anchor/guide_Superraid/guide_Superraid3", "Camera/Anchor/guide_casting1",
        "Camera/Anchor/popup_alarm", "Camera/Anchor/popup_alarm/range",
        "Camera/Anchor/popup_alarm/tension_high", "Camera/Anchor/popup_alarm/tension_low",
        "Camera/Anchor_Center/guide_Autofishing2", "Camera/Anchor/guide_Autofishing/guide_Autofishing3",
        "Camera/Anchor/guide_Gbait/guide_Gbait2", "Camera/Anchor/guide_Superraid/guide_Superraid2",
        "Camera/Anchor/Item_Enchant/Enchant2", "Camera/Anchor/Item_Enchant/Enchant3",
        "Camera/Anchor/Item_Enchant/Enchant4", "Camera/Anchor/Item_Enchant/Enchant5"})
    EXPECT_TRUE(tutorial->Child(p)) << p;
  // The text box is an object of its own beside "Tutorial", so its paths start from a different
  // object.
  GameObject* box = GameObject::Find("Tutorial_TextBox");
  ASSERT_NE(box, nullptr);
  for (const char* p : {"Camera/Anchor/TutorialTip/Panel_char/Sprite_Chunhyang",
                        "Camera/Anchor/TutorialTip/Panel_char/Sprite_Laban"})
    EXPECT_TRUE(box->Child(p)) << p;
  GameObject* tip = box->Child("Camera/Anchor/TutorialTip/Panel_Tip/Label_tip");
  ASSERT_NE(tip, nullptr);
  // An object at the right path is not enough: it must also carry the label component.
  EXPECT_NE(tip->GetComponent<engine::UILabel>(), nullptr);
}

}  // namespace
