/*
 * Checks how item and supply detail answers are stored, compared with the worn item and drawn. An
 * answer is routed by the scene that asked for it: that scene decides which fields are written,
 * which holder takes them and which popup opens. CMyItemDetailInfo, MySupplyItemDetailInfo and the
 * GapInfo block are static and shared by all routes, so the fixtures set known values first and
 * the tests check what was left untouched as well as what changed. The fixtures build on each
 * other: the base one sends answers, the next adds the fishing scene's stat panel, and the last
 * adds its item popup.
 */
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/CharacterFixture.h"
#include "character/detail/ClickMyEquipItemDetail.h"
#include "character/detail/DetailWidgets.h"
#include "character/detail/MyItemDetailReplies.h"
#include "character/detail/MySupplyItemDetailInfo.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/stats/StatBlock.h"
#include "core/interfaces/AskingScreens.h"
#include "core/records/CMyItemDetailInfo.h"
#include "fishing/session/answers/FishingAskingScreen.h"
#include "platform/UIControls.h"
#include "support/fakes/FakeInventory.h"
#include "support/fakes/FakeShop.h"

namespace {

using nlohmann::json;

// Builds a complete item in which a member's value is "v_" plus its key, so a value that lands in
// the wrong field is recognised by its text.
json ItemBlock() {
  json item = json::object();
  for (const char* key : {"issue_seq",
                          "item_id",
                          "parts",
                          "can_equip_yn",
                          "dur",
                          "max_dur",
                          "gender",
                          "req_lvl",
                          "item_grade",
                          "enchant_lvl",
                          "bind",
                          "bind_type",
                          "attack",
                          "reel_speed",
                          "tension_recovery",
                          "time_enhance",
                          "critical",
                          "exp_inc",
                          "gold_inc",
                          "sell_cost",
                          "repair_cost",
                          "desc",
                          "enchant_cost_gold",
                          "enchant_cost_ench",
                          "grow_or_ench",
                          "growth",
                          "max_growth",
                          "curr_exp",
                          "curr_max_exp",
                          "ability",
                          "synth_lvl",
                          "next_synth"}) {
    item[key] = std::string("v_") + key;
  }
  // These members are read as numbers or codes, so they need real values. Experience 30 of 120
  // gives 25 percent.
  item["enchant_lvl"] = "3";
  item["curr_exp"] = "30";
  item["curr_max_exp"] = "120";
  item["synth_lvl"] = "2";
  item["next_synth"] = "T";
  return item;
}

// Takes the keys from StatKeys() so that the block is complete; an item answer whose block lacks a
// member is refused as a whole.
json StatDiff() {
  json diff = json::object();
  for (const StatKey& k : StatKeys()) diff[std::string(k.key)] = "1";
  return diff;
}

// Pins down which answer members each scene may write. The repair scene takes the grade, repair
// cost and growth members but no sequence, level or description, and the shop leaves out the
// growth targets and enchant costs.
TEST(ItemDetailRouteTest, PerSceneWriteTable) {
  struct Row {
    const char* key;
    bool my, shop, repair;
  };
  const Row rows[] = {
      {"issue_seq", true, true, false},
      {"req_lvl", true, true, false},
      {"item_grade", true, true, true},
      {"attack", true, true, false},
      {"repair_cost", true, true, true},
      {"desc", true, true, false},
      {"enchant_cost_gold", true, false, false},
      {"grow_or_ench", true, true, true},
      {"growth", true, true, true},
      {"max_growth", true, false, true},
      {"curr_exp", true, false, true},
      {"curr_max_exp", true, false, true},
      {"ability", true, true, true},
      {"synth_lvl", true, true, true},
      {"max_synth", false, false, false},
  };
  // The friend scene is expected to write none of these keys, and "max_synth" is written by none
  // of the four scenes.
  for (const Row& r : rows) {
    EXPECT_EQ(DetailWrites(eScene::SCENE_MYITEM_INFO, r.key), r.my) << r.key;
    EXPECT_EQ(DetailWrites(eScene::SCENE_SHOP_INFO, r.key), r.shop) << r.key;
    EXPECT_EQ(DetailWrites(eScene::SCENE_INGAME_REPAIR, r.key), r.repair) << r.key;
    EXPECT_FALSE(DetailWrites(eScene::SCENE_FRIEND_INFO, r.key)) << r.key;
  }
}

// Exact halves go to the even neighbour: 1/8 is 12.5 and gives 12, 3/8 is 37.5 and gives 38, 5/200
// is 2.5 and gives 2. A maximum of zero gives 0 instead of dividing, and results are held between
// 0 and 100, as 200/100 and -5/100 show.
TEST(ItemDetailRouteTest, GrowthPercentRoundsHalvesToEven) {
  struct Case {
    int exp, max, percent;
  };
  for (const Case& c :
       {Case{30, 120, 25}, Case{1, 8, 12}, Case{3, 8, 38}, Case{1, 200, 0}, Case{3, 200, 2}, Case{5, 200, 2},
        Case{7, 200, 4}, Case{0, 0, 0}, Case{9, 0, 0}, Case{200, 100, 100}, Case{-5, 100, 0}}) {
    EXPECT_EQ(GrowthPercent(c.exp, c.max), c.percent) << c.exp << "/" << c.max;
  }
}

// Base for the detail tests: it installs the inventory and shop fakes and sends item answers on
// behalf of a chosen scene.
class ItemDetailTest : public chartest::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    inventory = &testenv::InstallFake<testenv::FakeInventory>();
    shop = &testenv::InstallFake<testenv::FakeShop>();
    so = SharedObject2::GetInstance();
    so->synthState = 0;
    // Static fields outlive a test, so these two get marker values here; a scene that must not
    // write them has to leave "old_cost" and "old_max" in place.
    CMyItemDetailInfo::mEnchantCost = "old_cost";
    CMyItemDetailInfo::m_MaxGrowth = "old_max";
    MySupplyItemDetailInfo::Reset();
  }
  // Sets the asking scene first, because the handler picks its route by it. The difference block
  // is complete unless a test passes its own.
  void Answer(eScene scene, const json& item, const json& diff = StatDiff()) {
    so->SendScene = scene;
    Receive(json{{"res_id", "myitem_info_ok"}, {"myitem_info", item}, {"stat_diff", diff}}.dump());
  }
  // The my-info detail popup's synthesis button with its background sprite.
  engine::GameObject* MyInfoPopup() {
    // Builds the same object path that the handler searches in the real scene. The sprite name
    // "kept" is a marker that shows whether the button's background was changed.
    engine::GameObject* ui = engine::GameObject::Create("UI");
    engine::GameObject* camera = engine::GameObject::Create("Camera", ui);
    engine::GameObject* popup = engine::GameObject::Create("PanelpopupEq", camera);
    engine::GameObject* block = engine::GameObject::Create("Myinfo_itemblock_equip", popup);
    engine::GameObject::Create("Sprite (Icon_Synth_Star)", block)->AddComponent<engine::UISprite>();
    engine::GameObject* button = engine::GameObject::Create("ButtonSynth", popup);
    button->AddComponent<engine::UIButton>();
    engine::GameObject::Create("Background", button)->AddComponent<engine::UISprite>()->spriteName = "kept";
    return popup;
  }
  testenv::FakeInventory* inventory = nullptr;
  testenv::FakeShop* shop = nullptr;
  SharedObject2* so = nullptr;
};

