/*
 * Presses the buttons of the inventory popups and checks which panels open or close and which
 * request goes out. Click() waits out the debounce, empties the shared packet list, presses and
 * returns the text of what was sent. That list is also how the buttons know a request is still
 * waiting, so the repeat-tap tests use Press(), which leaves it alone. Selections pass from one
 * popup to the next through so(), which the tests set directly when they start in the middle of
 * that path.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/lists/MyItemdataSetting.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/ui/ButtonManager.h"
#include "data/CConvertKorean.h"
#include "inventory/MyInfoFixture.h"
#include "inventory/grid/CPrefabInfo.h"
#include "inventory/popups/CMyInfoPopup.h"
#include "inventory/popups/CMyItemPanelSelect.h"
#include "inventory/popups/ClickitemSlot2.h"
#include "platform/Runtime.h"
#include "support/fakes/FakeSocial.h"

namespace {

using engine::GameObject;
using V = std::vector<std::string>;
constexpr const char* kPopup = "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/";

class Popups : public invtest::MyInfoTest {
 protected:
  void SetUp() override {
    MyInfoTest::SetUp();
    social = &testenv::InstallFake<testenv::FakeSocial>();
    ASSERT_TRUE(Open());
    // The notice shown when the repair button is pressed and the cost is "0".
    CConvertKorean::KoreaHashTable["129"] = "Nothing to repair";
  }
  /// Clicks the button at `path` once its debounce has passed; the requests it sent.
  V Click(const std::string& path) {
    GameObject* button = At(path);
    // An ASSERT cannot be used in a function that returns a value, so a missing button is reported
    // here and an empty result is returned.
    EXPECT_NE(button, nullptr) << path;
    return button ? Click(*button) : V{};
  }
  static V Click(GameObject& button) {
    engine::Runtime::Get().StepSeconds(0.6);
    // Cleared just before the press, so the result holds only this press's requests and no older
    // one counts as still waiting. The new requests stay in the list afterwards, which
    // SceneOfLast() relies on.
    so().m_SendPacketList.clear();
    Press(button);
    V sent;
    for (const PacketData& p : so().m_SendPacketList) sent.push_back(p.m_PackData);
    return sent;
  }
  // Neither waits nor clears the list. A press soon after another is therefore subject to the
  // debounce, and a press after a request finds that request still waiting.
  static void Press(GameObject& button) {
    auto* handler = button.GetComponent<ButtonManager>();
    ASSERT_NE(handler, nullptr) << button.Path();
    handler->OnClick();
  }
  // Requires exactly one request and compares its text, so the value must be sent as a quoted
  // string with no space after the colon.
  static bool Has(const V& sent, const std::string& reqId, const std::string& field,
                  const std::string& value) {
    return sent.size() == 1 && sent[0].find("\"req_id\":\"" + reqId + "\"") != std::string::npos &&
           sent[0].find("\"" + field + "\":\"" + value + "\"") != std::string::npos;
  }
  // Gives -1 when nothing was sent or the request names no scene. Read it before the next Click(),
  // which empties the list.
  static int SceneOfLast() {
    return so().m_SendPacketList.empty() || !so().m_SendPacketList.back().m_Scene
               ? -1
               : static_cast<int>(*so().m_SendPacketList.back().m_Scene);
  }
  // A name that matches none of the four, such as "coupons", hides them all, which is how a test
  // gets a screen without an open tab.
  static void Tab(const char* shown) {
    cMyRoomPanel& p = Panel();
    p.OEquip->SetActive(std::string(shown) == "equip");
    p.OUse->SetActive(std::string(shown) == "use");
    p.OCos->SetActive(std::string(shown) == "cos");
    p.OSkill->SetActive(std::string(shown) == "skill");
  }
  // Builds a grid block by hand under the equipment grid. Its item data is filled in before the
  // click component is added, and Press() must be able to find that component as a ButtonManager.
  static GameObject* Block(const std::string& seq, const std::string& id, const std::string& ctg, int type) {
    GameObject* block = GameObject::Create("100_" + id, At("UI/Camera/Anchor/Panel_List/EquipPanel/UIGrid"));
    auto* info = block->AddComponent<CPrefabInfo>();
    info->mSeq = seq, info->mID = id, info->mCategory = ctg, info->m_ItemType = type;
    block->AddComponent<CMyItemPanelSelect>();
    return block;
  }

  testenv::FakeSocial* social = nullptr;
};

TEST_F(Popups, AGridBlockSelectsItsItemAndAsksForItsDetail) {
  struct Case {
    const char* what;
    int type;
    const char* reqId;
    const char* field;
    const char* value;
  };
  // Type 1 asks by sequence number and type 2 by item id. Type 0 sends nothing, but the selection
  // is stored all the same.
  for (const Case& c : {Case{"an owned item", 1, "myitem_info", "issue_seq", "77"},
                        Case{"a supply", 2, "myitem_supply_info", "item_id", "line_1"},
                        Case{"an unknown kind", 0, nullptr, nullptr, nullptr}}) {
    // Both this flag and the sprite start in the opposite state, so each case proves that its own
    // click changed them.
    Panel().bEquipNoEquip = false;
    GameObject* sprite = At("UI/Camera/PanelpopupEq/Myinfo_itemblock_equip/SpriteRod");
    sprite->SetActive(true);
    const V sent = Click(*Block("77", "line_1", "3", c.type));
    EXPECT_TRUE(Panel().bEquipNoEquip) << c.what;
    EXPECT_EQ(Panel().mSelectedCategory, "3") << c.what;
    EXPECT_EQ(so().SelectItemSeq, "77") << c.what;
    EXPECT_EQ(so().m_SelectMyITemID, "line_1") << c.what;
    EXPECT_EQ(so().m_SelectMyItemType, c.type) << c.what;
    EXPECT_FALSE(sprite->activeSelf()) << c.what;
    if (c.reqId) {
      EXPECT_TRUE(Has(sent, c.reqId, c.field, c.value)) << c.what << ": " << (sent.empty() ? "" : sent[0]);
      EXPECT_EQ(SceneOfLast(), 19) << c.what;
    } else {
      EXPECT_TRUE(sent.empty()) << c.what;
    }
  }
}

TEST_F(Popups, TheExtensionBuysTheOpenTabsCategoryOnceAtATime) {
  const std::string buy = std::string(kPopup) + "Panel_popupBuy1/ButtonOk";
  struct Case {
    const char* tab;
    const char* ctg;
  };
  for (const Case& c : {Case{"equip", "0"}, Case{"use", "1"}, Case{"cos", "2"}, Case{"skill", "3"},
                        Case{"coupons", nullptr}}) {
    // The category follows from which tab object is active, not from a stored choice: equip 0, use
    // 1, cos 2, skill 3.
    Tab(c.tab);
    const V sent = Click(buy);
    if (c.ctg) {
      EXPECT_TRUE(Has(sent, "myitem_slot_purchase", "ctg", c.ctg)) << c.tab;
      EXPECT_EQ(so().g_ExtandInvenCtg, c.ctg);
      EXPECT_EQ(so().ItemSlotCtg, c.ctg);
    } else {
      EXPECT_TRUE(sent.empty()) << c.tab;
    }
  }
  // A second tap while any purchase or sale waits for its answer sends nothing.
  Tab("equip");
  ASSERT_EQ(Click(buy).size(), 1u);
  // Waiting out the debounce shows that the second press is refused because of the waiting request
  // and not because it came too soon.
  engine::Runtime::Get().StepSeconds(0.6);
  Press(*At(buy));
  EXPECT_EQ(so().m_SendPacketList.size(), 1u);
  for (const char* waiting : {"myitem_slot_purchase", "myitem_sell", "myitem_sell_supply"}) {
    // The list now holds a single waiting request. A size of 1 after the press means that nothing
    // was added, and a waiting sale blocks the purchase just as a purchase does.
    so().m_SendPacketList = {{.m_ReqID = waiting}};
    engine::Runtime::Get().StepSeconds(0.6);
    Press(*At(buy));
    EXPECT_EQ(so().m_SendPacketList.size(), 1u) << waiting;
  }
  so().m_SendPacketList.clear();
  EXPECT_EQ(Click(buy).size(), 1u);
  // The offer block opens the offer; its close button hides it.
  GameObject* offer = At(std::string(kPopup) + "Panel_popupBuy1");
  offer->SetActive(false);
  Panel().CreateItemPenal({}, {.m_SlotLev = "1"});
  engine::Runtime::Get().Step();
  Click(*At("UI/Camera/Anchor/Panel_List/EquipPanel/UIGrid/zzz9"));
  EXPECT_TRUE(offer->activeSelf());
  Click(std::string(kPopup) + "Panel_popupBuy1/ButtonExit");
  EXPECT_FALSE(offer->activeSelf());
}

TEST_F(Popups, TheSaleSellsBySeqOrByIdAndResetsTheFrameOfItsWornSlot) {
  const std::string sell = std::string(kPopup) + "Panel_popupSell1/ButtonOk";
  so().SelectItemSeq = "55";
  so().m_SelectMyITemID = "bait_1";
  struct Case {
    int type;
    const char* reqId;
    const char* field;
    const char* value;
  };
  // Type 1 sells by sequence number, type 2 by item id, and any other type tried here sends
  // nothing.
  for (const Case& c :
       {Case{1, "myitem_sell", "issue_seq", "55"}, Case{2, "myitem_sell_supply", "item_id", "bait_1"},
        Case{3, nullptr, nullptr, nullptr}}) {
    so().m_SelectMyItemType = c.type;
    const V sent = Click(sell);
    if (c.reqId) {
      EXPECT_TRUE(Has(sent, c.reqId, c.field, c.value)) << c.type;
    } else {
      EXPECT_TRUE(sent.empty()) << c.type;
    }
  }
  // Only the frame of the slot position that serves the category goes back to normal.
  struct Frame {
    const char* category;
    int position;  // 0: none
  };
  // With type 3 no request is sent, yet the frame is still reset, so the loop below can look at
  // the frames alone.
  so().m_SelectMyItemType = 3;
  // Several categories share a position: 0 and 5 use the first, 1 and 6 the second, 2 and 7 the
  // fourth, 3 and 8 the fifth. An unknown or empty category must leave all five frames as they
  // are.
  for (const Frame& f :
       {Frame{"0", 1}, Frame{"5", 1}, Frame{"1", 2}, Frame{"6", 2}, Frame{"4", 3}, Frame{"2", 4},
        Frame{"7", 4}, Frame{"3", 5}, Frame{"8", 5}, Frame{"9", 0}, Frame{"", 0}}) {
    cMyRoomPanel& p = Panel();
    GameObject* frames[] = {p.m_IconGrade1.get(), p.m_IconGrade2.get(), p.m_IconGrade3.get(),
                            p.m_IconGrade4.get(), p.m_IconGrade5.get()};
    // All frames start out as rare, so a frame that was reset by mistake stands out.
    for (GameObject* frame : frames) frame->GetComponent<engine::UISprite>()->spriteName = "itembox_rare";
    p.mSelectedCategory = f.category;
    Click(sell);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(frames[i]->GetComponent<engine::UISprite>()->spriteName,
                i + 1 == f.position ? "itembox_normal" : "itembox_rare")
          << "category " << f.category << " position " << i + 1;
    }
  }
  // A sale still waiting for its answer makes a second tap send nothing.
  for (int type : {1, 2}) {
    so().m_SelectMyItemType = type;
    ASSERT_EQ(Click(sell).size(), 1u);
    engine::Runtime::Get().StepSeconds(0.6);
    Press(*At(sell));
    EXPECT_EQ(so().m_SendPacketList.size(), 1u) << type;
  }
}

TEST_F(Popups, ClosingTheSalePopupsClosesTheDetailOnlyAfterTheSale) {
  const std::string exit = std::string(kPopup) + "Panel_popupSell1/ButtonExit";
  CMyInfoPopup* popup = CMyInfoPopup::Find();
  ASSERT_NE(popup, nullptr);
  cMyRoomPanel& p = Panel();
  // Both detail popups are shown, to find out which of them the end of the sale closes.
  p.oPanelPopup2->SetActive(true);
  p.oPanelPopup3->SetActive(true);
  popup->SellMenu->SetActive(true);
  // Leaving the question without selling closes only the question; the item's detail stays open.
  Click(exit);
  EXPECT_FALSE(popup->SellMenu->activeSelf());
  EXPECT_TRUE(p.oPanelPopup2->activeSelf());

  popup->SellMenu->SetActive(true);
  // Stands in for the answer to a sale: it swaps the question for the confirmation, whose button
  // then closes the detail too.
  popup->ActiveSellOk();
  EXPECT_FALSE(popup->SellMenu->activeSelf());
  EXPECT_TRUE(popup->SellOk->activeSelf());
  Click(std::string(kPopup) + "Panel_popupSell2/ButtonOk");
  EXPECT_FALSE(popup->SellOk->activeSelf());
  EXPECT_FALSE(p.oPanelPopup2->activeSelf());
  EXPECT_TRUE(p.oPanelPopup3->activeSelf());  // only the first one showing
}

TEST_F(Popups, TheRepairAsksOnlyWhenThereIsACostAndClosesWhenItSends) {
  CMyInfoPopup* popup = CMyInfoPopup::Find();
  GameObject* basic = At("Popup_Basic/Camera");
  struct Case {
    const char* cost;
    bool asks;
  };
  // Only the text "0" means there is nothing to repair. An empty cost still opens the question,
  // with an empty price label.
  for (const Case& c : {Case{"0", false}, Case{"", true}, Case{"1200", true}}) {
    basic->SetActive(false);
    popup->Repair->SetActive(false);
    CMyItemDetailInfo::mRepairCost = c.cost;
    // This button only opens a popup. The request goes out from the question's own button, further
    // down.
    EXPECT_TRUE(Click("UI/Camera/PanelpopupEq/ButtonRepair").empty());
    EXPECT_EQ(popup->Repair->activeSelf(), c.asks) << c.cost;
    EXPECT_EQ(basic->activeSelf(), !c.asks) << c.cost;
    if (c.asks) {
      EXPECT_EQ(Text(std::string(kPopup) + "PanelRepair1/repair_cost/LabelNeedGold"), c.cost);
    } else {
      EXPECT_EQ(Text("Popup_Basic/Camera/Anchor/popup_a-1/text"), "Nothing to repair");
    }
  }
  so().SelectItemSeq = "31";
  const V sent = Click(std::string(kPopup) + "PanelRepair1/ButtonOk");
  EXPECT_TRUE(Has(sent, "myitem_repair", "issue_seq", "31"));
  EXPECT_EQ(SceneOfLast(), 18);
  // The question closes as soon as the request is sent, without waiting for an answer.
  EXPECT_FALSE(popup->Repair->activeSelf());
}

TEST_F(Popups, EachCloseButtonHidesItsPanel) {
  CMyInfoPopup* popup = CMyInfoPopup::Find();
  struct Case {
    const char* button;
    // A pointer to a member of the popup, so one loop can reach each panel through the same
    // object.
    CMyInfoPopup::Panel panel;
  };
  for (const Case& c : {Case{"Panel_popupBuy2/ButtonOk", &CMyInfoPopup::BuyOk},
                        Case{"PanelRepair1/ButtonExit", &CMyInfoPopup::Repair},
                        Case{"PanelAllrepaor2/ButtonOk", &CMyInfoPopup::RepairOk},
                        Case{"Panel_popupFail2/ButtonOk", &CMyInfoPopup::RefairFail}}) {
    GameObject* panel = (popup->*c.panel).get();
    ASSERT_NE(panel, nullptr) << c.button;
    panel->SetActive(true);
    Click(std::string(kPopup) + c.button);
    EXPECT_FALSE(panel->activeSelf()) << c.button;
  }
  // The panels the answers address by name are the ones bound here.
  EXPECT_EQ(popup->BuyMenu->name(), "Panel_popupBuy1");
  EXPECT_EQ(popup->SellMenu->name(), "Panel_popupSell1");
  EXPECT_EQ(popup->SellOk->name(), "Panel_popupSell2");
  EXPECT_EQ(popup->RepairOk->name(), "PanelAllrepaor2");

  GameObject* detail = At("UI/Camera/PanelpopupEq");
  detail->SetActive(true);
  Click("UI/Camera/PanelpopupEq/ButtonX");
  EXPECT_FALSE(detail->activeSelf());
}

TEST_F(Popups, TheProfileHairSlotAsksOnlyForARealSeq) {
  auto op = engine::Scenes::LoadSceneAsync("Scene_Frdinfo");
  // Loading finishes over several steps. The limit of ten keeps a load that never completes from
  // hanging the test, and the check below then fails.
  for (int i = 0; i < 10 && !op->isDone; ++i) Step();
  ASSERT_TRUE(op->succeeded);
  const char* slot = "UI/Camera/Anchor/ItemSlot2";
  GameObject* itemPopup = At("UI/Camera/PanelpopupEq");
  ASSERT_NE(itemPopup, nullptr);
  // Only a whole number above zero counts as a worn item here. "0", the empty text, "hair" and
  // "-4" leave the popup closed and send nothing.
  for (const char* seq : {"0", "", "hair", "-4", "15"}) {
    itemPopup->SetActive(false);
    social->viewedHairSeq = seq;
    so().SelectItemSlot = "";
    const V sent = Click(slot);
    const bool asks = std::string(seq) == "15";
    // The slot takes over the profile's text unchanged, even when it then refuses to ask with it.
    EXPECT_EQ(At(slot)->GetComponent<ClickitemSlot2>()->m_ItemSeqNum, seq);
    EXPECT_EQ(itemPopup->activeSelf(), asks) << seq;
    if (asks) {
      EXPECT_TRUE(Has(sent, "myitem_info", "issue_seq", "15"));
      EXPECT_EQ(SceneOfLast(), 4);
      EXPECT_EQ(so().SelectItemSlot, "2");
    } else {
      EXPECT_TRUE(sent.empty()) << seq;
    }
  }
}

}  // namespace
