#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "character/CharacterFixture.h"
#include "character/lists/ListReplies.h"
#include "character/lists/MyItemdataSetting.h"
#include "character/worn/equipSelectInfo.h"
#include "support/fakes/FakeFishingSession.h"
#include "support/fakes/FakeInventory.h"
#include "support/fakes/FakeProgress.h"

namespace {

using nlohmann::json;

json ItemEntry(const std::string& seq, const std::string& id, const std::string& part,
               const std::string& kind = "E") {
  return {{"issue_seq", seq},    {"item_id", id},        {"parts", part},      {"curr_equiped_yn", "N"},
          {"can_equip_yn", "Y"}, {"dur", "10"},          {"max_dur", "10"},    {"gender", "1"},
          {"req_lvl", "1"},      {"item_grade", "0"},    {"enchant_lvl", "3"}, {"bind", "0"},
          {"bind_type", "0"},    {"grow_or_ench", kind}, {"growth", "35"},     {"max_growth", "50"},
          {"synth_lvl", "0"},    {"max_synth", "5"}};
}

json ItemAnswer(json list) {
  return {{"res_id", "myitem_list_ok"},
          {"category", "Fnd"},
          {"item_list", std::move(list)},
          {"curr_slot_info", {{"occupied", "3"}, {"capacity", "20"}}},
          {"next_slot_info", json::object()}};
}

json SupplyEntry(const std::string& id, const std::string& part) {
  return {{"item_id", id},          {"parts", part},  {"qty", "-1"},      {"can_equip_yn", "Y"},
          {"curr_equiped_yn", "N"}, {"req_lvl", "1"}, {"item_grade", "0"}};
}

class ListRepliesTest : public chartest::CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    inventory = &testenv::InstallFake<testenv::FakeInventory>();
    progress = &testenv::InstallFake<testenv::FakeProgress>();
    fishing = &testenv::InstallFake<testenv::FakeFishingSession>();
    setting = MyItemdataSetting::Find();
    ASSERT_NE(setting, nullptr);
    setting->InitMyItemList();
    setting->InitMyItemSupplyList();
    setting->InitMyCouponItemList();
    so = SharedObject2::GetInstance();
    so->m_MyRoomClickMenuIndex = 0;
    so->g_BasicRodSeq.clear();
    so->g_CurTutorialIndex.clear();
    so->g_Tutorial8 = false;
    so->m_IngameInvenObj = {};
    equipSelectInfo::mRodID.clear();
    equipSelectInfo::RodEnchantLv.clear();
  }
  void Answer(const json& answer) { Receive(answer.dump()); }

  testenv::FakeInventory* inventory = nullptr;
  testenv::FakeProgress* progress = nullptr;
  testenv::FakeFishingSession* fishing = nullptr;
  MyItemdataSetting* setting = nullptr;
  SharedObject2* so = nullptr;
};

TEST_F(ListRepliesTest, ItemEntriesKeepGrowthOrEnchantByKind) {
  Answer(ItemAnswer(
      {ItemEntry("1", "g", "0", "G"), ItemEntry("2", "e", "0", "E"), ItemEntry("3", "x", "0", "")}));
  ASSERT_EQ(setting->GetMyItemDataCnt(), 3);
  struct Row {
    const char* id;
    const char* enchant;
    const char* growth;
    const char* kind;
  };
  for (const Row& r : {Row{"g", "0", "35", "G"}, Row{"e", "3", "0", "E"}, Row{"x", "0", "0", ""}}) {
    bool found = false;
    for (int i = 0; i < setting->GetMyItemDataCnt(); ++i) {
      MyItemData d = setting->GetMyItemData(i);
      if (d.m_ItemID != r.id) continue;
      found = true;
      EXPECT_EQ(d.m_EnchantLev, r.enchant) << r.id;
      EXPECT_EQ(d.m_Growth, r.growth) << r.id;
      EXPECT_EQ(d.m_GrowOrEnch, r.kind) << r.id;
    }
    EXPECT_TRUE(found) << r.id;
  }
  EXPECT_EQ(setting->GetMyItemData(7).m_ItemID, "");
}

TEST_F(ListRepliesTest, BasicRodSequenceOnlyFromTheBasicRod) {
  Answer(ItemAnswer({ItemEntry("77", "A1000_0_rod_1", "0")}));
  EXPECT_EQ(so->g_BasicRodSeq, "77");
  Answer(ItemAnswer({ItemEntry("78", "other", "0")}));
  EXPECT_EQ(so->g_BasicRodSeq, "77");
}