TEST_F(ItemDetailTest, MyInfoRodStoresOpensAndSetsTheSynthesisSprites) {
  engine::GameObject::Create("MyInfoManager");
  engine::GameObject* popup = MyInfoPopup();
  inventory->selectedCategory = "0";
  Answer(eScene::SCENE_MYITEM_INFO, ItemBlock());
  // Category "0" opens the equipment popup, and the list has exactly one entry, so no second popup
  // was opened.
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"ShowEquipDetail"}));
  EXPECT_EQ(CMyItemDetailInfo::mSeq, "v_issue_seq");
  EXPECT_EQ(CMyItemDetailInfo::mEnchantCost, "v_enchant_cost_gold");
  EXPECT_EQ(CMyItemDetailInfo::m_CurMaxExp, "120");
  EXPECT_EQ(so->SelectItemSeq, "v_issue_seq");
  EXPECT_EQ(so->prevEquipItemCtg, "0");
  auto* star = popup->Child("Myinfo_itemblock_equip/Sprite (Icon_Synth_Star)");
  EXPECT_TRUE(star->activeSelf());
  // The star's sprite name ends in the synthesis level, here "2" from the item block.
  EXPECT_EQ(star->GetComponent<engine::UISprite>()->spriteName, "Icon_GlobalSynth2");
  auto* button = popup->Child("ButtonSynth")->GetComponent<engine::UIButton>();
  // The step "T" selects this sprite. It is set on the background and on the button's own states
  // alike, so the picture does not fall back to another one when the button changes state.
  EXPECT_EQ(popup->Child("ButtonSynth/Background")->GetComponent<engine::UISprite>()->spriteName,
            "Btn_Trans_Active");
  EXPECT_EQ(button->normalSprite(), "Btn_Trans_Active");
  EXPECT_EQ(button->disabledSprite(), "Btn_Trans_Active");
  EXPECT_EQ(CCharacterStatusInfo::GapInfo.m_TimeEnhance, "1");

  // Enchant level 9 keeps the costs; an unknown step keeps the sprite; level "0" hides the star.
  json top = ItemBlock();
  // The cost member is erased as well, so the answer has to be accepted without it at this level.
  // The old cost stays in the holder, while the hidden star shows that the rest was applied.
  top["enchant_lvl"] = "9";
  top["next_synth"] = "Q";
  top["synth_lvl"] = "0";
  top.erase("enchant_cost_gold");
  Answer(eScene::SCENE_MYITEM_INFO, top);
  EXPECT_EQ(CMyItemDetailInfo::mEnchantCost, "v_enchant_cost_gold");
  EXPECT_FALSE(star->activeSelf());
  EXPECT_EQ(button->pressedSprite(), "Btn_Trans_Active");
}

