/*
 * Feeds server answers for the lucky machine to the analyzer and checks the lists and prices they
 * fill, the labels and buttons they change, the balls they reserve and the requests they trigger.
 * Most tests call the handler directly through Answer; the refusal test queues a raw packet and
 * steps the runtime, so the packet's own res_id picks the handler. The answers share state: the
 * currency stored with the pool price decides how coupon counts are shown, and the draw flags
 * decide whether the gold label changes. Tests that loop over cases therefore reset that state
 * before each answer.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "net/transport/NetworkManager.h"
#include "platform/Log.h"
#include "shop/luck/BallInit.h"
#include "shop/luck/LuckAnswers.h"
#include "shop/luck/LuckFixture.h"
#include "shop/luck/StartLuckMachine.h"

namespace {

using engine::GameObject;
using lucktest::kUi;
using nlohmann::json;

// Builds one entry of a pool answer. The name is a key into the text table and not the text shown:
// "prod_hair_002" comes out as "Captain Cap", and an empty key gives an empty name.
json Prize(const std::string& id, const std::string& parts, const std::string& grade,
           const std::string& level, const std::string& name) {
  return {{"max_dur", "-1"},   {"parts", parts}, {"req_lvl", level}, {"item_grade", grade},
          {"bind_type", "0"},  {"item_id", id},  {"gender", "0"},    {"grow_or_ench", "E"},
          {"max_growth", "0"}, {"k_name", name}, {"desc", ""},       {"attack_inc", "0"}};
}

// Builds a won piece of equipment. Most of the numbers differ from each other, so a member filled
// from the wrong key shows up when the whole record is compared. The category stays "7" whatever
// id is passed.
json WonItem(const std::string& id, const std::string& grade) {
  return {{"prize", "item"},
          {"win_lose", "W"},
          {"lose_gold", "0"},
          {"item_info", {{"can_equip_yn", "Y"}, {"tension_recovery", "4"},
                         {"reel_speed", "5"},   {"time_enhance", "6"},
                         {"desc", ""},          {"max_dur", "100"},
                         {"repair_cost", "10"}, {"curr_equiped_yn", "N"},
                         {"critical", "7"},     {"parts", "7"},
                         {"req_lvl", "3"},      {"issue_seq", "9798"},
                         {"item_grade", grade}, {"enchant_lvl", "1"},
                         {"bind_type", "0"},    {"sell_cost", "11"},
                         {"attack", "8"},       {"exp_inc", "9"},
                         {"item_id", id},       {"gender", "0"},
                         {"bind", "N"},         {"gold_inc", "12"},
                         {"growth", "0"}}}};
}

// Builds a won supply. The quantity gained follows the argument while "qty" stays at "40", which
// lets a test tell the two apart; the draw test passes "20".
json WonSupply(const std::string& id, const std::string& grade, const std::string& qty) {
  return {{"prize", "supply"},
          {"lose_gold", "0"},
          {"supply_info",
           {{"item_id", id},
            {"gain_qty", qty},
            {"can_equip_yn", "Y"},
            {"tension_recovery", "1"},
            {"reel_speed", "2"},
            {"time_enhance", "3"},
            {"curr_equiped_yn", "N"},
            {"critical", "4"},
            {"parts", "2"},
            {"qty", "40"},
            {"req_lvl", "1"},
            {"item_grade", grade},
            {"attack", "5"},
            {"exp_inc", "6"},
            {"gold_inc", "7"},
            {"desc", ""}}}};
}

// A gold prize carries its amount in "lose_gold" and has no item record. The draw test expects
// that amount as the money value, with "Gold" as the item id.
json WonGold(const std::string& amount) {
  return {{"prize", "gold"}, {"win_lose", "L"}, {"lose_gold", amount}};
}

class LuckAnswers : public lucktest::LuckTest {
 protected:
  void SetUp() override {
    LuckTest::SetUp();
    engine::Runtime::Get().StepSeconds(0.6);
    // Cleared after the step, so that requests queued while the scene starts don't count as a
    // result of the answer under test.
    so().m_SendPacketList.clear();
  }
  // A failed ASSERT here leaves this helper alone; the calling test runs on and its own checks
  // then see the state from before the answer.
  void Answer(const std::string& resId, const json& body) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, body));
  }
  static json PoolAnswer(const std::string& currency, const std::string& cost, const json& prizes) {
    return {{"category", "Fnd"}, {"cost", {{"currency", currency}, {"cost", cost}}}, {"prize_list", prizes}};
  }
  // The price of the next draw is fixed at "210" with "30" off, and the draw test looks for these
  // two values in Data().
  static json DrawAnswer(const json& prizes) {
    return {{"category", "Fnd"},
            {"next_cost", {{"currency", "0"}, {"sale_per", "30"}, {"cost", "210"}}},
            {"prize_list", prizes}};
  }
  static std::vector<std::string> SentIds() {
    std::vector<std::string> ids;
    for (const json& j : Sent()) ids.push_back(j["req_id"]);
    return ids;
  }
  static std::string Grid() { return std::string(kUi) + "Panel_List/Scroll View/Grid"; }
  static std::string Gold() { return Text(std::string(kUi) + "Panel_User/Label_gold"); }
  static std::string Blocker() { return std::string(kUi) + "PanelBg/Sprite_turchx"; }
  // Copies the machine's static queue in order, so reading it takes no ball out. Being static, it
  // belongs to no single machine object.
  static std::vector<LuckBallType> Balls() {
    return {StartLuckMachine::reservedSpecificBalls.begin(), StartLuckMachine::reservedSpecificBalls.end()};
  }
};

// The prize expected first, hair_002, arrives last in the answer, so the order seen in the list
// and in the grid can't come from the packet. Price and currency go to two places, Data() and
// so(), and both are checked.
TEST_F(LuckAnswers, APoolAnswerSetsThePriceThenSortsAndShowsThePrizesThePlayerAndTheButtons) {
  CharacterInfoEx::Find()->gold = "10,000";
  so().n_coupon_qty = "0";
  // A leftover entry, there to show that a pool answer empties the coupon list.
  Data().m_LuckCouponList = {"left from before"};
  Answer("gacha_prize_list_ok", PoolAnswer("1", "1500",
                                           json::array({Prize("hair_001", "5", "0", "1", "prod_hair_001"),
                                                        Prize("top_102", "6", "3", "9", "prod_top_102"),
                                                        Prize("hair_002", "5", "2", "6", "prod_hair_002")})));
  EXPECT_EQ(Data().m_LuckPrice.m_Currency, "1");
  EXPECT_EQ(Data().m_LuckPrice.m_Cost, "1500");
  EXPECT_EQ(so().g_GachaCurrency, "1");
  EXPECT_EQ(so().g_GachaPrice, "1500");
  EXPECT_TRUE(Data().m_LuckCouponList.empty());
  ASSERT_EQ(Data().m_LuckItemList.size(), 3u);
  const LuckItemData& first = Data().m_LuckItemList[0];
  EXPECT_EQ(first.m_ItemID, "hair_002") << "sorted before the grid is built";
  EXPECT_EQ(first.m_ItemName, "Captain Cap");
  EXPECT_EQ(first.m_ReqLev, "6");
  EXPECT_EQ(first.m_GrowOrEnch, "E");
  // The grid is built from the sorted list.
  engine::Runtime::Get().Step();
  // Read after a step, because the grid is rebuilt in the course of a frame and not while the
  // answer is handled. The block count after the second pool is read the same way: it must drop
  // from 3 to 1, with no old block left beside the new one.
  GameObject* grid = At(Grid());
  ASSERT_EQ(grid->childCount(), 3);
  EXPECT_EQ(grid->GetChild(0)->Child("LabelDesc")->GetComponent<engine::UILabel>()->text, "Captain Cap");
  EXPECT_EQ(grid->GetChild(2)->Child("LabelDesc")->GetComponent<engine::UILabel>()->text, "Sailor Coat");
  EXPECT_EQ(Gold(), "10,000");
  EXPECT_EQ(Text(std::string(kUi) + "PanelCoupon/LabelQty"), "0");
  EXPECT_TRUE(Shown(std::string(kUi) + "Panel_Btn/Once_Gold"));
  // The stored price stays "1500"; the thousands separator belongs to the label alone.
  EXPECT_EQ(Text(std::string(kUi) + "Panel_Btn/Once_Gold/LabelGold"), "1,500");

  // The next pool replaces the list and the grid.
  Answer("gacha_prize_list_ok", PoolAnswer("0", "300", json::array({Prize("acc_001", "8", "0", "1", "")})));
  EXPECT_EQ(so().g_GachaCurrency, "0");
  ASSERT_EQ(Data().m_LuckItemList.size(), 1u);
  EXPECT_EQ(Data().m_LuckItemList[0].m_ItemName, "") << "no key, no text";
  engine::Runtime::Get().Step();
  EXPECT_EQ(At(Grid())->childCount(), 1);

  // This answer has no "prize_list" key at all. The old prize must go all the same, or the list
  // would show a prize from another pool beside the new price.
  Answer("gacha_prize_list_ok", {{"category", "Fnd"}, {"cost", {{"currency", "0"}, {"cost", "300"}}}});
  EXPECT_TRUE(Data().m_LuckItemList.empty()) << "no list, no prize";
}

// In these entries "premium" "0" is the premium count and "1" the normal one. A panel with a label
// for each takes both, whatever the currency. The machine's own panel has one label and takes the
// entry whose code equals the current currency.
TEST_F(LuckAnswers, CouponCountsGoToThePanelsThatAreShown) {
  const std::string qty = std::string(kUi) + "PanelCoupon/LabelQty";
  const json both = {
      {"coupon", json::array({{{"premium", "0"}, {"qty", "4"}}, {{"premium", "1"}, {"qty", "9"}}})}};

  // A panel with both counts, beside the lucky machine's.
  GameObject* panel = GameObject::Create("Panel_Coupon");
  for (const char* label : {"Label_Premium_Num", "Label_Nomal_Num"})
    GameObject::Create(label, panel)->AddComponent<engine::UILabel>();
  Data().m_LuckPrice.m_Currency = "1";
  Answer("gacha_coupon_list_ok", both);
  EXPECT_EQ(Text("Panel_Coupon/Label_Premium_Num"), "4");
  EXPECT_EQ(Text("Panel_Coupon/Label_Nomal_Num"), "9");
  EXPECT_EQ(so().p_coupon_qty, "4");
  EXPECT_EQ(so().n_coupon_qty, "9");
  EXPECT_EQ(Text(qty), "9");
  // Removed at once, since no step runs before the next answers and these must find the machine's
  // panel alone.
  engine::DestroyImmediate(panel);

  // Only the lucky machine's panel: the other kind's entry is ignored.
  struct Case {
    const char* currency;
    const char* shown;
    const char* premium;
    const char* normal;
  } cases[] = {{"0", "4", "4", "-"}, {"1", "9", "-", "9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.currency);
    // The "-" markers make an ignored entry visible: with currency "0" the premium count becomes
    // "4" and the normal count must still read "-".
    so().p_coupon_qty = "-";
    so().n_coupon_qty = "-";
    scenelookup::SetLabel(*At(qty), "-");
    Data().m_LuckPrice.m_Currency = c.currency;
    Answer("gacha_coupon_list_ok", both);
    EXPECT_EQ(Text(qty), c.shown);
    EXPECT_EQ(so().p_coupon_qty, c.premium);
    EXPECT_EQ(so().n_coupon_qty, c.normal);
  }
  EXPECT_TRUE(Sent().empty()) << "no spent coupon, no new pool";
}

// Both counts are 0 here, so what varies is the button on show. Either coupon button leads to a
// new pool request, while a cash button stores the count and sends nothing. The expected request
// has type "C2" for the accessory tab and premium "0", in line with the currency set below.
TEST_F(LuckAnswers, ASpentCouponAsksForThePoolAgainOnlyWhileACouponButtonIsShown) {
  const std::string buttons = std::string(kUi) + "Panel_Btn/";
  so().TapNum = eLuckTapNum::TAP_ACCESSORY;
  Data().m_LuckPrice.m_Currency = "0";
  const json spent = {
      {"coupon", json::array({{{"premium", "0"}, {"qty", "0"}}, {{"premium", "1"}, {"qty", "0"}}})}};
  struct Case {
    const char* shownButton;
    bool asks;
  } cases[] = {{"Once_Coupon", true}, {"Tenth_Coupon", true}, {"Once_Cash", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shownButton);
    // Leaves exactly one of the four buttons active, so the outcome of a case can be put down to
    // that button.
    for (const char* b : {"Once_Cash", "Tenth_Cash", "Once_Coupon", "Tenth_Coupon"})
      At(buttons + b)->SetActive(b == std::string(c.shownButton));
    so().m_SendPacketList.clear();
    Answer("gacha_coupon_list_ok", spent);
    EXPECT_EQ(so().p_coupon_qty, "0");
    if (c.asks) {
      ASSERT_EQ(SentTexts().size(), 1u);
      EXPECT_EQ(
          SentTexts()[0],
          R"({"category":"Fnd","req_id":"gacha_prize_list","char_id":"c1","premium":"0","gacha_type":"C2"})");
    } else {
      EXPECT_TRUE(SentTexts().empty());
    }
  }
  // Neither panel: nothing.
  At(std::string(kUi) + "PanelCoupon")->SetActive(false);
  // A coupon button is shown again, so the missing panel is the one thing that can hold the
  // request back. The count has to stay at "7" too, which means the entries aren't even stored.
  so().p_coupon_qty = "7";
  At(buttons + "Once_Coupon")->SetActive(true);
  so().m_SendPacketList.clear();
  Answer("gacha_coupon_list_ok", spent);
  EXPECT_EQ(so().p_coupon_qty, "7");
  EXPECT_TRUE(SentTexts().empty());
}

// The prizes arrive as supply, gold, item, item, but the balls are queued by kind with the items
// first. Grade "3" gives a unique ball, grade "7" a normal one, the supply's grade "2" a legend
// one, and the gold, which has no grade, a normal one.
TEST_F(LuckAnswers, ADrawFillsTheWonListsAndStartsOneBallPerPrizeItemsFirst) {
  so().g_GachaFlage = false;
  // Two old entries and an index of 3 stand for an earlier draw. After the answer the list must
  // hold the new gold alone and the index must be back at 0, or the display would start past the
  // first prize.
  Data().m_LuckTakeMoneyList = {{"1", "Gold"}, {"2", "Gold"}};
  so().m_TakeItemIndex = 3;
  Answer("gacha_exec_ok", DrawAnswer(json::array({WonSupply("B0002_2_bait_1", "2", "20"), WonGold("500"),
                                                  WonItem("pants_002", "3"), WonItem("hair_002", "7")})));
  ASSERT_EQ(Data().m_LuckTakeItemList.size(), 2u);
  const LuckTakeItemData& item = Data().m_LuckTakeItemList[0];
  // Listed in the same order as the expected values below, so the position of a mismatch names the
  // member. The money value comes last and is empty, as it belongs to gold prizes.
  const std::vector<std::string> read = {
      item.m_CanEquip,  item.m_TensionRecovery, item.m_ReelSpeed,  item.m_FishTime,
      item.m_Desc,      item.m_MaxDur,          item.m_RepairCost, item.m_CurEquiped,
      item.m_CriPer,    item.m_Parts,           item.m_ReqLev,     item.m_IssueSeq,
      item.m_ItemGrade, item.m_EnchantLev,      item.m_BindType,   item.m_SellCost,
      item.m_Atk,       item.m_ExpPer,          item.m_ItemID,     item.m_Gender,
      item.m_Bind,      item.m_GoldPer,         item.m_MoneyValue};
  const std::vector<std::string> expected = {"Y", "4", "5",         "6",    "",  "100", "10", "N",
                                             "7", "7", "3",         "9798", "3", "1",   "0",  "11",
                                             "8", "9", "pants_002", "0",    "N", "12",  ""};
  EXPECT_EQ(read, expected);
  ASSERT_EQ(Data().m_LuckTakeSupplyItem.size(), 1u);
  const LuckTakeSupplyItem& s = Data().m_LuckTakeSupplyItem[0];
  EXPECT_EQ(
      (std::vector<std::string>{s.m_TensionRecovery, s.m_ReelSpeed, s.m_FishTime, s.m_ItemID, s.m_GainQty,
                                s.m_CanEquipYN, s.m_Dece, s.m_CurEquipedYN, s.m_CriPer, s.m_Parts, s.m_Qty,
                                s.m_ReqLev, s.m_ItemGrade, s.m_Ack, s.m_ExpPer, s.m_GoldPer}),
      (std::vector<std::string>{"1", "2", "3", "B0002_2_bait_1", "20", "Y", "", "N", "4", "2", "40", "1", "2",
                                "5", "6", "7"}));
  ASSERT_EQ(Data().m_LuckTakeMoneyList.size(), 1u) << "the last draw's lists are replaced";
  EXPECT_EQ(Data().m_LuckTakeMoneyList[0].m_MoneyValue, "500");
  EXPECT_EQ(Data().m_LuckTakeMoneyList[0].m_ItemID, "Gold");
  EXPECT_EQ(Data().cost, "210");
  EXPECT_EQ(Data().sale_per, "30");
  EXPECT_EQ(so().m_TakeItemIndex, 0);
  // Items (the grade "7" gives a plain ball), then the supply, then the gold.
  EXPECT_EQ(Balls(), (std::vector<LuckBallType>{LuckBallType::Unique, LuckBallType::Normal,
                                                LuckBallType::Legend, LuckBallType::Normal}));
  EXPECT_TRUE(so().m_LuckPlayFlage);
  // The draw also asks for the coupon counts again, and that is the one request it sends.
  EXPECT_EQ(SentIds(), std::vector<std::string>{"gacha_coupon_list"});
}

// The subtraction needs a single draw, no coupon, currency "1" and two whole numbers: 10000 - 1500
// is shown as "8,500". If one of the later conditions fails, the label takes the character's gold
// text unchanged. After a batch it isn't touched at all and keeps "stale".
TEST_F(LuckAnswers, AfterASingleDrawOnlyAGoldDrawLowersTheShownGoldByOnePrice) {
  struct Case {
    const char* name;
    bool single;
    bool coupon;
    const char* currency;
    const char* gold;  // from the last basic information
    const char* price;
    const char* shown;  // the panel's gold afterwards
    bool logged;
  } cases[] = {
      {"gold draw", true, false, "1", "1000", "300", "700", false},
      {"gold draw, thousands", true, false, "1", "10000", "1500", "8,500", false},
      {"coupon draw", true, true, "1", "1000", "300", "1,000", false},
      {"cash draw", true, false, "0", "1000", "300", "1,000", false},
      {"after a batch", false, false, "1", "1000", "300", "stale", false},
      {"gold that is no number", true, false, "1", "1,000", "300", "1,000", true},
      {"price that is no number", true, false, "1", "1000", "", "1,000", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two sources of gold are in play: this text is the one shown as it is, while the value from
    // the basic information is the one used for the sum. "1,000" in the latter can't be read as a
    // number because of its comma.
    CharacterInfoEx::Find()->gold = "1,000";
    scenelookup::SetLabel(*At(std::string(kUi) + "Panel_User/Label_gold"), "stale");
    so().g_GachaFlage = c.single;
    so().g_GachaCuponUse = c.coupon;
    so().g_GachaCurrency = c.currency;
    so().g_CurrGoldValue = c.gold;
    so().g_GachaPrice = c.price;
    engine::LogCapture log;
    Answer("gacha_exec_ok", DrawAnswer(json::array({WonItem("pants_002", "1")})));
    EXPECT_EQ(Gold(), c.shown);
    // The coupon flag is cleared by every answer, so a coupon draw doesn't affect the draw after
    // it; the single-draw flag below is kept.
    EXPECT_FALSE(so().g_GachaCuponUse);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "is no whole number"), c.logged ? 1 : 0);
    EXPECT_EQ(so().g_GachaFlage, c.single) << "the draw answer leaves the flag";
  }
}

// With no ball to play there is no machine run that could end and lift the blocker, so the answer
// has to lift it itself, or the screen would stay locked. The coupon counts are still asked for.
TEST_F(LuckAnswers, ADrawThatWonNothingStartsNoMachineAndLiftsTheTouchBlocker) {
  At(Blocker())->SetActive(true);
  so().g_GachaFlage = false;
  engine::LogCapture log;
  Answer("gacha_exec_ok", DrawAnswer(json::array()));
  EXPECT_FALSE(so().m_LuckPlayFlage);
  EXPECT_TRUE(Balls().empty());
  EXPECT_FALSE(Shown(Blocker()));
  // Counts warnings of any text, so a second one from elsewhere would fail the test too.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_EQ(SentIds(), std::vector<std::string>{"gacha_coupon_list"});
}

// The blocker goes away for each code, the unknown one included. Missing gold or cash opens the
// exchange question with its own popup type, and a full inventory sends a request for the
// inventory, marked as coming from the luck scene.
TEST_F(LuckAnswers, ARefusedDrawLiftsTheTouchBlockerAndSaysWhy) {
  struct Case {
    const char* code;
    bool exchange;
    const char* question;
    const char* popupType;
    const char* sent;
  } cases[] = {
      {"not_enough_gold", true, "90", "Gold", nullptr},
      {"not_enough_cash", true, "91", "Cash", nullptr},
      {"not_enough_inventory_field1", false, nullptr, "", "inventory_info"},
      {"something_else", false, nullptr, "", nullptr},
  };
  const char* ask = "Popup_Ask_Exchange/Camera";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    At(Blocker())->SetActive(true);
    // The cases share one scene, so the popup, its type and the packet list are put back first;
    // otherwise the question opened for gold would still be there for the inventory case.
    At(ask)->SetActive(false);
    so().g_CurPopupType = "";
    so().m_SendPacketList.clear();
    const json answer = {
        {"category", "Fnd"}, {"res_id", "gacha_exec_fail"}, {"code", c.code}, {"field1", "2"}};
    // The packet takes the whole way through the network list, and it is handled in the step that
    // follows.
    NetworkManager::GetInstance()->m_PacketList->Add(answer.dump());
    engine::Runtime::Get().Step();
    EXPECT_FALSE(Shown(Blocker()));
    EXPECT_EQ(Shown(ask), c.exchange);
    if (c.question) {
      EXPECT_EQ(Text("Popup_Ask_Exchange/Camera/Anchor/Panel_popupBuy1/LabelQuestion"),
                CConvertKorean::GetText(c.question));
    }
    EXPECT_EQ(so().g_CurPopupType, c.popupType);
    EXPECT_EQ(SentIds(), c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{});
    if (c.sent) {
      EXPECT_EQ(so().SendScene, eScene::SCENE_LUCK);
    }
  }
}

// The rack keeps one position per child, in child order, so the list and the children must have
// the same length for the indexes to match.
TEST_F(LuckAnswers, TheBallRackPutsEveryBallBackWhereTheSceneStarted) {
  BallInit* rack = Screen().m_LuckBall.get()->GetComponent<BallInit>();
  ASSERT_NE(rack, nullptr);
  const auto& balls = rack->gameObject()->children();
  ASSERT_EQ(rack->m_BasePosList.size(), balls.size());
  ASSERT_GE(balls.size(), 2u);
  for (size_t i = 0; i < balls.size(); ++i) {
    // Compared before the ball is moved on the next line; in the other order the check would read
    // the new position.
    EXPECT_EQ(rack->m_BasePosList[i], balls[i]->transform.localPosition()) << i;
    balls[i]->transform.SetLocalPosition({1.0f * static_cast<float>(i), 2, 3});
  }
  // By now the balls have been moved, so this also shows that the stored position is a copy and
  // doesn't follow its ball.
  EXPECT_EQ(rack->m_BasePosList[0], (engine::Vector3{-0.04f, 0.045f, -0.02f})) << "in child order";
  rack->InitBasePos();
  for (size_t i = 0; i < balls.size(); ++i)
    EXPECT_EQ(balls[i]->transform.localPosition(), rack->m_BasePosList[i]);
}

}  // namespace
