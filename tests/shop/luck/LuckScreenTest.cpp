/*
 * Drives the lucky machine's screen inside its loaded scene and compares what the player would see
 * with expected text, sprites and visibility. Each test puts prizes, coupon counts or character
 * data into the shared records, calls one screen or packet method, and then reads scene objects
 * back by path. Outgoing requests are compared as whole strings, so field order is part of what is
 * checked. The shared records keep their values between the cases of a test, so each loop resets
 * whatever its checks depend on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/util/Utility.h"
#include "platform/Log.h"
#include "platform/Scenes.h"
#include "shop/luck/ClickItemList.h"
#include "shop/luck/LuckFixture.h"
#include "shop/luck/LuckPackets.h"

namespace {

using engine::GameObject;
using lucktest::kPopup;
using lucktest::kUi;

class LuckScreen : public lucktest::LuckTest {
 protected:
  // Category, grade and level are the three sort keys and stay text, so a case can pass values
  // such as "x" or "?" that are no number. The name is built from the id and the durability is
  // fixed at 90, which is what the grid test later expects on its labels.
  static LuckItemData Prize(const std::string& id, const std::string& parts, const std::string& grade,
                            const std::string& level) {
    LuckItemData p;
    p.m_ItemID = id;
    p.m_Parts = parts;
    p.m_ItemGrade = grade;
    p.m_ReqLev = level;
    p.m_MaxDur = "90";
    p.m_ItemName = "name " + id;
    return p;
  }
  // Reads the shared list in its present order, so it shows a sort only when called after
  // SortLuckItem.
  static std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const LuckItemData& p : Data().m_LuckItemList) ids.push_back(p.m_ItemID);
    return ids;
  }
};

TEST_F(LuckScreen, TheSceneCarriesEveryObjectTheScreenLooksUpAndAsksForTheNormalWearPool) {
  // Both prefixes end in a slash, so child names are appended directly.
  const std::string u = kUi, p = kPopup;
  for (const std::string& path :
       {u + "Panel_List/Scroll View/Grid", u + "PanelBg/Sprite_turchx", u + "PanelCoupon/LabelQty",
        u + "PanelCoupon/Sprite (Luck_icon_coupon_1)", u + "PanelCoupon/Sprite (Luck_icon_coupon_2)",
        u + "Panel_User/userData/Label_level", u + "Panel_User/userData/Label_id",
        u + "Panel_User/Label_gold", u + "Panel_User/Label_exp", u + "Panel_User/Label_cash",
        u + "Panel_User/Progress Bar", p + "Panel_Effect", p + "Panel_Effect_legend",
        p + "Panel_Effect_unique", p + "bt2_OneMore/Sale_per", p + "bt2_OneMore/One_More_Price",
        p + "Panel_Item/ItemAccessory", p + "text_StageName",
        std::string("Popup_Item_Info/Camera/Anchor/Panel_Package_popup3/ButtonX")}) {
    // A non-fatal check, so that one run reports every missing path instead of stopping at the
    // first.
    EXPECT_NE(At(path), nullptr) << path;
  }
  for (const char* button :
       {"Once_Cash", "Tenth_Cash", "Once_Gold", "Tenth_Gold", "Once_Coupon", "Tenth_Coupon"})
    EXPECT_NE(At(u + "Panel_Btn/" + button + "/LabelGold"), nullptr) << button;
  EXPECT_EQ(Sprite(u + "Panel_topright_btn/btn3/Background"), "btn_home");
  // The popup itself has no trailing slash, so the last character of the prefix is cut off before
  // the lookup.
  EXPECT_EQ(Screen().m_TakePupup.get(), At(std::string(kPopup).substr(0, std::string(kPopup).size() - 1)));

  // Prize blocks are created at run time and are not in the scene, so their child names have to be
  // checked on an instance of the template. The assertion stops the test before an unloaded
  // template is instantiated.
  engine::Template block = engine::LoadTemplate(LuckDataSetting::kBlockTemplate);
  ASSERT_TRUE(block);
  GameObject* made = engine::Instantiate(block);
  for (const char* child :
       {"SpriteGrade", "Sprite (itembox_normal)", "LabelLV", "MaxDur", "NowDur", "LabelDesc"})
    EXPECT_NE(made->Child(child), nullptr) << child;

  // The machine's start-up asks for the basics and the coupons; the pool follows on the first frame.
  ASSERT_EQ(firstRequests.size(), 3u);
  EXPECT_EQ(firstRequests[0], R"({"category":"Fnd","req_id":"basic_info","char_id":"c1"})");
  EXPECT_NE(firstRequests[1].find(R"("req_id":"gacha_coupon_list")"), std::string::npos);
  // The normal machine is premium "1" and the wear pool is "C1", the code GachaType gives for
  // TAP_WEAR.
  EXPECT_EQ(
      firstRequests[2],
      R"({"category":"Fnd","req_id":"gacha_prize_list","char_id":"c1","premium":"1","gacha_type":"C1"})");
  // The shared tab has to agree with the pool just requested.
  EXPECT_EQ(so().TapNum, eLuckTapNum::TAP_WEAR);
}

TEST_F(LuckScreen, PrizesSortByCategoryThenBestGradeThenHighestLevel) {
  // Category order is a table and not numeric: 5, 6, 8, 1, 3, 2 in the second case. Grades rank 1,
  // 3, 2, 0, with unknown ones last. In the first case the float is the only legend, yet category
  // 4 follows category 0, so it ends up last. Among the rods grade 2 beats grade 0 although the
  // normal rod has level 10 and one rare rod only 5; between the two rare rods level 20 goes
  // before 5.
  struct Case {
    const char* name;
    std::vector<LuckItemData> prizes;
    std::vector<std::string> order;
  } cases[] = {
      {"legend float and three rods",
       {Prize("legend float", "4", "1", "1"), Prize("normal rod 10", "0", "0", "10"),
        Prize("rare rod 5", "0", "2", "5"), Prize("rare rod 20", "0", "2", "20")},
       {"rare rod 20", "rare rod 5", "normal rod 10", "legend float"}},
      {"the category table, then grades legend, unique, rare, normal",
       {Prize("bait", "2", "0", "1"), Prize("gbait", "3", "0", "1"), Prize("line", "1", "0", "1"),
        Prize("acc", "8", "0", "1"), Prize("top normal", "6", "0", "1"), Prize("top rare", "6", "2", "1"),
        Prize("top unique", "6", "3", "1"), Prize("top legend", "6", "1", "1"), Prize("hair", "5", "0", "1")},
       {"hair", "top legend", "top unique", "top rare", "top normal", "acc", "line", "gbait", "bait"}},
      {"equal keys keep the answer's order",
       {Prize("b", "0", "2", "5"), Prize("a", "0", "2", "5"), Prize("c", "0", "2", "5")},
       {"b", "a", "c"}},
      {"unknown categories and grades after every known one, in the answer's order",
       {Prize("cat 9", "9", "1", "1"), Prize("rod ?", "0", "x", "1"), Prize("cat -", "-1", "1", "1"),
        Prize("rod 4", "0", "4", "1"), Prize("bait", "2", "0", "1"), Prize("rod normal", "0", "0", "1"),
        Prize("no level", "0", "0", "?")},
       {"rod normal", "no level", "rod ?", "rod 4", "bait", "cat 9", "cat -"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Assigning the whole list drops the previous case's prizes; the sort then reorders this
    // shared list in place.
    Data().m_LuckItemList = c.prizes;
    Data().SortLuckItem();
    EXPECT_EQ(Ids(), c.order);
  }
  // The comparison gives 0 for equal keys even though the ids differ, so it cannot by itself
  // settle the order of such prizes. The "b", "a", "c" case above pins that they stay as they
  // came.
  EXPECT_EQ(LuckItemInfoData::LuckItemSort(Prize("a", "0", "2", "5"), Prize("b", "0", "2", "5")), 0);
  // A negative result puts the first argument ahead. Category is compared before grade: the second
  // prize has the better grade, 1 against 2, but category 4 comes after 0.
  EXPECT_LT(LuckItemInfoData::LuckItemSort(Prize("a", "0", "2", "5"), Prize("b", "4", "1", "5")), 0);
}

TEST_F(LuckScreen, TheGridShowsOneBlockPerPrizeThatAsksForItsDetail) {
  const std::string grid = std::string(kUi) + "Panel_List/Scroll View/Grid";
  // One prize has a known grade and the other the unknown grade 9, to cover both paths of the
  // badge.
  Data().m_LuckItemList = {Prize("A1000_0_rod_1", "0", "1", "7"), Prize("hair_001", "5", "9", "3")};
  Screen().SetLuckItemList();
  Screen().SetLuckItemList();  // a second answer replaces the blocks
  // Children are counted after a frame, by which time the blocks of the first call are gone: two
  // prizes shown twice must give 2 blocks, not 4.
  engine::Runtime::Get().Step();
  GameObject* parent = At(grid);
  ASSERT_EQ(parent->childCount(), 2);
  GameObject* rod = parent->GetChild(0);
  // The same grade "1" has two sprite names, "grade_magic" on the badge and "itembox_legend" on
  // the frame, so one cannot be derived from the other by swapping the prefix.
  EXPECT_EQ(Sprite(grid + "/" + rod->name() + "/SpriteGrade"), "grade_magic");
  EXPECT_TRUE(rod->Child("SpriteGrade")->activeSelf());
  EXPECT_EQ(rod->Child("Sprite (itembox_normal)")->GetComponent<engine::UISprite>()->spriteName,
            "itembox_legend");
  EXPECT_TRUE(rod->Child("ItemRod")->activeSelf());
  EXPECT_EQ(rod->Child("LabelLV")->GetComponent<engine::UILabel>()->text, "7");
  // Prize fills only the maximum durability, so a prize not yet won is shown with its current
  // durability equal to that maximum.
  EXPECT_EQ(rod->Child("NowDur")->GetComponent<engine::UILabel>()->text, "90");
  EXPECT_EQ(rod->Child("LabelDesc")->GetComponent<engine::UILabel>()->text, "name A1000_0_rod_1");
  GameObject* hair = parent->GetChild(1);
  EXPECT_EQ(hair->Child("SpriteGrade")->GetComponent<engine::UISprite>()->spriteName, "")
      << "an unknown grade leaves the badge as the template has it";

  auto* click = rod->GetComponent<ClickItemList>();
  ASSERT_NE(click, nullptr);
  // Each block keeps its own prize's data, which is how a click knows which item to ask about.
  EXPECT_EQ(click->m_ItemInfo.m_ReqLev, "7");
  engine::Runtime::Get().StepSeconds(0.6);
  click->OnClick();
  EXPECT_EQ(so().currentItemID, "A1000_0_rod_1");
  ASSERT_EQ(SentTexts().size(), 1u);
  EXPECT_EQ(SentTexts()[0],
            R"({"category":"Fnd","req_id":"item_detail_before_issued","item_id":"A1000_0_rod_1"})");

  // An empty list must still clear the grid, or the previous machine's prizes would stay on view.
  Data().m_LuckItemList.clear();
  Screen().SetLuckItemList();
  engine::Runtime::Get().Step();
  EXPECT_EQ(At(grid)->childCount(), 0);
}

TEST_F(LuckScreen, TheDrawButtonsFollowTheMachineAndItsCoupons) {
  // Currency "0" looks only at the premium count and "1" only at the normal one, so the first case
  // keeps its cash buttons despite 3 normal coupons. The batch label is five times the cost: 300
  // gives 1500 and 3000 gives 15000. Only the single gold price gets a separator, so 1500 reads
  // "1,500" beside "7500". A cost that is no number is shown as it came, with a blank batch label.
  struct Case {
    const char* name;
    const char* currency;
    const char* premiumCoupons;
    const char* normalCoupons;
    const char* cost;
    const char* once;
    const char* batch;
    const char* onceLabel;
    const char* batchLabel;
  } cases[] = {
      {"cash machine without coupons", "0", "0", "3", "300", "Once_Cash", "Tenth_Cash", "300", "1500"},
      {"cash machine, no separators", "0", "0", "3", "3000", "Once_Cash", "Tenth_Cash", "3000", "15000"},
      {"cash machine with coupons", "0", "2", "0", "300", "Once_Coupon", "Tenth_Coupon", nullptr, nullptr},
      {"gold machine without coupons", "1", "5", "0", "1500", "Once_Gold", "Tenth_Gold", "1,500", "7500"},
      {"gold machine with coupons", "1", "0", "1", "1500", "Once_Coupon", "Tenth_Coupon", nullptr, nullptr},
      {"coupon count never received", "1", "", "", "1500", "Once_Coupon", "Tenth_Coupon", nullptr, nullptr},
      {"a cost that is no number", "1", "0", "0", "12a", "Once_Gold", "Tenth_Gold", "12a", ""},
  };
  const std::string panel = std::string(kUi) + "Panel_Btn/";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    so().p_coupon_qty = c.premiumCoupons;
    so().n_coupon_qty = c.normalCoupons;
    // All six buttons are switched on first, so a button found hidden was hidden by SetLuckPrice
    // in this case and not by an earlier one.
    for (const char* b :
         {"Once_Cash", "Tenth_Cash", "Once_Gold", "Tenth_Gold", "Once_Coupon", "Tenth_Coupon"})
      At(panel + b)->SetActive(true);
    Screen().SetLuckPrice(c.cost, c.currency);
    // Exactly the expected pair may remain visible. The names are wrapped in std::string because
    // comparing two char pointers would compare addresses.
    for (const char* b :
         {"Once_Cash", "Tenth_Cash", "Once_Gold", "Tenth_Gold", "Once_Coupon", "Tenth_Coupon"})
      EXPECT_EQ(Shown(panel + b), b == std::string(c.once) || b == std::string(c.batch)) << b;
    // Coupon cases carry null labels, and comparing a string with null is undefined, so they must
    // skip this step.
    if (c.onceLabel) {
      EXPECT_EQ(Text(panel + c.once + "/LabelGold"), c.onceLabel);
      EXPECT_EQ(Text(panel + c.batch + "/LabelGold"), c.batchLabel);
    }
  }
}

TEST_F(LuckScreen, TheCouponPanelShowsTheCountAndIconOfTheShownMachine) {
  const std::string panel = std::string(kUi) + "PanelCoupon/";
  // The two counts differ so that reading the wrong one shows up.
  so().p_coupon_qty = "4";
  so().n_coupon_qty = "9";
  Screen().SetCoupon("0");
  EXPECT_EQ(Text(panel + "LabelQty"), "4");
  EXPECT_TRUE(Shown(panel + "Sprite (Luck_icon_coupon_1)"));
  EXPECT_FALSE(Shown(panel + "Sprite (Luck_icon_coupon_2)"));
  // Switching machines has to hide the first icon as well as show the second, since both occupy
  // the same panel.
  Screen().SetCoupon("1");
  EXPECT_EQ(Text(panel + "LabelQty"), "9");
  EXPECT_FALSE(Shown(panel + "Sprite (Luck_icon_coupon_1)"));
  EXPECT_TRUE(Shown(panel + "Sprite (Luck_icon_coupon_2)"));
}

TEST_F(LuckScreen, ThePlayerPanelShowsTheShareOfTheLevelCompleted) {
  // The bar is experience divided by what the level needs, and the label is that share in whole
  // percent, rounded down: 399 of 400 is 0.9975 and reads 99, not 100. For 2900 of 10000,
  // multiplying 0.29 by 100 in floating point gives slightly less than 29, and plain truncation
  // would show 28. Unusable input gives 0 in both places.
  struct Case {
    const char* name;
    const char* level;
    const char* exp;
    float bar;
    const char* percent;
  } cases[] = {
      {"a quarter of level 1 (400 to go)", "1", "100", 0.25f, "25"},
      {"just short of the next level", "1", "399", 0.9975f, "99"},
      {"29 in 100 is not cut to 28 (level 9 needs 10000)", "9", "2900", 0.29f, "29"},
      {"no next-level row", "10", "500", 0.0f, "0"},
      {"experience that is no number", "1", "lots", 0.0f, "0"},
      {"a level that is no number", "", "100", 0.0f, "0"},
  };
  const std::string panel = std::string(kUi) + "Panel_User/";
  CharacterInfoEx& character = *CharacterInfoEx::Find();
  character.char_id = "c1";
  // Gold arrives as bare digits and gets separators on the label; cash that already has its comma
  // must come out unchanged.
  character.gold = "1234567";
  character.cash = "5,000";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    character.lvl = c.level;
    character.exp = c.exp;
    // No case expects 0.7, so a bar that was never written fails even where 0 is the answer.
    Utility::SetSliderValue(At(panel + "Progress Bar"), 0.7f);
    Subsystems::Get<IShop>().SetUserInfoData();
    EXPECT_EQ(Text(panel + "userData/Label_level"), c.level);
    EXPECT_EQ(Text(panel + "userData/Label_id"), "c1");
    EXPECT_EQ(Text(panel + "Label_gold"), "1,234,567");
    EXPECT_EQ(Text(panel + "Label_cash"), "5,000");
    EXPECT_NEAR(Utility::GetSliderValue(At(panel + "Progress Bar")), c.bar, 1e-4);
    EXPECT_EQ(Text(panel + "Label_exp"), c.percent);
  }

  engine::LogCapture log;
  engine::Destroy(At(panel + "Progress Bar"));
  engine::Destroy(At(panel + "Label_exp"));
  // The frame lets the destruction finish, so that the next refresh really finds neither object.
  engine::Runtime::Get().Step();
  character.lvl = "2";
  Screen().SetUserInfoData();
  EXPECT_EQ(Text(panel + "userData/Label_level"), "2");
  EXPECT_EQ(log.Count("missing scene object"), 0) << "both are optional";
}

TEST_F(LuckScreen, TheRequestsCarryTheirFieldsInOrder) {
  // The sends are wrapped in functions so that each runs inside the loop, after the list was
  // cleared. The draw request puts char_id before req_id, unlike the others.
  struct Case {
    const char* name;
    std::function<void()> send;
    const char* text;
  } cases[] = {
      {"pool", [] { LuckPackets::SendLuckType(eLuckTapNum::TAP_ACCESSORY, true, "0"); },
       R"({"category":"Fnd","req_id":"gacha_prize_list","char_id":"c1","premium":"0","gacha_type":"C2"})"},
      {"no pool", [] { LuckPackets::SendLuckType(eLuckTapNum::TAP_DEFULT, false, "1"); },
       R"({"category":"Fnd","req_id":"gacha_prize_list","char_id":"c1","premium":"1","gacha_type":""})"},
      {"draw", [] { LuckPackets::SendLuckExecution("E", "1", "10", "N", "Y"); },
       R"({"category":"Fnd","char_id":"c1","req_id":"gacha_exec","gacha_type":"E","use_coupon_yn":"N","premium":"1","exec_cnt":"10","sale_yn":"Y"})"},
      {"coupons", [] { LuckPackets::SendGachaCouponList(); },
       R"({"category":"Fnd","req_id":"gacha_coupon_list","char_id":"c1"})"},
      {"chest", [] { Subsystems::Get<IShop>().SendTreasureOpen("77"); },
       R"({"category":"Fnd","req_id":"open_treasure","char_id":"c1","fishing_seq":"77"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    so().m_SendPacketList.clear();
    c.send();
    ASSERT_EQ(SentTexts().size(), 1u);
    EXPECT_EQ(SentTexts()[0], c.text);
  }
  // These values are left over from the loop: the count comes from the draw case and the tab from
  // the second pool case, the last one to set it. Reordering the cases can change the result.
  EXPECT_EQ(so().m_LuckCnt, "10");
  EXPECT_EQ(so().TapNum, eLuckTapNum::TAP_DEFULT);
  EXPECT_EQ(LuckPackets::GachaType(eLuckTapNum::TAP_WEAR), "C1");
  EXPECT_EQ(LuckPackets::GachaType(eLuckTapNum::TAP_EQUIP), "E");
}

}  // namespace