// The selected category, not the item itself, picks the popup: the same item block is sent in each
// round.
TEST_F(ItemDetailTest, MyInfoCategoriesPickTheirPopup) {
  engine::GameObject::Create("MyInfoManager");
  engine::GameObject* popup = MyInfoPopup();
  struct Case {
    const char* category;
    const char* call;
  };
  for (const Case& c : {Case{"6", "ShowCosDetail"}, Case{"8", "ShowSkillDetail"}, Case{"2", "ShowUseDetail"},
                        Case{"9", nullptr}}) {
    inventory->calls.clear();
    // Switched on again in each round, so a hidden button afterwards is the work of that round's
    // answer.
    popup->Child("ButtonSynth")->SetActive(true);
    inventory->selectedCategory = c.category;
    Answer(eScene::SCENE_MYITEM_INFO, ItemBlock());
    EXPECT_EQ(inventory->calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{})
        << c.category;
    // The three categories with a popup hide the synthesis button. Category "9" opens none and
    // leaves the button as it was.
    EXPECT_EQ(popup->Child("ButtonSynth")->activeSelf(), c.call == nullptr) << c.category;
  }
  // No selected category: nothing at all.
  inventory->selectedCategory.clear();
  // The marker and the new sequence differ, so a store made without a selected category would be
  // noticed.
  CMyItemDetailInfo::mSeq = "before";
  json other = ItemBlock();
  other["issue_seq"] = "after";
  Answer(eScene::SCENE_MYITEM_INFO, other);
  EXPECT_EQ(CMyItemDetailInfo::mSeq, "before");
}

// The shop opens its panel through its own hook and takes the category from selectCtg, while a
// scene without a detail view of its own only updates the differences.
TEST_F(ItemDetailTest, ShopSkipsTheGrowthTargetsAndOtherScenesOnlyStoreTheGaps) {
  engine::GameObject::Create("MyShopManager");
  int panels = 0;
  shop->myEquipItemDetailInfo = [&] { ++panels; };
  shop->selectCtg = "4";
  Answer(eScene::SCENE_SHOP_INFO, ItemBlock());
  EXPECT_EQ(panels, 1);
  // These two members are in the answer, but the shop does not write them, so the markers survive.
  EXPECT_EQ(CMyItemDetailInfo::m_MaxGrowth, "old_max");
  EXPECT_EQ(CMyItemDetailInfo::mEnchantCost, "old_cost");
  EXPECT_EQ(CMyItemDetailInfo::m_Synth_lvl, "2");
  EXPECT_EQ(so->prevEquipItemCtg, "4");

  CMyItemDetailInfo::mSeq = "before";
  json diff = StatDiff();
  // The difference for this stat is capped: 150 arrives and 100 is stored. The other item fields
  // stay untouched in this scene.
  diff["fish_move_jam"] = "150";
  Answer(eScene::SCENE_FRIEND_INFO, ItemBlock(), diff);
  EXPECT_EQ(CMyItemDetailInfo::mSeq, "before");
  EXPECT_EQ(CCharacterStatusInfo::GapInfo.m_FishMoveJam, "100");

  // A difference block with a missing member refuses the whole answer.
  diff.erase("hold_rage_raise");
  // A new attack value in the refused block shows that nothing is stored before the check: 77 must
  // not reach GapInfo, and the panel count stays at 1.
  diff["attack"] = "77";
  Answer(eScene::SCENE_SHOP_INFO, ItemBlock(), diff);
  EXPECT_EQ(panels, 1);
  EXPECT_NE(CCharacterStatusInfo::GapInfo.m_Atk, "77");
}

