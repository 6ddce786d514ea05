/*
 * Plays the server's answers to a product lookup and the clicks on the offer popup, then reads
 * back the popup calls, the queued requests and the shared state. An answer fills the static
 * members of FishingSupplyInfo and, in the fishing scene, opens a popup; a click later turns that
 * stored offer into a purchase or wears the basic item. SharedObject2 carries the kind of the
 * used-up slot and the last worn ids between these steps, so a test has to set them before it
 * feeds an answer or clicks. The count refresh of the inventory slots is tested at the end, apart
 * from the offers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/KitFixture.h"
#include "character/ingame/Inventory.h"
#include "character/ingame/ItemCharge.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/SupplyFastEquipInGame.h"
#include "data/CConvertKorean.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/UIWidgets.h"
#include "shop/answers/ShopFailureAnswers.h"

namespace {

using chartest::KitTest;
using engine::GameObject;
using F = FishingSupplyInfo;

// Gives the tests one item row per kind, builders for the two lookup answers, and a click that
// waits out the debounce.
class QuickSupply : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    shopfailureanswers::Bind();  // a refused purchase puts the bait change back
    // The value repeats its key, so "text 16" in an expected call tells which entry was looked up.
    for (const char* n : {"15", "16", "17", "18", "87", "110", "139"})
      CConvertKorean::KoreaHashTable[n] = std::string("text ") + n;
    // The line and the ground bait go into the same table, while the bait has its own. A lookup
    // for a bait therefore has to use another table than one for a line.
    UseRow("L_new", "New line");
    UseRow("G_new", "New chum");
    BaitRow("B_new", "New bait");
    // Past the click debounce of the engine's start.
    engine::Runtime::Get().StepSeconds(1.0);
  }
  SharedObject2& so() { return *SharedObject2::GetInstance(); }
  // The hash table maps an id to the row's position in the list, written as text. The position is
  // taken before the push: the first row of an empty list gets "0", the second "1".
  void UseRow(const std::string& id, const std::string& name) {
    UseInfo row;
    row.ItemID = id;
    row.K_Name = name;
    so().HashTableUse[id] = std::to_string(so().useList.size());
    so().useList.push_back(row);
  }
  void BaitRow(const std::string& id, const std::string& name) {
    BaitInfo row;
    row.ItemID = id;
    row.K_Name = name;
    so().HashTableBait[id] = std::to_string(so().baitList.size());
    so().baitList.push_back(row);
  }
  // Builds a successful lookup answer. The numbers are sent as strings, and price and quantity
  // stay at "120" and "10", so the cases vary in item, currency and product id alone.
  static std::string Offer(const std::string& itemID, const std::string& currency,
                           const std::string& prodID = "P1") {
    nlohmann::json info = {
        {"prod_id", prodID}, {"price", "120"}, {"item_id", itemID}, {"currency", currency}, {"qty", "10"}};
    return nlohmann::json{{"res_id", "prod_info_via_item_ok"}, {"category", "Fnd"}, {"prod_info", info}}
        .dump();
  }
  static std::string NoProduct() {
    return R"({"res_id":"prod_info_via_item_fail","category":"Fnd","code":"no_product"})";
  }
  /// A button of the offer popup, clicked through the engine.
  void Click(const std::string& buttonName) {
    // A button already in the scene is reused. Otherwise a bare one is made with just a collider
    // to receive the click and the handler under test, so no popup has to be built.
    GameObject* button = GameObject::Find(buttonName);
    if (!button) {
      button = GameObject::Create(buttonName);
      button->AddComponent<engine::Collider>();
      button->AddComponent<SupplyFastEquipInGame>();
    }
    // A click soon after another one is ignored, so a second passes first and every call of this
    // helper counts as a fresh press.
    engine::Runtime::Get().StepSeconds(1.0);
    engine::Input::Click(button);
    Step();
  }
  // Parses the body of the newest packet. With nothing sent it gives a null JSON value, so a
  // comparison fails instead of reading the back of an empty list.
  static nlohmann::json LastSent() {
    const auto& list = SharedObject2::GetInstance()->m_SendPacketList;
    return list.empty() ? nlohmann::json() : nlohmann::json::parse(list.back().m_PackData);
  }
  static std::string PopupText() {
    GameObject* popup = GameObject::Find("Popup_Basic");
    return Label(popup, "Camera/Anchor/popup_a-1/text");
  }
};

// The offer by kind of the used-up slot and by what was worn before. A used-up line looks at the
// last worn line, not at the last worn bait.
TEST_F(QuickSupply, TheOfferByKind) {
  // One offer with the state it meets. The calls are compared as a complete, ordered list, and
  // fastGBait is the flag expected afterwards.
  struct Case {
    const char* kind;
    const char* lastLine;
    const char* lastBait;
    const char* item;
    const char* currency;
    std::vector<std::string> calls;
    bool fastGBait;
  };
  // The kind picks the texts: 16 and 18 for a line, 15 and 17 for a bait, 110 twice for a ground
  // bait. Currency "1" shows icon_gold, "0" and "2" show icon_cash. When nothing was worn before,
  // the other popup opens without name or price, and a ground bait then uses the bait texts 15 and
  // 17 and leaves the flag down.
  const std::vector<Case> cases = {
      {"Line",
       "L_old",
       "",
       "L_new",
       "1",
       {"SetSupplyPupupData(text 16,text 18,New line,icon_gold,120)", "ShowFishPopup(SupplyEmpty)"},
       false},
      {"Line",
       "",
       "B_old",
       "L_new",
       "1",
       {"SetNoLastSupplyItem(text 16,text 18)", "ShowFishPopup(NoLastSupplyItem)"},
       false},
      {"Bait",
       "",
       "B_old",
       "B_new",
       "1",
       {"SetSupplyPupupData(text 15,text 17,New bait,icon_gold,120)", "ShowFishPopup(SupplyEmpty)"},
       false},
      {"Bait",
       "",
       "B_old",
       "B_new",
       "0",
       {"SetSupplyPupupData(text 15,text 17,New bait,icon_cash,120)", "ShowFishPopup(SupplyEmpty)"},
       false},
      {"Bait",
       "L_old",
       "",
       "B_new",
       "1",
       {"SetNoLastSupplyItem(text 15,text 17)", "ShowFishPopup(NoLastSupplyItem)"},
       false},
      {"GBait",
       "",
       "B_old",
       "G_new",
       "2",
       {"SetSupplyPupupData(text 110,text 110,New chum,icon_cash,120)", "ShowFishPopup(SupplyEmpty)"},
       true},
      {"GBait",
       "L_old",
       "",
       "G_new",
       "1",
       {"SetNoLastSupplyItem(text 15,text 17)", "ShowFishPopup(NoLastSupplyItem)"},
       false},
      // Any other kind is offered as a bait.
      {"",
       "",
       "B_old",
       "B_new",
       "1",
       {"SetSupplyPupupData(text 15,text 17,New bait,icon_gold,120)", "ShowFishPopup(SupplyEmpty)"},
       false},
  };
  BuildFishingScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " line=" + c.lastLine + " bait=" + c.lastBait + " cur=" + c.currency);
    // The scene is shared by the rows, so the recorded calls and the flag are reset here; the
    // first ground-bait row raises g_FastGBait, which would otherwise still be up in the rows
    // after it.
    fishing->calls.clear();
    so().g_FastGBait = false;
    so().m_EmptySupplyItem = c.kind;
    so().m_LastLineID = c.lastLine;
    so().m_LastBaitID = c.lastBait;
    Receive(Offer(c.item, c.currency));
    EXPECT_EQ(fishing->calls, c.calls);
    EXPECT_EQ(so().g_FastGBait, c.fastGBait);
    // The offer is stored in both outcomes, also when the popup says that no last item is known.
    EXPECT_EQ(F::m_FastSupplyItemProdID, "P1");
    EXPECT_EQ(F::m_FastSupplyItemID, c.item);
    EXPECT_EQ(F::m_FastSupplyItemPrice, "120");
    EXPECT_EQ(F::m_FastSupplyItemCurrency, c.currency);
  }
}

// Storing the offer and showing it are separate steps, and only the second needs the fishing
// scene. BuildFishingScene is left out on purpose here: the id arrives, but no popup call does.
TEST_F(QuickSupply, AnOfferOutsideTheFishingSceneIsOnlyStored) {
  so().m_EmptySupplyItem = "Bait";
  so().m_LastBaitID = "B_old";
  Receive(Offer("B_new", "1"));
  EXPECT_EQ(F::m_FastSupplyItemID, "B_new");
  EXPECT_TRUE(fishing->calls.empty());
}

// A good offer is followed by one without its currency and one without any product block. Both log
// an error. The first still carries readable ids "P2" and "G_new", so storing members while
// parsing would leave a mix of two offers; the old "P1", "B_new" and "1" must stay together.
TEST_F(QuickSupply, AMalformedOfferKeepsThePreviousOneWholeAndShowsNothing) {
  BuildFishingScene();
  so().m_EmptySupplyItem = "Bait";
  so().m_LastBaitID = "B_old";
  Receive(Offer("B_new", "1", "P1"));
  // Drops the popup calls of the good offer, so the empty list at the end speaks for the two
  // broken ones.
  fishing->calls.clear();
  nlohmann::json broken = nlohmann::json::parse(Offer("G_new", "0", "P2"));
  broken["prod_info"].erase("currency");
  engine::LogCapture log;
  Receive(broken.dump());
  Receive(R"({"res_id":"prod_info_via_item_ok"})");
  EXPECT_EQ(log.Count("Recv Error : "), 2);
  EXPECT_EQ(F::m_FastSupplyItemProdID, "P1");
  EXPECT_EQ(F::m_FastSupplyItemID, "B_new");
  EXPECT_EQ(F::m_FastSupplyItemCurrency, "1");
  EXPECT_TRUE(fishing->calls.empty());
}

// The kind of the used-up slot chooses the table, whatever the id looks like. "B_new" has a bait
// row, yet with kind "Line" it isn't found; the popup still opens, with nothing between the two
// commas where the name belongs, and the id is logged once.
TEST_F(QuickSupply, AnItemMissingFromItsTableIsOfferedWithoutAName) {
  BuildFishingScene();
  so().m_EmptySupplyItem = "Line";
  so().m_LastLineID = "L_old";
  engine::LogCapture log;
  Receive(Offer("B_new", "1"));  // a bait id, looked up in the line table
  EXPECT_EQ(log.Count("quick supply: no item row for \"B_new\""), 1);
  EXPECT_EQ(fishing->calls, (std::vector<std::string>{"SetSupplyPupupData(text 16,text 18,,icon_gold,120)",
                                                      "ShowFishPopup(SupplyEmpty)"}));
}

// Without a product the basic line or bait is worn instead, with its notice.
TEST_F(QuickSupply, NoProductWearsTheBasicSupply) {
  struct Case {
    const char* kind;
    const char* item;  // "" for nothing done
    const char* ctg;
    const char* notice;
  };
  // Here the empty kind does nothing, although an offer treats it as a bait. The basic items are
  // worn for exactly "Line" and "Bait".
  const std::vector<Case> cases = {
      {"Line", "B1000_1_Fishinggut_1", "1", "text 139"},
      {"Bait", "B3010_2_Bait_1", "2", "text 87"},
      {"GBait", "", "", ""},
      {"", "", "", ""},
  };
  GameObject* camera = GameObject::Find("Popup_Basic")->Child("Camera");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    ClearPending();
    // The notice switches this camera on, so it is switched off before each row and its state then
    // tells whether a notice opened.
    camera->SetActive(false);
    // The text is blanked as well, or the notice of the line row could pass for that of the bait
    // row.
    GameObject::Find("Popup_Basic")
        ->Child("Camera/Anchor/popup_a-1/text")
        ->GetComponent<engine::UILabel>()
        ->text = "";
    // "-1" marks both fields as untouched, which the rows that do nothing rely on.
    so().SelectItemCtg = so().SelectItemID = "-1";
    so().m_EmptySupplyItem = c.kind;
    Receive(NoProduct());
    if (!*c.item) {
      EXPECT_TRUE(Pending().empty());
      EXPECT_FALSE(camera->activeSelf());
      EXPECT_EQ(so().SelectItemID, "-1");
      continue;
    }
    EXPECT_EQ(Pending(), std::vector<std::string>{"myitem_equip_supply@3"});
    EXPECT_EQ(LastSent()["item_id"], c.item);
    EXPECT_EQ(so().SelectItemCtg, c.ctg);
    EXPECT_EQ(so().SelectItemID, c.item);
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_EQ(PopupText(), c.notice);
  }
}

// The buy button replaces the used-up item by the offer; the other takes the basic supply or,
// for a ground bait, declines.
TEST_F(QuickSupply, TheOfferButtonsByKind) {
  // Three different ids, so SelectItemID shows its source: the worn line, the worn bait, or for a
  // ground bait the id kept in g_BeforChumID.
  F::m_LineID = "L_worn";
  F::m_BaitID = "B_worn";
  so().g_BeforChumID = "G_used";
  F::m_FastSupplyItemProdID = "P9";
  struct Case {
    const char* kind;
    const char* button;
    std::string request;  // "" for none
    const char* selectID;
    const char* selectCtg;
  };
  // Buying sends the same request for each kind and selects the id of the used-up item, with the
  // category left at "-1". The basic button selects the basic item together with its category, for
  // example "1" for the line. An empty kind behaves as a bait with both buttons.
  const std::vector<Case> cases = {
      {"Line", "ButtonBuy", "prod_pruchase", "L_worn", "-1"},
      {"GBait", "ButtonBuy", "prod_pruchase", "G_used", "-1"},
      {"Bait", "ButtonBuy", "prod_pruchase", "B_worn", "-1"},
      {"", "ButtonBuy", "prod_pruchase", "B_worn", "-1"},
      {"Line", "ButtonBasic", "myitem_equip_supply@3", "B1000_1_Fishinggut_1", "1"},
      {"Bait", "ButtonBasic", "myitem_equip_supply@3", "B3010_2_Bait_1", "2"},
      {"", "ButtonBasic", "myitem_equip_supply@3", "B3010_2_Bait_1", "2"},
      {"GBait", "ButtonBasic", "", "-1", "-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " " + c.button);
    ClearPending();
    // Both flags are raised by some of the rows, so they start from false each time.
    so().IngameBaitChange = so().g_FastGBait = false;
    so().SelectItemCtg = so().SelectItemID = "-1";
    so().m_EmptySupplyItem = c.kind;
    Click(c.button);
    EXPECT_EQ(Pending(),
              c.request.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.request});
    EXPECT_EQ(so().SelectItemID, c.selectID);
    EXPECT_EQ(so().SelectItemCtg, c.selectCtg);
    if (c.request == "prod_pruchase") {
      // The whole body is compared, so an extra member fails as well as a missing one. "P9" comes
      // from the stored offer; the click itself knows no product.
      EXPECT_EQ(LastSent(), (nlohmann::json{{"category", "Fnd"},
                                            {"req_id", "prod_pruchase"},
                                            {"char_id", "c1"},
                                            {"prod_id", "P9"},
                                            {"immediate_equip", "Y"}}));
      EXPECT_TRUE(so().IngameBaitChange);
    }
    // Declining a ground bait sends nothing, but it raises g_FastGBait and clears the kind of the
    // used-up slot.
    if (c.request.empty()) {
      EXPECT_TRUE(so().g_FastGBait);
      EXPECT_EQ(so().m_EmptySupplyItem, "");
    }
  }
}

// Two separate gates. At index "6" the clicks are a second apart, so the tutorial alone stops
// them. At "5" the first click passes and the second comes too early, which leaves one request
// instead of two.
TEST_F(QuickSupply, TheButtonsDoNothingAtTutorialStepSixOrWithinTheDebounce) {
  so().m_EmptySupplyItem = "Line";
  so().g_CurTutorialIndex = "6";
  Click("ButtonBuy");
  Click("ButtonBasic");
  EXPECT_TRUE(Pending().empty());
  EXPECT_FALSE(so().IngameBaitChange);

  so().g_CurTutorialIndex = "5";
  Click("ButtonBasic");
  // Clicked directly, because the Click helper would let a second pass and the debounce would be
  // over.
  engine::Input::Click(GameObject::Find("ButtonBasic"));
  Step();
  EXPECT_EQ(Pending(), std::vector<std::string>{"myitem_equip_supply@3"});
}

// A refused quick buy wears nothing: the next supply report must not take it for a bait change.
TEST_F(QuickSupply, ARefusedBuyLeavesNoBaitChangeForTheNextReport) {
  BuildFishingScene();
  so().m_EmptySupplyItem = "Bait";
  so().SavedBaitID = "B_saved";
  so().SavedBaitQty = "3";
  Click("ButtonBuy");
  // The flag goes up with the click, before the server has answered. Without this check the test
  // could pass although the flag had never been raised.
  ASSERT_TRUE(so().IngameBaitChange);
  Receive(R"({"res_id":"prod_pruchase_fail","category":"Fnd","code":"not_enough_gold"})");
  EXPECT_FALSE(so().IngameBaitChange);
  EXPECT_TRUE(Pending().empty());

  // Id and quantity both differ from the saved ones, so a report taken for a bait change would
  // show as "B_other" and "7".
  Receive(SupplyAnswer(SupplyBlock({{"bait_id", "B_other"}, {"bait_qty", "7"}})));
  EXPECT_EQ(so().SavedBaitID, "B_saved");
  EXPECT_EQ(so().SavedBaitQty, "3");
}

// The fishing scene's own offer popup: its buy button buys, its other button wears the basic bait.
TEST_F(QuickSupply, TheFishingScenesOfferButtonsCarryTheHandler) {
  engine::Scenes::LoadSceneAsync("Scene_Ingame");
  // Loading is asynchronous. The loop gives it at most ten steps, so a scene that never opens ends
  // in the failed check below and not in an endless wait.
  for (int i = 0; i < 10 && engine::Scenes::activeSceneName() != "Scene_Ingame"; ++i) Step();
  ASSERT_EQ(engine::Scenes::activeSceneName(), "Scene_Ingame");
  GameObject* popup = GameObject::Find("UI Root (2D)")->Child("Camera_ui/Anchor/Panel_popup_nobait");
  ASSERT_NE(popup, nullptr);
  popup->SetActive(true);
  // Drops what is queued so far, so the final list holds just the requests of the two clicks.
  ClearPending();
  so().m_EmptySupplyItem = "Bait";
  F::m_FastSupplyItemProdID = "P3";
  for (const char* button : {"ButtonBuy", "ButtonBasic"}) {
    ASSERT_NE(popup->Child(button)->GetComponent<SupplyFastEquipInGame>(), nullptr) << button;
    // Keeps the second button's click clear of the debounce started by the first.
    engine::Runtime::Get().StepSeconds(1.0);
    engine::Input::Click(popup->Child(button));
    Step();
  }
  EXPECT_EQ(Pending(), (std::vector<std::string>{"prod_pruchase", "myitem_equip_supply@3"}));
}

// The count refresh writes one slot's two labels by category; skills and unknown categories
// change nothing.
TEST_F(QuickSupply, ItemChargeWritesTheCountsOfOneSlot) {
  BuildFishingScene();
  auto* inventory = GameObject::Find("PanelItem")->GetComponent<Inventory>();
  ASSERT_NE(inventory, nullptr);
  auto label = [&](const Inventory::Ref& ref) { return ref.get()->GetComponent<engine::UILabel>()->text; };
  so().selectItemNowCount = "4";
  so().selectItemMaxCount = "9";
  // Pairs a category with the slot it may change; an empty name means that no slot may change. For
  // "2" the bait slot reads "4" and "9", and the other slots keep their marks.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"0", "rod"},   {"1", "gut"},   {"2", "bait"},      {"3", "Gbait"}, {"4", "Float"}, {"5", "hair"},
      {"6", "upper"}, {"7", "pants"}, {"8", "accessary"}, {"9", ""},      {"", ""},       {"-1", ""},
  };
  for (const auto& [ctg, slot] : cases) {
    SCOPED_TRACE(ctg);
    // Marks every slot anew with texts the refresh never writes here. A write to the wrong slot
    // then shows, as does a missing one. The slots are described by member pointers, hence the
    // access through ->*.
    for (const Inventory::Slot& s : Inventory::Slots()) {
      (inventory->*s.count).get()->GetComponent<engine::UILabel>()->text = "c";
      (inventory->*s.max).get()->GetComponent<engine::UILabel>()->text = "m";
    }
    so().SelectItemCtg = ctg;
    ItemCharge();
    for (const Inventory::Slot& s : Inventory::Slots()) {
      const bool picked = s.name == slot;
      EXPECT_EQ(label(inventory->*s.count), picked ? "4" : "c") << s.name;
      EXPECT_EQ(label(inventory->*s.max), picked ? "9" : "m") << s.name;
    }
  }
}

}  // namespace
