/*
 * Follows a purchase in the gold and coupon popups from the opening click to the answer. Opening a
 * popup sends a list request; the answer writes prices and a PopupBuyComp record onto the rows
 * already laid out; a row click copies that record into the shared two-button question, whose buy
 * button sends the purchase. The answer itself names no popup: so().GlobalShopCtg decides which
 * one is filled, so it must be set before the list arrives.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/CConvertKorean.h"
#include "platform/Runtime.h"
#include "shop/ShopFixture.h"
#include "shop/buy/BuyCouponProdBtn.h"
#include "shop/buy/BuyGold.h"
#include "shop/buy/BuyGoldProdBtn.h"
#include "shop/buy/ClickAskPopUpOK.h"
#include "shop/buy/PopupBuyComp.h"
#include "shop/buy/TwoBtnPopupBuy.h"

namespace {

using engine::GameObject;

// The three prefixes end in a slash, so a row or widget name can be appended directly.
constexpr const char* kGoldRows = "Popup_BuyGold/Camera/Anchor/PanelItem3/";
constexpr const char* kCouponRows = "Popup_BuyCoupon/Camera/Anchor/PanelItem/";
constexpr const char* kQuestion = "Popup_Basic_TwoBtn/Camera/Anchor/Panel_popupBuy1/";

// The gold and coupon popups of the shop scene and their purchase question.
class PopupBuy : public shoptest::ShopTest {
 protected:
  // Loading goes through the virtual Load(), which lets a derived fixture pick another scene. A
  // failed load is fatal here, and GoogleTest then skips the test body. The text stored under "94"
  // is the one the purchase answer is expected to show.
  void SetUp() override {
    ShopTest::SetUp();
    ASSERT_TRUE(Load());
    CConvertKorean::KoreaHashTable["94"] = "bought";
  }
  virtual bool Load() { return Open(); }
  /// Clicks `button` once its debounce has passed.
  static void Click(engine::Component& button) {
    // Time advances first and the list is cleared after it, so the list holds only what the click
    // sends. The cast to ButtonManager is unchecked: a component of another type must not be
    // passed in.
    engine::Runtime::Get().StepSeconds(0.6);
    so().m_SendPacketList.clear();
    static_cast<ButtonManager&>(button).OnClick();
  }
  static nlohmann::json Entry(const std::string& id, const std::string& price, const std::string& name) {
    return {{"prod_id", id}, {"price", price}, {"prod_nm", name}};
  }
  // The body carries no shop category, just as described by the entries given; callers choose the
  // popup through a click or by setting GlobalShopCtg.
  void AnswerRows(const std::vector<nlohmann::json>& entries) {
    nlohmann::json body = {{"category", "Fnd"}, {"prod_list", nlohmann::json(entries)}};
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_list_ok", body, eScene::SCENE_GLOBAL_SHOP));
  }
  // Returns every record on the row, so a test can tell an updated record from a second one added
  // by a repeated answer. The row itself must exist.
  static std::vector<PopupBuyComp*> Records(const std::string& row) {
    return At(row)->GetComponents<PopupBuyComp>();
  }
  static TwoBtnPopupBuy& BuyButton() {
    return *At(std::string(kQuestion) + "BuyBtn")->GetComponent<TwoBtnPopupBuy>();
  }
};

// The top panels that carry the gold button: the shop's and the main menu's.
class GoldPopupOnEachTopPanel : public PopupBuy, public ::testing::WithParamInterface<const char*> {
 protected:
  // The shop scene opens as in the base fixture. Any other scene is loaded by name, with old
  // requests dropped first, and counts as loaded only if it has a MainScene object.
  bool Load() override {
    if (std::string(GetParam()) == "Scene_shop_RE") return Open();
    so().m_SendPacketList.clear();
    return testenv::LoadSceneAndStart(GetParam()) && At("MainScene") != nullptr;
  }
};

// The scene name becomes part of the test name, so a new value may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Scenes, GoldPopupOnEachTopPanel, ::testing::Values("Scene_shop_RE", "Scene_main"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(GoldPopupOnEachTopPanel, TheGoldPopupFillsItsRowsOnceEachAndItsQuestionAsksInCash) {
  ASSERT_EQ(engine::Scenes::activeSceneName(), GetParam());
  GameObject* opener = At("UI/Camera/Anchor/Panel_userdata/Button_BuyGold");
  ASSERT_NE(opener, nullptr) << "the top panel's gold button";
  Click(*opener->GetComponent<BuyGold>());
  EXPECT_TRUE(ShownSelf("Popup_BuyGold/Camera"));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["req_id"], "prod_list");
  EXPECT_EQ(Sent()[0]["shop_ctg"], "5");
  EXPECT_EQ(so().SendScene, eScene::SCENE_GLOBAL_SHOP);

  // The first answer sets gold_01 to 1000 and gold_02 to 9000. The second lists only gold_02 at
  // 12000, so gold_01 must still read "1,000" while gold_02 moves to "12,000", with one record on
  // each row.
  const std::string g = kGoldRows;
  AnswerRows({Entry("gold_01", "1000", "prod_gold_01"), Entry("gold_02", "9000", "prod_gold_02"),
              Entry("gold_77", "5", "prod_gold_01")});
  // Opened again: the same rows take the latest prices, a product left out keeps its own.
  AnswerRows({Entry("gold_02", "12000", "prod_gold_02"), Entry("gold_77", "5", "prod_gold_01")});
  for (const char* row : {"gold_01", "gold_02"}) EXPECT_EQ(Records(g + row).size(), 1u) << row;
  EXPECT_EQ(Text(g + "gold_01/Cost"), "1,000");
  EXPECT_EQ(Text(g + "gold_02/Cost"), "12,000");
  EXPECT_TRUE(Records(g + "gold_03").empty()) << "not listed";
  EXPECT_EQ(At("Popup_BuyGold")->FindDeep("gold_77"), nullptr) << "a product the popup does not lay out";
  // The record keeps the price as sent, "12000", while the label shows "12,000". Its name is the
  // display text, not the sent "prod_gold_02", and the question below takes both name and picture
  // from it.
  const PopupBuyComp& record = *Records(g + "gold_02")[0];
  EXPECT_EQ(record.price, "12000");
  EXPECT_EQ(record.prodname, "5,500 Gold");
  EXPECT_EQ(record.spritename, "icon_buygold2");

  Click(*At(g + "gold_02")->GetComponent<BuyGoldProdBtn>());
  const std::string q = kQuestion;
  EXPECT_TRUE(ShownSelf("Popup_Basic_TwoBtn/Camera"));
  EXPECT_EQ(BuyButton().buyID, TwoBtnBuyID::GoldBuy);
  EXPECT_EQ(BuyButton().prodID, "gold_02");
  EXPECT_EQ(Text(q + "LabelQty"), "5,500 Gold");
  EXPECT_EQ(Text(q + "Label_Gold_value"), "12,000");
  EXPECT_EQ(Sprite(q + "Panel_Item/Sprite (icon_buycash1)"), "icon_buygold2");
  // Gold is paid for in cash, so the coin beside the price switches to icon_cash, although the
  // object's name says gold.
  EXPECT_EQ(Sprite(q + "Sprite (Fishbook_icon_gold)"), "icon_cash");

  // Its buy button buys the product; the answer says so.
  Click(BuyButton());
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["req_id"], "prod_pruchase");
  EXPECT_EQ(Sent()[0]["prod_id"], "gold_02");
  ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_pruchase_ok",
                                      {{"category", "Fnd"}, {"item_list", nlohmann::json::array()}}));
  // "bought" is the text SetUp stored under "94". The answer also lowers g_BuyGold, which a gold
  // purchase raises.
  EXPECT_EQ(Text("Popup_Basic/Camera/Anchor/popup_a-1/text"), "bought");
  EXPECT_FALSE(so().g_BuyGold);
}

TEST_F(PopupBuy, TheCouponPopupOpensFromTheExchangeQuestionAndAsksInGold) {
  // The question's OK button reads this type to decide which popup to open; "Coupon" leads to list
  // category "4".
  so().g_CurPopupType = "Coupon";
  Click(*At("Popup_Ask_Exchange/Camera/Anchor/Panel_popupBuy1/bt_ok")->GetComponent<ClickAskPopUpOK>());
  EXPECT_TRUE(ShownSelf("Popup_BuyCoupon/Camera"));
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Sent()[0]["shop_ctg"], "4");

  const std::string c = kCouponRows;
  // "free" cannot be parsed as a number, so it must pass unformatted through the row label and on
  // into the question's price.
  AnswerRows({Entry("coupon_02", "free", "prod_coupon_02")});
  EXPECT_EQ(Text(c + "coupon_02/Cost"), "free") << "a price that is no number is shown as sent";
  Click(*At(c + "coupon_02")->GetComponent<BuyCouponProdBtn>());
  const std::string q = kQuestion;
  EXPECT_EQ(BuyButton().buyID, TwoBtnBuyID::CouponBuy);
  EXPECT_EQ(BuyButton().prodID, "coupon_02");
  EXPECT_EQ(Text(q + "LabelQty"), "Enchant Coupon x5");
  EXPECT_EQ(Text(q + "Label_Gold_value"), "free");
  // Coupons are paid for in gold, the reverse of the gold popup, though both use the same question
  // widgets.
  EXPECT_EQ(Sprite(q + "Sprite (Fishbook_icon_gold)"), "icon_gold");
  EXPECT_EQ(Sprite(q + "Panel_Item/Sprite (icon_buycash1)"), "icon_buycoupon2");
}

// A list may fill a row only when its category names a popup, that popup is shown and the id is a
// plain row name. Each case breaks one of these: category "7" or "" names no popup, "5" with the
// camera off is hidden, and "gold_01/inner" is a path.
TEST_F(PopupBuy, AListForNoPopupOrAPopupNotShownOrARowNamedByAPathChangesNothing) {
  // A row below a row: an id read as a path would reach it.
  GameObject* nested = GameObject::Create("inner", At(std::string(kGoldRows) + "gold_01"));
  // The nested object gets its own Cost label, so an id followed as a path would turn "-" into
  // "700" and be noticed.
  GameObject::Create("Cost", nested)->AddComponent<engine::UILabel>()->text = "-";
  struct Case {
    const char* category;
    bool shown;
    const char* id;
  } cases[] = {
      {"7", true, "gold_01"}, {"5", false, "gold_01"}, {"", true, "gold_01"}, {"5", true, "gold_01/inner"}};
  // The coupon popup stays shown in every case, so only the category can keep coupon_01 from being
  // filled.
  At("Popup_BuyCoupon/Camera")->SetActive(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.category) + " " + c.id);
    At("Popup_BuyGold/Camera")->SetActive(c.shown);
    so().GlobalShopCtg = c.category;
    AnswerRows({Entry(c.id, "700", "prod_gold_01"), Entry("coupon_01", "700", "prod_coupon_01")});
    EXPECT_TRUE(Records(std::string(kGoldRows) + "gold_01").empty());
    EXPECT_TRUE(nested->GetComponents<PopupBuyComp>().empty());
    EXPECT_EQ(Text(std::string(kGoldRows) + "gold_01/inner/Cost"), "-");
    EXPECT_TRUE(Records(std::string(kCouponRows) + "coupon_01").empty()) << "the category names the popup";
  }
}

}  // namespace