// Runs against the loaded scenes instead of objects built by the test, so a path that does not
// match the scene's real layout makes it fail.
TEST_F(ItemDetailTest, TheStarShowsOnTheRealMyInfoAndShopScenes) {
  struct Case {
    const char* scene;
    eScene asking;
    const char* star;
  };
  const Case cases[] = {
      {"Scene_Myinfo_RE", eScene::SCENE_MYITEM_INFO,
       "UI/Camera/PanelpopupEq/Myinfo_itemblock_equip/Sprite (Icon_Synth_Star)"},
      {"Scene_shop_RE", eScene::SCENE_SHOP_INFO,
       "UI/PanelItemList/Panel_Package_popup3/Myinfo_itemblock_supply/Sprite (Icon_Synth_Star)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    ASSERT_TRUE(Open(c.scene));
    // Both sources of the category are set, since my-info reads the inventory's and the shop reads
    // its own.
    inventory->selectedCategory = "0";
    shop->selectCtg = "0";
    // Where the scene holds them, the shop's panel is shown by the shop itself (here a fake).
    shop->myEquipItemDetailInfo = [] {};
    engine::GameObject* ui = engine::GameObject::Find("UI");
    ASSERT_NE(ui, nullptr);
    engine::GameObject* star = ui->Child(std::string(c.star).substr(3));  // below "UI/"
    ASSERT_NE(star, nullptr);
    // The star has to start hidden, otherwise the check after the answer would prove nothing.
    ASSERT_FALSE(star->activeSelf());
    Answer(c.asking, ItemBlock());
    EXPECT_TRUE(star->activeSelf());
    EXPECT_EQ(star->GetComponent<engine::UISprite>()->spriteName, "Icon_GlobalSynth2");
  }
}

// The slot name decides both the category and the kind of request: "Rod" asks for an item by its
// sequence, "Bait" asks for a supply by its item id.
TEST_F(ItemDetailTest, WornSlotClickAsksForTheItemOrTheSupply) {
  engine::GameObject* slot = engine::GameObject::Create("slot");
  auto* click = slot->AddComponent<ClickMyEquipItemDetail>();
  click->m_SlotName = "Rod";
  click->m_ItemName = "rod_id";
  click->m_ItemSeqNum = "1234";
  Step(30);
  click->OnClick();
  EXPECT_EQ(inventory->selectedCategory, "0");
  EXPECT_FALSE(inventory->equipNoEquip);
  // Type 1 goes with the item request and type 2, further down, with the supply request.
  EXPECT_EQ(so->m_SelectMyItemType, 1);
  EXPECT_EQ(so->SelectItemSeq, "1234");
  EXPECT_EQ(so->SendScene, eScene::SCENE_MYITEM_INFO);
  ASSERT_EQ(Sent().size(), 1u);
  EXPECT_NE(Sent()[0].find("\"issue_seq\":\"1234\""), std::string::npos);

  Step(30);
  click->m_SlotName = "Bait";
  click->m_ItemName = "bait_id";
  click->OnClick();
  EXPECT_EQ(inventory->selectedCategory, "2");
  EXPECT_EQ(so->m_SelectMyItemType, 2);
  EXPECT_EQ(so->SelectItemSeq, "1234");
  ASSERT_EQ(Sent().size(), 2u);
  EXPECT_NE(Sent()[1].find("\"item_id\":\"bait_id\""), std::string::npos);

  Step(30);
  // Set to true so that the reset can be seen. A "Skill" click clears it but sends no request, so
  // the packet count stays at 2.
  inventory->equipNoEquip = true;
  click->m_SlotName = "Skill";
  click->OnClick();
  EXPECT_FALSE(inventory->equipNoEquip);
  EXPECT_EQ(Sent().size(), 2u);
}

// The fishing scene's stat panel with its ten rows and values.
class IngameStatLinesTest : public ItemDetailTest {
 protected:
  void SetUp() override {
    ItemDetailTest::SetUp();
    // The fishing scene's own screen takes the supply detail it asked for.
    AskingScreens::Register({eScene::SCENE_INGAME_DETAIL}, std::make_shared<FishingAskingScreen>());
    // The panel has ten rows, each with a name label and a value label, found by their index from
    // 0 to 9.
    panel = engine::GameObject::Create("StatePenal");
    for (int i = 0; i < 10; ++i) {
      engine::GameObject::Create("LabelStat" + std::to_string(i), panel)->AddComponent<engine::UILabel>();
      engine::GameObject::Create("LabelStatValue" + std::to_string(i), panel)
          ->AddComponent<engine::UILabel>();
    }
    so->m_StatePenal = panel;
    // As the text is "S" plus the key, a row shows which stat it belongs to: S0 is attack, S1 reel
    // speed, S2 tension recovery and S13 fishing time.
    for (const char* n : {"0", "1", "2", "3", "5", "7", "13"})
      CConvertKorean::KoreaHashTable[n] = std::string("S") + n;
    // A stat of "0" draws no line, so tests start from an empty list and set only the stats they
    // need. The ability is cleared too, because it would take a row of its own.
    CMyItemDetailInfo::m_Ability.clear();
    using S = MySupplyItemDetailInfo;
    for (engine::OptString* f : {&S::m_Atk, &S::m_ReelSpeed, &S::m_TensionRecovery, &S::m_CriPer,
                                 &S::m_GoldPer, &S::m_ExpPer, &S::m_FishTime}) {
      *f = "0";
    }
    S::m_Desc = "desc";
  }
  // Joins visibility and text in one list: a hidden row reads "-", so one comparison covers both
  // what is drawn and where.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int i = 0; i < 10; ++i) {
      engine::GameObject* row = panel->Child("LabelStat" + std::to_string(i));
      rows.push_back(row->activeSelf() ? row->GetComponent<engine::UILabel>()->text : "-");
    }
    return rows;
  }
  engine::GameObject* panel = nullptr;
};

