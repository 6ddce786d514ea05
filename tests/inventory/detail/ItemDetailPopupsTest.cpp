/*
 * Opens the item detail popup once per category and checks what the scene then shows: buttons,
 * labels, sprites, prices and log lines. A test fills the static answer records, then Show sets
 * the panel's category and origin and calls the matching method of IItemDetailPopup, and the path
 * helpers read the result back. Drawing happens inside that call, so record fields must be written
 * before it. Records, so() and scene keep their state from one Show to the next within a test, and
 * many cases rely on this to expose leftovers of the item before.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "character/detail/MySupplyItemDetailInfo.h"
#include "character/wearing/WearEquip.h"
#include "core/interfaces/IItemDetailPopup.h"
#include "core/interfaces/Subsystems.h"
#include "core/records/CMyItemDetailInfo.h"
#include "core/records/TotalInfo.h"
#include "data/CConvertKorean.h"
#include "inventory/MyInfoFixture.h"
#include "inventory/detail/CEquipDetailInfo.h"
#include "inventory/detail/DetailPopup.h"
#include "platform/Log.h"
#include "platform/UIControls.h"

namespace {

using engine::GameObject;
using D = CMyItemDetailInfo;
using S = MySupplyItemDetailInfo;

// Both prefixes end in a slash because P and B append the child path directly; the popup object
// itself is therefore looked up by its full path without the slash.
constexpr const char* kPopup = "UI/Camera/PanelpopupEq/";
constexpr const char* kBlock = "UI/Camera/PanelpopupEq/Myinfo_itemblock_equip/";
// The icon sprites of the item block, of which a popup should show one. ShownIcons looks at these
// names and no others, so an icon left out here could stay visible without failing a test.
constexpr const char* kIcons[] = {"SpriteAcc",   "SpriteBait",  "SpriteEtc",  "SpriteFishinggut",
                                  "SpriteFloat", "SpriteGbait", "SpriteHair", "SpritePants",
                                  "SpriteRod",   "SpriteUpper"};

// Sets the two columns the tests compare; the rest of the row keeps its defaults.
TotalInfo Row(const char* name, const char* icon) {
  TotalInfo row;
  row.KName = name;
  row.ItemIcon = icon;
  return row;
}

// Fixture with small item tables and captions that name their own text id. The helpers are static
// because they work on global records and scene paths, not on fixture members.
class ItemDetailPopups : public invtest::MyInfoTest {
 protected:
  void SetUp() override {
    MyInfoTest::SetUp();
    // A fatal failure here makes gtest skip the test body, so no test goes on to read popup
    // objects from a panel that did not open.
    ASSERT_TRUE(Open());
    // Each caption is "t" plus its id, so an expected "t35" says directly which text id the popup
    // must look up.
    for (const char* id : {"35", "36", "45", "46", "47", "102", "88", "89", "14", "0"})
      CConvertKorean::KoreaHashTable[id] = std::string("t") + id;
    // The hash maps an item id to a row index held as text. "rod_storm" gives "1" and so "Storm
    // Rod", while an id the hash lacks falls back to row 0, "First Rod". Row 0 has its own name in
    // each list, so a test can tell a hit from the fallback and one list from another.
    so().equipListEx = {Row("First Rod", "icon_first"), Row("Storm Rod", "icon_storm")};
    so().HashEquipEx = {{"rod_storm", "1"}, {"float_1", "0"}};
    so().costumeListEx = {Row("First Hat", "icon_hat"), Row("Sea Top", "icon_top")};
    so().HashCostumeEx = {{"top_1", "1"}};
    so().supplyListEx = {Row("First Line", "icon_line"), Row("Worm", "icon_worm")};
    so().HashSupplyEx = {{"worm_1", "1"}};
  }

  /// Opens the popup as the detail answer does for `category`, from the grid or a worn slot.
  static void Show(const std::string& category, bool fromGrid) {
    Panel().mSelectedCategory = category;
    Panel().bEquipNoEquip = fromGrid;
    IItemDetailPopup& popup = Subsystems::Get<IItemDetailPopup>();
    // For 0 to 8 just one of the four conditions holds. A larger number opens nothing, and text
    // that does not start with a number makes std::stoi throw.
    const int c = std::stoi(category);
    if (c == 0 || c == 4) popup.ShowEquipDetail();
    if (c >= 1 && c <= 3) popup.ShowUseDetail();
    if (c == 6 || c == 7) popup.ShowCosDetail();
    if (c == 5 || c == 8) popup.ShowSkillDetail();
  }
  // Fills the record of an owned item and selects the same id in so(). Grade, bind mark, enchant
  // and growth fields are not touched: within a test they keep what the last case wrote, so a case
  // that depends on them has to set them itself.
  static void Item(const std::string& id, const std::string& parts) {
    so().m_SelectMyITemID = id;
    D::mId = id;
    D::m_Parts = parts;
    D::mSellCost = "200";
    D::mRepairCost = "40";
    D::mDur = "80";
    D::mMaxDur = "100";
    D::mRequireLV = "5";
  }
  // Fills the record of a stackable supply. It writes the same selected id as Item, so when a test
  // calls both, the later call decides the selection. Level 2 and price 30 differ from Item's 5
  // and 200, which makes a value taken from the wrong record visible.
  static void Supply(const std::string& id, const std::string& qty) {
    so().m_SelectMyITemID = id;
    S::m_ItemID = id;
    S::m_Qty = qty;
    S::m_SellCost = "30";
    S::m_ReqLev = "2";
    S::m_ItemGrade = "2";
  }
  static std::string P(const std::string& path) { return kPopup + path; }
  static std::string B(const std::string& path) { return kBlock + path; }
  // Returns the visible icons in kIcons order. Comparing the whole list with a single name proves
  // both that the right icon is on and that the previous item's icon is off.
  static std::vector<std::string> ShownIcons() {
    std::vector<std::string> shown;
    for (const char* icon : kIcons)
      if (ShownSelf(B(icon))) shown.push_back(icon);
    return shown;
  }
  // The fill as a fraction from 0 to 1, where the label inside the bar shows a percentage: 0.25
  // goes with "25".
  static float Bar() {
    GameObject* bar = At(P("Button_upcloth/Progress Bar"));
    return bar->GetComponent<engine::UIProgressBar>()->value();
  }
};

// Each category's popup, opened from the grid and from a worn slot, in an order where each
// follows a popup of another kind: nothing of the item before shows.
TEST_F(ItemDetailPopups, EachKindShowsItsButtonsDurabilityAndIconInTheInventoryAndWorn) {
  // One popup with all that should be visible. A null `parts` also decides which record the loop
  // fills, and an empty `saleLabel` goes with a worn item, which cannot be sold from its slot.
  struct Case {
    const char* what;
    const char* category;
    const char* parts;  ///< for an owned item; null for a supply
    bool fromGrid;
    bool wear;
    const char* caption;
    bool sell;
    const char* saleLabel;
    bool repair;
    bool durabilities;  ///< "NowDur" and "MaxDur" shown with "/"
    const char* icon;
  };
  // Opened from a worn slot, categories 0, 1, 4, 5 and 7 hide the wear button, while 3 and 8 keep
  // it under caption t36. The worn line expects t35 although the row before it left t36, so the
  // caption is written even when its button is hidden.
  const Case cases[] = {
      {"owned rod", "0", "0", true, true, "t35", true, "200", true, true, "SpriteRod"},
      {"worn rod", "0", "0", false, false, "t36", false, "", true, true, "SpriteRod"},
      {"worn line", "1", nullptr, false, false, "t35", false, "", false, false, "SpriteFishinggut"},
      {"worn hair", "5", "5", false, false, "t36", false, "", true, true, "SpriteHair"},
      {"owned bait", "2", nullptr, true, true, "t35", true, "30", false, false, "SpriteBait"},
      {"worn accessory", "8", "8", false, true, "t36", false, "", true, true, "SpriteAcc"},
      {"worn ground bait", "3", nullptr, false, true, "t36", false, "", false, false, "SpriteGbait"},
      {"owned accessory", "8", "8", true, true, "t35", true, "200", true, true, "SpriteAcc"},
      {"worn float", "4", "4", false, false, "t36", false, "", true, true, "SpriteFloat"},
      {"owned top", "6", "6", true, true, "t35", true, "200", true, true, "SpriteUpper"},
      {"owned line", "1", nullptr, true, true, "t35", true, "30", false, false, "SpriteFishinggut"},
      {"worn pants", "7", "7", false, false, "t36", false, "", true, true, "SpritePants"},
      {"owned hair", "5", "5", true, true, "t35", true, "200", true, true, "SpriteHair"},
  };
  // Captures from before the first popup, so the error count after the loop covers every case.
  engine::LogCapture log;
  for (const Case& c : cases) {
    if (c.parts) {
      Item("rod_storm", c.parts);
    } else {
      // The quantity 7 comes back below as the expected text of "DurSlash".
      Supply("worm_1", "7");
    }
    Show(c.category, c.fromGrid);
    EXPECT_TRUE(ShownSelf("UI/Camera/PanelpopupEq")) << c.what;
    EXPECT_EQ(ShownSelf(P("Button_wear")), c.wear) << c.what;
    EXPECT_EQ(Text(P("Button_wear/Label")), c.caption) << c.what;
    // The component is expected even in the cases that hide the button.
    EXPECT_NE(At(P("Button_wear"))->GetComponent<WearEquip>(), nullptr) << c.what;
    EXPECT_EQ(ShownSelf(P("Button_sell")), c.sell) << c.what;
    EXPECT_EQ(Text(P("Sell_value/Label")), c.saleLabel) << c.what;
    EXPECT_EQ(ShownSelf(P("ButtonRepair")), c.repair) << c.what;
    EXPECT_EQ(ShownSelf(P("PanelDur/NowDur")), c.durabilities) << c.what;
    EXPECT_EQ(ShownSelf(P("PanelDur/MaxDur")), c.durabilities) << c.what;
    EXPECT_EQ(Text(P("PanelDur/durname")), c.durabilities ? "t88" : "t89") << c.what;
    // One label has two uses: it is the separator between the two durabilities of an item, and the
    // quantity of a supply.
    EXPECT_EQ(Text(P("PanelDur/DurSlash")), c.durabilities ? "/" : "7") << c.what;
    if (c.durabilities) {
      EXPECT_EQ(Text(P("PanelDur/NowDur")), "80") << c.what;
      EXPECT_EQ(Text(P("PanelDur/MaxDur")), "100") << c.what;
      EXPECT_EQ(Text(P("ButtonRepair/Label_gold")), "40") << c.what;
      EXPECT_EQ(Text(B("LabelLV")), "5") << c.what;
    } else {
      // The level must now come from the supply record; a leftover from the item shown before
      // would read 5.
      EXPECT_EQ(Text(B("LabelLV")), "2") << c.what;
      EXPECT_FALSE(ShownSelf(B("Enchant"))) << c.what;
      EXPECT_FALSE(ShownSelf(P("Button_up"))) << c.what;
    }
    // Item sets durability 80, well above the limit of the repair mark, and a supply shows no mark
    // at all.
    EXPECT_FALSE(ShownSelf(B("Icon_repair"))) << c.what;
    EXPECT_EQ(ShownIcons(), std::vector<std::string>{c.icon}) << c.what;
    // Categories are single digits, so the first character identifies them. Categories 0 and 4
    // find "rod_storm" in the equipment hash. Categories 5 to 8 read the costume list, whose hash
    // lacks that id, so its first row "First Hat" is right for them.
    const std::string name =
        c.parts ? (c.category[0] == '0' || c.category[0] == '4' ? "Storm Rod" : "First Hat") : "Worm";
    EXPECT_EQ(Text(B("LabelDesc")), name) << c.what;
  }
  // The scene holds every object the four popups draw.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing scene object"), 0);
}

TEST_F(ItemDetailPopups, TheBoundMarkFollowsTheItemAndNeverShowsForASupply) {
  struct Case {
    const char* category;
    const char* bind;
    bool shown;
  };
  // Category 1 is the telling case: the item record says bound, yet the popup draws a supply and
  // must hide the mark.
  for (const Case& c : {Case{"0", "1", true}, Case{"6", "0", false}, Case{"7", "1", true},
                        Case{"1", "1", false}, Case{"5", "1", true}, Case{"8", "0", false}}) {
    // Both records are filled for every case because the category, not the test, decides which one
    // the popup reads.
    Item("top_1", c.category);
    Supply("worm_1", "1");
    D::mBind = c.bind;
    Show(c.category, true);
    EXPECT_EQ(ShownSelf(B("Sprite (txt_mine)")), c.shown) << c.category << " bind " << c.bind;
  }
}

// SalePrice drops the commas before it parses, and gives 0 for empty text or text that is no whole
// number, so "1,000" reads 1000 and "1.5" reads 0. A price of 0 means there is nothing to sell.
TEST_F(ItemDetailPopups, ARodsPriceIsStoredWithoutCommasAndShownFormattedAndAZeroPriceHidesTheSale) {
  // `price` is what the answer brings, `stored` what mSellCost holds after the popup has been
  // drawn, and `label` what the player sees.
  struct Case {
    const char* category;
    const char* price;
    bool fromGrid;
    const char* stored;
    bool sell;
    const char* label;
  };
  // In categories 0 and 4 the popup rewrites mSellCost itself: "12,345,678" is stored as
  // "12345678" and grouped again for the label. This happens for a worn rod too, though its label
  // stays empty. A zero price from the grid leaves a single space in the label, not an empty text,
  // and "0,000" counts as zero.
  for (const Case& c :
       {Case{"0", "1,000", true, "1000", true, "1,000"},
        Case{"4", "12,345,678", true, "12345678", true, "12,345,678"}, Case{"0", "0", true, "0", false, " "},
        Case{"0", "1,000", false, "1000", false, ""}, Case{"6", "0", true, "0", false, " "},
        Case{"5", "2500", true, "2500", true, "2,500"},
        // A costume's price keeps its separators as stored, and still sells.
        Case{"6", "1,000", true, "1,000", true, "1,000"}, Case{"8", "0,000", true, "0,000", false, " "}}) {
    Item("rod_storm", c.category);
    // Must come after Item, which resets the price to 200, and before Show, which may rewrite it.
    D::mSellCost = c.price;
    Show(c.category, c.fromGrid);
    EXPECT_EQ(D::mSellCost, c.stored) << c.category << " " << c.price;
    EXPECT_EQ(ShownSelf(P("Button_sell")), c.sell) << c.category << " " << c.price;
    EXPECT_EQ(Text(P("Sell_value/Label")), c.label) << c.category << " " << c.price;
  }
  // A supply's price: with separators it sells, without one the label empties.
  for (const Case& c : {Case{"2", "1,200", true, "1,200", true, "1,200"},
                        Case{"2", "300", true, "300", true, "300"}, Case{"2", "0", true, "0", false, ""}}) {
    // `stored` is not compared in this loop. A supply's zero price leaves an empty label, where an
    // item's leaves a single space.
    Supply("worm_1", "3");
    S::m_SellCost = c.price;
    Show(c.category, c.fromGrid);
    EXPECT_EQ(ShownSelf(P("Button_sell")), c.sell) << c.price;
    EXPECT_EQ(Text(P("Sell_value/Label")), c.label) << c.price;
  }
  // The one reader of every sale popup.
  for (const auto& [text, value] : std::initializer_list<std::pair<const char*, int>>{
           {"1,000", 1000}, {"12,345,678", 12345678}, {"999", 999}, {"", 0}, {"1.5", 0}, {"n/a", 0}})
    EXPECT_EQ(detailpopup::SalePrice(text), value) << text;
}

// A price of "1.5" reads 0 and so hides the sale; a durability of "n/a" reads 0, falls below the
// repair limit and shows the mark.
TEST_F(ItemDetailPopups, NumbersThatAreNotWholeReadAsZeroAndAreLoggedOnce) {
  Item("top_1", "6");
  D::mSellCost = "1.5";
  D::mDur = "n/a";
  engine::LogCapture log;
  Show("6", true);
  // The second draw parses the same two texts again; the counts of 1 below prove that a text is
  // not reported twice.
  Show("6", true);
  EXPECT_FALSE(ShownSelf(P("Button_sell")));
  EXPECT_EQ(Text(P("Sell_value/Label")), " ");
  EXPECT_TRUE(ShownSelf(B("Icon_repair")));
  // The durability label shows the text as it was sent; just the comparison for the repair mark
  // uses the parsed 0.
  EXPECT_EQ(Text(P("PanelDur/NowDur")), "n/a");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"1.5\" is no whole number"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"n/a\" is no whole number"), 1);

  Supply("worm_1", "lots");
  Show("2", true);
  // Unlike a durability, a quantity is shown from its parsed value, so bad text appears as "0".
  EXPECT_EQ(Text(P("PanelDur/DurSlash")), "0");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "\"lots\" is no whole number"), 1);
}

TEST_F(ItemDetailPopups, TheRepairMarkShowsBelowDurabilityFourAndAnUnlimitedSupplySaysSo) {
  // The limit is a fixed number and not a share of the maximum, which stays at 100 here: 3 shows
  // the mark and 4 does not. An empty durability reads 0 and shows it as well.
  for (const auto& [dur, mark] : {std::pair{"3", true}, std::pair{"4", false}, std::pair{"", true}}) {
    Item("rod_storm", "0");
    D::mDur = dur;
    Show("0", true);
    EXPECT_EQ(ShownSelf(B("Icon_repair")), mark) << "durability " << dur;
  }
  // A quantity of -1 stands for unlimited: the label shows text id 14 in place of a number. The
  // repair mark tested just before must be gone too.
  Supply("worm_1", "-1");
  Show("3", true);
  EXPECT_EQ(Text(P("PanelDur/DurSlash")), "t14");
  EXPECT_FALSE(ShownSelf(B("Icon_repair")));
}

TEST_F(ItemDetailPopups, TheGrowthBarShowsTheExpRatioRoundedHalfToEven) {
  // `bar` is the exact ratio and `percent` the rounded text, so the two may differ slightly: 1 of
  // 8 fills 0.125 and reads "12".
  struct Case {
    const char* growth;
    const char* maxGrowth;
    const char* exp;
    const char* maxExp;
    float bar;
    const char* percent;
  };
  // One category for each of the three methods that draw owned items: costume, skill and
  // equipment.
  for (const char* category : {"6", "5", "0"}) {
    // At full growth, 10 of 10, the bar is full whatever the experience says; 5 of 8 would
    // otherwise fill 0.625. Below that, 12.5 rounds down to 12 and 37.5 up to 38, both to the even
    // neighbour. A maximum of 0 must give an empty bar and not a division by zero.
    for (const Case& c : {Case{"10", "10", "5", "8", 1.0f, "100"}, Case{"3", "10", "30", "120", 0.25f, "25"},
                          Case{"3", "10", "1", "8", 0.125f, "12"}, Case{"3", "10", "3", "8", 0.375f, "38"},
                          Case{"3", "10", "5", "0", 0.0f, "0"}, Case{"3", "10", "0", "0", 0.0f, "0"}}) {
      Item("top_1", category);
      // "G" switches the popup from the enchant button to the growth bar, which is why
      // "Button_upcloth" is shown and "Button_up" hidden.
      D::m_GrowOrEncht = "G";
      D::m_Growth = c.growth;
      D::m_MaxGrowth = c.maxGrowth;
      D::m_CurExp = c.exp;
      D::m_CurMaxExp = c.maxExp;
      Show(category, true);
      const std::string what = std::string(category) + ": " + c.exp + " of " + c.maxExp;
      EXPECT_TRUE(ShownSelf(P("Button_upcloth"))) << what;
      EXPECT_FALSE(ShownSelf(P("Button_up"))) << what;
      EXPECT_EQ(Text(P("Button_upcloth/Label_num")), c.growth) << what;
      EXPECT_FLOAT_EQ(Bar(), c.bar) << what;
      EXPECT_EQ(Text(P("Button_upcloth/Progress Bar/Label_num")), c.percent) << what;
    }
  }
}

// Every item popup hides the enchant button at the highest level, and leaves no price of the
// item shown before; below it the button shows the next enchant's prices.
TEST_F(ItemDetailPopups, TheEnchantButtonShowsTheNextPricesAndHidesAtTheHighestLevel) {
  // No case here sets m_GrowOrEncht to "G", so the enchant button is expected and not the growth
  // bar. The categories reach the equipment, costume and skill methods, the last one twice.
  for (const char* category : {"0", "6", "5", "8"}) {
    Item("top_1", category);
    D::mEnchantLV = "3";
    D::mEnchantCost = "900";
    D::mEnchantCostCoupon = "2";
    Show(category, true);
    EXPECT_TRUE(ShownSelf(P("Button_up"))) << category;
    EXPECT_FALSE(ShownSelf(P("Button_upcloth"))) << category;
    EXPECT_EQ(Text(P("Button_up/Label_gold")), "900") << category;
    EXPECT_EQ(Text(P("Button_up/Label_coupon")), "2") << category;
    EXPECT_TRUE(ShownSelf(B("Enchant"))) << category;
    EXPECT_EQ(Text(B("Enchant")), "+3") << category;

    D::mEnchantLV = "9";  // the answer leaves the costs of the item before
    Show(category, true);
    // The record still holds 900 and 2, so the popup has to blank the labels because of the level
    // and cannot just copy the costs. The "+9" beside the icon stays.
    EXPECT_FALSE(ShownSelf(P("Button_up"))) << category;
    EXPECT_EQ(Text(P("Button_up/Label_gold")), "") << category;
    EXPECT_EQ(Text(P("Button_up/Label_coupon")), "") << category;
    EXPECT_EQ(Text(B("Enchant")), "+9") << category;

    // Level 0 draws no "+0"; the label is hidden.
    D::mEnchantLV = "0";
    Show(category, true);
    EXPECT_FALSE(ShownSelf(B("Enchant"))) << category;
  }
}

TEST_F(ItemDetailPopups, TheGradeNamesFrameAndBadgeAndAnUnknownGradeKeepsTheName) {
  struct Case {
    const char* grade;
    const char* name;
    const char* frame;
    const char* badge;
  };
  // Category 1 brings in the supply popup, which takes its grade from the other record.
  for (const char* category : {"0", "7", "1"}) {
    // The order matters: grade 4 has no name of its own, so the label keeps "t47" from the grade 3
    // row just before it. Its frame and badge are still replaced, by the empty frame and the
    // normal badge.
    for (const Case& c : {Case{"0", "t45", "itembox_normal", "Detail_icon_normal"},
                          Case{"1", "t102", "itembox_legend", "Detail_icon_legend"},
                          Case{"2", "t46", "itembox_rare", "Detail_icon_rare"},
                          Case{"3", "t47", "itembox_unique", "Detail_icon_unique"},
                          Case{"4", "t47", "itembox_empty", "Detail_icon_normal"}}) {
      Item("top_1", category);
      Supply("worm_1", "1");
      D::mGrade = c.grade;
      // Has to follow Supply, which sets the grade to 2.
      S::m_ItemGrade = c.grade;
      Show(category, true);
      const std::string what = std::string(category) + " grade " + c.grade;
      EXPECT_EQ(Text(P("Panelrare/Label_rare")), c.name) << what;
      EXPECT_EQ(Sprite(B("SlicedSprite (bg_itemspace)")), c.frame) << what;
      EXPECT_EQ(Sprite(B("SpriteGrade")), c.badge) << what;
    }
  }
}

// What the popups leave for the enchant popup and the others: the item's icon, name and grade.
TEST_F(ItemDetailPopups, ItemPopupsRecordTheItemAndAnUnknownIdShowsTheFirstRow) {
  struct Case {
    const char* category;
    const char* id;
    const char* name;
    const char* icon;
  };
  // The ids with "no_such" are missing from their hash, so name and icon both come from row 0 of
  // the list the category uses.
  for (const Case& c :
       {Case{"0", "rod_storm", "Storm Rod", "icon_storm"},
        Case{"4", "no_such_float", "First Rod", "icon_first"}, Case{"6", "top_1", "Sea Top", "icon_top"},
        Case{"8", "no_such_acc", "First Hat", "icon_hat"}}) {
    Item(c.id, c.category);
    // The category text serves as a grade that differs in each case. It is recorded as it stands,
    // even where it names no known grade, such as "8".
    D::mGrade = c.category;
    Show(c.category, true);
    EXPECT_EQ(Text(B("LabelDesc")), c.name) << c.id;
    EXPECT_EQ(engine::TextOrEmpty(so().m_SelectMyItemName), c.name) << c.id;
    EXPECT_EQ(engine::TextOrEmpty(so().SelectMyItemIcon), c.icon) << c.id;
    EXPECT_EQ(engine::TextOrEmpty(so().g_SlecetMyItemGrade), c.category) << c.id;
    // Stops the test before the index below, which would be undefined on an empty list.
    ASSERT_EQ(ShownIcons().size(), 1u) << c.id;
    EXPECT_EQ(Sprite(B(ShownIcons()[0])), c.icon) << c.id;
  }
  // A supply's popup records nothing.
  Supply("no_such_line", "1");
  Show("1", true);
  EXPECT_EQ(Text(B("LabelDesc")), "First Line");
  // Still the name recorded by the last item of the loop, although the supply popup has drawn
  // "First Line" since.
  EXPECT_EQ(engine::TextOrEmpty(so().m_SelectMyItemName), "First Hat");
}

TEST_F(ItemDetailPopups, WithoutTheDetailComponentsNothingIsDrawnAndItIsLogged) {
  engine::LogCapture log;
  Item("rod_storm", "0");
  // Destroy takes effect at the next step, so Step has to run before the popup is opened.
  engine::Destroy(At("MyInfoDetail")->GetComponent<CEquipDetailInfo>());
  Step();
  Show("0", true);
  // Opening it again must not repeat the error, as the count of 1 shows.
  Show("0", true);
  EXPECT_FALSE(ShownSelf("UI/Camera/PanelpopupEq"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "MyInfoDetail has no CEquipDetailInfo"), 1);
  // DestroyImmediate works at once, so no step is needed before the next Show.
  engine::DestroyImmediate(At("MyInfoDetail"));
  Show("6", true);
  EXPECT_FALSE(ShownSelf("UI/Camera/PanelpopupEq"));
  // The count matches on the object's name, so it includes the earlier message about the missing
  // component and adds one for the missing object.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "MyInfoDetail"), 2);
}

}  // namespace
