/*
 * Covers the ways to buy in the shop scene: the confirm popup, the two-button popup, the coupon
 * shop, and the questions and answers around them. Data passes between them through so(), where
 * the current item and product are stored, and through fields one button sets on another, such as
 * levelupshop. Requests are checked as exact text, so key order matters as well as the values. A
 * confirm is held back both by its debounce and by a purchase still waiting for its answer, and
 * the tests separate the two.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "platform/Runtime.h"
#include "shop/ShopFixture.h"
#include "shop/buy/ClickAskPopUpOK.h"
#include "shop/buy/ClickBuyItemBtn.h"
#include "shop/buy/CuponShopBuy.h"
#include "shop/buy/CuponShopPopUpData.h"
#include "shop/buy/SendBuyItem.h"
#include "shop/buy/TwoBtnPopupBuy.h"

namespace {

using engine::GameObject;

constexpr const char* kAsk = "Popup_BuyAsk/Camera/Anchor/popup_BuyAsk/";

class ShopBuy : public shoptest::ShopTest {
 protected:
  // The confirm button takes the product to buy from so().prod_id, so SetUp gives it the one that
  // the expected purchases name.
  void SetUp() override {
    ShopTest::SetUp();
    ASSERT_TRUE(Open());
    so().prod_id = "p_bait_002";
  }
  static ClickBuyItemBtn& Confirm() {
    return *At(std::string(kAsk) + "bt2_2")->GetComponent<ClickBuyItemBtn>();
  }
  /// Clicks `button` once its debounce has passed; the requests it sent.
  static std::vector<std::string> Click(engine::Component& button, double after = 0.6) {
    // Waiting comes before clearing, so the returned texts are only those this click sent. A small
    // `after` tests a click that comes too soon.
    engine::Runtime::Get().StepSeconds(after);
    so().m_SendPacketList.clear();
    button.OnClick();
    return SentTexts();
  }
  // Builds the whole request text; `levelUp` is "Y" or "N", matching the button's levelupshop
  // flag.
  static std::string Purchase(const std::string& prod, const char* levelUp) {
    return R"({"category":"Fnd","req_id":"prod_pruchase","char_id":"c1","prod_id":")" + prod +
           R"(","prod_lvl_up":")" + levelUp + "\"}";
  }
};

TEST_F(ShopBuy, TheBuyButtonFillsTheConfirmPopupFromTheCurrentItem) {
  struct Case {
    const char* id;
    const char* grade;
    const char* currency;
    const char* picture;  ///< the shown picture child
    const char* frame;
    const char* coin;
  };
  // The three cases cover the fallbacks as well. An empty id shows the coupon picture and the
  // normal frame even with grade "3", and currency "7" gives the gold coin just as "1" does; of
  // the values tried, only "0" gives cash.
  const Case cases[] = {
      {"B0001_2_bait_1", "2", "1", "ItemBait", "itembox_rare", "icon_gold"},
      {"A1000_0_rod_1", "0", "0", "ItemRod", "itembox_normal", "icon_cash"},
      {"", "3", "7", "ItemCoupon", "itembox_normal", "icon_gold"},  // no picture id: the coupon picture
  };
  GameObject* button = GameObject::Create("Button_buy");
  auto* buy = button->AddComponent<SendBuyItem>();
  for (const Case& c : cases) {
    so().g_CurrItemID = c.id;
    so().g_CurrItemGrade = c.grade;
    so().g_CurrItemPriceType = c.currency;
    so().g_CurrItemPrice = "12000";
    so().g_CurrItemName = "Shrimp";
    // Hiding the popup on every pass proves that this click opened it and not the previous one.
    At("Popup_BuyAsk/Camera")->SetActive(false);
    // The flag is false, true, false over the three cases, so the confirm button must copy it each
    // time and cannot keep an old value.
    buy->levelupshop = std::string(c.currency) == "0";
    buy->OnClick();
    const std::string a = kAsk;
    EXPECT_TRUE(ShownSelf("Popup_BuyAsk/Camera")) << c.id;
    EXPECT_EQ(Text(a + "Label_Gold_value"), "12,000");
    EXPECT_EQ(Text(a + "Label_Item_Name"), "Shrimp");
    EXPECT_TRUE(ShownSelf(a + "Panel_Item/" + c.picture)) << c.id;
    EXPECT_EQ(Sprite(a + "Panel_Item/Sprite (Event_bg_Itemspace)"), c.frame) << c.id;
    EXPECT_EQ(Sprite(a + "Sprite (Fishbook_icon_gold)"), c.coin) << c.id;
    EXPECT_EQ(Confirm().levelupshop, buy->levelupshop) << c.id;
  }
  EXPECT_FALSE(so().g_AutoBaitShop);
  // The button's own AutoBaitShop field is what raises the shared flag; the clicks above, made
  // without it, left the flag false.
  buy->AutoBaitShop = true;
  buy->OnClick();
  buy->OnClick();  // no debounce: twice is twice, and harmless
  EXPECT_TRUE(so().g_AutoBaitShop);
}

TEST_F(ShopBuy, EachBuyButtonSendsThePurchaseWithItsLevelUpFlagOneAtATime) {
  // The confirm button, with the package flag handed over.
  so().g_PackageItemBuy = true;
  Confirm().levelupshop = true;
  EXPECT_EQ(Click(Confirm()), std::vector<std::string>{Purchase("p_bait_002", "Y")});
  // The confirm moves the package mark from one flag to the other: g_PackageItemBuy goes down as
  // g_PackagePupUp goes up, so the mark is used once.
  EXPECT_TRUE(so().g_PackagePupUp);
  EXPECT_FALSE(so().g_PackageItemBuy);
  // A second confirm while the first waits for its answer buys nothing.
  engine::Runtime::Get().StepSeconds(1.0);
  // The extra second is longer than the 0.6 that lets a click through elsewhere, so the debounce
  // is not what stops this one. The list was not cleared, and its single entry is still the first
  // purchase.
  Confirm().OnClick();
  EXPECT_EQ(so().m_SendPacketList.size(), 1u);
  // The answer settles it: the next confirm buys again.
  so().m_SendPacketList.clear();
  // No answer handler runs here: the test empties the packet list itself, after which a confirm
  // goes out again, now with "N".
  Confirm().levelupshop = false;
  EXPECT_EQ(Click(Confirm()), std::vector<std::string>{Purchase("p_bait_002", "N")});
  // Click() empties the list before clicking, so no purchase is waiting and only the 0.1 second
  // gap can hold this confirm back.
  EXPECT_TRUE(Click(Confirm(), 0.1).empty()) << "inside the debounce";

  // The two-button popup: gold marks the purchase as a gold one; coupons do not.
  auto* two = At("Popup_Basic_TwoBtn/Camera/Anchor/Panel_popupBuy1/BuyBtn")->GetComponent<TwoBtnPopupBuy>();
  ASSERT_NE(two, nullptr);
  two->prodID = "gold_01";
  two->levelupshop = true;
  EXPECT_EQ(Click(*two), std::vector<std::string>{Purchase("gold_01", "Y")});
  EXPECT_TRUE(so().g_BuyGold);
  // Lowered by hand because no purchase answer arrives in this test; otherwise the coupon check
  // below would see the gold purchase's flag.
  so().g_BuyGold = false;
  so().m_SendPacketList.clear();
  two->buyID = TwoBtnBuyID::CouponBuy;
  two->levelupshop = false;
  EXPECT_EQ(Click(*two), std::vector<std::string>{Purchase("gold_01", "N")});
  EXPECT_FALSE(so().g_BuyGold);

  // A coupon row readies the two-button popup; the coupon buy button buys the row's coupon.
  auto* row = At("Popup_BuyEnchantCoupon/Camera/Anchor/Popup_BuyGold/PanelItem/Panel_Icon1")
                  ->GetComponent<CuponShopPopUpData>();
  ASSERT_NE(row, nullptr);
  row->m_ItemID = "coupon_10";
  row->m_ItemName = "Ten coupons";
  // Set back to GoldBuy so that the switch to CouponBuy can only come from the row click, which
  // sends nothing itself.
  two->buyID = TwoBtnBuyID::GoldBuy;
  EXPECT_TRUE(Click(*row).empty());
  EXPECT_EQ(two->buyID, TwoBtnBuyID::CouponBuy);
  EXPECT_EQ(two->prodID, "gold_01") << "the row leaves the popup's product";
  EXPECT_EQ(Text("Popup_Basic_TwoBtn/Camera/Anchor/Panel_popupBuy1/LabelQty"), "Ten coupons");
  auto* coupons = At("Popup_BuyEnchantCoupon/Camera/Anchor/ButtonBuy")->GetComponent<CuponShopBuy>();
  coupons->levelupshop = true;
  // The coupon's id travels from the row to this button and not through the two-button popup,
  // whose prodID remained "gold_01".
  EXPECT_EQ(Click(*coupons), std::vector<std::string>{Purchase("coupon_10", "Y")});
}

TEST_F(ShopBuy, TheExchangeQuestionsOkOpensTheShopItNamed) {
  auto* ok = At("Popup_Ask_Exchange/Camera/Anchor/Panel_popupBuy1/bt_ok")->GetComponent<ClickAskPopUpOK>();
  ASSERT_NE(ok, nullptr);
  struct Case {
    const char* type;
    const char* shown;  ///< the popup camera opened, or null
    const char* ctg;    ///< the list asked for, or null
  };
  // Gold and Coupon open a popup and request its list, Cash opens one without a request, and an
  // empty or unknown type does neither.
  const Case cases[] = {
      {"Gold", "Popup_BuyGold/Camera", "5"},
      {"Coupon", "Popup_BuyCoupon/Camera", "4"},
      {"Cash", "Popup_BuyCash/Camera", nullptr},
      {"", nullptr, nullptr},
      {"Gems", nullptr, nullptr},
  };
  for (const Case& c : cases) {
    // The cameras are closed on each pass, so one left open by the previous case cannot satisfy or
    // spoil the checks.
    for (const char* cam : {"Popup_BuyGold/Camera", "Popup_BuyCoupon/Camera", "Popup_BuyCash/Camera"})
      At(cam)->SetActive(false);
    so().g_CurPopupType = c.type;
    // Starts from a different scene value, so SCENE_GLOBAL_SHOP afterwards shows that the click
    // set it.
    so().SendScene = eScene::SCENE_SHOP_INFO;
    const std::vector<std::string> sent = Click(*ok);
    for (const char* cam : {"Popup_BuyGold/Camera", "Popup_BuyCoupon/Camera", "Popup_BuyCash/Camera"})
      EXPECT_EQ(ShownSelf(cam), c.shown && std::string(c.shown) == cam) << c.type << " " << cam;
    if (!c.ctg) {
      EXPECT_TRUE(sent.empty()) << c.type;
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << c.type;
    EXPECT_NE(sent[0].find(std::string(R"("shop_ctg":")") + c.ctg + "\""), std::string::npos);
    EXPECT_EQ(so().SendScene, eScene::SCENE_GLOBAL_SHOP);
  }
}

// The kind is only remembered in m_EmptySupplyItem; the request text is the same for all three
// kinds and, unlike a purchase, has no char_id.
TEST_F(ShopBuy, TheQuickSupplyOfferNamesTheEmptyKindAndCarriesNoCharacter) {
  for (const char* kind : {"Line", "Bait", "GBait"}) {
    so().m_SendPacketList.clear();
    Subsystems::Get<IShop>().SendFastSupplyItemInfo("B0001_2_bait_1", kind);
    EXPECT_EQ(so().m_EmptySupplyItem, kind);
    EXPECT_EQ(SentTexts(),
              std::vector<std::string>{
                  R"({"category":"Fnd","req_id":"prod_info_via_item","item_id":"B0001_2_bait_1"})"});
  }
}

TEST_F(ShopBuy, ThePurchaseAnswerShowsTheBoughtPopupAndAsksForTheMoney) {
  // Requests left from opening the scene are dropped, so the single basic_info counted below comes
  // from the purchase answer.
  so().m_SendPacketList.clear();
  ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_pruchase_ok",
                                      {{"category", "Fnd"}, {"item_list", nlohmann::json::array()}}));
  EXPECT_TRUE(ShownSelf("UI/Panel_popup1"));
  ASSERT_EQ(so().m_SendPacketList.size(), 1u) << "no supplies asked for outside the fishing scene";
  EXPECT_EQ(so().m_SendPacketList[0].m_ReqID, "basic_info");
}

}  // namespace