TEST_F(IngameStatLinesTest, StatsInTheirFixedOrderThenAbilityAndDescriptionOnEvenRows) {
  using S = MySupplyItemDetailInfo;
  // Set in a different order than they are drawn, which shows that the rows follow a fixed order.
  // The value 12.4 is drawn as 12, and the negative experience value gets no line.
  S::m_FishTime = "4";
  S::m_Atk = "12.4";
  S::m_GoldPer = "0.4";  // formats as 0: no line
  S::m_ExpPer = "-3";
  S::m_ReelSpeed = "7";
  S::ShowIngameSupplyDetailInfo();
  // Three stats take rows 0 to 2. The description skips row 3 and goes to row 4.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"S0[FEA032]12", "S1[FEA032]7", "S13[FEA032]4", "-", "desc", "-",
                                              "-", "-", "-", "-"}));
  // Value labels follow their stat rows: the third stat has one, and the blank row after it does
  // not.
  EXPECT_TRUE(panel->Child("LabelStatValue2")->activeSelf());
  EXPECT_FALSE(panel->Child("LabelStatValue3")->activeSelf());

  CMyItemDetailInfo::m_Ability = "ability";
  S::ShowIngameSupplyDetailInfo();
  // The ability comes first and takes row 4, which moves the description two rows on to row 6.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"S0[FEA032]12", "S1[FEA032]7", "S13[FEA032]4", "-", "ability",
                                              "-", "desc", "-", "-", "-"}));

  for (engine::OptString* f : {&S::m_Atk, &S::m_ReelSpeed, &S::m_TensionRecovery, &S::m_CriPer, &S::m_GoldPer,
                               &S::m_ExpPer, &S::m_FishTime}) {
    *f = "0";
  }
  CMyItemDetailInfo::m_Ability.clear();
  // Without stats or an ability the description starts at row 0, so rows left over from the call
  // before are cleared.
  S::ShowIngameSupplyDetailInfo();
  EXPECT_EQ(Rows()[0], "desc");

  // Every stat and an ability: the description has no row left and is dropped.
  for (engine::OptString* f : {&S::m_Atk, &S::m_ReelSpeed, &S::m_TensionRecovery, &S::m_CriPer, &S::m_GoldPer,
                               &S::m_ExpPer, &S::m_FishTime}) {
    *f = "5";
  }
  CMyItemDetailInfo::m_Ability = "ability";
  S::ShowIngameSupplyDetailInfo();
  // Seven stats fill rows 0 to 6, the ability takes row 8, and the description would need row 10,
  // past the last row 9.
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"S0[FEA032]5", "S1[FEA032]5", "S2[FEA032]5", "S3[FEA032]5",
                                      "S5[FEA032]5", "S7[FEA032]5", "S13[FEA032]5", "-", "ability", "-"}));
}

TEST_F(IngameStatLinesTest, RepairSceneStoresIntoTheSupplyHolderAndDrawsTheLines) {
  json item = ItemBlock();
  item["attack"] = "9";
  // The block's default texts are not numbers, so the other stats are set to "0" and attack is
  // left as the only line.
  for (const char* k : {"reel_speed", "tension_recovery", "time_enhance", "critical", "exp_inc", "gold_inc"})
    item[k] = "0";
  CMyItemDetailInfo::mSeq = "before";
  Answer(eScene::SCENE_INGAME_REPAIR, item);
  // The repair answer is split between two holders: the stats go to the supply holder, from which
  // the lines are drawn, while repair cost and experience go to the item holder. The item's
  // sequence is not written in this scene.
  EXPECT_EQ(MySupplyItemDetailInfo::m_Atk, "9");
  EXPECT_EQ(CMyItemDetailInfo::mSeq, "before");
  EXPECT_EQ(CMyItemDetailInfo::mRepairCost, "v_repair_cost");
  EXPECT_EQ(CMyItemDetailInfo::m_CurExp, "30");
  EXPECT_EQ(Rows()[0], "S0[FEA032]9");
}

