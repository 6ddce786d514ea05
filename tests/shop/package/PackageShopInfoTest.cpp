/*
 * Plays the server's side of the package shop and checks the two grids, the selection and the
 * purchase that follows. A package list answer only triggers a request for the first package's
 * content; the content answer then builds the package rows and the item grid and opens the panel.
 * A row click asks for another package's content and replaces only the items. The selection
 * travels from the panel to the purchase question through shared g_ values, which is why the tests
 * read them and sometimes set them directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CConvertKorean.h"
#include "platform/Runtime.h"
#include "shop/ShopFixture.h"
#include "shop/buy/ClickBuyItemBtn.h"
#include "shop/package/ClickPackageShopList.h"
#include "shop/package/PackageBuyPopUp.h"
#include "shop/package/PackageShopInfo.h"

namespace {

using engine::GameObject;

// kPanel and kAsk end in a slash and take a child name directly. The two grid paths do not,
// because the grids themselves are looked up to count their children.
constexpr const char* kPanel = "UI Root (Package)/Camera/Anchor/Panel_Package/";
constexpr const char* kRows =
    "UI Root (Package)/Camera/Anchor/Panel_Package/Window Root_Pack_List/UIPanel (Clipped View)/UIGrid";
constexpr const char* kItems =
    "UI Root (Package)/Camera/Anchor/Panel_Package/Window Root_PackItem_List/UIPanel (Clipped View)/UIGrid";
constexpr const char* kAsk = "Popup_BuyAsk/Camera/Anchor/popup_BuyAsk/";

// The package shop over the shop scene: three packages, the first sold for gold at 12,000 (20 %
// off), the second for cash.
class PackageShopInfoTest : public shoptest::ShopTest {
 protected:
  // The base set-up has to come first, as the shop scene it prepares is what the package shop
  // opens over. Message "94" is given a known text here, and the purchase test later expects it in
  // the popup.
  void SetUp() override {
    ShopTest::SetUp();
    ASSERT_TRUE(Open());
    CConvertKorean::KoreaHashTable["94"] = "bought";
    so().g_ClickPackageItemList = false;
    so().g_PackageItemBuy = false;
    so().g_PackagePupUp = false;
  }
  // The flags are shared state that would outlive this test, so they are lowered again before the
  // base class tears down.
  void TearDown() override {
    so().g_ClickPackageItemList = false;
    so().g_PackageItemBuy = false;
    so().g_PackagePupUp = false;
    ShopTest::TearDown();
  }
  // The full price of 99999 is expected nowhere: rows and buttons have to show the sale price, and
  // a mix-up would be obvious.
  static nlohmann::json Package(const std::string& id, const std::string& name, const std::string& currency,
                                const std::string& sale, const std::string& per, const std::string& grade) {
    return {{"prod_id", id},      {"prod_nm", name}, {"currency", currency}, {"price", "99999"},
            {"sale_price", sale}, {"sale_per", per}, {"req_lvl", "3"},       {"item_grade", grade}};
  }
  void AnswerPackages(const std::vector<nlohmann::json>& packages) {
    // Cleared before the answer, so that Sent() afterwards holds just the requests this answer
    // caused.
    so().m_SendPacketList.clear();
    // The explicit conversion turns the vector into a JSON array, also when it is empty.
    nlohmann::json body = {{"category", "Fnd"}, {"package_list", nlohmann::json(packages)}};
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_package_list_ok", body));
  }
  void AnswerItems(const nlohmann::json& items) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_package_item_list_ok",
                                        {{"category", "Fnd"}, {"item_list", items}}));
  }
  // Sends both answers in the order the shop needs, list before content, since the rows are built
  // only when the content arrives. The third package covers the fallbacks: no name, a currency
  // that is neither "0" nor "1", and the lowest grade. The items cover a count, an empty count and
  // no count at all.
  void ShowThreePackages() {
    AnswerPackages({Package("pkg_starter", "prod_pkg_starter", "1", "12000", "20", "2"),
                    Package("pkg_angler", "prod_pkg_angler", "0", "300", "5", "3"),
                    Package("pkg_third", "", "7", "10", "0", "0")});
    AnswerItems(nlohmann::json::array({
        {{"item_id", "A1000_0_rod_1"}, {"k_name", "item_willow_rod"}, {"item_grade", "2"}, {"qty", "3"}},
        {{"item_id", "bait_004"}, {"k_name", "item_shrimp"}, {"item_grade", "0"}, {"qty", ""}},
        {{"item_id", "bait_004"}, {"k_name", "item_shrimp"}, {"item_grade", "0"}},
    }));
  }
  // Requests are cleared just before the click, so Sent() then shows the click's own. The cast is
  // not checked at run time: pass only components derived from ButtonManager.
  static void Click(engine::Component& button) {
    engine::Runtime::Get().StepSeconds(0.6);
    so().m_SendPacketList.clear();
    static_cast<ButtonManager&>(button).OnClick();
  }
  // Row(1, "Label") ends in "PackageItetm_1/Label". An empty child leaves a trailing slash, and
  // the lookup still finds the row itself.
  static std::string Row(int i, const std::string& child) {
    return std::string(kRows) + "/PackageItetm_" + std::to_string(i) + "/" + child;
  }
};

TEST_F(PackageShopInfoTest, TheListAsksForTheFirstPackagesContentWhichBuildsBothGridsAndSelectsIt) {
  AnswerPackages({Package("pkg_starter", "prod_pkg_starter", "1", "12000", "20", "2"),
                  Package("pkg_angler", "prod_pkg_angler", "0", "300", "5", "3"),
                  Package("pkg_third", "", "7", "10", "0", "0")});
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["req_id"], "prod_package_item_list");
  EXPECT_EQ(Sent()[0]["prod_id"], "pkg_starter");
  EXPECT_EQ(At(kRows)->childCount(), 0) << "built when the content comes";
  EXPECT_FALSE(ShownSelf("UI Root (Package)/Camera"));

  ShowThreePackages();
  ASSERT_EQ(At(kRows)->childCount(), 3);
  // Prices in the rows stay without separators and the discount gets a percent sign. Currency "7"
  // of the third package falls back to the gold icon.
  struct Case {
    const char* name;
    const char* coin;
    const char* price;
    const char* per;
    const char* list;
    const char* box;
  } cases[] = {{"Starter Pack", "icon_gold", "12000", "20%", "grade_rare", "itembox_rare"},
               {"Angler Pack", "icon_cash", "300", "5%", "grade_unique", "itembox_unique"},
               {"", "icon_gold", "10", "0%", "grade_normal", "itembox_normal"}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    EXPECT_NE(At(Row(i, "")), nullptr);
    EXPECT_EQ(Text(Row(i, "LabelItemName")), c.name);
    EXPECT_EQ(Sprite(Row(i, "Sprite (icon_gold)")), c.coin);
    EXPECT_EQ(Text(Row(i, "Label")), c.price);
    EXPECT_EQ(Text(Row(i, "Sale_Per")), c.per);
    EXPECT_EQ(Text(Row(i, "LabelNowLv")), "3");
    EXPECT_EQ(Sprite(Row(i, "Sprite (grade_normal)")), c.list);
    EXPECT_EQ(Sprite(Row(i, "Sprite (itembox_normal)")), c.box);
    const auto* click = At(Row(i, ""))->GetComponent<ClickPackageShopList>();
    ASSERT_NE(click, nullptr);
    // The row's click component holds its own copy of what the row shows, and a reference to the
    // highlight inside that same row.
    EXPECT_EQ(click->m_PackagePrice, c.price);
    EXPECT_EQ(click->m_PenalName, "PackageItetm_" + std::to_string(i));
    EXPECT_EQ(click->m_ClickActive.get(), At(Row(i, "Package_List_Back_Active")));
  }
  EXPECT_TRUE(ShownSelf(Row(0, "ItemPackage")));
  EXPECT_EQ(Sprite(Row(0, "ItemPackage")), "icon_pkg_starter");
  EXPECT_FALSE(ShownSelf(Row(2, "ItemPackage"))) << "no icon in the table";

  // The first package is the selection.
  const std::string p = kPanel;
  EXPECT_EQ(Text(p + "Button_PackBuy/Label_PackBuy_Money"), "12000");
  EXPECT_EQ(Sprite(p + "Button_PackBuy/Sprite (icon_gold)"), "icon_gold");
  EXPECT_EQ(Text(p + "Window Root_PackItem_List/Panel_PackItem_Bg/Label_PackItem_Name"), "Starter Pack");
  EXPECT_EQ(so().g_PackageProdID, "pkg_starter");
  EXPECT_EQ(so().g_PackageGrade, "2");
  EXPECT_EQ(so().g_Currency, "1");
  EXPECT_TRUE(so().g_PackageItemBuy);
  EXPECT_TRUE(ShownSelf("UI Root (Package)/Camera"));

  // The items: a count, an empty one and none.
  ASSERT_EQ(At(kItems)->childCount(), 3);
  // The label is the name, " x " and the quantity. An empty quantity and a missing one look the
  // same: "Shrimp x " with nothing after it.
  const std::vector<std::string> labels = {"Willow Rod x 3", "Shrimp x ", "Shrimp x "};
  for (int i = 0; i < 3; ++i) {
    GameObject* item = At(kItems)->GetChild(i);
    EXPECT_EQ(item->Child("LabelItemName")->GetComponent<engine::UILabel>()->text, labels[i]) << i;
    EXPECT_TRUE(item->Child(i == 0 ? "ItemRod" : "ItemBait")->activeSelf()) << i;
  }
  EXPECT_EQ(
      At(kItems)->GetChild(0)->Child("Sprite (itembox_normal)")->GetComponent<engine::UISprite>()->spriteName,
      "itembox_rare");
}

TEST_F(PackageShopInfoTest, ARowClickRebuildsOnlyTheItemGridAndTheQuestionBuysTheSelection) {
  ShowThreePackages();
  // Kept to compare addresses after the click; rows that were rebuilt would be different objects.
  GameObject* firstRow = At(Row(0, ""));
  Click(*At(Row(1, ""))->GetComponent<ClickPackageShopList>());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["prod_id"], "pkg_angler");
  AnswerItems(
      nlohmann::json::array({{{"item_id", "A1000_0_rod_1"}, {"k_name", "item_willow_rod"}, {"qty", "1"}}}));
  EXPECT_EQ(At(kItems)->childCount(), 1);
  EXPECT_EQ(At(Row(0, "")), firstRow) << "the package rows stay";
  EXPECT_FALSE(so().g_ClickPackageItemList);
  EXPECT_EQ(so().g_PackageProdID, "pkg_angler");
  EXPECT_EQ(so().g_PackageGrade, "2") << "the grade stays the first package's";

  // The clicked row costs 300, so a question showing 12,000 proves that the price is taken from
  // the shared value. The currency is likewise set by hand, and "0" must give the cash icon even
  // though the sprite object is named after gold.
  so().g_Currency = "0";
  so().g_PackagePrice = "12000";
  Click(*At(std::string(kPanel) + "Button_PackBuy")->GetComponent<PackageBuyPopUp>());
  const std::string a = kAsk;
  EXPECT_TRUE(ShownSelf("Popup_BuyAsk/Camera"));
  EXPECT_EQ(Text(a + "Label_Item_Name"), "Angler Pack");
  EXPECT_EQ(Text(a + "Label_Gold_value"), "12,000");
  EXPECT_EQ(Sprite(a + "Sprite (Fishbook_icon_gold)"), "icon_cash");
  EXPECT_TRUE(ShownSelf(a + "Panel_Item/ItemPackage"));
  EXPECT_EQ(Sprite(a + "Panel_Item/ItemPackage"), "icon_pkg_angler");
  // Follows the shared grade "2" and so is rare; the clicked package's own grade "3" would give
  // "itembox_unique".
  EXPECT_EQ(Sprite(a + "Panel_Item/Sprite (Event_bg_Itemspace)"), "itembox_rare");
  EXPECT_EQ(so().prod_id, "pkg_angler");
  EXPECT_TRUE(so().g_PackageItemBuy);

  Click(*At(a + "bt2_2")->GetComponent<ClickBuyItemBtn>());
  ASSERT_EQ(Sent().size(), 1u);
  // The purchase names the product that opening the question stored in prod_id.
  EXPECT_EQ(Sent()[0]["req_id"], "prod_pruchase");
  EXPECT_EQ(Sent()[0]["prod_id"], "pkg_angler");
  ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_pruchase_ok",
                                      {{"category", "Fnd"}, {"item_list", nlohmann::json::array()}}));
  // The text set for "94" in SetUp shows that the message was looked up in the table.
  EXPECT_EQ(Text("Popup_Basic/Camera/Anchor/popup_a-1/text"), "bought");
  EXPECT_FALSE(so().g_PackagePupUp);
}

TEST_F(PackageShopInfoTest, AnEmptyListClearsThePanelAndAsksForNothing) {
  // Fills both grids and both lists first, since an empty answer to an empty shop would prove
  // nothing.
  ShowThreePackages();
  AnswerPackages({});
  // With no first package there is no content to ask for, so the clearing cannot wait for a second
  // answer and has to happen on this one.
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(At(kRows)->childCount(), 0);
  EXPECT_EQ(At(kItems)->childCount(), 0);
  EXPECT_TRUE(PackageShopInfo::Find()->m_PackageItemList.empty());
  EXPECT_TRUE(PackageShopInfo::Find()->m_PackageItemDetailList.empty());
}

}  // namespace
