/*
 * Plays server answers and button presses into an opened aquarium scene and checks how the tank
 * shop lists types, asks for confirmation, buys and takes a refusal. Answers go straight to the
 * row handler, and the requests they cause are read back as JSON. The steps share state through
 * so(): buyAquaid names the type being bought, and AddToAquaFailFish names the fish that waits for
 * a tank. The fixture opens the scene and answers one tank list before each test body, so the
 * tests can begin at the shop.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "aquarium/AquariumFixture.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/requests/AquariumPackets.h"
#include "aquarium/scene/AquariumObj.h"
#include "aquarium/scene/ClickAquaBuyBtn.h"

namespace aquatest {
namespace {

constexpr const char* kShop = "Aquarium_Popup/Camera/Anchor/Panel/Panel_AquaShop";
// Repeats kShop as its prefix, so a moved shop panel means changing both paths.
constexpr const char* kShopRows = "Aquarium_Popup/Camera/Anchor/Panel/Panel_AquaShop/Scroll View/Grid";
constexpr const char* kConfirm = "Aquarium_Popup/Camera/Anchor/Panel/BuyPopup/Panel_BuyAqua";
constexpr const char* kShopButton =
    "AquariumList/Camera/Anchor/popup/Anchor - Center/Window Root/Button_shop";

// Every value is a string, numbers included. The name and description are derived keys: "aqua_001"
// gives "aqua_001_nm" and "aqua_001_desc". The rows are expected to show "Starter Tank" instead,
// so a raw key on screen fails the test.
json TypeOf(const std::string& id, const std::string& currency, const std::string& price) {
  return {
      {"aquarium_id", id},    {"max_fish_cnt", "10"}, {"max_gold", "500"},         {"req_lvl", "3"},
      {"currency", currency}, {"price", price},       {"aquarium_nm", id + "_nm"}, {"desc", id + "_desc"}};
}

class TankShop : public AquariumTest {
 protected:
  void SetUp() override {
    AquariumTest::SetUp();
    // A fatal failure here makes gtest skip the test body, so no test runs against a scene that
    // did not open.
    ASSERT_TRUE(Open());
    AnswerTanks({TankOf("2", "Y")});
  }
  // The assertion returns only from this helper; a test goes on after a rejected answer and its
  // later checks fail as well.
  void Answer(const std::string& resId, json body = json::object()) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, std::move(body)));
  }
  // Currency "1" is gold and "0" is cash, so the second type is the only one with a cash price.
  void AnswerShop() {
    Answer("aquarium_store_list_ok", {{"aquarium_store_list",
                                       {TypeOf("aqua_001", "1", "1000"), TypeOf("aqua_002", "0", "30"),
                                        TypeOf("aqua_003", "1", "5000")}}});
  }
  // Skips destroyed rows, which can still be among the grid's children after a second answer has
  // replaced them.
  std::vector<engine::GameObject*> ShopRows() const {
    std::vector<engine::GameObject*> rows;
    for (engine::GameObject* row : At(kShopRows)->children())
      if (!row->destroyed()) rows.push_back(row);
    return rows;
  }
  // Returns a marker text when the object or its sprite is missing, so the comparison fails with a
  // readable value and no null pointer is followed.
  static std::string SpriteAt(engine::GameObject& root, const std::string& path) {
    engine::GameObject* obj = root.Child(path);
    auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
    return sprite ? sprite->spriteName : "<no sprite>";
  }
  static std::string LabelAt(engine::GameObject& root, const std::string& path) {
    engine::GameObject* obj = root.Child(path);
    auto* label = obj ? obj->GetComponent<engine::UILabel>() : nullptr;
    return label ? label->text : "<no label>";
  }
};

TEST_F(TankShop, TheSceneHoldsTheShopAndTheSalesObjectsWithTheirButtons) {
  const std::string popups = "Aquarium_Popup/Camera/Anchor/Panel/";
  const std::string gold = "Gold_effect/Camera/Anchor/Gold_effect/Gold_Value/";
  for (const std::string& p :
       {std::string(kConfirm) + "/LabelaquaName", std::string(kConfirm) + "/aqua_buy_cost/Labelprice",
        std::string(kConfirm) + "/aqua_buy_cost/Sprite (icon_Cash)", std::string("Popup_BuyOK/Camera"),
        popups + "Panel_aquafull_sellfish", gold + "Gold_1", gold + "Gold_10", gold + "Gold_100",
        gold + "Gold_1000", gold + "Gold_10000", std::string("Tutorial/Camera/Anchor/guide_randing"),
        std::string("Tutorial/Camera/Anchor/guide_randing3")})
    EXPECT_NE(At(p), nullptr) << p;
  // Pairs each object with the component it must carry; the component is looked up by type name,
  // so a renamed class has to be renamed here too.
  const std::vector<std::pair<std::string, const char*>> buttons = {
      {kShopButton, "ClickAquariumShop"},
      {std::string(kShop) + "/Button_close", "ClickAquariumShopClose"},
      {std::string(kConfirm) + "/ButtonFishing", "ClickAquaBuyBtn"},
      {std::string(kConfirm) + "/Button_close", "ClickCloseAquaListBtn"},
      {"Popup_BuyOK/Camera/Button_ok", "ClickCloseAquaListBtn"},
      {popups + "Panel_aquafull_sellfish/Button_close", "ClickCloseAquaListBtn"},
      {popups + "Panel_aquafull_exit/Button_sell", "SellFishExit"},
      {"UI Root (2D)/Camera/fish_info/Button_Sell", "SellFish"},
      {"Gold_effect", "ControlGetGoldEffect"},
  };
  for (const auto& [path, kind] : buttons) {
    engine::GameObject* obj = At(path);
    // Fatal, because the next check dereferences the object.
    ASSERT_NE(obj, nullptr) << path;
    EXPECT_NE(obj->GetComponentByName(kind), nullptr) << path << " " << kind;
  }
  EXPECT_EQ(Manager().AquaBuyPopup.get(), At(kConfirm)->parent());
  EXPECT_NE(Manager().AquaShopGrid->parent()->GetComponentByName("UIScrollView"), nullptr);
  engine::Template buyRow = engine::LoadTemplate(AquariumManager::kBuyRow);
  ASSERT_TRUE(buyRow);
  // The row template carries the shop's opening component as well, not only the button in the
  // scene.
  EXPECT_NE(engine::Instantiate(buyRow)->GetComponentByName("ClickAquariumShop"), nullptr);
}

TEST_F(TankShop, TheShopListsEachTankTypeOnceHoweverOftenItOpens) {
  Click(kShopButton, "ClickAquariumShop");
  // The whole packet is compared, so an extra field such as char_id would fail here.
  EXPECT_EQ(Sent(), (std::vector<json>{{{"category", "Fnd"}, {"req_id", "aquarium_store_list"}}}));
  EXPECT_FALSE(ShownSelf("UI Root (2D)/Camera/Anchor/Panel_Gold"));
  EXPECT_TRUE(ShownSelf("UI Root (2D)/Camera/Anchor/Panel_2"));
  EXPECT_FALSE(ShownSelf(kShop)) << "the shop opens with its answer";
  AnswerShop();
  // The repeated answer must replace the rows, not add to them: three types answered twice still
  // give three rows, not six.
  AnswerShop();
  Step();
  const auto rows = ShopRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(ShownSelf(kShop));
  EXPECT_EQ(LabelAt(*rows[0], "Label_name"), "Starter Tank");
  EXPECT_EQ(LabelAt(*rows[1], "Label_name"), "Reef Tank");
  // The level and the description are passed along, never shown.
  for (engine::GameObject* row : rows)
    for (engine::GameObject* part : row->children()) {
      auto* label = part->GetComponent<engine::UILabel>();
      if (label) {
        // "3" is the req_lvl from TypeOf. The text is compared as a whole, since a price such as
        // "30" may contain that digit.
        EXPECT_NE(label->text, "3") << part->name();
        EXPECT_EQ(label->text.find("tank for"), std::string::npos) << part->name();
      }
    }

  Click(std::string(kShop) + "/Button_close", "ClickAquariumShopClose");
  EXPECT_FALSE(ShownSelf(kShop));
  EXPECT_FALSE(ShownSelf("UI Root (2D)/Camera/Anchor/Panel_Gold")) << "the tank view stays hidden";
}

TEST_F(TankShop, TheCurrencyPicksThePriceAndIconOnTheRowAndTheConfirmation) {
  AnswerShop();
  struct Case {
    size_t row;
    const char* shownLabel;
    const char* hiddenLabel;
    const char* icon;
    const char* price;
    const char* id;
  };
  // Row 0 has currency "1" and shows the gold label with 1000; row 1 has currency "0" and shows
  // the cash label with 30. The cash case comes last because the checks after the loop use the
  // confirmation it leaves open.
  const std::vector<Case> cases = {{0, "Label_Gold", "Label_Cash", "icon_gold", "1000", "aqua_001"},
                                   {1, "Label_Cash", "Label_Gold", "icon_cash", "30", "aqua_002"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The rows are fetched anew for each case, and at() throws if the row is missing.
    engine::GameObject* row = ShopRows().at(c.row);
    EXPECT_TRUE(row->Child(c.shownLabel)->activeSelf());
    EXPECT_FALSE(row->Child(c.hiddenLabel)->activeSelf());
    EXPECT_EQ(LabelAt(*row, c.shownLabel), c.price);
    engine::Runtime::Get().StepSeconds(1);
    // The button is reached through its row object, since the test picks rows by index and not by
    // path.
    dynamic_cast<ButtonManager*>(row->Child("Button")->GetComponentByName("AquariumBuyBtn"))->OnClick();
    engine::GameObject* confirm = At(kConfirm);
    ASSERT_TRUE(confirm->activeSelf());
    EXPECT_EQ(LabelAt(*confirm, "aqua_buy_cost/Labelprice"), c.price);
    // The object's name says icon_Cash for either currency; only spriteName tells which icon is
    // displayed.
    EXPECT_EQ(SpriteAt(*confirm, "aqua_buy_cost/Sprite (icon_Cash)"), c.icon);
    // The confirm button carries the chosen type's id, which the purchase request below sends as
    // aquarium_id.
    EXPECT_EQ(confirm->Child("ButtonFishing")->GetComponent<ClickAquaBuyBtn>()->m_AquaSeqNum, c.id);
  }
  EXPECT_EQ(LabelAt(*At(kConfirm), "LabelaquaName"), "Reef Tank");

  Click(std::string(kConfirm) + "/ButtonFishing", "ClickAquaBuyBtn");
  EXPECT_EQ(Sent(), (std::vector<json>{{{"category", "Fnd"},
                                        {"req_id", "aquarium_purchase"},
                                        {"char_id", "c1"},
                                        {"aquarium_id", "aqua_002"}}}));
  // The id is kept after the request because the answer comes later; a refusal has to clear it
  // again.
  EXPECT_EQ(so().buyAquaid, "aqua_002");
  EXPECT_FALSE(ShownSelf(kConfirm));
}

TEST_F(TankShop, APurchaseSendsTheWaitingFishToTheNewTank) {
  struct Case {
    const char* name;
    const char* waiting;
    std::vector<std::string> sent;
  };
  const std::vector<Case> cases = {
      {"no fish waits", "", {"aquarium_list", "basic_info"}},
      {"a fish waits", "7001", {"aquarium_list", "basic_info", "add_to_aquarium"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // An empty string means that no fish waits; otherwise it holds the fishing_seq to send.
    so().AddToAquaFailFish = c.waiting;
    // Drops the packets of the previous case, so SentIds lists only what this answer causes.
    so().m_SendPacketList.clear();
    // Hidden by hand first, so finding it shown below proves that this very answer opened it.
    At("Popup_BuyOK/Camera")->SetActive(false);
    Answer("aquarium_purchase_ok");
    EXPECT_EQ(SentIds(), c.sent);
    if (c.sent.size() == 3) {
      // The default makes a missing fishing_seq fail the comparison instead of throwing.
      EXPECT_EQ(Sent().back().value("fishing_seq", ""), "7001");
    }
    EXPECT_TRUE(ShownSelf("Popup_BuyOK/Camera"));
  }
}

TEST_F(TankShop, ARefusedPurchaseLeavesTheWaitingFishForTheNextTankList) {
  so().AddToAquaFailFish = "7001";
  // Sends the request directly, without the shop or the confirmation, because only the handling of
  // the refusal matters here.
  AquariumPackets::SendBuyAquarium("aqua_001");
  ASSERT_EQ(so().buyAquaid, "aqua_001");
  ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "aquarium_purchase_fail", {{"code", "not_enough_gold"}}));
  // Were the id still set, the next tank list could take an owned tank of that type for the one
  // just bought.
  EXPECT_TRUE(so().buyAquaid.empty());
  // An owned tank of the refused type is no bought tank: its count stays and the fish still waits.
  AnswerTanks({TankOf("2", "Y")});
  // Fatal, because the next line reads through the pointer.
  ASSERT_NE(so().prevSelectAquaInfo, nullptr);
  EXPECT_EQ(so().prevSelectAquaInfo->curr_fish_cnt, "2");
  EXPECT_EQ(so().AddToAquaFailFish, "7001");
}

}  // namespace
}  // namespace aquatest