// Follows one supply answer through three asking scenes. They differ in whether the holder is
// filled, whether the differences are stored and whether a popup opens.
TEST_F(IngameStatLinesTest, SupplyDetailRoutes) {
  json info = {{"item_id", "bait"},       {"qty", "-1"},         {"parts", "2"},
               {"req_lvl", "3"},          {"item_grade", "9"},   {"can_equip_yn", "Y"},
               {"curr_equiped_yn", "N"},  {"desc", "d"},         {"reel_speed", "0"},
               {"tension_recovery", "2"}, {"time_enhance", "0"}, {"critical", "0"},
               {"attack", "0"},           {"exp_inc", "0"},      {"gold_inc", "0"},
               {"sell_cost", "5"}};
  // A supply answer compares only these seven stats, so a difference outside them, such as
  // hold_rage_raise, must keep its earlier value.
  json diff = {{"reel_speed", "1"}, {"tension_recovery", "2"}, {"attack", "3"},      {"exp_inc", "4"},
               {"critical", "5"},   {"gold_inc", "6"},         {"time_enhance", "7"}};
  // Captures by reference, so a change made to info or diff between calls is part of the next
  // answer.
  auto answer = [&](eScene scene) {
    so->SendScene = scene;
    Receive(json{{"res_id", "myitem_supply_info_ok"}, {"supply_info", info}, {"stat_diff", diff}}.dump());
  };
  engine::GameObject* synth = MyInfoPopup()->Child("ButtonSynth");
  synth->SetActive(true);
  CCharacterStatusInfo::GapInfo.m_HoldRageRaise = "kept";
  // With the default scene the supply itself is not stored, but its differences are and the
  // synthesis button is hidden.
  answer(eScene::SCENE_DEFAULT);
  EXPECT_FALSE(MySupplyItemDetailInfo::m_ItemID.has_value());
  EXPECT_EQ(CCharacterStatusInfo::GapInfo.m_FishTime, "7");
  EXPECT_EQ(CCharacterStatusInfo::GapInfo.m_HoldRageRaise, "kept");
  EXPECT_FALSE(synth->activeSelf());

  CMyItemDetailInfo::m_Ability = "rod ability";
  // The changed value must not arrive: the fishing scene fills the holder but leaves the
  // differences alone, so attack stays at the 3 of the first answer.
  diff["attack"] = "99";
  answer(eScene::SCENE_INGAME_DETAIL);
  EXPECT_EQ(MySupplyItemDetailInfo::m_ItemID, "bait");
  // The ability shares the stat panel with supplies. Left in place, the text of the rod viewed
  // before would be drawn under the bait.
  EXPECT_EQ(CMyItemDetailInfo::m_Ability, "");
  EXPECT_EQ(CCharacterStatusInfo::GapInfo.m_Atk, "3");
  EXPECT_EQ(Rows()[0], "S2[FEA032]2");

  engine::GameObject::Create("MyInfoManager");
  inventory->selectedCategory = "2";
  answer(eScene::SCENE_MYITEM_INFO);
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"ShowUseDetail"}));
  EXPECT_EQ(so->prevEquipItemName, "bait");
  // Another category opens nothing, but the holder, the compared item and the gaps still follow.
  info["item_id"] = "rod_like";
  // Gives the last answer a value of its own, so the 8 below can only come from that answer and
  // not from an earlier one.
  diff["attack"] = "8";
  inventory->selectedCategory = "0";
  answer(eScene::SCENE_MYITEM_INFO);
  EXPECT_EQ(inventory->calls.size(), 1u);
  EXPECT_EQ(MySupplyItemDetailInfo::m_ItemID, "rod_like");
  EXPECT_EQ(so->prevEquipItemName, "rod_like");
  EXPECT_EQ(CCharacterStatusInfo::GapInfo.m_Atk, "8");
}

