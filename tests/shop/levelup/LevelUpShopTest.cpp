/*
 * Tests the level-up shop, an overlay that reuses the normal shop's requests and answers. The flag
 * m_LevUpShop tells the shared answer handlers to draw into the overlay, so tests that feed
 * answers directly set it first. Data flows from the product list to one panel per product, from a
 * panel click to the shared current item and a content request, and from the content answer to the
 * popup and a stats request. Closing the overlay or changing scene drops the flag, after which
 * stats go to the ordinary item popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "platform/Runtime.h"
#include "shop/ShopFixture.h"
#include "shop/levelup/ClickLeveShopPenal.h"
#include "shop/levelup/LevUpShopDataInfo.h"

namespace {

using engine::GameObject;

constexpr const char* kGrid =
    "Item_LevelUp_Shop/Camera/Anchor - Center/Window Root/UIPanel (Clipped View)/UIGrid/";
constexpr const char* kPopup = "Item_LevelUp_Shop/PanelItemList/Panel_Package_popup2/";
constexpr const char* kBlock =
    "Item_LevelUp_Shop/PanelItemList/Panel_Package_popup2/Myinfo_itemblock_supply/";
constexpr const char* kStat =
    "Item_LevelUp_Shop/PanelItemList/Panel_Package_popup2/Window Root1/UIPanel (Clipped View)/UIGrid/STAT/";

// The level-up shop over the persistent scene, with no shop scene open.
class LevelUpShop : public shoptest::ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    // The base setup may leave packets and state behind; each test starts with an empty queue and
    // the flag off, so a flag found set later was set by the code under test.
    so().m_SendPacketList.clear();
    so().m_LevUpShop = false;
  }
  void TearDown() override {
    // The item list and the flag are shared state, so both are cleared here to keep the next test
    // out of level-up mode.
    LevUpShopDataInfo::ResetForTests();
    so().m_LevUpShop = false;
    ShopTest::TearDown();
  }
  // The price fields agree with each other, 12000 less 30 percent being 8400, but the labels are
  // expected to repeat the received texts.
  static nlohmann::json Offer(const std::string& id, const std::string& currency, const std::string& grade) {
    return {{"prod_id", id},    {"prod_nm", ""},        {"currency", currency},
            {"price", "12000"}, {"req_lvl", "6"},       {"item_grade", grade},
            {"desc", ""},       {"sale_price", "8400"}, {"sale_per", "30"}};
  }
  static nlohmann::json Item(const std::string& id, const std::string& level, const std::string& grade,
                             const std::string& maxDur) {
    // Level, grade and durability are parameters so that two items of one product can be told
    // apart in the popup.
    return {{"item_id", id},     {"k_name", ""},     {"e_name", id},        {"qty", "1"},
            {"req_lvl", level},  {"parts", "0"},     {"item_grade", grade}, {"gender", "0"},
            {"max_dur", maxDur}, {"bind_type", "0"}, {"grow_or_ench", "E"}, {"max_growth", "0"}};
  }
  void AnswerContent(const std::vector<nlohmann::json>& items) {
    nlohmann::json body = {{"category", "Fnd"}};
    body["prod_item_list"] = nlohmann::json(items);
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_item_info_ok", body));
  }
  void AnswerStats(const std::string& attack) {
    const nlohmann::json item = {{"attack", attack},        {"critical", "0"},     {"reel_speed", "0"},
                                 {"tension_recovery", "0"}, {"time_enhance", "0"}, {"exp_inc", "0"},
                                 {"gold_inc", "0"},         {"item_grade", "1"},   {"parts", "0"},
                                 {"max_dur", "90"},         {"req_lvl", "6"},      {"k_name", "rod_x"}};
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "item_detail_before_issued_ok",
                                        {{"category", "Fnd"}, {"item_info", item}}));
  }
};

TEST_F(LevelUpShop, TheListRequestAsksForTheLevelUpCategoryAndLeavesTheSceneSlot) {
  // The slot is given a known value first, which proves that the request leaves it alone.
  so().SendScene = eScene::SCENE_QUEST_INFO;
  Subsystems::Get<IShop>().SendLevShop();
  EXPECT_TRUE(so().m_LevUpShop);
  EXPECT_EQ(so().SendScene, eScene::SCENE_QUEST_INFO);
  ASSERT_EQ(SentTexts().size(), 1u);
  EXPECT_EQ(SentTexts()[0],
            R"({"category":"Fnd","req_id":"prod_list","char_id":"c1","all_yn":"N","shop_ctg":"L"})");
  EXPECT_TRUE(so().m_SendPacketList[0].m_IsPackSend);
}

TEST_F(LevelUpShop, TheListOpensTheOverlayWithOnePanelPerProductAndPricesAsReceived) {
  so().m_LevUpShop = true;
  AnswerList({});
  EXPECT_TRUE(ShownSelf("Item_LevelUp_Shop/Camera")) << "an empty list still opens the overlay";
  EXPECT_EQ(At(kGrid)->childCount(), 0);

  // Currency "0" stands for cash and "1" for gold. The second product has no table row and a grade
  // of "9", which covers both fallbacks at once.
  AnswerList({Offer("p_rod_001", "0", "2"), Offer("no_such_prod", "1", "9")});
  ASSERT_EQ(At(kGrid)->childCount(), 2);
  const std::string rod = std::string(kGrid) + "p_rod_001/";
  EXPECT_EQ(Text(rod + "LabelNowLv"), "6");
  EXPECT_EQ(Text(rod + "LabelDiscount"), "30%");
  // The price appears without a thousands separator, unlike the normal shop's "4,000".
  EXPECT_EQ(Text(rod + "LabelBeforeGold"), "12000");
  EXPECT_EQ(Text(rod + "LabelAfterGold"), "8400");
  EXPECT_EQ(Sprite(rod + "Sprite (itembox_normal)"), "itembox_rare");
  EXPECT_EQ(Sprite(rod + "Sprite (grade_normal)"), "grade_rare");
  EXPECT_EQ(Sprite(rod + "Sprite (icon_gold)"), "icon_cash");
  // The picture is looked up by the product-item table's product id.
  EXPECT_TRUE(ShownSelf(rod + "ItemCoupon"));
  EXPECT_EQ(Sprite(rod + "ItemCoupon"), "p_rod_001");
  const std::string none = std::string(kGrid) + "no_such_prod/";
  EXPECT_EQ(Sprite(none + "Sprite (icon_gold)"), "icon_gold");
  // An unknown grade gets the empty frame here, while the rows of a normal package fall back to
  // the normal frame.
  EXPECT_EQ(Sprite(none + "Sprite (itembox_normal)"), "itembox_empty");
  for (const char* picture : {"ItemRod", "ItemFloat", "ItemBait", "ItemHair", "ItemCoupon", "ItemPackage"})
    EXPECT_FALSE(ShownSelf(none + picture)) << "a product without a table row has no picture: " << picture;
  const auto* click = At(none)->GetComponent<ClickLeveShopPenal>();
  ASSERT_NE(click, nullptr);
  // The index counts from 0 in the order of the answer, so the second product has 1.
  EXPECT_EQ(click->m_Index, 1);
  EXPECT_EQ(click->m_BeforPrice, "12000");
  EXPECT_EQ(click->m_AfterPrice, "8400");
  EXPECT_EQ(click->m_Grade, "9");

  AnswerList({Offer("p_rod_002", "1", "0")});
  // One child instead of three shows that the panels of the previous answer were removed before
  // the new one was added.
  EXPECT_EQ(At(kGrid)->childCount(), 1) << "rebuilt per answer";
}

TEST_F(LevelUpShop, AProductClickMakesItTheCurrentItemAtItsDiscountedPriceAndAsksForItsContent) {
  so().m_LevUpShop = true;
  AnswerList({Offer("p_rod_001", "0", "2")});
  // The list needed the flag on, but it is switched off again so that the click itself has to set
  // it.
  so().m_LevUpShop = false;
  so().m_SendPacketList.clear();
  engine::Runtime::Get().StepSeconds(0.6);
  At(std::string(kGrid) + "p_rod_001")->GetComponent<ClickLeveShopPenal>()->OnClick();
  EXPECT_TRUE(so().m_LevUpShop);
  EXPECT_EQ(so().m_SalePer, "30");
  EXPECT_EQ(so().m_BeforPrice, "12000");
  EXPECT_EQ(so().m_AfterPrice, "8400");
  EXPECT_EQ(so().m_Currency, "0");
  EXPECT_EQ(so().m_LevShopIndex, 0);
  EXPECT_EQ(so().prod_id, "p_rod_001");
  // The price used as the current item's is the discounted 8400, not the 12000 before the sale.
  EXPECT_EQ(so().g_CurrItemPrice, "8400");
  EXPECT_EQ(so().g_CurrItemID, "p_rod_001");
  EXPECT_EQ(so().g_CurrItemPriceType, "0");
  EXPECT_EQ(so().g_CurrItemGrade, "2");
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["req_id"], "prod_item_info");
  EXPECT_EQ(Sent()[0]["prod_id"], "p_rod_001");
}

TEST_F(LevelUpShop, TheContentShowsTheLastItemsValuesAsksForTheFirstOnesStatsAndTheStatsFillThePopup) {
  so().m_LevUpShop = true;
  // These are the values a product click would have stored. The content answer carries no prices,
  // so the popup has to take them from here.
  so().m_BeforPrice = "12000";
  so().m_AfterPrice = "8400";
  so().m_SalePer = "30";
  so().m_Currency = "0";
  // The items differ in level, grade and durability because the popup draws on them unevenly: the
  // stats request names the first, while level 7, the legend frame of grade 1 and durability 150
  // come from the last.
  AnswerContent({Item("A1000_0_rod_1", "3", "0", "100"), Item("A0999_0_rod_1", "7", "1", "150")});
  ASSERT_EQ(LevUpShopDataInfo::LevUpShopItemDetailList.size(), 2u);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["req_id"], "item_detail_before_issued");
  EXPECT_EQ(Sent()[0]["item_id"], "A1000_0_rod_1");
  EXPECT_TRUE(ShownSelf(kPopup));
  const std::string b = kBlock, p = kPopup;
  EXPECT_EQ(Text(b + "LabelNowLv"), "7");
  EXPECT_EQ(Text(b + "Label_BeforeGold"), "12000");
  EXPECT_EQ(Text(b + "Label_AfterGold"), "8400");
  EXPECT_EQ(Text(b + "LabelDiscount"), "30%");
  EXPECT_EQ(Sprite(b + "Panel/Box"), "itembox_legend");
  EXPECT_EQ(Sprite(b + "Sprite (icon_gold)"), "icon_cash");
  EXPECT_EQ(Text(p + "PanelDur/MaxDur"), "150");
  EXPECT_EQ(Text(p + "PanelDur/NowDur"), "150");
  EXPECT_TRUE(ShownSelf(b + "ItemRod"));

  AnswerStats("25");
  EXPECT_TRUE(ShownSelf(std::string(kStat) + "LabelStat0"));
  // Looks for the number inside the line, since the label may hold other text around it.
  EXPECT_NE(Text(std::string(kStat) + "LabelStat0").find("25"), std::string::npos);
  EXPECT_FALSE(ShownSelf("Popup_Item_Info/Camera")) << "the level-up popup takes the stats";

  so().m_SendPacketList.clear();
  // An empty content answer must not reach for a first item; it sends no stats request.
  AnswerContent({});
  EXPECT_TRUE(Sent().empty()) << "no item, nothing asked";
}

TEST_F(LevelUpShop, ClosingTheOverlayOrChangingSceneEndsTheLevelUpShopsHoldOnTheAnswers) {
  so().m_LevUpShop = true;
  AnswerList({});
  ASSERT_TRUE(ShownSelf("Item_LevelUp_Shop/Camera"));
  // Closing goes through the button's own component, so hiding the camera and dropping the flag
  // are tested as the player would trigger them.
  At("Item_LevelUp_Shop/Camera/ButtonX")->GetComponent<engine::UIButtonActivate>()->OnClick();
  EXPECT_FALSE(ShownSelf("Item_LevelUp_Shop/Camera"));
  EXPECT_FALSE(so().m_LevUpShop);
  // A later item detail outside the shop goes to the item information popup.
  AnswerStats("25");
  EXPECT_TRUE(ShownSelf("Popup_Item_Info/Camera"));

  // The flag is raised again without the overlay being reopened, so here it is the scene change
  // alone that has to clear it.
  so().m_LevUpShop = true;
  ASSERT_TRUE(Open());
  EXPECT_FALSE(so().m_LevUpShop) << "a new scene";
}

}  // namespace
