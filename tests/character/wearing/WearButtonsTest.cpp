/*
 * Presses the buttons that wear an entry, take it off or close its detail popup, and checks the
 * requests left pending and the shared state left behind. A wear test writes the chosen entry into
 * SharedObject2, moves time on with Later, calls OnClick and compares Requests. That state
 * outlives a press, so tests with several presses reset what matters in between. Receive and
 * Answer play the server and show what a refusal undoes. The last test presses nothing: it queues
 * a purchase and sends the wear requests for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/wearing/ClickIngameUnWear.h"
#include "character/wearing/ExitButton.h"
#include "character/wearing/InvenItemEquip.h"
#include "character/wearing/JustEquipItem.h"
#include "character/wearing/WearEquip.h"
#include "character/wearing/WearFixture.h"

namespace {

using chartest::WearTest;
using S = eScene;
using V = std::vector<std::string>;

class WearButtons : public WearTest {
 protected:
  template <class Button>
  Button* Make() {
    return engine::GameObject::Create("button")->AddComponent<Button>();
  }
  // Past the debounce of every button.
  void Later() { Step(40); }
  std::string PopupText() { return Text("Popup_Basic/Camera/Anchor/popup_a-1/text"); }
};

// Kind 1 with sequence "501" sends the item request, which carries issue_seq. Kind 2, or kind 1
// with an empty sequence, sends the supply request, which carries item_id. Kinds 0 and 3 send
// nothing.
TEST_F(WearButtons, TheMyInfoWearButtonWearsFromTheGridAndTakesOffFromAWornSlot) {
  struct Case {
    const char* name;
    int type;
    bool fromGrid;
    const char* seq;
    V requests;
    const char* member;  // "issue_seq" or "item_id" of the request sent
    const char* value;
  };
  const std::vector<Case> cases = {
      {"item from the grid", 1, true, "501", {"myitem_equip@18"}, "issue_seq", "501"},
      {"item from a worn slot", 1, false, "501", {"myitem_unequip@18"}, "issue_seq", "501"},
      {"supply from the grid", 2, true, "501", {"myitem_equip_supply@18"}, "item_id", "B1000_1_Fishinggut_1"},
      {"supply from a worn slot",
       2,
       false,
       "501",
       {"myitem_unequip_supply@18"},
       "item_id",
       "B1000_1_Fishinggut_1"},
      {"item without a sequence acts as a supply",
       1,
       true,
       "",
       {"myitem_equip_supply@18"},
       "item_id",
       "B1000_1_Fishinggut_1"},
      {"nothing chosen", 0, true, "501", {}, nullptr, nullptr},
      {"an unknown kind", 3, false, "501", {}, nullptr, nullptr},
  };
  auto* button = Make<WearEquip>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Later();
    ClearPending();
    so().m_SelectMyItemType = c.type;
    so().SelectItemSeq = c.seq;
    so().m_SelectMyITemID = "B1000_1_Fishinggut_1";
    inventory->equipNoEquip = c.fromGrid;
    button->OnClick();
    EXPECT_EQ(Requests(), c.requests);
    if (c.member) {
      // Cuts the scene off the expected text to get the bare id LastMember compares:
      // "myitem_equip@18" becomes "myitem_equip". A row that names a member must therefore list a
      // request.
      EXPECT_EQ(LastMember(c.requests[0].substr(0, c.requests[0].find('@')), c.member), c.value);
    }
  }
  // A second press within half a second does nothing.
  ClearPending();
  // The sequence "501" and the false grid flag are still those of the last row, so the first press
  // asks for a take-off; only the number of requests matters here.
  so().m_SelectMyItemType = 1;
  Later();
  button->OnClick();
  button->OnClick();
  EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(WearButtons, WearingAnItemHidesTheEnchantGuideAndTakingOffASupplyEmptiesTheGroundBaitIds) {
  auto* button = Make<WearEquip>();
  engine::GameObject* guide = At("Tutorial")->Child("Camera/Anchor/Item_Enchant/Enchant3");
  ASSERT_NE(guide, nullptr);
  guide->SetActive(true);
  so().m_SelectMyItemType = 1;
  so().SelectItemSeq = "501";
  Later();
  button->OnClick();
  EXPECT_FALSE(guide->activeSelf());

  // Both ids start non-empty, otherwise the empty values expected after the press would prove
  // nothing.
  so().g_BeforChumID = "G1";
  so().g_CurrChumID = "G2";
  so().m_SelectMyItemType = 2;
  inventory->equipNoEquip = false;
  Later();
  button->OnClick();
  EXPECT_EQ(so().g_BeforChumID, "");
  EXPECT_EQ(so().g_CurrChumID, "");
}

// The refusal depends on the direction: with g_ItemTutorial false, wearing "B0002_2_bait_1" sends
// nothing and shows text 138, while taking the same id off sends its request.
TEST_F(WearButtons, ATutorialSupplyIsRefusedOutsideTheItemTutorialButMayAlwaysBeTakenOff) {
  auto* button = Make<WearEquip>();
  so().m_SelectMyItemType = 2;
  so().m_SelectMyITemID = "B0002_2_bait_1";
  so().g_ItemTutorial = false;
  Later();
  button->OnClick();
  EXPECT_EQ(Requests(), V{});
  EXPECT_EQ(PopupText(), "text 138");

  inventory->equipNoEquip = false;
  Later();
  button->OnClick();
  EXPECT_EQ(Requests(), V{"myitem_unequip_supply@18"});

  // In the fishing scene the refused wear leaves no bait-change mark behind.
  ClearPending();
  // InvenItemEquip takes the id from SelectItemID, where WearEquip took it from m_SelectMyITemID,
  // so the bait is chosen again. The empty sequence makes it a supply.
  so().SelectItemSeq = "";
  so().SelectItemID = "B0002_2_bait_1";
  Later();
  Make<InvenItemEquip>()->OnClick();
  EXPECT_EQ(Requests(), V{});
  EXPECT_FALSE(so().IngameBaitChange);
}

TEST_F(WearButtons, TheFishingSceneButtonsWearAndTakeOffTheChosenEntry) {
  // The item popup's own buttons.
  ASSERT_TRUE(Open("Scene_Ingame"));
  auto* wear = At(std::string(kPopup) + "Button_wear")->GetComponent<InvenItemEquip>();
  auto* takeOff = At(std::string(kPopup) + "Button_wearoff")->GetComponent<ClickIngameUnWear>();
  ASSERT_NE(wear, nullptr);
  ASSERT_NE(takeOff, nullptr);
  struct Case {
    const char* name;
    bool wear;
    const char* ctg;
    const char* seq;
    V requests;
    bool gbaitUnWear;
  };
  // Wearing follows the sequence: "77" asks for an item, while "" and "-1" ask for a supply. The
  // take-off of category "3" sets m_GBaitUnWear and empties g_CurrChumID; that of category "8"
  // leaves both alone.
  const std::vector<Case> cases = {
      {"wear an item", true, "0", "77", {"myitem_equip@3"}, false},
      {"wear a supply", true, "2", "", {"myitem_equip_supply@3"}, false},
      // "-1" is no item's sequence: left by the start, a repair-all or a sale.
      {"wear a supply after a repair-all", true, "2", "-1", {"myitem_equip_supply@3"}, false},
      {"take off the accessory", false, "8", "77", {"myitem_unequip@3"}, false},
      {"take off a supply", false, "3", "", {"myitem_unequip_supply@3"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Later();
    ClearPending();
    // Presses leave these marks set, so without the reset a row could be judged by the mark of the
    // row before.
    so().IngameBaitChange = so().m_GBaitUnWear = false;
    so().g_CurrChumID = "G2";
    so().SelectItemCtg = c.ctg;
    so().SelectItemSeq = c.seq;
    so().SelectItemID = "A2020_3_Gbait_1";
    (c.wear ? static_cast<ButtonManager*>(wear) : takeOff)->OnClick();
    EXPECT_EQ(Requests(), c.requests);
    EXPECT_EQ(so().IngameBaitChange, c.wear);
    EXPECT_EQ(so().m_GBaitUnWear, c.gbaitUnWear);
    EXPECT_EQ(so().g_CurrChumID, c.gbaitUnWear ? "" : "G2");
  }
}

// A refused request must not steer what the next answers do.
TEST_F(WearButtons, ARefusedWearRequestPutsBackWhatItsSendingChanged) {
  ASSERT_TRUE(Open("Scene_Ingame"));
  // The scene's entry snapshot of the bait has been taken by an earlier supply report.
  so().FirstEnterIngame = false;
  so().CharacterGender = "M";
  engine::GameObject::Create("base_m");
  so().m_IngameInvenObj = engine::GameObject::Create("ItemPanel");
  auto* wear = Make<InvenItemEquip>();
  auto* takeOff = Make<ClickIngameUnWear>();
  // Plays the server's refusal. The pending list is emptied first, so whatever gets restored has
  // to come from state kept outside that list.
  auto refuse = [&](const char* resId) {
    ClearPending();
    Receive(nlohmann::json{{"res_id", resId}, {"code", "not_enough_gold"}}.dump());
  };

  // A refused bait: the next supply report keeps the bait snapshot of auto fishing.
  so().SavedBaitID = "B_old";
  so().SelectItemSeq = "";
  so().SelectItemID = "B3020_2_Bait_2";
  Later();
  wear->OnClick();
  ASSERT_TRUE(so().IngameBaitChange);
  refuse("myitem_equip_supply_fail");
  EXPECT_FALSE(so().IngameBaitChange);
  EXPECT_TRUE(ShownSelf("Popup_Basic/Camera"));
  Receive(SupplyAnswer(SupplyBlock({{"bait_id", "B3010_2_Bait_1"}, {"bait_qty", "5"}})));
  EXPECT_EQ(so().SavedBaitID, "B_old");

  // A refused rod likewise.
  so().SelectItemSeq = "77";
  Later();
  wear->OnClick();
  refuse("myitem_equip_fail");
  EXPECT_FALSE(so().IngameBaitChange);

  // A refused ground-bait take-off: the ids come back and the panel is not cleared later.
  so().g_BeforChumID = "G1";
  so().g_CurrChumID = "G2";
  so().SelectItemCtg = "3";
  so().SelectItemID = "G2";
  Later();
  takeOff->OnClick();
  ASSERT_TRUE(so().m_GBaitUnWear);
  // The earlier refusals may have left the popup open, so it is closed by hand before checking
  // that this one opens none.
  At("Popup_Basic/Camera")->SetActive(false);
  refuse("myitem_unequip_supply_fail");
  EXPECT_EQ(so().g_BeforChumID, "G1");
  EXPECT_EQ(so().g_CurrChumID, "G2");
  EXPECT_FALSE(so().m_GBaitUnWear);
  EXPECT_FALSE(ShownSelf("Popup_Basic/Camera")) << "a refused take-off shows nothing";
  inventory->calls.clear();
  so().SelectItemCtg = "2";
  Answer("myitem_equip_supply_ok", S::SCENE_IN_GAME);
  EXPECT_EQ(inventory->calls, V{});

  // Accepted take-offs keep the emptied ids, and a later refusal does not bring old ones back.
  so().SelectItemCtg = "3";
  Later();
  takeOff->OnClick();
  Answer("myitem_unequip_supply_ok", S::SCENE_IN_GAME);
  EXPECT_EQ(so().g_CurrChumID, "");
  // The accepted take-off ended the chance to undo it, so the refusal that follows restores
  // nothing, although "G1" and "G2" were worn before.
  so().g_BeforChumID = "";
  refuse("myitem_unequip_supply_fail");
  EXPECT_EQ(so().g_BeforChumID, "");
  EXPECT_EQ(so().g_CurrChumID, "");

  // A supply report that arrives before the refusal keeps the server's ids.
  so().g_BeforChumID = "G1";
  so().g_CurrChumID = "G2";
  Later();
  takeOff->OnClick();
  // Written directly, as a report would do in between. With g_CurrChumID no longer the empty text
  // the press left, the refusal restores neither id: "G3" stays and g_BeforChumID stays empty.
  so().g_CurrChumID = "G3";
  refuse("myitem_unequip_supply_fail");
  EXPECT_EQ(so().g_CurrChumID, "G3");
  EXPECT_EQ(so().g_BeforChumID, "");
}

// The effect depends on the open screen: in Scene_Myinfo_RE the inventory gets HideDetailPopup, in
// Scene_Ingame the popup's own frame and button are reset, and in Scene_stage the inventory gets
// no call. The button is made anew after each Open, so no press relies on an object from the scene
// before.
TEST_F(WearButtons, ClosingTheDetailPopupPutsTheWornLookBackOnTheScreenThatIsOpen) {
  auto* close = Make<ExitButton>();
  ASSERT_TRUE(Open("Scene_Myinfo_RE"));
  close = Make<ExitButton>();
  Later();
  close->OnClick();
  EXPECT_EQ(inventory->calls, V{"HideDetailPopup"});

  inventory->calls.clear();
  ASSERT_TRUE(Open("Scene_Ingame"));
  close = Make<ExitButton>();
  const std::string frame = std::string(kPopup) + "Myinfo_itemblock_equip/SlicedSprite (bg_itemspace)";
  At(frame)->GetComponent<engine::UISprite>()->spriteName = "itembox_rare";
  At(std::string(kPopup) + "Button_upcloth")->SetActive(true);
  Later();
  close->OnClick();
  EXPECT_EQ(At(frame)->GetComponent<engine::UISprite>()->spriteName, "itembox_empty");
  EXPECT_FALSE(ShownSelf(std::string(kPopup) + "Button_upcloth"));
  EXPECT_EQ(inventory->calls, V{});

  // Elsewhere only the stat gaps go.
  ASSERT_TRUE(Open("Scene_stage"));
  close = Make<ExitButton>();
  Later();
  close->OnClick();
  EXPECT_EQ(inventory->calls, V{});
}

// The string entry is dropped, so four elements give three queue entries, and the number 903 is
// stored as the text "903". Category "1" keeps gain_qty without issue_seq and is worn by item_id;
// "0" and "2" are worn by issue_seq.
TEST_F(WearButtons, BoughtItemsAreQueuedAndWornInOrderUntilTheNextPurchase) {
  JustEquipItem::QueuePurchase(nlohmann::json::parse(R"([
      {"ctg": "0", "item_id": "A1000_0_rod_1", "issue_seq": "901", "gain_qty": "1"},
      "not an entry",
      {"ctg": "1", "item_id": "B3010_2_Bait_1", "issue_seq": "902", "gain_qty": "20"},
      {"ctg": "2", "item_id": "C1_6_top", "issue_seq": 903}])"));
  auto& queue = so().JustEquipQue;
  ASSERT_EQ(queue.size(), 3u);
  EXPECT_EQ(queue[0]->issue_seq, "901");
  EXPECT_FALSE(queue[0]->gain_qty.has_value());
  EXPECT_EQ(queue[1]->gain_qty, "20");
  EXPECT_FALSE(queue[1]->issue_seq.has_value());
  EXPECT_EQ(queue[2]->issue_seq, "903");

  JustEquipItem::EquipQueued();
  EXPECT_EQ(Requests(), (V{"myitem_equip@25", "myitem_equip_supply@25", "myitem_equip@25"}));
  EXPECT_EQ(LastMember("myitem_equip_supply", "item_id"), "B3010_2_Bait_1");
  // Two requests share this id, 901 and then 903; LastMember returns the later one.
  EXPECT_EQ(LastMember("myitem_equip", "issue_seq"), "903");
  // Sending leaves the queue as it is; the next QueuePurchase replaces it, here with nothing.
  EXPECT_EQ(queue.size(), 3u);

  JustEquipItem::QueuePurchase(nlohmann::json::array());
  EXPECT_TRUE(queue.empty());
  JustEquipItem::QueuePurchase(nlohmann::json::object());
  EXPECT_TRUE(queue.empty());
}

}  // namespace
