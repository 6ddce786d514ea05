/*
 * Feeds item, supply and coupon list answers through Receive as JSON text and checks both what
 * MyItemdataSetting stores and what happens on screen afterwards. The builders make complete,
 * valid entries, so a test changes just the members it is about. Storing needs no scene; the
 * objects "MyInfoManager" and "Ingame" decide which screen call follows, if any. The worn rod, the
 * tab index and the tutorial flags are shared state that steers those follow-ups, which is why
 * SetUp clears them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

#include "character/CharacterFixture.h"
#include "character/lists/ListReplies.h"
#include "character/lists/MyItemdataSetting.h"
#include "character/worn/equipSelectInfo.h"
#include "platform/Log.h"
#include "support/fakes/FakeFishingSession.h"
#include "support/fakes/FakeInventory.h"
#include "support/fakes/FakeProgress.h"

namespace {

using nlohmann::json;

// Growth "35" and enchant level "3" are both filled in whatever the kind is, so a test can see
// which of the two the kind lets through.
json ItemEntry(const std::string& seq, const std::string& id, const std::string& part,
               const std::string& kind = "E") {
  return {{"issue_seq", seq},    {"item_id", id},        {"parts", part},      {"curr_equiped_yn", "N"},
          {"can_equip_yn", "Y"}, {"dur", "10"},          {"max_dur", "10"},    {"gender", "1"},
          {"req_lvl", "1"},      {"item_grade", "0"},    {"enchant_lvl", "3"}, {"bind", "0"},
          {"bind_type", "0"},    {"grow_or_ench", kind}, {"growth", "35"},     {"max_growth", "50"},
          {"synth_lvl", "0"},    {"max_synth", "5"}};
}

// The next slot block is present but empty, which must leave all fields of the next slot unset.
json ItemAnswer(json list) {
  return {{"res_id", "myitem_list_ok"},
          {"category", "Fnd"},
          {"item_list", std::move(list)},
          {"curr_slot_info", {{"occupied", "3"}, {"capacity", "20"}}},
          {"next_slot_info", json::object()}};
}

// The quantity "-1" stands for unlimited and is one of the valid values.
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
    // Stops before the pointer is used. A fatal failure in SetUp also keeps the test body from
    // running.
    ASSERT_NE(setting, nullptr);
    // The store is found and not created by the fixture, so all three lists are emptied to keep
    // earlier records out of the counts.
    setting->InitMyItemList();
    setting->InitMyItemSupplyList();
    setting->InitMyCouponItemList();
    so = SharedObject2::GetInstance();
    so->m_MyRoomClickMenuIndex = 0;
    so->g_BasicRodSeq.clear();
    so->g_CurTutorialIndex.clear();
    so->g_Tutorial8 = false;
    // No panel counts as open at the start; the fishing scene redraws its list only after a test
    // sets this.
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
  // With the same numbers sent in all three, kind "G" keeps growth "35" and zeroes the enchant
  // level, "E" keeps "3" and zeroes the growth, and an empty kind zeroes both.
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
      // Records are searched by id because the list is sorted when it is stored, so the sent
      // positions cannot be relied on.
      if (d.m_ItemID != r.id) continue;
      found = true;
      EXPECT_EQ(d.m_EnchantLev, r.enchant) << r.id;
      EXPECT_EQ(d.m_Growth, r.growth) << r.id;
      EXPECT_EQ(d.m_GrowOrEnch, r.kind) << r.id;
    }
    EXPECT_TRUE(found) << r.id;
  }
  // Position 7 is past the three records and gives a blank record.
  EXPECT_EQ(setting->GetMyItemData(7).m_ItemID, "");
}

TEST_F(ListRepliesTest, BasicRodSequenceOnlyFromTheBasicRod) {
  Answer(ItemAnswer({ItemEntry("77", "A1000_0_rod_1", "0")}));
  EXPECT_EQ(so->g_BasicRodSeq, "77");
  Answer(ItemAnswer({ItemEntry("78", "other", "0")}));
  // A list without the basic rod keeps the sequence already known instead of clearing it.
  EXPECT_EQ(so->g_BasicRodSeq, "77");
}

// Each answer's items replace the last answer's records in their sorted places: a shorter list
// leaves nothing of a longer one, every field is the new answer's (values sent as numbers or flags
// read as their texts), and the basic rod's sequence is that of the last basic rod as sent.
TEST_F(ListRepliesTest, ItemsReplaceTheLastListInSortedOrder) {
  // Six records whose part and kind differ from those of the next answer, so a record or field
  // left behind would show up below.
  json first = json::array();
  for (int i = 0; i < 6; ++i)
    first.push_back(ItemEntry(std::to_string(i), "old" + std::to_string(i), "8", "G"));
  Answer(ItemAnswer(first));
  ASSERT_EQ(setting->GetMyItemDataCnt(), 6);

  json floatItem = ItemEntry("11", "A1000_0_rod_1", "4");
  json rod = ItemEntry("12", "A1000_0_rod_1", "0");
  rod["issue_seq"] = 12;
  rod["req_lvl"] = 30;
  rod["dur"] = 7;
  // A flag is read as the text "True" with a capital letter, while numbers such as 12 become plain
  // "12".
  rod["gender"] = true;
  Answer(ItemAnswer({floatItem, rod}));
  ASSERT_EQ(setting->GetMyItemDataCnt(), 2);
  // Both entries carry the basic rod's id. The float is sent first but sorted last, so the last
  // one as sent gives "12", while the last one in the stored order would give "11".
  EXPECT_EQ(so->g_BasicRodSeq, "12");
  struct Row {
    const char* seq;
    const char* part;
    const char* level;
    const char* dur;
    const char* gender;
  };
  const Row rows[] = {{"12", "0", "30", "7", "True"}, {"11", "4", "1", "10", "1"}};  // rods before floats
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const MyItemData d = setting->GetMyItemData(i);
    EXPECT_EQ(d.m_IssueSeq, rows[i].seq);
    EXPECT_EQ(d.m_ItemID, "A1000_0_rod_1");
    EXPECT_EQ(d.m_Parts, rows[i].part);
    EXPECT_EQ(d.m_ReqLev, rows[i].level);
    EXPECT_EQ(d.m_CurDur, rows[i].dur);
    EXPECT_EQ(d.m_Gender, rows[i].gender);
    EXPECT_EQ(d.m_MaxDur, "10");
    EXPECT_EQ(d.m_CurEquiped, "N");
    EXPECT_EQ(d.m_CanEquip, "Y");
    EXPECT_EQ(d.m_ItemGrade, "0");
    EXPECT_EQ(d.m_GrowOrEnch, "E");
    EXPECT_EQ(d.m_EnchantLev, "3");
    EXPECT_EQ(d.m_Growth, "0");
    EXPECT_EQ(d.m_Bind, "0");
    EXPECT_EQ(d.m_BindType, "0");
    EXPECT_EQ(d.m_MaxGrowth, "50");
    EXPECT_EQ(d.m_Synth_lvl, "0");
    EXPECT_EQ(d.m_Max_Synth, "5");
  }
}

TEST_F(ListRepliesTest, MyInfoTabFromTheFirstRecord) {
  // This object makes the answer count as one for the my-info screen, which picks a tab and draws
  // the list.
  engine::GameObject::Create("MyInfoManager");
  struct Case {
    const char* part;
    int tab;
  };
  for (const Case& c : {Case{"0", 0}, Case{"4", 0}, Case{"6", 1}, Case{"7", 1}, Case{"5", 2}, Case{"8", 2},
                        Case{"2", 3}, Case{"9", 4}}) {
    // Set to a value no case expects, so the tab must come from this answer and not from the case
    // before.
    so->m_MyRoomClickMenuIndex = -1;
    Answer(ItemAnswer({ItemEntry("1", "x", c.part)}));
    EXPECT_EQ(so->m_MyRoomClickMenuIndex, c.tab) << c.part;
  }
  EXPECT_EQ(inventory->calls.back(), "CreateItemPenal");
  EXPECT_EQ(inventory->lastSlot.m_Capacity, "20");
  EXPECT_FALSE(inventory->lastNext.m_SlotLev.has_value());

  // No first record: the tab stays.
  so->m_MyRoomClickMenuIndex = 2;
  // An empty list still draws the screen, once, so that records of the last answer do not stay
  // visible.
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
  // nullptr makes the whole block null, which the loop below takes as "leave the member out". A
  // null slot_lvl inside the block leaves the field unset, while an empty text counts as set.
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
    // No case sends a category, so it must stay unset even where its neighbours in the block are
    // present.
    EXPECT_FALSE(inventory->lastNext.m_Ctg.has_value()) << c.what;
  }
}

TEST_F(ListRepliesTest, OutsideAnyScreenTheListIsOnlyStored) {
  Answer(ItemAnswer({ItemEntry("1", "x", "0")}));
  EXPECT_EQ(setting->GetMyItemDataCnt(), 1);
  // With neither screen object in the scene the record is kept but nothing is drawn.
  EXPECT_TRUE(inventory->calls.empty());
}

// Each entry is taken whole or dropped: one warning names the list and the member, and the
// entries beside it are kept.
TEST_F(ListRepliesTest, AnEntryWithAMemberThatDoesNotFitIsDroppedAlone) {
  struct Case {
    const char* name;
    const char* list;  ///< the answer's list
    const char* key;
    json value;  ///< null json: the member is removed
    // A separate flag is needed because null is also a value under test: "a part as null" sends
    // the member with null, while "no issue sequence" takes the member out.
    bool remove = false;
  };
  const json nothing;
  // The values sit close to what is accepted: "-1" is valid for durability and quantity but "-7"
  // is not, and grades end at "3", so "4" is the first one refused.
  const Case cases[] = {
      {"no issue sequence", "item_list", "issue_seq", nothing, true},
      {"no last member", "item_list", "max_synth", nothing, true},
      {"a level in words", "item_list", "req_lvl", "ten"},
      {"a part as null", "item_list", "parts", nullptr},
      {"an item id as a list", "item_list", "item_id", json::array({"A"})},
      {"an item id as a block", "item_list", "item_id", json{{"id", "A"}}},
      {"an item id of 100 KiB", "item_list", "item_id", std::string(100 * 1024, 'A')},
      {"a durability of -7", "item_list", "dur", "-7"},
      {"a fractional durability", "item_list", "max_dur", "1.5"},
      {"an empty durability", "item_list", "dur", ""},
      {"a grade past the four", "item_list", "item_grade", "4"},
      {"a quantity of -7", "supply_list", "qty", "-7"},
      {"a fractional quantity", "supply_list", "qty", 2.5},
      {"a supply id as a block", "supply_list", "item_id", json::object()},
      {"a supply of no grade", "supply_list", "item_grade", ""},
      {"a coupon count as a list", "coupon_list", "qty", json::array()},
      {"a coupon name of 100 KiB", "coupon_list", "coupon_nm", std::string(100 * 1024, 'c')},
      {"no coupon description", "coupon_list", "desc", nothing, true},
  };
  // What differs between the three lists: the answer's id, a builder for a valid entry and a
  // reader for the stored count. The lambdas capture nothing, which lets them convert to plain
  // function pointers.
  struct Kind {
    const char* list;
    const char* answer;
    json (*entry)(const std::string& id);
    int (*count)(const MyItemdataSetting&);
  };
  const Kind kinds[] = {
      {"item_list", "myitem_list_ok", [](const std::string& id) { return ItemEntry("1", id, "0"); },
       [](const MyItemdataSetting& s) { return s.GetMyItemDataCnt(); }},
      {"supply_list", "myitem_supply_list_ok", [](const std::string& id) { return SupplyEntry(id, "2"); },
       [](const MyItemdataSetting& s) { return s.GetMyItemSupplyDataCnt(); }},
      {"coupon_list", "myitem_coupon_list_ok",
       [](const std::string& id) {
         return json{{"coupon_id", id}, {"qty", "1"}, {"coupon_nm", "nm"}, {"desc", "d"}};
       },
       [](const MyItemdataSetting& s) { return s.GetMyItemCouponDataCnt(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The search succeeds for every case, as each names one of the three lists. The names are
    // compared as strings because comparing two char pointers would compare addresses.
    const Kind& kind = *std::find_if(std::begin(kinds), std::end(kinds),
                                     [&](const Kind& k) { return std::string(k.list) == c.list; });
    // Starts out valid and is changed in one member, so the warning can only be about that member.
    json bad = kind.entry("bad");
    if (c.remove) {
      bad.erase(c.key);
    } else {
      bad[c.key] = c.value;
    }
    engine::LogCapture log;
    // The bad entry stands between two good ones. Its place, counted from 0, is the "entry 1" of
    // the warning, and the count of 2 shows that reading went on after it.
    Answer({{"res_id", kind.answer}, {c.list, {kind.entry("kept"), bad, kind.entry("kept2")}}});
    EXPECT_EQ(kind.count(*setting), 2);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        std::string(kind.answer) + " \"" + c.list + "\" entry 1: \"" + c.key + "\""),
              1);
    // Exactly one drop in total, so neither neighbour was refused along with it.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "entry dropped"), 1);
  }
  // An entry that is no object is dropped the same way; one of unlimited durability is kept.
  json unlimited = ItemEntry("4", "A0999_0_rod_1", "0");
  // Both durabilities become "-1", the one negative value that is accepted.
  unlimited["dur"] = unlimited["max_dur"] = "-1";
  engine::LogCapture log;
  // The text and the array are no objects and give two warnings; the valid entry between them
  // becomes record 0.
  Answer(ItemAnswer({"text", unlimited, json::array()}));
  ASSERT_EQ(setting->GetMyItemDataCnt(), 1);
  EXPECT_EQ(setting->GetMyItemData(0).m_CurDur, "-1");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not an object; entry dropped"), 2);
}

// An item id the tables lack is stored as sent; the grids draw it as an empty slot.
TEST_F(ListRepliesTest, AnUnknownItemIdIsKept) {
  Answer(ItemAnswer({ItemEntry("1", "no_such_item", "0")}));
  ASSERT_EQ(setting->GetMyItemDataCnt(), 1);
  EXPECT_EQ(setting->GetMyItemData(0).m_ItemID, "no_such_item");
}

TEST_F(ListRepliesTest, AListKeepsNoMoreEntriesThanItsScreenShows) {
  json list = json::array();
  // Sends 503 entries in which the odd ones are bare numbers. Of the first 500, 250 are kept and
  // 250 dropped. Dropped entries use up the limit too: if they did not, the even ones at 500 and
  // 502 would also be stored, making 252.
  for (std::size_t i = 0; i < MyItemdataSetting::kMaxListEntries + 3; ++i)
    list.push_back(i % 2 ? json(i) : ItemEntry(std::to_string(i), "x", "0"));
  engine::LogCapture log;
  Answer(ItemAnswer(list));
  EXPECT_EQ(setting->GetMyItemDataCnt(), static_cast<int>(MyItemdataSetting::kMaxListEntries / 2));
  // The three entries past the limit share one message and are not examined one by one.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "past the 500 a list keeps"), 1);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "entry dropped"),
            static_cast<int>(MyItemdataSetting::kMaxListEntries / 2));
  // An answer without its list changes nothing.
  Answer({{"res_id", "myitem_list_ok"}});
  // A missing list differs from an empty one: the empty list clears the store, the missing one
  // leaves the 250 records.
  EXPECT_EQ(setting->GetMyItemDataCnt(), static_cast<int>(MyItemdataSetting::kMaxListEntries / 2));
}

TEST_F(ListRepliesTest, FishingSceneRedrawsTheOpenPanelAndEndsTheItemTutorial) {
  // Marks the fishing scene, where the list is redrawn only while an inventory panel is open.
  engine::GameObject::Create("Ingame");
  Answer(ItemAnswer({ItemEntry("1", "x", "0")}));
  EXPECT_TRUE(inventory->calls.empty());  // no panel opened yet

  engine::GameObject* panel = engine::GameObject::Create("PanelItem");
  so->m_IngameInvenObj = panel;
  std::vector<std::string> completes;
  // The hooks write into vectors local to this test, so those must outlive the last answer sent
  // here.
  progress->sendTutorialComplete = [&](const std::string& type, const std::string& index) {
    completes.push_back(type + ":" + index);
  };
  std::vector<std::string> stops;
  progress->stopTutorial = [&](const std::string& index) { stops.push_back(index); };

  so->g_ItemTutorial = true;
  equipSelectInfo::mRodID = "A0999_0_rod_1";
  // While the tutorial rod is worn, its own level decides. The entry sent next carries enchant
  // level "3", yet the worn level "0" keeps the tutorial from completing; the panel is redrawn all
  // the same.
  equipSelectInfo::RodEnchantLv = "0";
  Answer(ItemAnswer({ItemEntry("1", "A0999_0_rod_1", "0")}));  // the worn one is not enchanted yet
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"CreateIngameItemPenal"}));
  EXPECT_TRUE(completes.empty());

  equipSelectInfo::RodEnchantLv = "1";
  // The list is empty, so the worn level "1" alone completes the tutorial and stops it, both for
  // index "4".
  Answer(ItemAnswer(json::array()));
  EXPECT_EQ(completes, (std::vector<std::string>{"complete:4"}));
  EXPECT_EQ(stops, (std::vector<std::string>{"4"}));

  // Another rod worn: an enchanted tutorial rod in the list completes it.
  equipSelectInfo::mRodID = "A1000_0_rod_1";
  // The worn rod is another one now, so the list is searched and its enchanted tutorial rod
  // counts. The flag was set once above, and a second completion is still expected.
  Answer(ItemAnswer({ItemEntry("1", "A0999_0_rod_1", "0", "E")}));
  EXPECT_EQ(completes.size(), 2u);
}

TEST_F(ListRepliesTest, TutorialCheckAsTable) {
  std::vector<MyItemData> enchanted(1);
  enchanted[0].m_ItemID = "A0999_0_rod_1";
  enchanted[0].m_EnchantLev = "2";
  std::vector<MyItemData> plain = enchanted;
  plain[0].m_EnchantLev = "0";
  // When the tutorial rod is worn the list plays no part: level "1" passes with no records, and
  // level "0" fails although the list holds an enchanted one.
  EXPECT_TRUE(ItemTutorialEnchanted("A0999_0_rod_1", "1", {}));
  EXPECT_FALSE(ItemTutorialEnchanted("A0999_0_rod_1", "0", enchanted));
  // With another rod worn its level "5" does not count; the listed tutorial rod decides, passing
  // at level "2" and failing at "0".
  EXPECT_TRUE(ItemTutorialEnchanted("A1000_0_rod_1", "5", enchanted));
  EXPECT_FALSE(ItemTutorialEnchanted("A1000_0_rod_1", "5", plain));
  // Empty texts stand for no rod worn and must be accepted as input.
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
  // Sent as bait, B0001_2_bait_1, line. That id moves to the front, ahead of the part "1" entry
  // although its own part is "2", and the ordinary bait comes last.
  EXPECT_EQ(setting->GetMyItemSupplyData(0).m_ItemID, "B0001_2_bait_1");
  EXPECT_EQ(setting->GetMyItemSupplyData(1).m_ItemID, "line");
  EXPECT_EQ(setting->GetMyItemSupplyQty(2), "-1");
  EXPECT_EQ(so->m_MyRoomClickMenuIndex, 3);
  // The tab is reset before the supplies are drawn, and the answer itself moves the tab index to
  // 3.
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"ResetItemTap", "CreateSupplyItem"}));
  // An empty block for the current slot leaves its capacity unset, not zero or empty.
  EXPECT_FALSE(inventory->lastSlot.m_Capacity.has_value());
  EXPECT_EQ(inventory->lastNext.m_Price, "300");
  EXPECT_FALSE(inventory->lastNext.m_Desc.has_value());
  // The my-info object has to be gone before the next part, which is about the fishing scene.
  engine::DestroyImmediate(myInfo);
  Step();

  engine::GameObject::Create("Ingame");
  std::vector<std::string> asked;
  progress->sendTutorialItemCreate = [&](const std::string& index) { asked.push_back(index); };
  so->g_CurTutorialIndex = "8";
  Answer(answer);
  // The same answer comes twice but the tutorial items are asked for once; g_Tutorial8 is set by
  // then and records that the request was made.
  Answer(answer);
  EXPECT_EQ(asked, (std::vector<std::string>{"8"}));
  EXPECT_TRUE(so->g_Tutorial8);
}

TEST_F(ListRepliesTest, CouponsKeepTheServerOrder) {
  engine::GameObject::Create("MyInfoManager");
  // "z" is sent before "a", so any sorting by id would swap the two and fail the checks below.
  json answer = {{"res_id", "myitem_coupon_list_ok"},
                 {"coupon_list",
                  {{{"coupon_id", "z"}, {"qty", "1"}, {"coupon_nm", "nm_z"}, {"desc", "d"}},
                   {{"coupon_id", "a"}, {"qty", "2"}, {"coupon_nm", "nm_a"}, {"desc", "d"}}}}};
  // Tab 4 is set beforehand, and the coupon answer is expected to draw without resetting or moving
  // the tab.
  so->m_MyRoomClickMenuIndex = 4;
  Answer(answer);
  ASSERT_EQ(setting->GetMyItemCouponDataCnt(), 2);
  EXPECT_EQ(setting->GetMyItemCouponData(0).m_CouponID, "z");
  EXPECT_EQ(setting->GetMyItemCouponData(1).m_CouponQty, "2");
  EXPECT_EQ(inventory->calls, (std::vector<std::string>{"CreateCuponItem"}));
  EXPECT_EQ(so->m_MyRoomClickMenuIndex, 4);
}

}  // namespace