// The fishing scene's item popup: its panel under "UI Root (2D)" and the "InvenList" template.
class IngamePopupTest : public IngameStatLinesTest {
 protected:
  void SetUp() override {
    IngameStatLinesTest::SetUp();
    using engine::GameObject;
    // The screen already on show may hold a "UI Root (2D)" of its own; the popup goes under it.
    GameObject* root = GameObject::Find("UI Root (2D)");
    // Existing parents are reused and missing ones created. A second root of the same name could
    // make a search by name find the wrong one.
    if (!root) root = GameObject::Create("UI Root (2D)");
    auto under = [](GameObject* parent, const char* name) {
      GameObject* child = parent->Child(name);
      return child ? child : GameObject::Create(name, parent);
    };
    eq = GameObject::Create("PanelpopupEq", under(under(root, "Camera_ui"), "Anchor_Right"));
    GameObject* block = GameObject::Create("Myinfo_itemblock_equip", eq);
    for (const char* sprite : {"SlicedSprite (bg_itemspace)", "SpriteGrade", "Sprite (Icon_Synth_Star)"})
      GameObject::Create(sprite, block)->AddComponent<engine::UISprite>();
    for (const char* label : {"LabelLVFix", "LabelLV"})
      GameObject::Create(label, block)->AddComponent<engine::UILabel>();
    GameObject::Create("Label_rare", GameObject::Create("Panelrare", eq))->AddComponent<engine::UILabel>();
    // Starts hidden, so the equipment test can tell that the answer switched it on.
    GameObject::Create("ButtonRepair", eq)->SetActive(false);
    engine::Template t = engine::LoadTemplate("2D/Prefebs/InvenList");
    ASSERT_TRUE(t);
    list = engine::Instantiate(t, nullptr, std::string("InvenList"));
    CConvertKorean::KoreaHashTable["46"] = "rare";
    // Confirms that the popup lookup finds the panel built here; otherwise the later checks would
    // look at objects the handler does not touch.
    ASSERT_EQ(detailui::IngamePopupEq(), eq);
  }
  std::string Sprite(const std::string& path) const {
    return eq->Child(path)->GetComponent<engine::UISprite>()->spriteName;
  }
  engine::GameObject* eq = nullptr;
  engine::GameObject* list = nullptr;
};

