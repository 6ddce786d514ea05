/*
 * Feeds four server answers (product list, product contents, item stats, purchase) to their
 * handlers and checks which screen takes each one and what it changes or asks for next. The Answer
 * helpers build a body and call the handler directly, so no network is involved. Which screen
 * takes an answer depends on shared flags, on the objects that exist and on the scene that asked,
 * so the tests arrange these before they answer. Requests gather in one shared list that SentIds()
 * reads without emptying, so tests clear it before the step they measure. QuestLog replaces the
 * quest system to record what is reported, and when.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/stats/CCharacterStatusInfo.h"
#include "character/supply/FishingSupplyInfo.h"
#include "character/wearing/JustEquipItem.h"
#include "core/interfaces/IQuests.h"
#include "data/CConvertKorean.h"
#include "platform/Input.h"
#include "platform/Runtime.h"
#include "platform/UILayout.h"
#include "shop/ShopFixture.h"
#include "shop/autobait/CreateAutoBaitShop.h"
#include "shop/buy/BuyItemEquipPopup.h"
#include "shop/buy/BuyItemJustEquip.h"
#include "shop/levelup/LevUpShopDataInfo.h"
#include "support/fakes/InstallFake.h"

namespace {

using engine::GameObject;
using V = std::vector<std::string>;

constexpr const char* kBasic = "Popup_Basic/Camera";
constexpr const char* kBasicText = "Popup_Basic/Camera/Anchor/popup_a-1/text";
constexpr const char* kSlots = "UI/Camera/Anchor/Panel_Itemslot/";

// The quest reports a purchase makes, with how many requests had gone out before each.
struct QuestLog final : IQuests {
  using Interfaces = testenv::Fills<IQuests>;
  V reports;
  void QuestExec(const std::string& type, bool isCondition, const std::string& cond) override {
    // The list size is taken at the moment of the call, which turns the text into a record of
    // order: "4,cond,gold_pack after 0" means that nothing had been queued when the quest was
    // reported.
    reports.push_back(type + (isCondition ? ",cond," : ",all,") + cond + " after " +
                      std::to_string(SharedObject2::GetInstance()->m_SendPacketList.size()));
  }
};

// The four shop answers over the persistent scene: the player at level 5 wears the line
// "line_w", the bait "bait_w" (20 left) and no ground bait.
class ShopAnswers : public shoptest::ShopTest {
 protected:
  // The fake goes in after the base class has installed the client, so that it takes the place of
  // the client's own quests. The supplies and texts are static and are written anew for each test.
  void SetUp() override {
    ShopTest::SetUp();
    quests = &testenv::InstallFake<QuestLog>();
    // Recognisable texts under the two keys let the tests tell from the popup's label which
    // message was chosen.
    CConvertKorean::KoreaHashTable["94"] = "bought";
    CConvertKorean::KoreaHashTable["104"] = "level too low";
    FishingSupplyInfo::m_LineID = "line_w";
    FishingSupplyInfo::m_LineQty = "50";
    FishingSupplyInfo::m_BaitID = "bait_w";
    FishingSupplyInfo::m_BaitQty = "20";
    FishingSupplyInfo::m_ChumID = "";
    FishingSupplyInfo::m_ChumQty = "";
    so().SendScene = eScene::SCENE_DEFAULT;
    so().m_SendPacketList.clear();
  }
  void TearDown() override {
    // The level-up shop's list is static and would otherwise carry its products into the next
    // test.
    LevUpShopDataInfo::ResetForTests();
    ShopTest::TearDown();
  }
  // Does not empty the list, so a second call gives the same ids plus any new ones.
  static V SentIds() {
    V ids;
    for (const PacketData& p : so().m_SendPacketList) ids.push_back(p.m_ReqID);
    return ids;
  }
  // Numbers are sent as strings throughout. Tests vary just the id and the part; the other values
  // merely have to be there for the row to be read.
  static nlohmann::json Item(const std::string& id, const std::string& parts) {
    return {{"item_id", id},  {"k_name", ""},     {"e_name", id},        {"qty", "1"},
            {"req_lvl", "3"}, {"parts", parts},   {"item_grade", "0"},   {"gender", "0"},
            {"max_dur", "9"}, {"bind_type", "0"}, {"grow_or_ench", "E"}, {"max_growth", "0"}};
  }
  // The default `diff` is a JSON null, which leaves "stat_diff" out of the body altogether instead
  // of sending it as null.
  void AnswerContent(const std::vector<nlohmann::json>& items, const nlohmann::json& diff = {}) {
    nlohmann::json body = {{"category", "Fnd"}, {"prod_item_list", nlohmann::json(items)}};
    if (!diff.is_null()) body["stat_diff"] = diff;
    // ASSERT_TRUE returns from this helper alone, not from the test that called it, and for that
    // reason the helper has to return void.
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_item_info_ok", body));
  }
  void AnswerStats(const std::string& attack) {
    const nlohmann::json item = {{"attack", attack}, {"item_grade", "0"}, {"parts", "0"},
                                 {"max_dur", "90"},  {"req_lvl", "6"},    {"k_name", ""}};
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "item_detail_before_issued_ok",
                                        {{"category", "Fnd"}, {"item_info", item}}));
  }
  void AnswerPurchase(const nlohmann::json& items) {
    ASSERT_TRUE(
        testenv::CallRowHandler(*analyzer, "prod_pruchase_ok", {{"category", "Fnd"}, {"item_list", items}}));
  }
  /// A label at `path`, with the objects above it that are not there yet.
  static GameObject* Label(const std::string& path) {
    // Walks the path one segment at a time. For "A/B" the first pass looks up "A" and creates it
    // at the top if absent; the second looks up "A/B" and creates "B" under the object just
    // reached.
    GameObject* obj = nullptr;
    std::size_t start = 0;
    while (true) {
      const std::size_t end = path.find('/', start);
      const std::string upTo = path.substr(0, end);
      GameObject* found = GameObject::Find(upTo);
      // In the last segment `end` is npos, and substr cuts the oversized length down to what is
      // left of the path.
      obj = found ? found : GameObject::Create(path.substr(start, end - start), obj);
      // Has to leave before `start` is advanced: npos + 1 wraps to 0 and the walk would begin
      // again from the first segment.
      if (end == std::string::npos) break;
      start = end + 1;
    }
    // The "-" marks a label nobody has written to, so tests can tell an untouched label from an
    // updated one.
    obj->AddComponent<engine::UILabel>()->text = "-";
    return obj;
  }
  /// A "stat_diff" block giving every key its position in the list plus 1, as text.
  static nlohmann::json NumberedDiff() {
    // The order is part of the tests: "attack" is third and yields "3", "fish_move_jam" is last
    // and yields "27". A key added in the middle shifts the values after it, and the expectations
    // with them.
    const char* keys[] = {"reel_speed",
                          "tension_recovery",
                          "attack",
                          "exp_inc",
                          "critical",
                          "gold_inc",
                          "time_enhance",
                          "hold_time_enhance",
                          "tension_enhance",
                          "skill_rage_raise",
                          "attack_rage_raise",
                          "crazy_rage_descend",
                          "reel_rage_raise",
                          "high_tension_resist",
                          "ph_tension_penalty",
                          "anger_rage_descend",
                          "hold_move_resist",
                          "fish_recovery_resist",
                          "distance_rage_raise",
                          "high_tension_attack_inc",
                          "release_rage_descend",
                          "ph_tension_recovery",
                          "dive_rage_descend",
                          "ph_impact",
                          "tension_resist",
                          "hold_rage_raise",
                          "fish_move_jam"};
    nlohmann::json diff = nlohmann::json::object();
    int n = 1;
    for (const char* k : keys) diff[k] = std::to_string(n++);
    return diff;
  }

  QuestLog* quests = nullptr;
};

// Works down the possible receivers by taking away one condition at a time. Each answer carries
// the same two products, and the receivers that should not get them are checked to be still empty.
TEST_F(ShopAnswers, TheListGoesToTheFirstScreenThatHoldsInOrder) {
  ASSERT_TRUE(Open());
  // An auto-bait shop built by hand under its own object name, with the grid and camera it is
  // given. It exists from the start, so the later answers also show that its presence alone does
  // not claim the list.
  GameObject* bait = GameObject::Create(CreateAutoBaitShop::kObjectName);
  auto* baitShop = bait->AddComponent<CreateAutoBaitShop>();
  GameObject* grid = GameObject::Create("Grid", bait);
  grid->AddComponent<engine::UIGrid>();
  baitShop->m_ShopGride = grid;
  baitShop->m_ShopCamera = GameObject::Create("Camera", bait);
  Step();
  const std::vector<nlohmann::json> two = {Product("p_a", "2", "1", "0"), Product("p_b", "2", "1", "0")};
  // The optional scene says who asked for the list; nullopt means no particular screen, which
  // leaves the choice to the flags and the open scene.
  const auto answer = [&](std::optional<eScene> scene) {
    nlohmann::json body = {{"category", "Fnd"}, {"prod_list", nlohmann::json(two)}};
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "prod_list_ok", body, scene));
  };

  // The gold and coupon popups come first, even while the level-up shop holds.
  so().m_LevUpShop = true;
  answer(eScene::SCENE_GLOBAL_SHOP);
  Step();
  // The answer went to none of the three lists checked here, although the level-up flag was
  // already set.
  EXPECT_EQ(grid->childCount(), 0);
  EXPECT_TRUE(LevUpShopDataInfo::LevUpShopItemList.empty());
  EXPECT_TRUE(Shop().LShopInfo.empty());
  // Then the auto-bait shop that asked, before the level-up shop.
  answer(eScene::SCENE_INGAME_AUTOBAIT);
  Step();
  // One child per product, which shows that the bait shop took the whole list.
  EXPECT_EQ(grid->childCount(), 2);
  EXPECT_TRUE(LevUpShopDataInfo::LevUpShopItemList.empty());
  // Then the level-up shop, before the shop scene.
  answer(std::nullopt);
  EXPECT_EQ(LevUpShopDataInfo::LevUpShopItemList.size(), 2u);
  EXPECT_TRUE(Shop().LShopInfo.empty());
  // Only the shop scene's own handling raises this flag, so it must still be down after the three
  // answers before.
  EXPECT_FALSE(so().m_ItemListLoading);
  // Else the shop scene.
  so().m_LevUpShop = false;
  answer(std::nullopt);
  EXPECT_EQ(Shop().LShopInfo.size(), 2u);
  EXPECT_TRUE(so().m_ItemListLoading);
}

TEST_F(ShopAnswers, TheShopSceneListKeepsTheLaterIndexOfARepeatedIdAndAnEmptyOneEmptiesTheGrid) {
  ASSERT_TRUE(Open());
  // "p_a" sits at index 0 and again at index 2. The id map keeps one entry per id, and the later
  // index overwrites the earlier, so it ends at "2" while "p_b" stays at "1".
  AnswerList({Product("p_a", "2", "1", "0"), Product("p_b", "2", "1", "0"), Product("p_a", "2", "4", "0")});
  EXPECT_EQ(Shop().mHtProdID.at("p_a"), "2");
  EXPECT_EQ(Shop().mHtProdID.at("p_b"), "1");
  Step(3);
  // The grid must hold something first, or finding it empty after the second answer would prove
  // nothing.
  ASSERT_GT(At(shoptest::kGrid)->childCount(), 0);

  // Lowered by hand, so that the true value at the end comes from the empty answer.
  so().m_ItemListLoading = false;
  AnswerList({});
  Step(3);
  EXPECT_EQ(At(shoptest::kGrid)->childCount(), 0);
  EXPECT_TRUE(Shop().LShopInfo.empty());
  EXPECT_TRUE(Shop().mHtProdID.empty());
  EXPECT_TRUE(so().m_ItemListLoading);
}

TEST_F(ShopAnswers, OneItemShowsAtOnceOnTheCouponTabElseAsksForItsStatsAndFillsTheDifferences) {
  ASSERT_TRUE(Open());
  so().m_SendPacketList.clear();  // the opening requests
  StatGapInfo& gap = CCharacterStatusInfo::GapInfo;
  // A marker that no answer contains: while it stays, the differences have not been written.
  gap.m_Atk = "kept";
  Shop().eNowSelectPanel = CMyShopManager::MyRoomPanel::Cupon;
  AnswerContent({Item("coupon_1", "10")}, NumberedDiff());
  EXPECT_TRUE(SentIds().empty());
  EXPECT_TRUE(ShownSelf("UI/PanelItemList/Panel_Package_popup2"));
  EXPECT_EQ(gap.m_Atk, "kept") << "no differences on the coupon tab";
  EXPECT_EQ(so().currentItemID, "coupon_1");
  EXPECT_EQ(so().currentItemCtg, "10");

  // The open tab alone changes the outcome: the same kind of single-item answer now fills the
  // differences and asks for the item's stats before anything else.
  Shop().eNowSelectPanel = CMyShopManager::MyRoomPanel::FishingEquip;
  AnswerContent({Item("rod_1", "0")}, NumberedDiff());
  EXPECT_EQ(SentIds(), V{"item_detail_before_issued"});
  EXPECT_EQ(Sent()[0]["item_id"], "rod_1");
  // "3" is the place of "attack" in the numbered block.
  EXPECT_EQ(gap.m_Atk, "3");

  // Two items: the package list, nothing asked.
  so().m_SendPacketList.clear();
  AnswerContent({Item("rod_1", "0"), Item("line_1", "1")}, NumberedDiff());
  EXPECT_TRUE(SentIds().empty());
  EXPECT_TRUE(ShownSelf("UI/PanelItemList/Panel_Package_popup"));
  EXPECT_EQ(Shop().mHtDetailItemID.at("line_1"), "1");
  EXPECT_EQ(so().currentItemID, "line_1") << "the last row read";
}

TEST_F(ShopAnswers, EveryDifferenceKeyFillsItsFieldsWithTheJamCappedAndAnUnreadableOneAsZero) {
  ASSERT_TRUE(Open());
  StatGapInfo& gap = CCharacterStatusInfo::GapInfo;
  // Stays as it is although the block has a "gold_inc" key: that value belongs in m_GoldPer, as
  // the table below lists.
  gap.m_GoldInc = "untouched";
  AnswerContent({Item("rod_1", "0")}, NumberedDiff());
  // A member pointer per row lets one loop read fields of the same struct that have different
  // names.
  struct Case {
    engine::OptString StatGapInfo::*field;
    const char* value;
  };
  // Some keys fill two fields, so one value is expected twice: reel_speed gives "1", exp_inc "4"
  // and time_enhance "7" to a pair each.
  const Case cases[] = {
      {&StatGapInfo::m_ReelingSpeed, "1"},    {&StatGapInfo::m_ReelSpeed, "1"},
      {&StatGapInfo::m_TensionRecovery, "2"}, {&StatGapInfo::m_Atk, "3"},
      {&StatGapInfo::m_ExpPer, "4"},          {&StatGapInfo::m_ExpInc, "4"},
      {&StatGapInfo::m_CriPer, "5"},          {&StatGapInfo::m_GoldPer, "6"},
      {&StatGapInfo::m_FishTime, "7"},        {&StatGapInfo::m_TimeEnhance, "7"},
      {&StatGapInfo::m_HoldTimeEnhance, "8"}, {&StatGapInfo::m_PhTensionPenalty, "15"},
      {&StatGapInfo::m_HoldRageRaise, "26"},  {&StatGapInfo::m_FishMoveJam, "27"},
      {&StatGapInfo::m_GoldInc, "untouched"},
  };
  for (const Case& c : cases) EXPECT_EQ(gap.*(c.field), c.value);

  struct Jam {
    const char* sent;
    const char* kept;
  };
  // The upper limit is 100. "250" comes down to "100", "100" itself passes, and "99.5" below the
  // limit keeps its fraction.
  for (const Jam& j : {Jam{"250", "100"}, Jam{"100", "100"}, Jam{"99.5", "99.5"}}) {
    nlohmann::json diff = NumberedDiff();
    diff["fish_move_jam"] = j.sent;
    AnswerContent({Item("rod_1", "0")}, diff);
    EXPECT_EQ(gap.m_FishMoveJam, j.kept) << j.sent;
  }

  // Three ways for a value to be unusable: text that is no number, "NaN", which common number
  // parsers accept, and a missing key. All give "0", and "critical" must not keep the "5" from the
  // answers before.
  nlohmann::json diff = NumberedDiff();
  diff["attack"] = "lots";
  diff["exp_inc"] = "NaN";
  diff.erase("critical");
  AnswerContent({Item("rod_1", "0")}, diff);
  EXPECT_EQ(gap.m_Atk, "0");
  EXPECT_EQ(gap.m_CriPer, "0");
  EXPECT_EQ(gap.m_ExpPer, "0");
  EXPECT_EQ(gap.m_ExpInc, "0");
  EXPECT_EQ(gap.m_ReelingSpeed, "1") << "the rest is read";
}

TEST_F(ShopAnswers, AProductWithNoItemsClearsTheRowsAndShowsNothing) {
  ASSERT_TRUE(Open());
  // Fills the rows first, so that the empty lists below show they were cleared by the second
  // answer.
  AnswerContent({Item("rod_1", "0")}, NumberedDiff());
  so().m_SendPacketList.clear();
  // Set after the first answer, which would have overwritten it with "3".
  CCharacterStatusInfo::GapInfo.m_Atk = "kept";
  AnswerContent({}, NumberedDiff());
  EXPECT_TRUE(Shop().LShopDetail.empty());
  EXPECT_TRUE(Shop().mHtDetailItemID.empty());
  EXPECT_TRUE(SentIds().empty());
  EXPECT_FALSE(ShownSelf("UI/PanelItemList/Panel_Package_popup2"));
  EXPECT_FALSE(ShownSelf("UI/PanelItemList/Panel_Package_popup"));
  EXPECT_EQ(CCharacterStatusInfo::GapInfo.m_Atk, "kept");
}

TEST_F(ShopAnswers, ItemStatsGoToThePackagePanelTheShopTheLevelUpShopOrTheItemPopup) {
  const std::string levelUpStat =
      "Item_LevelUp_Shop/PanelItemList/Panel_Package_popup2/Window Root1/UIPanel (Clipped View)/UIGrid/STAT/"
      "LabelStat0";
  const std::string panel = "UI Root (Package)/Camera/Anchor/Panel_Package/Panel_Package_ItemInfo";
  // Outside the shop: the package flag first, then the level-up shop, else the item popup.
  so().g_ClickPackageItemDetailList = true;
  // Both flags are up at once, so the first answer has to choose. It goes to the package panel and
  // drops the package flag, and the identical second answer then reaches the level-up shop.
  so().m_LevUpShop = true;
  AnswerStats("25");
  EXPECT_TRUE(ShownSelf(panel));
  EXPECT_FALSE(so().g_ClickPackageItemDetailList);
  EXPECT_FALSE(ShownSelf(levelUpStat));
  AnswerStats("25");
  EXPECT_TRUE(ShownSelf(levelUpStat));
  EXPECT_EQ(CCharacterStatusInfo::Operand.Atk, "25");
  EXPECT_FALSE(ShownSelf("Popup_Item_Info/Camera"));
  so().m_LevUpShop = false;
  AnswerStats("25");
  EXPECT_TRUE(ShownSelf("Popup_Item_Info/Camera"));

  // In the shop, the shop's detail comes before the level-up shop.
  ASSERT_TRUE(Open());
  // Left open by the answer before; closed here so that the last check can tell whether the shop's
  // answer opened it again.
  At("Popup_Item_Info/Camera")->SetActive(false);
  so().m_LevUpShop = true;
  // The shop takes stats for a product whose contents it already holds, so these have to arrive
  // first.
  AnswerContent({Item("rod_1", "0")});
  AnswerStats("25");
  EXPECT_TRUE(ShownSelf("UI/PanelItemList/Panel_Package_popup2"));
  EXPECT_FALSE(ShownSelf("Popup_Item_Info/Camera"));
  so().m_LevUpShop = false;
}

TEST_F(ShopAnswers, AGoldPurchaseWithNoScreenOfItsOwnShowsTheBoughtPopupOnceAndLeavesNoFlag) {
  // This id becomes the condition of the quest report checked below.
  so().currentItemID = "gold_pack";
  so().g_BuyGold = true;
  AnswerPurchase(nlohmann::json::array());
  EXPECT_TRUE(ShownSelf(kBasic));
  EXPECT_EQ(Text(kBasicText), "bought");
  EXPECT_FALSE(so().g_BuyGold);
  EXPECT_EQ(SentIds(), V{"basic_info"});
  EXPECT_EQ(quests->reports, V{"4,cond,gold_pack after 0"});

  // The popup is still open from the first purchase and has to be closed before the second can
  // show that it stays away.
  At(kBasic)->SetActive(false);
  AnswerPurchase(nlohmann::json::array());
  EXPECT_FALSE(ShownSelf(kBasic)) << "the next purchase is no gold one";
}

TEST_F(ShopAnswers, InTheShopAGoldPurchaseShowsThePopupInsteadOfTheBoughtPanel) {
  ASSERT_TRUE(Open());
  so().g_BuyGold = true;
  AnswerPurchase(nlohmann::json::array());
  EXPECT_TRUE(ShownSelf(kBasic));
  EXPECT_FALSE(ShownSelf("UI/Panel_popup1"));
  EXPECT_FALSE(so().g_BuyGold);
  // The same answer with the flag gone takes the ordinary way and opens the bought panel.
  AnswerPurchase(nlohmann::json::array());
  EXPECT_TRUE(ShownSelf("UI/Panel_popup1"));
}

TEST_F(ShopAnswers, APackageRaisesTheCountsOfTheWornSuppliesItBrought) {
  ASSERT_TRUE(Open());
  const std::string s = kSlots;
  GameObject* bait = Label(s + "ItemSlot_bait/PanelDur/DurSlash");
  GameObject* line = Label(s + "ItemSlot_fishinggut/PanelDur/DurSlash");
  GameObject* chum = Label(s + "ItemSlot_gbait/PanelDur/DurSlash");
  so().g_PackagePupUp = true;
  // The worn bait goes from 20 to 20 + 30 = 50, in the stored count and on its label. The other
  // bait is not worn and adds nothing, and "many" is not a whole number, so the line keeps its
  // "50".
  AnswerPurchase(nlohmann::json::parse(R"([
      {"ctg": "2", "item_id": "bait_w", "gain_qty": "30"},
      {"ctg": "2", "item_id": "bait_other", "gain_qty": "10"},
      {"ctg": "1", "item_id": "line_w", "gain_qty": "many"},
      {"ctg": "0", "item_id": "rod_1", "issue_seq": "901"}])"));
  EXPECT_TRUE(ShownSelf(kBasic));
  EXPECT_FALSE(ShownSelf("UI/Panel_popup1"));
  EXPECT_FALSE(so().g_PackagePupUp);
  EXPECT_EQ(FishingSupplyInfo::m_BaitQty, "50");
  EXPECT_EQ(bait->GetComponent<engine::UILabel>()->text, "50");
  EXPECT_EQ(FishingSupplyInfo::m_LineQty, "50") << "no whole gain, no change";
  EXPECT_EQ(line->GetComponent<engine::UILabel>()->text, "-");
  EXPECT_EQ(chum->GetComponent<engine::UILabel>()->text, "-") << "no ground bait worn";
  // Every row is queued for wearing, also those that changed no count. The size is asserted first
  // because the next line indexes the queue.
  ASSERT_EQ(so().JustEquipQue.size(), 4u);
  EXPECT_EQ(so().JustEquipQue[3]->issue_seq, "901");
}

TEST_F(ShopAnswers, APurchaseAsksAgainForWhatTheScreenOnShowDisplays) {
  struct Case {
    const char* what;
    const char* object;  ///< the screen's object
    bool buyGold;
    bool skill;
    V sent;
  };
  // The gold row also has the skill flag set and still sends "basic_info" alone, so a gold
  // purchase outranks the enchant cost. The object's name is what makes a screen count as being on
  // show.
  const Case cases[] = {
      {"my-info item enchant", "MyInfoManager", false, false, {"myitem_enchant_cost", "basic_info"}},
      {"my-info skill enchant", "MyInfoManager", false, true, {"skill_enchant_cost", "basic_info"}},
      {"my-info gold", "MyInfoManager", true, true, {"basic_info"}},
      {"fishing scene", "Ingame", false, false, {"supply_info", "basic_info"}},
  };
  so().SelectItemSeq = "77";
  so().m_CurSkillName = "skill_up_1";
  for (const Case& c : cases) {
    GameObject* screen = GameObject::Create(c.object);
    so().g_BuyGold = c.buyGold;
    so().m_ClickSkillEnchant = c.skill;
    so().m_SendPacketList.clear();
    At(kBasic)->SetActive(false);
    quests->reports.clear();
    AnswerPurchase(nlohmann::json::array());
    EXPECT_EQ(SentIds(), c.sent) << c.what;
    EXPECT_FALSE(so().g_BuyGold) << c.what;
    // The bought popup belongs to the my-info rows; in the fishing scene the purchase is handled
    // without it.
    EXPECT_EQ(ShownSelf(kBasic), std::string(c.object) == "MyInfoManager") << c.what;
    EXPECT_EQ(quests->reports.size(), 1u) << c.what;
    // The report's last character is the number of requests queued before it. With two requests
    // expected it must be "1", with one "0", so the report always falls just before "basic_info".
    // One character is enough while these counts stay below ten.
    EXPECT_EQ(quests->reports.back().substr(quests->reports.back().size() - 1),
              std::to_string(c.sent.size() - 1))
        << c.what << ": reported before the money is asked for";
    if (c.sent[0] == "skill_enchant_cost") {
      EXPECT_EQ(Sent()[0]["skill_type"], "skill_up_1");
    }
    if (c.sent[0] == "myitem_enchant_cost") {
      EXPECT_EQ(Sent()[0]["issue_seq"], "77");
    }
    // The frame after Destroy lets the object go before the next row creates its own; a leftover
    // "MyInfoManager" would decide the fishing-scene row too.
    engine::Destroy(screen);
    Step();
  }
  so().m_LevUpShop = true;
  AnswerPurchase(nlohmann::json::array());
  EXPECT_TRUE(ShownSelf("Item_LevelUp_Shop/Panel_popup2"));
  so().m_LevUpShop = false;
}

TEST_F(ShopAnswers, TheBoughtPopupsConfirmOffersToWearUnlessAWornSupplyWasRefilled) {
  ASSERT_TRUE(Open());
  GameObject* confirm = At("UI/Panel_popup1/ButtonOk");
  ASSERT_NE(confirm->GetComponent<BuyItemEquipPopup>(), nullptr);
  // `offered` is whether the wear popup opens. The first row refills worn bait and asks for the
  // supplies instead; in the third, a refilled line does not suppress the offer, because a rod
  // came with it.
  struct Case {
    const char* what;
    const char* items;
    CMyShopManager::MyRoomPanel tab;
    bool offered;
    V sent;
  };
  const Case cases[] = {
      {"the worn bait",
       R"([{"ctg": "1", "item_id": "bait_w", "gain_qty": "1"}])",
       CMyShopManager::MyRoomPanel::FishingUseItem,
       false,
       {"supply_info"}},
      {"a rod",
       R"([{"ctg": "0", "item_id": "rod_1", "issue_seq": "901"}])",
       CMyShopManager::MyRoomPanel::FishingEquip,
       true,
       {}},
      {"the worn line and a rod",
       R"([{"ctg": "1", "item_id": "line_w", "gain_qty": "5"},
                                      {"ctg": "0", "item_id": "rod_1", "issue_seq": "901"}])",
       CMyShopManager::MyRoomPanel::FishingEquip,
       true,
       {}},
      {"the coupon tab",
       R"([{"ctg": "0", "item_id": "rod_1", "issue_seq": "901"}])",
       CMyShopManager::MyRoomPanel::Cupon,
       false,
       {}},
  };
  so().g_CurrItemID = "p_bait_w";  // the product block's id, never an item's
  for (const Case& c : cases) {
    AnswerPurchase(nlohmann::json::parse(c.items));
    // Set after the purchase, since it is the confirm click that looks at the open tab.
    Shop().eNowSelectPanel = c.tab;
    At("UI/Panel_popup3")->SetActive(false);
    engine::Runtime::Get().StepSeconds(0.6);
    // Cleared once the time has passed, so that just the requests caused by the click are counted.
    so().m_SendPacketList.clear();
    // Through the scene's button, whose other handler closes the bought popup.
    engine::Input::Click(confirm);
    Step();
    EXPECT_FALSE(ShownSelf("UI/Panel_popup1")) << c.what;
    EXPECT_EQ(ShownSelf("UI/Panel_popup3"), c.offered) << c.what;
    EXPECT_EQ(SentIds(), c.sent) << c.what;
  }
}

TEST_F(ShopAnswers, TheEquipButtonWearsEachBoughtItemInOrderOnceTheLevelIsReached) {
  ASSERT_TRUE(Open());
  auto* equip = At("UI/Panel_popup3/ButtonEquip")->GetComponent<BuyItemJustEquip>();
  ASSERT_NE(equip, nullptr);
  AnswerPurchase(nlohmann::json::parse(R"([
      {"ctg": "0", "item_id": "rod_1", "issue_seq": "901"},
      {"ctg": "1", "item_id": "line_2", "gain_qty": "50"}])"));
  // Differs from the queued line on purpose: a handler that used this shared id for both items
  // would send the line as "rod_1".
  so().currentItemID = "rod_1";  // the last content row, not the line
  struct Case {
    const char* own;
    const char* required;
    bool worn;
  };
  // "9" against "10" needs a comparison as numbers, since as text "9" would rank higher. Reaching
  // the level exactly is enough, an empty or unreadable requirement lets level 1 through, and an
  // empty own level falls short of "1".
  for (const Case& c : {Case{"9", "10", false}, Case{"10", "10", true}, Case{"1", "", true},
                        Case{"1", "ten", true}, Case{"", "1", false}}) {
    CharacterInfoEx::Find()->lvl = c.own;
    so().g_ItemReqLev = c.required;
    At(kBasic)->SetActive(false);
    engine::Runtime::Get().StepSeconds(0.6);
    so().m_SendPacketList.clear();
    equip->OnClick();
    const std::string what = std::string(c.own) + " against " + c.required;
    EXPECT_EQ(ShownSelf(kBasic), !c.worn) << what;
    if (!c.worn) {
      EXPECT_EQ(Text(kBasicText), "level too low") << what;
      EXPECT_TRUE(SentIds().empty()) << what;
      continue;
    }
    // Asserted because the next lines index into the list. The extra parentheses keep the macro
    // from splitting the braces at their comma.
    ASSERT_EQ(SentIds(), (V{"myitem_equip", "myitem_equip_supply"})) << what;
    // The rod is named by its issue number and the line by its item id, matching the two different
    // requests.
    EXPECT_EQ(Sent()[0]["issue_seq"], "901");
    EXPECT_EQ(Sent()[1]["item_id"], "line_2") << "the line by its own id";
  }
  // Three of the five rows wore the items, yet both entries remain, so wearing reads the queue
  // without using it up.
  EXPECT_EQ(so().JustEquipQue.size(), 2u) << "the queue stays";
  EXPECT_FALSE(so().IngameBaitChange);

  // An empty queue sends nothing; in the fishing scene the bait is marked changed.
  AnswerPurchase(nlohmann::json::array());
  // The empty purchase has replaced the queue. Pressing the button now has no item to wear, but
  // the change of scene alone makes it set the bait flag, which was still false above.
  so().currentScene = "Scene_Ingame";
  engine::Runtime::Get().StepSeconds(0.6);
  so().m_SendPacketList.clear();
  equip->OnClick();
  EXPECT_TRUE(SentIds().empty());
  EXPECT_TRUE(so().IngameBaitChange);
}

}  // namespace