TEST_F(ListRepliesTest, MyInfoTabFromTheFirstRecord) {
  engine::GameObject::Create("MyInfoManager");
  struct Case {
    const char* part;
    int tab;
  };
  for (const Case& c : {Case{"0", 0}, Case{"4", 0}, Case{"6", 1}, Case{"7", 1}, Case{"5", 2}, Case{"8", 2},
                        Case{"2", 3}, Case{"9", 4}}) {
    so->m_MyRoomClickMenuIndex = -1;
    Answer(ItemAnswer({ItemEntry("1", "x", c.part)}));
    EXPECT_EQ(so->m_MyRoomClickMenuIndex, c.tab) << c.part;
  }
  EXPECT_EQ(inventory->calls.back(), "CreateItemPenal");
  EXPECT_EQ(inventory->lastSlot.m_Capacity, "20");
  EXPECT_FALSE(inventory->lastNext.m_SlotLev.has_value());

  // No first record: the tab stays.
  so->m_MyRoomClickMenuIndex = 2;
  inventory->calls.clear();
  Answer(ItemAnswer(json::array()));
  EXPECT_EQ(so->m_MyRoomClickMenuIndex, 2);
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"CreateItemPenal"}));
  EXPECT_EQ(setting->GetMyItemDataCnt(), 0);
}

TEST_F(ListRepliesTest, NextSlotFieldsArePresentOnlyWhenTheAnswerHasThem) {
  engine::GameObject::Create("MyInfoManager");
  struct Case {
    const char* what;
    json next;  // null: no member at all
    bool slotLev;
    const char* slotLevText;
  };
  for (const Case& c : {Case{"absent", nullptr, false, ""}, Case{"empty object", json::object(), false, ""},
                        Case{"empty slot_lvl", {{"slot_lvl", ""}}, true, ""},
                        Case{"null slot_lvl", {{"slot_lvl", nullptr}, {"price", "5"}}, false, ""},
                        Case{"slot_lvl", {{"slot_lvl", "3"}}, true, "3"}}) {
    json answer = ItemAnswer(json::array());
    if (c.next.is_null()) {
      answer.erase("next_slot_info");
    } else {
      answer["next_slot_info"] = c.next;
    }
    Answer(answer);
    EXPECT_EQ(inventory->lastNext.m_SlotLev.has_value(), c.slotLev) << c.what;
    if (c.slotLev) {
      EXPECT_EQ(*inventory->lastNext.m_SlotLev, c.slotLevText) << c.what;
    }
    EXPECT_FALSE(inventory->lastNext.m_Ctg.has_value()) << c.what;
  }
}

TEST_F(ListRepliesTest, OutsideAnyScreenTheListIsOnlyStored) {
  Answer(ItemAnswer({ItemEntry("1", "x", "0")}));
  EXPECT_EQ(setting->GetMyItemDataCnt(), 1);
  EXPECT_TRUE(inventory->calls.empty());
}

TEST_F(ListRepliesTest, AnEntryWithAMissingMemberAppliesNothing) {
  Answer(ItemAnswer({ItemEntry("1", "kept", "0")}));
  for (const char* key : {"issue_seq", "req_lvl", "max_synth"}) {
    json bad = ItemEntry("2", "new", "0");
    bad.erase(key);
    Answer(ItemAnswer({ItemEntry("3", "new2", "0"), bad}));
    ASSERT_EQ(setting->GetMyItemDataCnt(), 1) << key;
    EXPECT_EQ(setting->GetMyItemData(0).m_ItemID, "kept") << key;
  }
  json growthless = ItemEntry("2", "g", "0", "G");
  growthless.erase("growth");
  json levelText = ItemEntry("2", "l", "0");
  levelText["req_lvl"] = "ten";
  json grade = ItemEntry("2", "l", "0");
  grade["item_grade"] = "4";
  for (const json& bad : {growthless, levelText, grade}) {
    Answer(ItemAnswer({bad}));
    EXPECT_EQ(setting->GetMyItemData(0).m_ItemID, "kept");
  }
}

