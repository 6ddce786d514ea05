/*
 * Checks how a shop product turns into a block of the list and what a click on that block does.
 * The block tests open the shop, feed it a product list, step the runtime and look the block up by
 * name under the grid: a rod is found under its sort key, such as "0502", a line product under its
 * id. The category test instead instantiates the block template and calls the manager's operations
 * on it directly. The click test reads the state behind so() and the packets queued there, so it
 * empties the queue before clicking.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/CConvertKorean.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "shop/ShopFixture.h"
#include "shop/list/ShopItemBuyPopup.h"
#include "shop/list/ShopItemComp.h"
#include "shop/list/ShopRows.h"
#include "support/TestEnv.h"

namespace {

using engine::GameObject;
using shoptest::kGrid;

// A test may call Built repeatedly while the shop stays open: a later list takes the place of the
// earlier one, so cases in a loop can reuse one block name and still read fresh labels and
// sprites.
class ShopRows : public shoptest::ShopTest {
 protected:
  /// Builds the list of `products` and answers the block called `name`.
  GameObject* Built(const std::vector<nlohmann::json>& products, const std::string& name) {
    AnswerList(products);
    // The lookup below has to come after this step, so that it sees the grid as the new list
    // leaves it. Callers check the result for null before they use it.
    Step();
    return At(std::string(kGrid) + "/" + name);
  }
};

// Fills just the four fields that the expected keys are made of; everything else in the row keeps
// its default.
MyShopListInfo Row(const char* id, const char* parts, const char* level, const char* grade) {
  MyShopListInfo row;
  row.ProdId = id, row.m_Parts = parts, row.m_ReqLev = level, row.m_ItemGrade = grade;
  return row;
}

// For categories "0" and "4" the key is the level padded to two digits, then the category, then
// the grade: level 5, category 0, grade 2 gives "05" + "0" + "2" = "0502", and level 12, category
// 4, grade 0 gives "1240". The padding makes text order agree with level order, so "0941" (level
// 9) comes before "1240". Without it "9" would sort after "12".
TEST(ShopSortKey, RodsAndFloatsSortByLevelCategoryAndGradeOthersByTheirId) {
  struct Case {
    MyShopListInfo row;
    const char* key;
  };
  const Case cases[] = {
      {Row("p_rod_002", "0", "5", "2"), "0502"},
      {Row("p_float_003", "4", "12", "0"), "1240"},
      {Row("p_rod_001", "0", "0", "1"), "0001"},
      {Row("p_rod_009", "0", "10", "3"), "1003"},
      {Row("p_float_001", "4", "9", "1"), "0941"},
      {Row("p_line_001", "1", "5", "2"), "p_line_001"},
      {Row("p_top_001", "6", "3", "0"), "p_top_001"},
      // Not a whole number: the text as it is, no leading "0".
      {Row("p_rod_007", "0", "5a", "0"), "5a00"},
  };
  for (const Case& c : cases) EXPECT_EQ(shoprows::SortKey(c.row), c.key) << *c.row.ProdId;
}

// Level 5 is the boundary: a requirement of 4 or 5 stays white and 6 turns both labels red. A
// level that can't be read as a number is shown as it is, in white, and so doesn't count as too
// high.
TEST_F(ShopRows, LevelLabelsAreRedOnlyBelowTheRequiredLevel) {
  ASSERT_TRUE(Open());  // the player is level 5
  struct Case {
    const char* level;
    const char* lv;
    const char* now;
  };
  const Case cases[] = {
      {"0", "[ffffff]Lv.[-]", "[ffffff]1[-]"},     {"4", "[ffffff]Lv.[-]", "[ffffff]4[-]"},
      {"5", "[ffffff]Lv.[-]", "[ffffff]5[-]"},     {"6", "[FF0000]Lv.[-]", "[FF0000]6[-]"},
      {"six", "[ffffff]Lv.[-]", "[ffffff]six[-]"},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    // Category "1" is used because such a block is named by its product id. A rod's name would
    // change with the level, and the fixed paths below would miss it.
    GameObject* block = Built({Product("p_line_001", "1", c.level, "0")}, "p_line_001");
    ASSERT_NE(block, nullptr) << c.level;
    EXPECT_TRUE(block->FindChild("LabelLv.")->activeSelf());
    EXPECT_EQ(Text(std::string(kGrid) + "/p_line_001/LabelLv."), c.lv) << c.level;
    EXPECT_EQ(Text(std::string(kGrid) + "/p_line_001/LabelNowLv"), c.now) << c.level;
  }
  // This is the second build with the level "six", after the last case of the loop, and the
  // capture has been open for both. The count of 1 therefore says that the repeated bad value is
  // reported once and not once per build.
  Built({Product("p_line_001", "1", "six", "0")}, "p_line_001");
  EXPECT_EQ(log.Count("\"six\" is not a whole number"), 1);
}

// Grades 0 to 3 select normal, legend, rare and unique, in that order, and an unknown grade such
// as "7" falls back to normal. "-1" differs from that fallback in the icon alone, which becomes
// "grade_normal".
TEST_F(ShopRows, GradeSpritesFollowTheGradeWithMinusOneApart) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* grade;
    const char* icon;
    const char* box;
    const char* line;
  };
  const Case cases[] = {
      {"0", "icon_normal", "itembox_normal", "line_normal"},
      {"1", "icon_legend", "itembox_legend", "line_legend"},
      {"2", "icon_rare", "itembox_rare", "line_rare"},
      {"3", "icon_unique", "itembox_unique", "line_unique"},
      {"7", "icon_normal", "itembox_normal", "line_normal"},
      // The template's own box and line stay.
      {"-1", "grade_normal", "itembox_normal", "line_normal"},
  };
  for (const Case& c : cases) {
    GameObject* block = Built({Product("p_line_001", "1", "1", c.grade)}, "p_line_001");
    ASSERT_NE(block, nullptr) << c.grade;
    const std::string at = std::string(kGrid) + "/p_line_001/";
    // The names in brackets belong to the template's objects and stay the same whatever sprite is
    // set, so a path may say "grade_normal" while the sprite found there is "icon_rare".
    EXPECT_EQ(Sprite(at + "Sprite (grade_normal)"), c.icon) << c.grade;
    EXPECT_EQ(Sprite(at + "Sprite (itembox_normal)"), c.box) << c.grade;
    EXPECT_EQ(Sprite(at + "GradeLine"), c.line) << c.grade;
    EXPECT_TRUE(ShownSelf(at + "GradeLine")) << c.grade;
  }
}

TEST_F(ShopRows, ABlockShowsItsCurrencyPictureTextsAndCarriesItsClick) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* id;
    const char* parts;
    const char* currency;
    const char* coin;
    const char* picture;  ///< shown with the table's icon, or null
    const char* icon;
    const char* itemId;  ///< ShopItemBuyPopup.m_ItemID
  };
  const Case cases[] = {
      {"p_line_001", "1", "0", "icon_cash", "ItemFishinggut", "icon_line_001", "p_line_001"},
      {"p_bait_002", "2", "1", "icon_gold", "ItemBait", "icon_bait_002", "p_bait_002"},
      {"p_gbait_001", "3", "2", "icon_gold", "ItemGbait", "icon_gbait_001", "p_gbait_001"},
      // No "Item_prod" row: no sprite from the table and no item id.
      {"p_none", "1", "1", "icon_gold", "ItemFishinggut", "", ""},
  };
  for (const Case& c : cases) {
    // Currency "0" shows the cash coin, "1" and "2" the gold one. The popup still has to carry the
    // raw code, which is checked at the end of the loop, so "2" must not be folded into "1".
    nlohmann::json product = Product(c.id, c.parts, "1", "0", c.currency);
    product["prod_nm"] = "";
    product["price"] = "250";
    GameObject* block = Built({product}, c.id);
    ASSERT_NE(block, nullptr) << c.id;
    const std::string at = std::string(kGrid) + "/" + c.id + "/";
    EXPECT_EQ(Sprite(at + "Sprite (icon_gold)"), c.coin) << c.id;
    EXPECT_TRUE(ShownSelf(at + c.picture)) << c.id;
    // A product without a table row still shows the picture of its category, but there is no icon
    // to compare, so the sprite check is skipped for it.
    if (*c.icon) {
      EXPECT_EQ(Sprite(at + c.picture), c.icon) << c.id;
    }
    EXPECT_FALSE(ShownSelf(at + "ItemRod")) << c.id;
    EXPECT_EQ(Text(at + "Label"), "250") << c.id;
    EXPECT_FALSE(ShownSelf(at + "Label_num")) << "equipment tab";
    EXPECT_EQ(block->GetComponentByName("UIPanel"), nullptr) << "the block's own panel is removed";
    auto* comp = block->GetComponent<ShopItemComp>();
    auto* popup = block->GetComponent<ShopItemBuyPopup>();
    ASSERT_TRUE(comp && popup) << c.id;
    EXPECT_EQ(comp->ProdId, c.id);
    EXPECT_EQ(popup->m_ItemID, c.itemId);
    EXPECT_EQ(popup->m_ItemPrice, "250");
    EXPECT_EQ(popup->m_ItemPriceType, c.currency);
  }
  // The costume and skill tabs show the growth labels.
  Shop().eNowSelectPanel = CMyShopManager::MyRoomPanel::Costume;
  // The tab is switched before this build, because the block has to be created under the costume
  // tab for its growth labels to show.
  Built({Product("p_top_001", "6", "1", "0")}, "p_top_001");
  EXPECT_TRUE(ShownSelf(std::string(kGrid) + "/p_top_001/Label_num"));
  EXPECT_TRUE(ShownSelf(std::string(kGrid) + "/p_top_001/Label_text"));
}

TEST_F(ShopRows, CategoryOperationsPickThePictureAndTheName) {
  ASSERT_TRUE(Open());
  const char* pictures[] = {"ItemRod",  "ItemFishinggut", "ItemBait",  "ItemGbait",     "ItemFloat",
                            "ItemHair", "ItemUpper",      "ItemPants", "ItemAccessory", "ItemPackage"};
  const char* names[] = {"48", "49", "50", "51", "52", "53", "54", "55", "56", "58", "23"};
  for (const char* n : names) CConvertKorean::KoreaHashTable[n] = std::string("text ") + n;
  engine::Template tmpl = engine::LoadTemplate(shoprows::kBlockTemplate);
  ASSERT_TRUE(tmpl);
  // Runs from a null category (-1) past the last known one. Codes 0 to 9 have a picture of their
  // own and codes 0 to 10 a name, so 10 gets the coupon picture together with a real name, while
  // null, 11 and 12 get the coupon picture and leave the label at "before".
  for (int code = -1; code <= 12; ++code) {
    const engine::OptString parts = code < 0 ? engine::OptString() : engine::OptString(std::to_string(code));
    const std::string what = parts ? *parts : "null";
    GameObject* block = engine::Instantiate(tmpl);
    block->FindChild("LabelParts")->GetComponent<engine::UILabel>()->text = "before";
    block->FindChild("ItemPackage")->SetActive(true);
    CMyShopManager::ChildPicktureActiveFalse(*block);
    EXPECT_TRUE(block->FindChild("ItemPackage")->activeSelf()) << "left alone";
    // Hidden by hand since the call above leaves it shown; otherwise the loop over the pictures
    // would find two of them active for every category but 9.
    block->FindChild("ItemPackage")->SetActive(false);
    CMyShopManager::ActiveItemIcon(*block, parts, "icon_x");
    CMyShopManager::SetItemPartsName(*block, parts);
    const char* picture = code >= 0 && code <= 9 ? pictures[code] : "ItemCoupon";
    for (GameObject* child : block->children()) {
      // A position of 0 means that the name starts with "Item"; labels and other sprites are
      // passed over.
      if (child->name().rfind("Item", 0) != 0) continue;
      EXPECT_EQ(child->activeSelf(), child->name() == picture) << what << " " << child->name();
    }
    EXPECT_EQ(block->FindChild(picture)->GetComponent<engine::UISprite>()->spriteName, "icon_x") << what;
    EXPECT_TRUE(block->FindChild("LabelParts")->activeSelf()) << what;
    const std::string expected = code >= 0 && code <= 10 ? std::string("text ") + names[code] : "before";
    EXPECT_EQ(block->FindChild("LabelParts")->GetComponent<engine::UILabel>()->text, expected) << what;
    engine::Destroy(block);
  }
  // A block without a coupon picture shows nothing for an unknown category.
  GameObject* bare = GameObject::Create("bare");
  GameObject::Create("ItemRod", bare)->SetActive(false);
  CMyShopManager::ActiveItemIcon(*bare, engine::OptString("11"), "icon_x");
  EXPECT_FALSE(bare->FindChild("ItemRod")->activeSelf());
}

TEST_F(ShopRows, AProductClickMakesItTheCurrentItemAndAsksForItsContentEveryTime) {
  ASSERT_TRUE(Open());
  nlohmann::json rod = Product("p_rod_002", "0", "5", "2", "0");
  rod["price"] = "4000";
  // The rod is found under "0502", made from level 5, category 0 and grade 2, and not under its
  // product id.
  GameObject* block = Built({Product("p_line_001", "1", "1", "0"), rod}, "0502");
  ASSERT_NE(block, nullptr);
  auto* click = block->GetComponent<ShopItemBuyPopup>();
  click->m_ItemDesc = "desc";
  so().m_SendPacketList.clear();
  click->OnClick();
  EXPECT_EQ(*so().prod_id, "p_rod_002");
  EXPECT_EQ(*so().g_Currency, "0");
  EXPECT_EQ(so().SelectItemPrice, "4000");
  EXPECT_EQ(so().g_SelectCouponDesc, "desc");
  EXPECT_EQ(so().g_CurrItemPrice, "4000");
  EXPECT_EQ(so().g_CurrItemPriceType, "0");
  EXPECT_EQ(so().g_CurrItemID, "p_rod_002");
  EXPECT_EQ(so().g_CurrItemGrade, "2");
  EXPECT_TRUE(so().PackCountCheck);
  // No debounce: a second click at once asks again.
  click->OnClick();
  const std::vector<nlohmann::json> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(SentTexts()[0],
            R"({"category":"Fnd","req_id":"prod_item_info","prod_id":"p_rod_002","char_id":"c1"})");

  // A block whose product a later answer dropped copies nothing from the list and still asks.
  Shop().mHtProdID.clear();
  // The markers show whether the click still writes these two fields. With the product gone from
  // the table they must survive, while the request is sent all the same.
  so().g_Currency = "x";
  so().SelectItemPrice = "x";
  so().m_SendPacketList.clear();
  engine::LogCapture log;
  click->OnClick();
  EXPECT_EQ(*so().g_Currency, "x");
  EXPECT_EQ(so().SelectItemPrice, "x");
  EXPECT_EQ(so().g_CurrItemPrice, "4000");
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(log.Count("not in the list shown"), 1);
}

}  // namespace
