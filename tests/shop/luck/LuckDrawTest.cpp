/*
 * Turns clicks on the lucky screen's buttons, and calls on its prize popup, into checks of the
 * requests queued, the shared flags set and the objects shown. LuckDraws clicks newly made buttons
 * and compares the exact JSON text they queue, while LuckReveal fills the won-prize lists by hand
 * and steps the popup through them. Both start from LuckTest, which opens the scene and empties
 * the request queue. The state lives in so() and Data(), so a loop over cases puts back what a
 * click changes before the next click.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/CConvertKorean.h"
#include "shop/luck/LuckBackBtn.h"
#include "shop/luck/LuckDrawButton.h"
#include "shop/luck/LuckFixture.h"
#include "shop/luck/LuckGlobalFunc.h"
#include "shop/luck/LuckTabButton.h"

namespace {

using engine::GameObject;
using lucktest::kPopup;
using lucktest::kUi;

// Click is public because the case lambdas call it through a LuckDraws&, and a test class derived
// from this one may not reach a protected member through a reference to its base.
class LuckDraws : public lucktest::LuckTest {
 protected:
  void SetUp() override {
    LuckTest::SetUp();
    // The equip tab gives the draws their "gacha_type":"E"; with TAP_DEFULT a draw click sends
    // nothing.
    so().TapNum = eLuckTapNum::TAP_EQUIP;
    engine::Runtime::Get().StepSeconds(0.6);
  }

 public:
  /// Clicks a new `Button` on a new object; the requests it sent.
  template <class Button>
  std::vector<std::string> Click() {
    // Emptied first, so the result holds this click's requests alone. The new component also
    // starts without an earlier click to be debounced against, which lets the case loops click
    // without moving the clock.
    so().m_SendPacketList.clear();
    GameObject::Create("button")->AddComponent<Button>()->OnClick();
    return SentTexts();
  }

 protected:
  static std::string Blocker() { return std::string(kUi) + "PanelBg/Sprite_turchx"; }
};

// The coupon button takes "premium" from the currency of the shown price: "0" sends premium 0 and
// "1" sends premium 1. Single draws raise the blocker and g_GachaFlage; batches leave the blocker
// down and clear the flag. A batch is 10 draws for cash or gold but 5 for coupons.
TEST_F(LuckDraws, EachDrawSendsItsRowAndSetsItsFlags) {
  struct Case {
    const char* name;
    std::function<std::vector<std::string>(LuckDraws&)> click;
    const char* currency;  // of the shown price
    bool blocker;
    const char* luckType;
    const char* draw;  // the members after "gacha_type"
    // basicInfo marks the rows where a second request, basic_info, must follow the draw; the
    // coupon batch sends the draw alone.
    bool gachaFlag, couponUse, basicInfo;
  } cases[] = {
      {"cash", [](LuckDraws& t) { return t.Click<ClickLuckCash>(); }, "0", true, "-1",
       R"("use_coupon_yn":"N","premium":"0","exec_cnt":"1","sale_yn":"N")", true, false, false},
      {"cash again", [](LuckDraws& t) { return t.Click<ClickLuckCashAgain>(); }, "0", true, "-1",
       R"("use_coupon_yn":"N","premium":"0","exec_cnt":"1","sale_yn":"Y")", true, false, false},
      {"gold", [](LuckDraws& t) { return t.Click<ClickLuckGold>(); }, "1", true, "-1",
       R"("use_coupon_yn":"N","premium":"1","exec_cnt":"1","sale_yn":"N")", true, false, false},
      {"coupon, premium machine", [](LuckDraws& t) { return t.Click<ClickLuckCoupon>(); }, "0", true, "0",
       R"("use_coupon_yn":"Y","premium":"0","exec_cnt":"1","sale_yn":"N")", true, true, false},
      {"coupon, normal machine", [](LuckDraws& t) { return t.Click<ClickLuckCoupon>(); }, "1", true, "0",
       R"("use_coupon_yn":"Y","premium":"1","exec_cnt":"1","sale_yn":"N")", true, true, false},
      {"cash batch", [](LuckDraws& t) { return t.Click<ClickLuckFiveCash>(); }, "0", false, "-1",
       R"("use_coupon_yn":"N","premium":"0","exec_cnt":"10","sale_yn":"N")", false, false, true},
      {"gold batch", [](LuckDraws& t) { return t.Click<ClickLuckFiveGold>(); }, "1", false, "-1",
       R"("use_coupon_yn":"N","premium":"1","exec_cnt":"10","sale_yn":"N")", false, false, true},
      {"coupon batch", [](LuckDraws& t) { return t.Click<ClickLuckFiveCoupon>(); }, "1", false, "0",
       R"("use_coupon_yn":"Y","premium":"1","exec_cnt":"5","sale_yn":"N")", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data().m_LuckPrice = {c.currency, "300"};
    // Hidden before each click, so a blocker left up by the row before can't pass for one raised
    // by this click.
    At(Blocker())->SetActive(false);
    so().m_LuckType.clear();
    so().g_GachaFlage = true;  // a single draw before: a batch clears it
    so().g_GachaCuponUse = false;
    const std::vector<std::string> sent = c.click(*this);
    // Fatal on a wrong count, because sent[0] and sent[1] are indexed below.
    ASSERT_EQ(sent.size(), c.basicInfo ? 2u : 1u);
    EXPECT_EQ(sent[0],
              std::string(R"({"category":"Fnd","char_id":"c1","req_id":"gacha_exec","gacha_type":"E",)") +
                  c.draw + "}");
    if (c.basicInfo) {
      EXPECT_EQ(sent[1], R"({"category":"Fnd","req_id":"basic_info","char_id":"c1"})");
      // The scene isn't part of the JSON text, so it is read from the queue entry itself.
      EXPECT_EQ(so().m_SendPacketList[1].m_Scene, eScene::SCENE_LUCK);
    }
    EXPECT_EQ(Shown(Blocker()), c.blocker);
    EXPECT_EQ(so().m_LuckType, c.luckType);
    EXPECT_EQ(so().g_GachaFlage, c.gachaFlag);
    EXPECT_EQ(so().g_GachaCuponUse, c.couponUse);
  }
}

TEST_F(LuckDraws, NoDrawWhilePlayingOrBeforeAPoolOrOffTheMachine) {
  so().m_LuckPlayFlage = true;
  EXPECT_TRUE(Click<ClickLuckGold>().empty());
  EXPECT_TRUE(Click<ClickLuckFiveCoupon>().empty());
  EXPECT_FALSE(Shown(Blocker()));
  // Cleared again, or the next click would be refused for the running draw and not for the missing
  // pool.
  so().m_LuckPlayFlage = false;

  so().TapNum = eLuckTapNum::TAP_DEFULT;
  EXPECT_TRUE(Click<ClickLuckCash>().empty()) << "no pool, no gacha type";
  EXPECT_FALSE(Shown(Blocker()));
  EXPECT_FALSE(so().g_GachaFlage);

  so().TapNum = eLuckTapNum::TAP_WEAR;
  // Both clicks go to one component with no time between them. Click would make a new button for
  // the second one, and the debounce would not show.
  auto* gold = GameObject::Create("Once_Gold")->AddComponent<ClickLuckGold>();
  gold->OnClick();
  gold->OnClick();
  EXPECT_EQ(SentTexts().size(), 1u) << "the second click falls within the debounce";
}

// The premium member runs against the button names: normal tabs send "1" and premium tabs "0". The
// type depends on the tab alone: wear is C1, equip is E and accessory is C2.
TEST_F(LuckDraws, TheTabsAskForTheirPoolOnTheirMachine) {
  struct Case {
    std::function<std::vector<std::string>(LuckDraws&)> click;
    const char* premium;
    const char* type;
    eLuckTapNum tap;
  } cases[] = {
      {[](LuckDraws& t) { return t.Click<ClickLuckNormalWearTap>(); }, "1", "C1", eLuckTapNum::TAP_WEAR},
      {[](LuckDraws& t) { return t.Click<ClickLuckNormalEquipTap>(); }, "1", "E", eLuckTapNum::TAP_EQUIP},
      {[](LuckDraws& t) { return t.Click<ClickLuckNormalAccesoryTap>(); }, "1", "C2",
       eLuckTapNum::TAP_ACCESSORY},
      {[](LuckDraws& t) { return t.Click<ClickLuckPremiumWearTap>(); }, "0", "C1", eLuckTapNum::TAP_WEAR},
      {[](LuckDraws& t) { return t.Click<ClickLuckPremiumEquipTap>(); }, "0", "E", eLuckTapNum::TAP_EQUIP},
      {[](LuckDraws& t) { return t.Click<ClickLuckPremiumAccesoryTap>(); }, "0", "C2",
       eLuckTapNum::TAP_ACCESSORY},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type + std::string(c.premium));
    // Both fields start at the opposite of what is expected, so the click itself has to set the
    // tab and clear m_reCoupon.
    so().TapNum = eLuckTapNum::TAP_DEFULT;
    so().m_reCoupon = true;
    const std::vector<std::string> sent = c.click(*this);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0],
              std::string(R"({"category":"Fnd","req_id":"gacha_prize_list","char_id":"c1","premium":")") +
                  c.premium + R"(","gacha_type":")" + c.type + "\"}");
    EXPECT_EQ(so().TapNum, c.tap);
    EXPECT_FALSE(so().m_reCoupon);
  }
}

TEST_F(LuckDraws, ClosingTheItemInfoPopupAsksForTheCouponsOnlyOnTheMachine) {
  At("Popup_Item_Info/Camera")->SetActive(true);
  const std::vector<std::string> sent = Click<LuckBackBtn>();
  EXPECT_FALSE(Shown("Popup_Item_Info/Camera"));
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], R"({"category":"Fnd","req_id":"gacha_coupon_list","char_id":"c1"})");
  // Without LuckData the same click queues nothing, so the coupon request depends on that object
  // being there. A frame is run after the destroy and before the click.
  engine::Destroy(GameObject::Find("LuckData"));
  engine::Runtime::Get().Step();
  EXPECT_TRUE(Click<LuckBackBtn>().empty());
}

// The reveal: the won prizes of one draw, one popup per caught ball.
class LuckReveal : public lucktest::LuckTest {
 protected:
  // Two items, two supplies and one gold prize make the five that m_LuckCnt announces.
  // m_TakeItemIndex is the position of the next prize to show, so it starts at 0. Currency "1"
  // keeps the one-more offer out of these tests.
  void SetUp() override {
    LuckTest::SetUp();
    LuckItemInfoData& d = Data();
    LuckTakeItemData rod;
    rod.m_ItemID = "A1000_0_rod_1", rod.m_Parts = "0", rod.m_ItemGrade = "1";
    LuckTakeItemData hat;
    hat.m_ItemID = "hair_002", hat.m_Parts = "5", hat.m_ItemGrade = "3";
    LuckTakeSupplyItem bait;
    bait.m_ItemID = "B0002_2_bait_1", bait.m_Parts = "2", bait.m_GainQty = "20", bait.m_ItemGrade = "3";
    LuckTakeSupplyItem line;
    line.m_ItemID = "line_002", line.m_Parts = "1", line.m_GainQty = "3", line.m_ItemGrade = "2";
    d.m_LuckTakeItemList = {rod, hat};
    d.m_LuckTakeSupplyItem = {bait, line};
    d.m_LuckTakeMoneyList = {{"500", "Gold"}};
    d.m_LuckPrice = {"1", "1500"};
    so().m_LuckCnt = "5";
    so().m_TakeItemIndex = 0;
  }
  static std::string Effect() {
    // The names of the shown panels are joined, so two effects at once give a text that equals no
    // expected value, and no effect gives "".
    const std::string p = kPopup;
    std::string shown;
    for (const char* e : {"Panel_Effect", "Panel_Effect_legend", "Panel_Effect_unique"})
      if (ShownSelf(p + e)) shown += e;
    return shown;
  }
  static std::string Line() { return Text(std::string(kPopup) + "text_StageName"); }
};

// Item effects follow the grade: 1 gives legend and 3 gives unique. The bait also has grade 3 yet
// shows the plain effect, so a supply's grade doesn't choose its panel. The prizes hold ids, and
// the names on the line come from the tables.
TEST_F(LuckReveal, EachCaughtBallShowsTheNextPrizeItemsThenSuppliesThenGold) {
  struct Step {
    const char* line;
    const char* effect;
    const char* icon;
  } steps[] = {
      {"Willow Rod", "Panel_Effect_legend", "ItemRod"},
      {"Captain Cap", "Panel_Effect_unique", "ItemHair"},
      {"Squid Strip X 20", "Panel_Effect", "ItemBait"},
      {"Nylon Line X 3", "Panel_Effect", "ItemFishinggut"},
      {"500 GOLD", "Panel_Effect", nullptr},
  };
  const std::string slot = std::string(kPopup) + "Panel_Item/";
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(steps[i].line);
    so().m_SendPacketList.clear();
    Screen().SetTakeItemPupup(false);
    EXPECT_EQ(Line(), steps[i].line);
    EXPECT_EQ(Effect(), steps[i].effect);
    // Exactly the expected icon may be on. The gold step has a null icon, and the && stops before
    // a std::string is built from it.
    for (const char* icon : {"ItemRod", "ItemHair", "ItemBait", "ItemFishinggut"})
      EXPECT_EQ(ShownSelf(slot + icon), steps[i].icon && icon == std::string(steps[i].icon)) << icon;
    EXPECT_TRUE(Shown("Popup_NewItem/Camera"));
    // Cuts the closing slash off kPopup to get the path of the panel itself.
    EXPECT_TRUE(Shown(std::string(kPopup).substr(0, std::string(kPopup).size() - 1)));
    EXPECT_EQ(so().m_TakeItemIndex, i + 1);
    EXPECT_EQ(Data().m_LuckTakeTotalItem.size(), 5u) << "rebuilt, not appended again";
    ASSERT_EQ(SentTexts().size(), 1u);
    EXPECT_EQ(SentTexts()[0], R"({"category":"Fnd","req_id":"basic_info","char_id":"c1"})");
  }
  EXPECT_EQ(Sprite(slot + "ItemCoupon"), "itemicon_gold");
  // Gold comes last, at index 4 after two items and two supplies, and is told apart by parts "-1".
  const LuckTakeTotalData gold = Data().m_LuckTakeTotalItem[4];
  EXPECT_EQ(gold.m_Parts, "-1");
  EXPECT_EQ(gold.m_Grade, "0");
  // An item carries no count, and its line has no " X n" ending as the supplies' lines do.
  EXPECT_EQ(Data().m_LuckTakeTotalItem[0].m_ItemCnt, "");

  Screen().SetTakeItemPupup(true);  // the discount catcher shows the last one again
  // Passing true shows the entry before the index, 5 - 1 = 4, and leaves the index at 5.
  EXPECT_EQ(Line(), "500 GOLD");
  EXPECT_EQ(so().m_TakeItemIndex, 5);

  // Hidden by hand because the earlier calls left it open; the next call, with the index at 5 of
  // 5, must not open it.
  At("Popup_NewItem/Camera")->SetActive(false);
  Screen().SetTakeItemPupup(false);
  EXPECT_EQ(so().m_TakeItemIndex, 0) << "past the last prize the index starts again";
  EXPECT_FALSE(Shown("Popup_NewItem/Camera"));
}

// Parts "4" turns on its own icon with the given sprite. Parts "12" falls back to ItemGoldCash,
// ignores the name "icon_x" and turns the float icon off again.
TEST_F(LuckReveal, AnItemSlotShowsTheIconOfItsCategoryOrGold) {
  GameObject& slot = *At(std::string(kPopup) + "Panel_Item");
  const std::string p = std::string(kPopup) + "Panel_Item/";
  LuckDataSetting::SetActiveItemCtg(slot, "4", "icon_float_002");
  EXPECT_TRUE(ShownSelf(p + "ItemFloat"));
  EXPECT_EQ(Sprite(p + "ItemFloat"), "icon_float_002");
  LuckDataSetting::SetActiveItemCtg(slot, "12", "icon_x");
  EXPECT_FALSE(ShownSelf(p + "ItemFloat"));
  EXPECT_TRUE(ShownSelf(p + "ItemGoldCash"));
  EXPECT_EQ(Sprite(p + "ItemGoldCash"), "itemicon_gold");
}

// At index 0 there is no prize to repeat, so the index must not drop below zero and no basic_info
// is sent.
TEST_F(LuckReveal, StepBackBeforeAnyPrizeShowsNothing) {
  Screen().SetTakeItemPupup(true);
  EXPECT_EQ(so().m_TakeItemIndex, 0);
  EXPECT_FALSE(Shown("Popup_NewItem/Camera"));
  EXPECT_TRUE(SentTexts().empty());
}

// The offer needs currency "0" and the prize whose number equals m_LuckCnt: with "10", nine calls
// hide the button and the tenth shows it.
TEST_F(LuckReveal, TheOneMoreOfferComesOnlyWithTheLastPrizeOfAPremiumDraw) {
  const std::string offer = std::string(kPopup) + "bt2_OneMore";
  struct Case {
    const char* name;
    const char* currency;
    const char* count;
    int prizes;
    std::vector<bool> shownAt;
  } cases[] = {
      {"single premium draw", "0", "1", 1, {true}},
      {"tenth of ten", "0", "10", 10, {false, false, false, false, false, false, false, false, false, true}},
      {"coupon batch of five on the premium machine", "0", "5", 5, {false, false, false, false, true}},
      {"gold machine never", "1", "1", 1, {false}},
  };
  Data().sale_per = "30";
  Data().cost = "210";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data().m_LuckPrice.m_Currency = c.currency;
    Data().m_LuckTakeItemList.clear();
    Data().m_LuckTakeSupplyItem.clear();
    // With the other two lists empty, the gold entries alone make up the count of prizes.
    Data().m_LuckTakeMoneyList.assign(static_cast<size_t>(c.prizes), {"100", "Gold"});
    so().m_LuckCnt = c.count;
    so().m_TakeItemIndex = 0;
    for (bool shown : c.shownAt) {
      // Set to the opposite of the expected state, so the call has to switch the button both ways.
      At(offer)->SetActive(!shown);
      Screen().SetTakeItemPupup(false);
      EXPECT_EQ(Shown(offer), shown) << so().m_TakeItemIndex;
    }
  }
  EXPECT_EQ(Text(offer + "/Sale_per"), "30%\r\n" + CConvertKorean::GetText("170"));
  EXPECT_EQ(Text(offer + "/One_More_Price"), "210");

  // The caught chest of the fishing scene: no machine, the button stays as it was.
  engine::Destroy(GameObject::Find("LuckData"));
  engine::Runtime::Get().Step();
  // The gold row left the button hidden, so it is turned on here to show that the popup doesn't
  // touch it without LuckData.
  At(offer)->SetActive(true);
  LuckGlobalFunc::ShowNewItemPopUp("9");
  EXPECT_TRUE(Shown(offer));
  EXPECT_EQ(Effect(), "") << "an unknown grade shows no effect";
  LuckGlobalFunc::ShowNewItemPopUp("2");
  EXPECT_EQ(Effect(), "Panel_Effect");
}

}  // namespace