TEST_F(ListRepliesTest, FishingSceneRedrawsTheOpenPanelAndEndsTheItemTutorial) {
  engine::GameObject::Create("Ingame");
  Answer(ItemAnswer({ItemEntry("1", "x", "0")}));
  EXPECT_TRUE(inventory->calls.empty());  // no panel opened yet

  engine::GameObject* panel = engine::GameObject::Create("PanelItem");
  so->m_IngameInvenObj = panel;
  std::vector<std::string> completes;
  progress->sendTutorialComplete = [&](const std::string& type, const std::string& index) {
    completes.push_back(type + ":" + index);
  };
  std::vector<std::string> stops;
  fishing->stopTutorial = [&](const std::string& index) { stops.push_back(index); };

  so->g_ItemTutorial = true;
  equipSelectInfo::mRodID = "A0999_0_rod_1";
  equipSelectInfo::RodEnchantLv = "0";
  Answer(ItemAnswer({ItemEntry("1", "A0999_0_rod_1", "0")}));  // the worn one is not enchanted yet
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"CreateIngameItemPenal"}));
  EXPECT_TRUE(completes.empty());

  equipSelectInfo::RodEnchantLv = "1";
  Answer(ItemAnswer(json::array()));
  EXPECT_EQ(completes, (std::vector<std::string>{"complete:4"}));
  EXPECT_EQ(stops, (std::vector<std::string>{"4"}));

  // Another rod worn: an enchanted tutorial rod in the list completes it.
  equipSelectInfo::mRodID = "A1000_0_rod_1";
  Answer(ItemAnswer({ItemEntry("1", "A0999_0_rod_1", "0", "E")}));
  EXPECT_EQ(completes.size(), 2u);
}

TEST_F(ListRepliesTest, TutorialCheckAsTable) {
  std::vector<MyItemData> enchanted(1);
  enchanted[0].m_ItemID = "A0999_0_rod_1";
  enchanted[0].m_EnchantLev = "2";
  std::vector<MyItemData> plain = enchanted;
  plain[0].m_EnchantLev = "0";
  EXPECT_TRUE(ItemTutorialEnchanted("A0999_0_rod_1", "1", {}));
  EXPECT_FALSE(ItemTutorialEnchanted("A0999_0_rod_1", "0", enchanted));
  EXPECT_TRUE(ItemTutorialEnchanted("A1000_0_rod_1", "5", enchanted));
  EXPECT_FALSE(ItemTutorialEnchanted("A1000_0_rod_1", "5", plain));
  EXPECT_FALSE(ItemTutorialEnchanted("", "", plain));
}

TEST_F(ListRepliesTest, SuppliesSortShowTheSupplyTabAndAskForTutorialItemsOnce) {
  json answer = {{"res_id", "myitem_supply_list_ok"},
                 {"supply_list",
                  {SupplyEntry("bait", "2"), SupplyEntry("B0001_2_bait_1", "2"), SupplyEntry("line", "1")}},
                 {"curr_slot_info", json::object()},
                 {"next_slot_info", {{"ctg", "1"}, {"slot_lvl", "2"}, {"price", "300"}, {"currency", "0"}}}};
  engine::GameObject* myInfo = engine::GameObject::Create("MyInfoManager");
  Answer(answer);
  ASSERT_EQ(setting->GetMyItemSupplyDataCnt(), 3);
  EXPECT_EQ(setting->GetMyItemSupplyData(0).m_ItemID, "B0001_2_bait_1");
  EXPECT_EQ(setting->GetMyItemSupplyData(1).m_ItemID, "line");
  EXPECT_EQ(setting->GetMyItemSupplyQty(2), "-1");
  EXPECT_EQ(so->m_MyRoomClickMenuIndex, 3);
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"ResetItemTap", "CreateSupplyItem"}));
  EXPECT_FALSE(inventory->lastSlot.m_Capacity.has_value());
  EXPECT_EQ(inventory->lastNext.m_Price, "300");
  EXPECT_FALSE(inventory->lastNext.m_Desc.has_value());
  engine::DestroyImmediate(myInfo);
  Step();

  engine::GameObject::Create("Ingame");
  std::vector<std::string> asked;
  progress->sendTutorialItemCreate = [&](const std::string& index) { asked.push_back(index); };
  so->g_CurTutorialIndex = "8";
  Answer(answer);
  Answer(answer);
  EXPECT_EQ(asked, (std::vector<std::string>{"8"}));
  EXPECT_TRUE(so->g_Tutorial8);
}

TEST_F(ListRepliesTest, CouponsKeepTheServerOrder) {
  engine::GameObject::Create("MyInfoManager");
  json answer = {{"res_id", "myitem_coupon_list_ok"},
                 {"coupon_list",
                  {{{"coupon_id", "z"}, {"qty", "1"}, {"coupon_nm", "nm_z"}, {"desc", "d"}},
                   {{"coupon_id", "a"}, {"qty", "2"}, {"coupon_nm", "nm_a"}, {"desc", "d"}}}}};
  so->m_MyRoomClickMenuIndex = 4;
  Answer(answer);
  ASSERT_EQ(setting->GetMyItemCouponDataCnt(), 2);
  EXPECT_EQ(setting->GetMyItemCouponData(0).m_CouponID, "z");
  EXPECT_EQ(setting->GetMyItemCouponData(1).m_CouponQty, "2");
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"CreateCuponItem"}));
  EXPECT_EQ(so->m_MyRoomClickMenuIndex, 4);
}

}  // namespace