// Sends three items in turn through the repair scene to the same popup, so each round also has to
// undo what the one before left showing.
TEST_F(IngamePopupTest, AnEquipmentItemShowsItsGradeRepairCostStarEnchantAndGrowth) {
  struct Case {
    const char* name;
    const char* growOrEnch;
    const char* growth;
    const char* maxGrowth;
    const char* enchant;
    bool growthShown;
    float bar;
    const char* percent;
  };
  // Growth below its maximum shows experience: 30 of 120 gives a bar of 0.25 and "25". At 9 of 9
  // the bar is full and reads 100, although the experience is still 30 of 120. The enchanted item
  // hides the growth block, so its bar and percent are not compared.
  const Case cases[] = {
      {"growing", "G", "3", "9", "0", true, 0.25f, "25"},
      {"grown to its maximum", "G", "9", "9", "0", true, 1.0f, "100"},
      {"enchanted", "E", "0", "9", "3", false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    json item = ItemBlock();
    item["item_grade"] = "2";
    item["req_lvl"] = "12";
    item["repair_cost"] = "1,500";
    item["synth_lvl"] = "3";
    item["grow_or_ench"] = c.growOrEnch;
    item["growth"] = c.growth;
    item["max_growth"] = c.maxGrowth;
    item["enchant_lvl"] = c.enchant;
    // Non-numeric defaults are replaced here as well, so that only attack takes a line in the stat
    // panel.
    for (const char* k :
         {"reel_speed", "tension_recovery", "time_enhance", "critical", "exp_inc", "gold_inc"})
      item[k] = "0";
    item["attack"] = "9";
    Answer(eScene::SCENE_INGAME_REPAIR, item);
    EXPECT_EQ(Rows()[0], "S0[FEA032]9");

    EXPECT_TRUE(eq->Child("ButtonRepair")->activeSelf());
    // The cost is shown as it arrived, with its thousands separator.
    EXPECT_EQ(Label(list, "ButtonRepair/Label_gold"), "1,500");
    EXPECT_EQ(Sprite("Myinfo_itemblock_equip/SlicedSprite (bg_itemspace)"), "itembox_rare");
    EXPECT_EQ(Sprite("Myinfo_itemblock_equip/SpriteGrade"), "Detail_icon_rare");
    EXPECT_TRUE(Shown(eq, "Panelrare/Label_rare"));
    EXPECT_EQ(Label(eq, "Panelrare/Label_rare"), "rare");
    EXPECT_TRUE(Shown(eq, "Myinfo_itemblock_equip/LabelLVFix"));
    EXPECT_EQ(Label(eq, "Myinfo_itemblock_equip/LabelLV"), "12");
    EXPECT_TRUE(Shown(eq, "Myinfo_itemblock_equip/Sprite (Icon_Synth_Star)"));
    EXPECT_EQ(Sprite("Myinfo_itemblock_equip/Sprite (Icon_Synth_Star)"), "Icon_GlobalSynth3");

    // Level "0" hides the enchant label, and a higher level is shown with a plus sign.
    EXPECT_EQ(Shown(list, "Popup/Enchant"), std::string(c.enchant) != "0");
    if (std::string(c.enchant) != "0") {
      EXPECT_EQ(Label(list, "Popup/Enchant"), "+3");
    }
    EXPECT_EQ(Shown(list, "Button_upcloth"), c.growthShown);
    if (c.growthShown) {
      EXPECT_EQ(Label(list, "Button_upcloth/Label_num"), c.growth);
      EXPECT_FLOAT_EQ(
          list->Child("Button_upcloth/Progress Bar")->GetComponent<engine::UIProgressBar>()->value(), c.bar);
      EXPECT_EQ(Label(list, "Button_upcloth/Progress Bar/Label_num"), c.percent);
    }
  }
}

TEST_F(IngamePopupTest, ASupplyHidesWhatOnlyEquipmentHasAndMovesTheGuidesOn) {
  json info = {{"item_id", "bait"},       {"qty", "7"},          {"parts", "2"},
               {"req_lvl", "3"},          {"item_grade", "9"},   {"can_equip_yn", "Y"},
               {"curr_equiped_yn", "N"},  {"desc", "d"},         {"reel_speed", "0"},
               {"tension_recovery", "0"}, {"time_enhance", "0"}, {"critical", "0"},
               {"attack", "0"},           {"exp_inc", "0"},      {"gold_inc", "0"},
               {"sell_cost", "5"}};
  // Sent without a difference block, which this scene accepts for a supply.
  auto answer = [&] {
    so->SendScene = eScene::SCENE_INGAME_DETAIL;
    Receive(json{{"res_id", "myitem_supply_info_ok"}, {"supply_info", info}}.dump());
  };
  // Parts that only equipment uses are switched on by hand, as if an equipment item had been shown
  // before; the supply answer has to hide them.
  list->Child("Popup/Enchant")->SetActive(true);
  list->Child("Button_upcloth")->SetActive(true);
  eq->Child("ButtonRepair")->SetActive(true);
  eq->Child("Myinfo_itemblock_equip/SlicedSprite (bg_itemspace)")->SetActive(true);
  answer();
  EXPECT_FALSE(Shown(list, "Popup/Enchant"));
  EXPECT_FALSE(Shown(list, "Button_upcloth"));
  EXPECT_FALSE(Shown(eq, "ButtonRepair"));
  EXPECT_FALSE(Shown(eq, "Myinfo_itemblock_equip/SlicedSprite (bg_itemspace)"));  // no such grade
  // Grade "9" has no background of its own, so that sprite is hidden, while the grade icon falls
  // back to the normal one.
  EXPECT_EQ(Sprite("Myinfo_itemblock_equip/SpriteGrade"), "Detail_icon_normal");

  // The tutorial guides waiting for this popup, each by what is showing.
  engine::GameObject* tutorial = engine::GameObject::Find("Tutorial");
  ASSERT_NE(tutorial, nullptr);
  tutorial->Child("Camera")->SetActive(true);
  auto shown = [&](const char* path) { return tutorial->Child(path)->activeSelf(); };
  // Three guides wait at once. A guide moves on only if its flag is set and its own step condition
  // holds, so one answer may advance one guide and leave another.
  so->g_AutoGuide = true;
  so->g_GbaitGuide = true;
  so->g_ClickInventoryEmpty = false;
  so->g_SuperRaidGuide = true;
  tutorial->Child("Camera/Anchor_Center/guide_Autofishing2")->SetActive(true);
  // With its second step still showing, the raid guide must not move to its third yet. The Gbait
  // guide has not been given its second step either, so both third steps stay hidden after this
  // answer.
  tutorial->Child("Camera/Anchor/guide_Superraid/guide_Superraid2")->SetActive(true);
  answer();
  EXPECT_FALSE(shown("Camera/Anchor_Center/guide_Autofishing2"));
  EXPECT_TRUE(shown("Camera/Anchor/guide_Autofishing/guide_Autofishing3"));
  EXPECT_TRUE(so->g_ClickInventoryEmpty);
  EXPECT_FALSE(shown("Camera/Anchor/guide_Gbait/guide_Gbait3"));
  EXPECT_FALSE(shown("Camera/Anchor/guide_Superraid/guide_Superraid3"));

  // Now both conditions are met: Gbait goes from its second step to its third, and the raid
  // guide's third step appears because its second is gone. The fishing guide moves again, from
  // step 3 to step 4, so each answer advances it by one step.
  tutorial->Child("Camera/Anchor/guide_Gbait/guide_Gbait2")->SetActive(true);
  tutorial->Child("Camera/Anchor/guide_Superraid/guide_Superraid2")->SetActive(false);
  answer();
  EXPECT_FALSE(shown("Camera/Anchor/guide_Autofishing/guide_Autofishing3"));
  EXPECT_TRUE(shown("Camera/Anchor/guide_Autofishing/guide_Autofishing4"));
  EXPECT_FALSE(shown("Camera/Anchor/guide_Gbait/guide_Gbait2"));
  EXPECT_TRUE(shown("Camera/Anchor/guide_Gbait/guide_Gbait3"));
  EXPECT_TRUE(shown("Camera/Anchor/guide_Superraid/guide_Superraid3"));
}

}  // namespace
