/*
 * Pins down the dispatch table that maps a server answer id to a handler, a failure popup and
 * optional steps before and after. The lists below are written out by hand and compared with the
 * table's rows, so adding, dropping or rebinding a row has to be matched here. The fixture empties
 * the table's bindings and then binds the dispatcher's own handlers and the inline replies, which
 * is the state the tests start from. From there they check the set of ids, which rows are bound,
 * how binding by name behaves, and the special rules of selected rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/DispatchTable.h"
#include "net/PacketAnalyzer_fishing.h"
#include "net/replies/InlineReplies.h"
#include "platform/Log.h"

namespace {

// Every answer id the client acts on, as the game's dispatch rules list them.
const std::vector<std::string> kAllIds = {"guest_to_kakao_ok",
                                          "combined_fail",
                                          "friend_kakao_ok",
                                          "fishing_done_fail",
                                          "send_gift_to_friend_ok",
                                          "friend_aquarium_casting_ok",
                                          "guest_to_kakao_fail",
                                          "friend_kakao_fail",
                                          "follow_friend_ok",
                                          "giveup_nibble_ok",
                                          "super_raid_join_fail",
                                          "super_raid_deal_ok",
                                          "server_property_ok",
                                          "myitem_unequip_ok",
                                          "myitem_info_ok",
                                          "myitem_sell_ok",
                                          "myitem_sell_supply_ok",
                                          "myitem_slot_purchase_ok",
                                          "myitem_repair_ok",
                                          "mail_note_read_ok",
                                          "mail_note_delete_ok",
                                          "myitem_repair_all_equpied_cost_fail",
                                          "casting_fail",
                                          "super_raid_casting_fail",
                                          "collection_reward_ok",
                                          "mail_gift_earn_ok",
                                          "mail_note_send_ok",
                                          "retry_fail",
                                          "gacha_exec_fail",
                                          "mail_gift_earn_fail",
                                          "prod_pruchase_fail",
                                          "tutorial_item_create_ok",
                                          "tutorial_item_create_fail",
                                          "enter_stage_fail",
                                          "iap_ready_ok",
                                          "iap_ready_fail",
                                          "iap_done_ok",
                                          "iap_done_fail",
                                          "friend_aquarium_casting_fail",
                                          "signup_fail",
                                          "create_character_fail",
                                          "myitem_repair_fail",
                                          "follow_friend_fail",
                                          "mail_return_fail",
                                          "mail_cancel_fail",
                                          "mail_send_fail",
                                          "myitem_equip_fail",
                                          "prod_item_info_fail",
                                          "aquarium_purchase_fail",
                                          "myitem_sell_supply_fail",
                                          "myitem_info_fail",
                                          "myitem_supply_info_fail",
                                          "myitem_equip_supply_fail",
                                          "item_sell_fail",
                                          "mail_note_send_fail",
                                          "event_aqua_info_fail",
                                          "aquarium_move_fish_fail",
                                          "curr_attend_fail",
                                          "iap_pkg_list_fail",
                                          "quest_complete_fail",
                                          "myitem_slot_purchase_fail",
                                          "login_ok",
                                          "login_fail",
                                          "basic_info_fail",
                                          "guest_check_ok",
                                          "guest_check_fail",
                                          "signup_ok",
                                          "create_character_ok",
                                          "secede_ok",
                                          "push_config_info_ok",
                                          "main_scene_info_ok",
                                          "combined_ok",
                                          "equip_info_ok",
                                          "basic_info_ok",
                                          "supply_info_ok",
                                          "stat_info_ok",
                                          "myitem_list_ok",
                                          "myitem_equip_ok",
                                          "myitem_supply_list_ok",
                                          "myitem_supply_info_ok",
                                          "myitem_coupon_list_ok",
                                          "myitem_equip_supply_ok",
                                          "myitem_unequip_supply_ok",
                                          "prod_info_via_item_ok",
                                          "prod_info_via_item_fail",
                                          "inventory_info_ok",
                                          "myitem_repair_all_equpied_cost_ok",
                                          "enter_stage_ok",
                                          "region_info_ok",
                                          "casting_ok",
                                          "super_raid_casting_ok",
                                          "retry_ok",
                                          "fishing_done_ok",
                                          "synth_info_ok",
                                          "synth_exec_ok",
                                          "synth_info_fail",
                                          "synth_exec_fail",
                                          "trans_info_ok",
                                          "trans_exec_ok",
                                          "trans_info_fail",
                                          "trans_exec_fail",
                                          "myitem_enchant_cost_ok",
                                          "myitem_enchant_ok",
                                          "myitem_enchant_fail",
                                          "skill_enchant_fail",
                                          "skill_info_ok",
                                          "skill_enchant_cost_ok",
                                          "skill_enchant_ok",
                                          "myitem_growth_info_ok",
                                          "exec_grow_costume_ok",
                                          "prod_item_growth_info_ok",
                                          "iap_list_ok",
                                          "gacha_coupon_list_ok",
                                          "prod_list_ok",
                                          "prod_item_info_ok",
                                          "prod_pruchase_ok",
                                          "item_detail_before_issued_ok",
                                          "iap_pkg_list_ok",
                                          "prod_package_list_ok",
                                          "prod_package_item_list_ok",
                                          "gacha_prize_list_ok",
                                          "gacha_exec_ok",
                                          "open_treasure_ok",
                                          "add_to_aquarium_ok",
                                          "add_to_aquarium_fail",
                                          "sell_fish_ok",
                                          "aquarium_list_ok",
                                          "aquarium_fish_list_ok",
                                          "aquarium_set_base_ok",
                                          "aquarium_sell_ok",
                                          "aquarium_store_list_ok",
                                          "aquarium_purchase_ok",
                                          "aquarium_gather_gold_ok",
                                          "aquarium_move_fish_ok",
                                          "friend_aquarium_list_ok",
                                          "friend_aquarium_info_ok",
                                          "add_to_event_aqua_ok",
                                          "event_aqua_info_ok",
                                          "event_aqua_fish_list_ok",
                                          "event_aqua_collect_goal_ok",
                                          "event_aqua_point_reward_list_ok",
                                          "event_aqua_point_reward_exec_ok",
                                          "unfollow_friend",
                                          "unfollow_friend_ok",
                                          "target_info_ok",
                                          "friend_list_ok",
                                          "feed_list_for_all_ok",
                                          "invite_kakao_before_send_ok",
                                          "mail_note_list_ok",
                                          "mail_gift_list_ok",
                                          "mail_attach_accept_fail",
                                          "ranking_ok",
                                          "ranking_prev_ok",
                                          "ranking_curr_ok",
                                          "ranking_curr_prize_ok",
                                          "ranking_prev_reward_ok",
                                          "stage_boss_fish_ok",
                                          "quest_in_progress_ok",
                                          "quest_stage_ok",
                                          "quest_list_ok",
                                          "quest_exec_ok",
                                          "quest_complete_ok",
                                          "current_tutorial_ok",
                                          "tutorial_complete_ok",
                                          "tutorial_list_ok",
                                          "curr_attend_ok",
                                          "curr_hottime_ok",
                                          "collection_list_ok",
                                          "collection_status_ok",
                                          "collection_top_record_ok",
                                          "collection_reward_fail",
                                          "super_raid_list_ok",
                                          "super_raid_info_ok",
                                          "super_raid_join_ok",
                                          "super_raid_reward_ok",
                                          "super_raid_bait_list_ok",
                                          "raid_reward_list_ok"};

// The rows that do their work once the dispatcher has bound its own handlers: those with
// nothing to bind, and the dispatcher's own reactions. Each feature extends this list as it
// binds its handlers.
const std::set<std::string> kBoundAtStartUp = {
    // Answers that only drop their pending record.
    "guest_to_kakao_ok",
    "combined_fail",
    "friend_kakao_ok",
    "fishing_done_fail",
    "send_gift_to_friend_ok",
    "friend_aquarium_casting_ok",
    // The server's message for the code.
    "friend_aquarium_casting_fail",
    "signup_fail",
    "create_character_fail",
    "myitem_repair_fail",
    "follow_friend_fail",
    "mail_return_fail",
    "mail_cancel_fail",
    "mail_send_fail",
    "myitem_equip_fail",
    "prod_item_info_fail",
    "aquarium_purchase_fail",
    "myitem_sell_supply_fail",
    "myitem_info_fail",
    "myitem_supply_info_fail",
    "myitem_equip_supply_fail",
    "item_sell_fail",
    "mail_note_send_fail",
    "event_aqua_info_fail",
    "aquarium_move_fish_fail",
    "curr_attend_fail",
    "iap_pkg_list_fail",
    // Shop error codes.
    "quest_complete_fail",
    "myitem_slot_purchase_fail",
    // The dispatcher's own reactions.
    "friend_kakao_fail",
    "giveup_nibble_ok",
    "super_raid_join_fail",
    "server_property_ok",
    "myitem_info_ok",
    "myitem_repair_all_equpied_cost_fail",
    "mail_note_send_ok",
    "retry_fail",
    "gacha_exec_fail",
    "prod_pruchase_fail",
    "enter_stage_fail",
    "iap_ready_fail",
    "iap_done_fail",
};

// The dispatcher's reactions around the higher subsystems' screens, bound with the rest.
const std::set<std::string> kInlineReplies = {
    "guest_to_kakao_fail",     "super_raid_deal_ok",
    "myitem_unequip_ok",       "myitem_sell_ok",
    "myitem_sell_supply_ok",   "myitem_slot_purchase_ok",
    "myitem_repair_ok",        "mail_note_read_ok",
    "mail_note_delete_ok",     "casting_fail",
    "super_raid_casting_fail", "collection_reward_ok",
    "mail_gift_earn_ok",       "mail_gift_earn_fail",
    "tutorial_item_create_ok", "tutorial_item_create_fail",
};

// The bindings belong to DispatchTable and are reached through static calls, not through this
// object, so the fixture has to clean them on both sides of a test.
class DispatchTableTest : public testing::Test {
 protected:
  // The order matters: unbinding comes first to drop whatever an earlier test left, since doing it
  // after the two bind calls would wipe what they had just set up.
  void SetUp() override {
    DispatchTable::UnbindAll();
    PacketAnalyzer_fishing::BindOwnHandlers();
    // These replies are bound in a separate call from the dispatcher's own handlers.
    // BoundRowsAtStartUp expects both groups, so without this call the 16 ids of kInlineReplies
    // would be reported as unbound.
    BindInlineReplies();
  }
  // Runs even when an assertion has ended the test body early, so a handler bound by a failing
  // test does not reach the next one.
  void TearDown() override { DispatchTable::UnbindAll(); }
};

}  // namespace

// The comparison works in both directions: an id missing from the table fails, and so does a row
// whose id is not in kAllIds. A new row therefore needs its id added to the list and the expected
// total raised.
TEST_F(DispatchTableTest, EveryIdIsInTheTableExactlyOnceAndNothingElse) {
  std::map<std::string, int> count;
  // Counting keeps duplicates visible. Two rows for login_ok give a count of 2, while a plain set
  // of ids would hold it once and hide the second row.
  for (const DispatchRow& row : DispatchTable::Rows()) ++count[std::string(row.id)];
  // A non-fatal check, so one run reports all the repeated ids by name and not just the first.
  for (const auto& [id, n] : count) EXPECT_EQ(n, 1) << id;
  // Guards the hand-written list itself. A line lost from it by mistake stops the test here,
  // before the table gets blamed for an extra row.
  ASSERT_EQ(kAllIds.size(), 177u);
  std::set<std::string> expected(kAllIds.begin(), kAllIds.end());
  // Catches what the total cannot: if one id were overwritten with a copy of another, the vector
  // would still hold 177 entries but the set only 176.
  EXPECT_EQ(expected.size(), kAllIds.size());
  std::set<std::string> actual;
  // Reduces the counts to their keys, so that a duplicate already reported above does not also
  // upset this comparison.
  for (const auto& [id, n] : count) actual.insert(id);
  EXPECT_EQ(actual, expected);
}

// Checks the same state in two ways: the gathered ids against the written lists, and the bound
// state of a row against its owner number. A row moved to another owner must change in both
// places.
TEST_F(DispatchTableTest, BoundRowsAtStartUp) {
  std::set<std::string> bound;
  // A row with nothing to bind counts as bound too, which is why ids that only drop a record or
  // show a message are expected in the result.
  for (const DispatchRow& row : DispatchTable::Rows()) {
    if (DispatchTable::IsRowBound(row)) bound.insert(std::string(row.id));
    // The dispatcher binds what it owns, and nothing of the features.
    EXPECT_EQ(DispatchTable::IsRowBound(row), row.owner == 3) << row.id;
  }
  // The shared list is constant, so the union is built in a copy. The two groups have no id in
  // common: 42 from kBoundAtStartUp and 16 from kInlineReplies make 58.
  std::set<std::string> expected = kBoundAtStartUp;
  expected.insert(kInlineReplies.begin(), kInlineReplies.end());
  // With 58 of the 177 ids bound, the other 119 are still waiting for a feature. A feature handler
  // bound too early appears here as an extra id, a forgotten reaction as a missing one.
  EXPECT_EQ(bound, expected);
  // The steps it owns are bound too, though their rows wait for a feature's handler.
  for (const char* step : {"ClearGuestLogin", "follow_friend_ok", "iap_ready_ok", "iap_done_ok"}) {
    // IsBound asks about a name, IsRowBound about a whole row, and the two can differ. For
    // follow_friend_ok the step of that name is bound, while the row with the same id still waits
    // for RecvFollowFriendOK.
    EXPECT_TRUE(DispatchTable::IsBound(step)) << step;
  }
}

// Names are checked when they are bound, so a misspelled handler shows up at once and not as an
// answer that silently goes nowhere.
TEST_F(DispatchTableTest, BindingTakesOnlyNamesTheTableUses) {
  // The capture has to exist before the refused call, or the error that call logs would not be
  // counted.
  engine::LogCapture log;
  // A name the table does not use is turned down through the return value, so a caller that
  // ignores the result has only the log to tell it.
  EXPECT_FALSE(DispatchTable::Bind("RecvNoSuchThing", [](const PacketReply&) {}));
  // Exactly one entry at error level has to mention the name; a silent refusal or a repeated
  // message both fail.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "RecvNoSuchThing"), 1);
  // The refusal must leave nothing behind: the unknown name is not stored as a binding.
  EXPECT_FALSE(DispatchTable::IsBound("RecvNoSuchThing"));

  // This row belongs to a feature, so it starts unbound and can show the change that a binding
  // makes.
  const DispatchRow* row = DispatchTable::Find("equip_info_ok");
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(DispatchTable::IsRowBound(*row));
  // Binding goes by the handler's name, not by the answer id. The row for equip_info_ok names
  // RecvMyEquipOK, so supplying that name is enough to make the row count as bound.
  EXPECT_TRUE(DispatchTable::Bind("RecvMyEquipOK", [](const PacketReply&) {}));
  EXPECT_TRUE(DispatchTable::IsRowBound(*row));
  // Names that only the dispatcher's reactions call can be bound as well.
  EXPECT_TRUE(DispatchTable::Bind("RecvSynthItemDetailInfoOK", [](const PacketReply&) {}));
}

// Covers rows that are easy to get wrong when the table is edited: ids that share a handler, steps
// placed before or after it, and failures that differ in their popup.
TEST_F(DispatchTableTest, RowsCarryTheirSpecialRules) {
  struct Case {
    const char* id;
    // Compared as exact text. The two unfollow ids show why it matters: their handler names differ
    // only by a trailing pair of parentheses, and the test keeps them apart.
    const char* handler;
    FailurePopup popup;
    // The position of a step is part of the rule. Both enchant failures name RecvEnchantFail and
    // the same sound step, but skill_enchant_fail has it before the handler and
    // myitem_enchant_fail has it after.
    const char* before;
    const char* after;
  };
  using P = FailurePopup;
  // Some rows carry their own id as the handler name, such as retry_fail and prod_pruchase_fail.
  // Others point to a name that several ids can share, so the id alone does not tell which handler
  // a row uses.
  const std::vector<Case> cases = {
      {"myitem_unequip_ok", "myitem_unequip_ok", P::None, "",
       ""},  // its own reaction, not the supply handler
      {"myitem_equip_supply_ok", "RecvItemSupplyEquipOK", P::None, "", ""},
      {"collection_reward_fail", "CollectionRewardFail", P::None, "", ""},
      {"tutorial_item_create_fail", "tutorial_item_create_fail", P::None, "", ""},
      {"prod_pruchase_fail", "prod_pruchase_fail", P::ShopErrorCode, "", ""},
      {"retry_fail", "retry_fail", P::ShopErrorCode, "", ""},
      {"myitem_slot_purchase_fail", "", P::ShopErrorCode, "", ""},
      {"myitem_equip_fail", "", P::ShowPopup, "", ""},
      {"follow_friend_ok", "RecvFollowFriendOK", P::None, "", "follow_friend_ok"},
      {"secede_ok", "RecvSecedeOK", P::None, "", "ClearGuestLogin"},
      {"myitem_enchant_fail", "RecvEnchantFail", P::None, "", "SoundScript.StopSound(6)"},
      {"skill_enchant_fail", "RecvEnchantFail", P::None, "SoundScript.StopSound(6)", ""},
      {"unfollow_friend", "RecvUnFollowFriendOK", P::None, "", ""},
      {"unfollow_friend_ok", "RecvUnFollowFriendOK()", P::None, "", ""},
  };
  for (const Case& c : cases) {
    const DispatchRow* row = DispatchTable::Find(c.id);
    // Must be fatal, because the next lines read through the pointer. A missing id therefore ends
    // the whole test, while a wrong field is reported and the loop goes on to the next row.
    ASSERT_NE(row, nullptr) << c.id;
    EXPECT_EQ(row->handler, c.handler) << c.id;
    EXPECT_EQ(row->popup, c.popup) << c.id;
    EXPECT_EQ(row->before, c.before) << c.id;
    EXPECT_EQ(row->after, c.after) << c.id;
  }
  // The argument is stored as text, so it is compared with the word true and not with a boolean.
  // The equip and unequip supply answers are told apart by it.
  EXPECT_EQ(DispatchTable::Find("myitem_unequip_supply_ok")->arg, "true");
  EXPECT_EQ(DispatchTable::Find("myitem_equip_supply_ok")->arg, "false");
  // Outside the my-info screen the unequip answer runs the supply handler with unEquip false.
  EXPECT_EQ(DispatchTable::Find("myitem_unequip_ok")->arg, "false");
  // Failures of these requests have no row: nothing is shown for them.
  for (const char* id : {"equip_info_fail", "super_raid_invite_ok", "super_raid_invite_fail",
                         "super_raid_init_ok", "super_raid_init_fail", "Equip_info_ok", "equip_info_ok "}) {
    // The lookup neither folds case nor trims. The last two entries differ from the real id
    // equip_info_ok by one capital letter and by one trailing space, and neither may find its row.
    EXPECT_EQ(DispatchTable::Find(id), nullptr) << id;
  }
}
