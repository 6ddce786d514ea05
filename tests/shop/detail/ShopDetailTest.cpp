/*
 * Drives the shop's product detail by handing server answers straight to the analyzer and reading
 * the scene and the send queue. A content answer with one item asks for that item's stats, and the
 * popup opens when they arrive; the coupon tab skips the request. An answer with several items
 * builds a list of rows, and clicking a row opens the single-item panel and asks for stats then.
 * Price, currency and product id come from shared state, so tests set them before the content
 * answer. Stats shown for a product also change the character's totals until the popup is closed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/stats/CCharacterStatusInfo.h"
#include "data/CConvertKorean.h"
#include "platform/Runtime.h"
#include "shop/ShopFixture.h"
#include "shop/detail/CPackageBuyExit.h"
#include "shop/detail/ClickPackageItem.h"

namespace {

using engine::GameObject;

constexpr const char* kDetail = "UI/PanelItemList/Panel_Package_popup2/";
constexpr const char* kPackage = "UI/PanelItemList/Panel_Package_popup/";
constexpr const char* kSingle = "UI/PanelItemList/Panel_Package_popup3/";
constexpr const char* kRows =
    "UI/PanelItemList/Panel_Package_popup/Window Root/UIPanel (Clipped View)/UIGrid/";

class ShopDetail : public shoptest::ShopTest {
 protected:
  // Currency "1" is what makes the popups show the gold icon, and "0" the cash icon. The price of
  // 4000 is the one expected later as "4,000".
  void SetUp() override {
    ShopTest::SetUp();
    ASSERT_TRUE(Open());
    for (const char* n : {"45", "102", "46", "47", "88", "89"})
      CConvertKorean::KoreaHashTable[n] = std::string("text ") + n;
    so().g_Currency = "1";
    so().SelectItemPrice = "4000";
  }
  /// One item of a "prod_item_info_ok".
  static nlohmann::json Item(const std::string& id, const std::string& parts, const std::string& grade,
                             const std::string& grow = "E") {
    // The quantity "30" and the durability "100" differ on purpose of the checks: whichever number
    // a label shows tells which field it was filled from. The Korean name is empty and the English
    // name repeats the id.
    return {{"item_id", id},    {"k_name", ""},     {"e_name", id},         {"qty", "30"},
            {"req_lvl", "5"},   {"parts", parts},   {"item_grade", grade},  {"gender", "0"},
            {"max_dur", "100"}, {"bind_type", "0"}, {"grow_or_ench", grow}, {"desc", ""}};
  }
  // Hands the content answer to its handler synchronously, so the scene can be checked right after
  // the call. An empty vector becomes an empty JSON array. A failed ASSERT leaves only this
  // helper: the test is marked as failed but its body runs on.
  void AnswerContent(const std::vector<nlohmann::json>& items) {
    nlohmann::json body = {{"category", "Fnd"}, {"stat_diff", nlohmann::json::object()}};
    body["prod_item_list"] = nlohmann::json(items);
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_item_info_ok", body));
  }
  void AnswerStats(const nlohmann::json& item) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "item_detail_before_issued_ok",
                                        {{"category", "Fnd"}, {"item_info", item}}));
  }
  // Attack is the one bonus a caller sets and the rest are "0", so the first stat line can be tied
  // to the attack value. Grade and parts are "0" here as well, whatever the content answer said
  // about the item.
  static nlohmann::json Stats(const std::string& attack, const std::string& desc = "") {
    return {{"attack", attack},    {"critical", "0"},  {"reel_speed", "0"}, {"tension_recovery", "0"},
            {"time_enhance", "0"}, {"exp_inc", "0"},   {"gold_inc", "0"},   {"item_grade", "0"},
            {"parts", "0"},        {"max_dur", "100"}, {"req_lvl", "5"},    {"k_name", ""},
            {"desc", desc}};
  }
  // Reads the request ids in queue order and leaves the queue as it is; a test that wants just its
  // own requests has to clear the queue first.
  static std::vector<std::string> SentIds() {
    std::vector<std::string> ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    return ids;
  }
};

TEST_F(ShopDetail, OneItemAsksForItsStatsAndTheAnswerFillsThePopup) {
  // Clearing the queue leaves the stats request as the sole expected packet, so anything else the
  // content answer sent would fail the comparison.
  so().m_SendPacketList.clear();
  AnswerContent({Item("rod_003", "0", "3", "G")});
  EXPECT_EQ(SentTexts(),
            std::vector<std::string>{
                R"({"category":"Fnd","req_id":"item_detail_before_issued","item_id":"rod_003"})"});
  EXPECT_FALSE(so().g_IsPackage);
  // The popup must stay closed between the two answers; it opens once the stats are in.
  EXPECT_FALSE(ShownSelf("UI/PanelItemList/Panel_Package_popup2"));
  AnswerStats(Stats("45", ""));
  EXPECT_TRUE(ShownSelf("UI/PanelItemList/Panel_Package_popup2"));
  const std::string d = kDetail;
  // The content answer gave grade "3" and the stats answer "0". Text 47 and the unique frame below
  // belong to grade 3, so the grade has to come from the content answer.
  EXPECT_EQ(Text(d + "Panelrare/Label_rare"), "text 47");
  EXPECT_EQ(Text(d + "Myinfo_itemblock_supply/LabelNowLv"), "5");
  EXPECT_EQ(so().g_ItemReqLev, "5");
  EXPECT_EQ(Text(d + "PanelDur/durname"), "text 88");
  EXPECT_EQ(Text(d + "PanelDur/MaxDur"), "100");
  EXPECT_EQ(Text(d + "PanelDur/NowDur"), "100");
  EXPECT_EQ(Text(d + "PanelDur/DurSlash"), "/");
  EXPECT_TRUE(ShownSelf(d + "Button_maxupgrade")) << "a growth item";
  EXPECT_TRUE(ShownSelf(d + "Buy_value/Sprite (icon_gold)"));
  EXPECT_FALSE(ShownSelf(d + "Buy_value/Sprite (icon_cash)"));
  EXPECT_EQ(Text(d + "Buy_value/Label"), "4,000");
  EXPECT_TRUE(ShownSelf(d + "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/LabelStat0"))
      << "the attack line";
  EXPECT_EQ(Sprite(d + "Myinfo_itemblock_supply/Panel/Box"), "itembox_unique");
  EXPECT_TRUE(ShownSelf(d + "Myinfo_itemblock_supply/ItemRod"));
}

TEST_F(ShopDetail, TheProductPopupFollowsTheItemsCategoryCurrencyAndKind) {
  struct Case {
    const char* what;
    nlohmann::json item;
    const char* currency;
    bool supply;
    bool rows;  ///< durability, grade and level rows shown
    bool growth;
  };
  nlohmann::json coupon = Item("enchant", "10", "0");
  nlohmann::json noCategory = Item("x_001", "", "0");
  // Parts "1" makes a supply and parts "0" equipment. An item with empty parts loses the
  // durability, grade and level rows, while the coupon with parts "10" keeps them.
  const Case cases[] = {
      {"a line for cash", Item("line_002", "1", "2"), "0", true, true, false},
      {"a rod that grows", Item("rod_003", "0", "3", "G"), "1", false, true, true},
      {"no category", noCategory, "1", false, false, false},
      {"the enchant coupon", coupon, "1", false, true, false},
  };
  const std::string d = kDetail;
  // The cases share one popup, so each must also undo the one before it: the growth button shown
  // for the rod has to be gone for the item without a category, and the rows hidden there have to
  // return for the coupon.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    so().g_Currency = c.currency;
    AnswerContent({c.item});
    AnswerStats(Stats("10"));
    EXPECT_EQ(Text(d + "PanelDur/durname"), c.supply ? "text 89" : "text 88");
    EXPECT_EQ(ShownSelf(d + "PanelDur/MaxDur"), !c.supply);
    // A supply shows "100" in the slash label here, which is the durability value and not the
    // quantity "30"; the package rows tested further down show the quantity.
    EXPECT_EQ(Text(d + "PanelDur/DurSlash"), c.supply ? "100" : "/");
    EXPECT_EQ(ShownSelf(d + "PanelDur"), c.rows);
    EXPECT_EQ(ShownSelf(d + "Panelrare"), c.rows);
    EXPECT_EQ(ShownSelf(d + "Myinfo_itemblock_supply/LabelLv."), c.rows);
    EXPECT_EQ(ShownSelf(d + "Button_maxupgrade"), c.growth);
    EXPECT_EQ(ShownSelf(d + "Buy_value/Sprite (icon_cash)"), std::string(c.currency) == "0");
  }
  // Reads what the last case, the coupon, left behind. Its name part comes out empty and the
  // quantity 30 is appended, which gives " X 30".
  EXPECT_EQ(Text(d + "Myinfo_itemblock_supply/LabelItemName"), " X 30") << "the coupon's name with its count";
}

TEST_F(ShopDetail, TheCouponTabShowsItsOneItemAtOnceWithTheProductsDescription) {
  Shop().eNowSelectPanel = CMyShopManager::MyRoomPanel::Cupon;
  so().g_SelectCouponDesc = "Ten coupons";
  so().m_SendPacketList.clear();
  // The item's own description is empty, so the text expected below can come only from
  // g_SelectCouponDesc, which has to be set before this answer.
  AnswerContent({Item("enchant", "10", "0")});
  EXPECT_TRUE(SentIds().empty()) << "no stats to ask for";
  EXPECT_TRUE(ShownSelf("UI/PanelItemList/Panel_Package_popup2"));
  EXPECT_EQ(*CCharacterStatusInfo::Operand.m_ItemDesc, "Ten coupons");
}

TEST_F(ShopDetail, ADetailAddsOnlyTheProductShownToTheTotalsAndClosingTakesItOff) {
  // The totals must hold their base values before the first detail, because the product's stats
  // are added on top: 10 + 45 = 55.
  CCharacterStatusInfo::Total.Atk = "10";
  CCharacterStatusInfo::Total.Cri_Per = "1";
  AnswerContent({Item("rod_003", "0", "3")});
  AnswerStats(Stats("45"));
  EXPECT_EQ(*CCharacterStatusInfo::Total.Atk, "55");
  AnswerContent({Item("rod_004", "0", "1")});
  AnswerStats(Stats("80"));
  // The first product is taken off before the second is added: 10 + 80 = 90. Without that step the
  // total would be 55 + 80 = 135.
  EXPECT_EQ(*CCharacterStatusInfo::Total.Atk, "90") << "the first product's stats are gone";
  auto* exit = At(std::string(kDetail) + "ButtonX")->GetComponent<CPackageBuyExit>();
  ASSERT_NE(exit, nullptr);
  engine::Runtime::Get().StepSeconds(0.6);
  exit->OnClick();
  // Closing brings the total back to exactly 10, so repeated opening and closing cannot make it
  // drift.
  EXPECT_EQ(*CCharacterStatusInfo::Total.Atk, "10");
  EXPECT_EQ(*CCharacterStatusInfo::Total.Cri_Per, "1");
  EXPECT_FALSE(ShownSelf("UI/PanelItemList/Panel_Package_popup2"));
}

TEST_F(ShopDetail, AStatsAnswerAfterTheListWasReplacedDrawsOnlyTheStats) {
  AnswerContent({Item("rod_003", "0", "3")});
  Shop().AllClear();
  // After AllClear the details are passed in directly, first without values and then with an
  // attack of 33. The attack line must appear without any new content answer.
  Shop().ShowShopItemDetail({});
  MyShopDetailInfo info;
  info.Atk = "33";
  Shop().ShowShopItemDetail(info);
  EXPECT_TRUE(ShownSelf(std::string(kDetail) + "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/LabelStat0"));
}

TEST_F(ShopDetail, APackageListsItsItemsWithTheirFramesAndBothPrices) {
  so().prod_id = "p_rod_002";  // "Item_prod": before cost 4000, sale value 50, icon "icon_rod_002"
  so().g_SelectItemName = "Starter pack";
  so().m_SendPacketList.clear();
  struct Row {
    const char* id;
    const char* parts;
    const char* grade;
    const char* badge;
    const char* frame;
  };
  // Grades 3, 2, 1 and 0 map to unique, rare, legend and normal. The unknown grade 9 covers the
  // fallback, with an empty badge name but still the normal frame. Parts "1" and "2" are the
  // supplies.
  const Row rows[] = {
      {"rod_003", "0", "3", "grade_unique", "itembox_unique"},
      {"line_002", "1", "2", "grade_rare", "itembox_rare"},
      {"bait_004", "2", "1", "grade_legend", "itembox_legend"},
      {"top_101", "6", "0", "grade_normal", "itembox_normal"},
      {"x_009", "4", "9", "", "itembox_normal"},
  };
  std::vector<nlohmann::json> items;
  for (const Row& r : rows) items.push_back(Item(r.id, r.parts, r.grade));
  AnswerContent(items);
  EXPECT_TRUE(SentIds().empty()) << "the rows ask for their stats when clicked";
  EXPECT_TRUE(ShownSelf("UI/PanelItemList/Panel_Package_popup"));
  EXPECT_EQ(Text(std::string(kPackage) + "Myinfo_itemblock_supply/Label_desc"), "Starter pack");
  for (const Row& r : rows) {
    const std::string at = std::string(kRows) + r.id + "/";
    ASSERT_NE(At(at + "LabelItemName"), nullptr) << r.id;
    EXPECT_EQ(Sprite(at + "SpriteGrade"), r.badge) << r.id;
    EXPECT_EQ(Sprite(at + "Sprite (itembox_normal)"), r.frame) << r.id;
    const bool supply = std::string(r.parts) == "1" || std::string(r.parts) == "2";
    // A supply row puts the quantity "30" in the slash label and hides the maximum durability; the
    // other rows keep "/" between two durability labels.
    EXPECT_EQ(Text(at + "PanelDur/DurSlash"), supply ? "30" : "/") << r.id;
    EXPECT_EQ(ShownSelf(at + "PanelDur/MaxDur"), !supply) << r.id;
    EXPECT_FALSE(ShownSelf(at + "Label_num")) << "equipment tab";
    EXPECT_NE(At(at + "LabelItemName")->parent()->GetComponent<ClickPackageItem>(), nullptr);
  }
  EXPECT_EQ(Text(std::string(kPackage) + "Buy_value/Label"), "4,000");
  EXPECT_EQ(Text(std::string(kPackage) + "Buy_value_dis/Label"), "4,000");
  EXPECT_EQ(Text(std::string(kPackage) + "Panel_itemsale/Label_num"), "50");
  EXPECT_EQ(Sprite(std::string(kPackage) + "Myinfo_itemblock_supply/ItemPackage"), "icon_rod_002");

  // A product without an "Item_prod" row, in the costume tab.
  so().prod_id = "p_none";
  Shop().eNowSelectPanel = CMyShopManager::MyRoomPanel::Costume;
  AnswerContent({Item("top_101", "6", "0"), Item("pants_101", "7", "0")});
  // With no table row for the product, the price and sale labels must be emptied; otherwise
  // "4,000" and "50" from the first package would still be on screen.
  EXPECT_EQ(Text(std::string(kPackage) + "Buy_value/Label"), "");
  EXPECT_EQ(Text(std::string(kPackage) + "Panel_itemsale/Label_num"), "");
  EXPECT_TRUE(ShownSelf(std::string(kRows) + "top_101/Label_num"));
  // A frame is stepped before the children are counted. The count of 2 shows that the five rows of
  // the first package are gone, not that two were added to them.
  Step();
  // kRows ends in a slash for appending row names; it is cut off here to address the grid itself.
  EXPECT_EQ(At(std::string(kRows).substr(0, std::string(kRows).size() - 1))->childCount(), 2);
}

TEST_F(ShopDetail, APackageRowShowsItsItemAndAsksForItsStatsAsAPackageItem) {
  // Two items are enough to make the answer a package. The rod is equipment that grows and the
  // line is a supply, which covers both layouts of the single-item panel.
  AnswerContent({Item("rod_003", "0", "1", "G"), Item("line_002", "1", "2")});
  struct Case {
    const char* id;
    const char* grade;
    const char* slash;
    bool dur;
  };
  // The rod comes first on purpose of the order: the line opened after it must hide the durability
  // value and the growth button that the rod had shown.
  for (const Case& c : {Case{"rod_003", "text 102", "/", true}, Case{"line_002", "text 46", "30", false}}) {
    auto* click = At(std::string(kRows) + c.id)->GetComponent<ClickPackageItem>();
    ASSERT_NE(click, nullptr) << c.id;
    engine::Runtime::Get().StepSeconds(0.6);
    // Cleared before each click so that the queue then holds one request, for the clicked row's
    // item.
    so().m_SendPacketList.clear();
    click->OnClick();
    const std::string s = kSingle;
    EXPECT_TRUE(ShownSelf("UI/PanelItemList/Panel_Package_popup3"));
    EXPECT_EQ(Text(s + "Panelrare/Label_rare"), c.grade) << c.id;
    EXPECT_EQ(Text(s + "PanelDur/DurSlash"), c.slash) << c.id;
    EXPECT_EQ(ShownSelf(s + "PanelDur/NowDur"), c.dur) << c.id;
    if (c.dur) {
      EXPECT_EQ(Text(s + "PanelDur/NowDur"), "100");
    }
    EXPECT_EQ(ShownSelf(s + "Button_maxupgrade"), std::string(c.id) == "rod_003");
    EXPECT_EQ(so().g_ShopItemID, c.id);
    EXPECT_EQ(so().g_ShopItemGrade, std::string(c.id) == "rod_003" ? "1" : "2");
    // The flag is false after a product with one item and true after a row click, and the stats
    // then go to the single-item panel.
    EXPECT_TRUE(so().g_IsPackage);
    EXPECT_EQ(SentTexts(),
              std::vector<std::string>{
                  std::string(R"({"category":"Fnd","req_id":"item_detail_before_issued","item_id":")") +
                  c.id + "\"}"});
  }
  // The answer draws into the single-item panel and leaves the product popup hidden.
  AnswerStats(Stats("45"));
  EXPECT_FALSE(ShownSelf("UI/PanelItemList/Panel_Package_popup2"));
  EXPECT_TRUE(ShownSelf(std::string(kSingle) + "Window Root1/UIPanel (Clipped View)/UIGrid/STAT/LabelStat0"));
}

}  // namespace
