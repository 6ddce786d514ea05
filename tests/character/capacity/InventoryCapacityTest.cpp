/*
 * Checks what the client does with an "inventory_info_ok" answer, which reports how full the item
 * categories are. Each test sets the asking scene, feeds the JSON answer through the fixture's
 * Receive, and then looks at the popups, the sent packets and the calls recorded by the fakes. The
 * asking scene decides the outcome: with room the interrupted action is repeated, and with a full
 * category a popup offers more slots or says that no more can be had. The popup's category is kept
 * in SharedObject2, so a later purchase click depends on the last answer that filled it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/CharacterFixture.h"
#include "core/globalfunc/GlobalFunc.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "support/fakes/FakeFishingSession.h"
#include "support/fakes/FakeSocial.h"

namespace {

using nlohmann::json;

// Counts and prices are strings in the answer, so they are strings here too. Entry("0", "50",
// "50", "300") is a full category whose extension costs 300; currency "0" shows the cash icon and
// "1" the gold icon.
json Entry(const std::string& ctg, const std::string& occupied, const std::string& capacity,
           const std::string& price, const std::string& currency = "0") {
  return {{"ctg", ctg},
          {"occupied", occupied},
          {"capacity", capacity},
          {"next_price", price},
          {"next_currency", currency}};
}

class InventoryCapacityTest : public chartest::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    fishing = &testenv::InstallFake<testenv::FakeFishingSession>();
    social = &testenv::InstallFake<testenv::FakeSocial>();
    // The fakes only count or record, so a repeated action shows up as a number or a list entry
    // instead of starting a real cast or mail request.
    fishing->startCasting = [this] { ++casts; };
    social->sendMailItemGet = [this](const std::string& seq) { mails.push_back(seq); };
    social->setMailNoInvenPopup = [this](const std::string& ctg, const std::string&, const std::string&) {
      mailPopups.push_back(ctg);
    };
    // Each text is "T" plus its own key, so a label tells which key was looked up: category "0"
    // gives T19, "2" gives T21 and "3" gives T22, while 153 is the full notice.
    for (const char* n : {"19", "20", "21", "22", "153"})
      CConvertKorean::KoreaHashTable[n] = std::string("T") + n;
    so = SharedObject2::GetInstance();
    // Must be false for the casting tests, because an answer that arrives while this flag is set
    // does not start a cast.
    so->g_IsNibbleFising = false;
    so->m_LuckType.clear();
    so->RecvMailSeq = "m9";
    noInven = engine::GameObject::Find("Popup_NoInven");
    full = engine::GameObject::Find("Popup_Inven_Full_Global");
    ASSERT_NE(noInven, nullptr);
    ASSERT_NE(full, nullptr);
    // Both popups start hidden and the price and icon hold marker values, so a test can tell a
    // value that was written from one that was left alone.
    Panel()->SetActive(false);
    full->Child("Camera")->SetActive(false);
    SetLabel("LabelMoney", "old");
    Icon()->spriteName = "old_icon";
  }
  // The scene has to be set before Receive, since the handler reads it to choose what to do with
  // the list.
  void Answer(eScene scene, json list) {
    so->SendScene = scene;
    Receive(json{{"res_id", "inventory_info_ok"}, {"inven_list", std::move(list)}}.dump());
  }
  engine::GameObject* Panel() { return noInven->Child("Camera/Anchor/Panel_popup_noinven"); }
  void SetLabel(const char* name, const std::string& text) {
    Panel()->Child(name)->GetComponent<engine::UILabel>()->text = text;
  }
  std::string PanelLabel(const char* name) { return Label(Panel(), name); }
  engine::UISprite* Icon() { return Panel()->Child("Sprite (icon_gold)")->GetComponent<engine::UISprite>(); }

  testenv::FakeFishingSession* fishing = nullptr;
  testenv::FakeSocial* social = nullptr;
  SharedObject2* so = nullptr;
  engine::GameObject* noInven = nullptr;
  engine::GameObject* full = nullptr;
  int casts = 0;
  std::vector<std::string> mails;
  std::vector<std::string> mailPopups;
};

TEST_F(InventoryCapacityTest, FishingSceneFullCategoryOffersTheExtension) {
  Answer(eScene::SCENE_IN_GAME, {Entry("0", "50", "50", "300", "0")});
  EXPECT_TRUE(Panel()->activeSelf());
  EXPECT_EQ(PanelLabel("LabelText1"), "T19");
  EXPECT_EQ(PanelLabel("LabelMoney"), "300");
  EXPECT_EQ(Icon()->spriteName, "icon_cash");
  EXPECT_EQ(so->m_ExtandInvenCtg, "0");
  EXPECT_EQ(casts, 0);

  // The popup's extension button buys the category it was filled for.
  Answer(eScene::SCENE_IN_GAME, {Entry("3", "20", "20", "500", "1")});
  // Drops earlier packets so that the purchase request is the only one compared below.
  so->m_SendPacketList.clear();
  engine::Runtime::Get().Step(1.0f);  // past the click debounce
  engine::Input::Click(Panel()->Child("ButtonBuy"));
  Step();
  // The request carries category "3" from the second answer, not "0" from the first, so refilling
  // the popup also replaces the category to buy.
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        R"({"category":"Fnd","req_id":"myitem_slot_purchase","char_id":"c1","ctg":"3"})"});
}

TEST_F(InventoryCapacityTest, RoomRepeatsTheInterruptedActionByScene) {
  struct Case {
    eScene scene;
    const char* luckType;
    int casts;
    int mails;
    bool basicInfo;
  };
  // The expected columns are casts, mail requests and whether "basic_info" is sent. An empty list
  // in the luck scene sends it for luck type "-1" but not for "0", and the room info scene repeats
  // nothing.
  for (const Case& c :
       {Case{eScene::SCENE_IN_GAME, "", 1, 0, false}, Case{eScene::SCENE_MAIL_BOX, "", 0, 1, false},
        Case{eScene::SCENE_LUCK, "-1", 0, 0, true}, Case{eScene::SCENE_LUCK, "0", 0, 0, false},
        Case{eScene::SCENE_MY_ROOM_INFO, "", 0, 0, false}}) {
    casts = 0;
    mails.clear();
    so->m_SendPacketList.clear();
    so->m_LuckType = c.luckType;
    // The luck scene repeats only for an empty list; the others for any list with room.
    Answer(c.scene, c.scene == eScene::SCENE_LUCK ? json::array() : json{Entry("0", "49", "50", "300")});
    EXPECT_EQ(casts, c.casts) << static_cast<int>(c.scene);
    EXPECT_EQ(mails.size(), static_cast<std::size_t>(c.mails)) << static_cast<int>(c.scene);
    bool sentBasic = false;
    for (const auto& text : Sent()) sentBasic |= text.find("\"basic_info\"") != std::string::npos;
    EXPECT_EQ(sentBasic, c.basicInfo) << static_cast<int>(c.scene);
  }
  EXPECT_FALSE(Panel()->activeSelf());
  // The last case reset the counter to 0, so this one cast comes from the empty list alone: no
  // entries counts as room.
  Answer(eScene::SCENE_IN_GAME, json::array());
  EXPECT_EQ(casts, 1);
}

TEST_F(InventoryCapacityTest, NoFurtherExtensionShowsTheFullNoticeAndStops) {
  // The first entry has room (1 of 50), yet its price "-1" brings up the notice, which names
  // category "2" as T21. The second entry is full and could be extended, but it is not reached, so
  // the panel stays hidden.
  Answer(eScene::SCENE_IN_GAME, {Entry("2", "1", "50", "-1"), Entry("0", "50", "50", "300")});
  EXPECT_TRUE(full->Child("Camera")->activeSelf());
  EXPECT_EQ(Label(full, "Camera/Anchor/popup_a-2/text"), "T153");
  EXPECT_EQ(Label(full, "Camera/Anchor/popup_a-2/text_ctg"), "T21");
  EXPECT_FALSE(Panel()->activeSelf());
  EXPECT_EQ(casts, 0);
}

TEST_F(InventoryCapacityTest, MailboxUsesItsOwnPopupAndLuckSceneFillsEveryEntry) {
  Answer(eScene::SCENE_MAIL_BOX, {Entry("1", "30", "30", "100")});
  EXPECT_EQ(mailPopups, (std::vector<std::string>{"1"}));
  EXPECT_TRUE(mails.empty());
  EXPECT_FALSE(Panel()->activeSelf());

  // Neither entry is full (1 of 30 and 2 of 30), but this scene fills the panel regardless. The
  // entries are written in turn, so the last one is what remains: T22, 250 and the gold icon.
  Answer(eScene::SCENE_LUCK, {Entry("1", "1", "30", "100", "1"), Entry("3", "2", "30", "250", "1")});
  EXPECT_TRUE(Panel()->activeSelf());
  EXPECT_EQ(PanelLabel("LabelText1"), "T22");
  EXPECT_EQ(PanelLabel("LabelMoney"), "250");
  EXPECT_EQ(Icon()->spriteName, "icon_gold");
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InventoryCapacityTest, PriceMaxOrMinusOneKeepsTheShownPrice) {
  // Both values mean there is no price to write: the title still changes, but the price and icon
  // keep their markers.
  for (const char* price : {"max", "-1"}) {
    GlobalFunc::SetInventoryPopupData("3", price, "0");
    EXPECT_EQ(PanelLabel("LabelText1"), "T22") << price;
    EXPECT_EQ(PanelLabel("LabelMoney"), "old") << price;
    EXPECT_EQ(Icon()->spriteName, "old_icon") << price;
  }
  // Category "7" has no title, so the label becomes empty, yet the category and the price 10 are
  // still stored.
  GlobalFunc::SetInventoryPopupData("7", "10", "0");
  EXPECT_EQ(PanelLabel("LabelText1"), "");
  EXPECT_EQ(so->m_ExtandInvenCtg, "7");
  // The panel is filled again with price "max", so the label still shows the 10 of the call
  // before.
  Answer(eScene::SCENE_IN_GAME, {Entry("0", "50", "50", "max")});
  EXPECT_EQ(PanelLabel("LabelMoney"), "10");
}

TEST_F(InventoryCapacityTest, IgnoredOrRefusedAnswersChangeNothing) {
  // An empty list would cast in this scene, so the zero below is due to the flag.
  so->g_IsNibbleFising = true;
  Answer(eScene::SCENE_IN_GAME, json::array());
  EXPECT_EQ(casts, 0);
  so->g_IsNibbleFising = false;

  // The first entry is complete and has room, which alone would cast. One incomplete entry after
  // it is enough to refuse the whole list, and so is a count that is not a number.
  json missing = Entry("0", "1", "50", "300");
  missing.erase("next_currency");
  Answer(eScene::SCENE_IN_GAME, {Entry("0", "1", "50", "300"), missing});
  Answer(eScene::SCENE_IN_GAME, {Entry("0", "many", "50", "300")});
  EXPECT_EQ(casts, 0);
  // A full category in a screen that does not offer the extension shows nothing.
  Answer(eScene::SCENE_MY_ROOM_INFO, {Entry("0", "50", "50", "300")});
  EXPECT_FALSE(Panel()->activeSelf());
  EXPECT_FALSE(full->Child("Camera")->activeSelf());
}

}  // namespace
