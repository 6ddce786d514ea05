/*
 * Drives the auto-bait shop by feeding server answers to the analyzer and then reading the
 * widgets, the shared state in so() and the queued requests. The fixture builds a small object
 * tree by hand, so no scene is loaded. Control runs in a chain: the button asks for a list, the
 * answer fills the grid, a row click stores the product in so() and asks for its content, and that
 * answer opens the buy popup. The g_AutoBaitShop flag links these steps, so the order of clicks
 * and answers matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state/GameDataObject.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"
#include "shop/ShopFixture.h"
#include "shop/autobait/ClickAutoBaitPenal.h"
#include "shop/autobait/ClickAutoBaitShop.h"
#include "shop/autobait/CreateAutoBaitShop.h"

namespace {

using engine::GameObject;

constexpr const char* kGrid = "Item_AutoBite_Shop/Grid";
constexpr const char* kPopup = "Popup_Item_Info/Camera/Anchor/Panel_Package_popup3/";

// The fishing scene's auto-bait shop, on its own: its camera and grid, the player at level 5.
class AutoBaitShop : public shoptest::ShopTest {
 protected:
  // The camera starts inactive so that a later shown camera proves an answer opened it. Both
  // fields are assigned before Step(), so the first stepped frame already finds the camera and the
  // grid.
  void SetUp() override {
    ShopTest::SetUp();
    GameObject* root = GameObject::Create(CreateAutoBaitShop::kObjectName);
    shop = root->AddComponent<CreateAutoBaitShop>();
    GameObject* camera = GameObject::Create("Camera", root);
    camera->SetActive(false);
    GameObject* grid = GameObject::Create("Grid", root);
    grid->AddComponent<engine::UIGrid>();
    GameObject::Create("Panel_popup1", root)->SetActive(false);
    shop->m_ShopCamera = camera;
    shop->m_ShopGride = grid;
    Step();
  }
  // Delivers the list under the same scene value that the shop button puts in its request.
  // ASSERT_TRUE in a helper leaves only the helper, so the calling test runs on after a failure
  // here.
  void Answer(const std::vector<nlohmann::json>& products) {
    nlohmann::json body = {{"category", "Fnd"}};
    body["prod_list"] = nlohmann::json(products);
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_list_ok", body, eScene::SCENE_INGAME_AUTOBAIT));
  }
  CreateAutoBaitShop* shop = nullptr;
};

TEST_F(AutoBaitShop, TheButtonAsksForTheMapsBaitWithMinusOneForNoMap) {
  auto* button = GameObject::Create("Button_AutoBaitShop")->AddComponent<ClickAutoBaitShop>();
  // Map 3 must give region "3" and map -1 the literal region "-1". The level-up flag is set before
  // each click so that its later false value can only come from the click.
  for (int map : {3, -1}) {
    GameDataObject::GetInstance()->m_iMapID = map;
    engine::Runtime::Get().StepSeconds(0.6);
    so().m_SendPacketList.clear();
    so().m_LevUpShop = true;
    button->OnClick();
    EXPECT_EQ(
        SentTexts(),
        std::vector<std::string>{
            R"({"category":"Fnd","req_id":"prod_list","char_id":"c1","all_yn":"N","shop_ctg":"A","region":")" +
            std::to_string(map) + "\"}"});
    EXPECT_EQ(so().m_SendPacketList[0].m_Scene, eScene::SCENE_INGAME_AUTOBAIT);
    EXPECT_FALSE(so().m_LevUpShop);
  }
}

// With the player at level 5, required levels 4 and 5 get the [3DB7CC] colour and level 6 gets
// [FF0000], so an equal level counts as reached. The third product passes "0" as its last argument
// and gets the cash icon; the other two leave it out and get gold.
TEST_F(AutoBaitShop, TheListShowsEachBaitWithItsLevelColourAndPriceAsReceived) {
  nlohmann::json low = Product("p_bait_001", "2", "4", "0");
  low["price"] = "1200";
  Answer({low, Product("p_bait_002", "2", "5", "2"), Product("p_bait_003", "2", "6", "3", "0")});
  ASSERT_EQ(At(kGrid)->childCount(), 3);
  EXPECT_TRUE(ShownSelf("Item_AutoBite_Shop/Camera"));
  struct Case {
    int row;
    const char* now;
    const char* coin;
  };
  for (const Case& c : {Case{0, "[3DB7CC]4[-]", "icon_gold"}, Case{1, "[3DB7CC]5[-]", "icon_gold"},
                        Case{2, "[FF0000]6[-]", "icon_cash"}}) {
    GameObject* block = At(kGrid)->GetChild(c.row);
    EXPECT_EQ(block->FindChild("LabelNowLv")->GetComponent<engine::UILabel>()->text, c.now) << c.row;
    // The child keeps the name "Sprite (icon_gold)" for both currencies; only its spriteName
    // changes, so the lookup works for the cash row too.
    EXPECT_EQ(block->FindChild("Sprite (icon_gold)")->GetComponent<engine::UISprite>()->spriteName, c.coin);
    EXPECT_FALSE(block->FindChild("LabelParts")->activeSelf());
  }
  EXPECT_EQ(At(kGrid)->GetChild(0)->FindChild("Label")->GetComponent<engine::UILabel>()->text, "1200");
  // An empty list still shows the shop.
  At("Item_AutoBite_Shop/Camera")->SetActive(false);
  // The camera was hidden just before, so its shown state below proves that the empty answer
  // reopened the shop, while the three earlier rows must be gone.
  Answer({});
  Step();
  EXPECT_EQ(At(kGrid)->childCount(), 0);
  EXPECT_TRUE(ShownSelf("Item_AutoBite_Shop/Camera"));
}

TEST_F(AutoBaitShop, AProductClickMakesItTheCurrentItemAndItsContentOpensTheBuyPopup) {
  nlohmann::json bait = Product("p_bait_002", "2", "3", "2");
  bait["price"] = "1500";
  Answer({bait});
  auto* click = At(kGrid)->GetChild(0)->GetComponent<ClickAutoBaitPenal>();
  ASSERT_NE(click, nullptr);
  engine::Runtime::Get().StepSeconds(0.6);
  so().m_SendPacketList.clear();
  click->OnClick();
  // The click fills two sets of fields: those of the auto-bait shop and those of the current item
  // that the buy popup reads. Both must name the same product and the same price, "1500".
  EXPECT_TRUE(so().g_AutoBaitShop);
  EXPECT_EQ(so().g_AutoBaitShopPrice, "1500");
  EXPECT_EQ(so().g_AutoBaitShopCurrency, "1");
  EXPECT_EQ(so().g_AutoBaitShopProdID, "p_bait_002");
  EXPECT_EQ(so().currentItemID, "p_bait_002");
  EXPECT_EQ(*so().prod_id, "p_bait_002");
  EXPECT_EQ(so().g_CurrItemPrice, "1500");
  EXPECT_EQ(so().g_CurrItemGrade, "2");
  EXPECT_EQ(so().g_ItemReqLev, "3");
  EXPECT_EQ(SentTexts(),
            std::vector<std::string>{
                R"({"category":"Fnd","req_id":"prod_item_info","prod_id":"p_bait_002","char_id":"c1"})"});

  so().m_SendPacketList.clear();
  nlohmann::json content = {{"category", "Fnd"}};
  content["prod_item_list"] = nlohmann::json::array({{{"item_id", "B0001_2_bait_1"}, {"parts", "2"}}});
  ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_item_info_ok", content));
  // The content answer uses up the flag that the click raised. The popup shows "1500" without a
  // separator, and currency "1" selects the gold sprite over the cash one.
  EXPECT_FALSE(so().g_AutoBaitShop);
  ASSERT_EQ(so().m_SendPacketList.size(), 1u);
  EXPECT_EQ(so().m_SendPacketList[0].m_ReqID, "item_detail_before_issued");
  const std::string p = kPopup;
  EXPECT_TRUE(ShownSelf(p + "Buy_value/Sprite (icon_gold)"));
  EXPECT_FALSE(ShownSelf(p + "Buy_value/Sprite (icon_cash)"));
  EXPECT_EQ(Text(p + "Buy_value/Label"), "1500") << "as received";
  EXPECT_TRUE(ShownSelf(p + "Myinfo_itemblock_supply/ItemBait"));
  EXPECT_TRUE(ShownSelf(p + "Button_buy"));

  // The purchase of the auto-bait shop shows its done popup.
  so().g_AutoBaitShop = true;
  // The flag is raised again by hand because the content answer lowered it. It makes the purchase
  // answer open this shop's own done popup, and that answer lowers it once more.
  ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_pruchase_ok", {{"category", "Fnd"}}));
  EXPECT_TRUE(ShownSelf("Item_AutoBite_Shop/Panel_popup1"));
  EXPECT_FALSE(so().g_AutoBaitShop);
}

}  // namespace
