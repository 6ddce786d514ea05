/*
 * Checks the dispatch table by rules that hold across its rows instead of by a full list of ids:
 * unique ids, exact lookup, an owner within range, and bound rows matching the dispatcher's
 * ownership. InstallNet supplies the starting bindings for the fixture's tests, which then bind
 * further names on top. A refused name is a logic error that throws, and in debug builds binding
 * from another thread ends the process, which the last test observes from outside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "net/InstallNet.h"
#include "net/dispatch/DispatchTable.h"

namespace {

class DispatchTableTest : public testing::Test {
 protected:
  void SetUp() override {
    DispatchTable::UnbindAll();
    // Has to follow UnbindAll, which would otherwise remove the handlers installed here.
    InstallNet();  // the dispatcher's own reactions and inline replies
  }
  void TearDown() override { DispatchTable::UnbindAll(); }
};

}  // namespace

TEST_F(DispatchTableTest, EachIdHasOneRowFoundOnlyByItsExactText) {
  std::set<std::string> ids;
  for (const DispatchRow& row : DispatchTable::Rows()) {
    ASSERT_FALSE(row.id.empty());
    // The second member of emplace's result is false when the id was already in the set, so a
    // duplicate is reported at its second row.
    EXPECT_TRUE(ids.emplace(row.id).second) << row.id << " has two rows";
    // Compares addresses, not contents: the lookup has to return the very row held in the table,
    // not a copy or another row with equal fields.
    EXPECT_EQ(DispatchTable::Find(row.id), &row) << row.id;
  }
  for (const std::string& id : ids) {
    std::string upper = id;
    // The lambda takes an unsigned char because toupper is undefined for negative values, which a
    // plain char may hold.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    // For login_ok the near misses are LOGIN_OK, the id with a space after it, the id with a space
    // before it, and login_o.
    for (const std::string& near : {upper, id + " ", " " + id, id.substr(0, id.size() - 1)}) {
      // A near miss that is itself the id of another row is rightly found, so it is left out.
      if (!ids.contains(near)) {
        EXPECT_EQ(DispatchTable::Find(near), nullptr) << near;
      }
    }
  }
}

TEST_F(DispatchTableTest, EveryRowNamesItsOwnerAndWhatItDoes) {
  for (const DispatchRow& row : DispatchTable::Rows()) {
    EXPECT_GE(row.owner, 3) << row.id;
    EXPECT_LE(row.owner, 13) << row.id;
    // A row without a handler has nothing for a feature to bind; steps and arguments go with
    // a handler.
    if (row.handler.empty()) {
      // Owner 3 is the dispatcher, so a row that needs no handler is never put down to a feature.
      EXPECT_EQ(row.owner, 3) << row.id;
      EXPECT_TRUE(row.before.empty() && row.after.empty() && row.arg.empty()) << row.id;
    }
  }
}

TEST_F(DispatchTableTest, TheDispatcherBindsWhatItOwnsAndNoFeaturesHandler) {
  for (const DispatchRow& row : DispatchTable::Rows()) {
    EXPECT_EQ(DispatchTable::IsRowBound(row), row.owner == 3) << row.id;
  }
  // The steps it owns are bound too, though their rows wait for a feature's handler.
  for (const char* step : {"ClearGuestLogin", "follow_friend_ok", "iap_ready_ok", "iap_done_ok"}) {
    EXPECT_TRUE(DispatchTable::IsBound(step)) << step;
  }
}

TEST_F(DispatchTableTest, BindingTakesOnlyNamesTheTableUses) {
  // The exception reaches the caller, so a wrong name cannot be overlooked the way an ignored
  // return value can.
  EXPECT_THROW(DispatchTable::Bind("RecvNoSuchThing", [](const PacketReply&) {}), std::logic_error);
  EXPECT_FALSE(DispatchTable::IsBound("RecvNoSuchThing"));
  // A near miss of a real name is refused as well.
  EXPECT_THROW(DispatchTable::Bind("RecvMyEquipOk", [](const PacketReply&) {}), std::logic_error);

  // Every name a row or a reaction calls can be bound, and binding it binds its rows.
  for (std::string_view name : DispatchTable::Names()) {
    // SetUp has already bound the dispatcher's names, so this also shows that binding a name again
    // is accepted.
    EXPECT_NO_THROW(DispatchTable::Bind(name, [](const PacketReply&) {})) << name;
  }
  for (const DispatchRow& row : DispatchTable::Rows()) EXPECT_TRUE(DispatchTable::IsRowBound(row)) << row.id;
  // Names that only the dispatcher's reactions call are among them.
  const auto names = DispatchTable::Names();
  EXPECT_NE(std::find(names.begin(), names.end(), "RecvSynthItemDetailInfoOK"), names.end());
}

TEST_F(DispatchTableTest, RowsCarryTheirSpecialRules) {
  struct Case {
    const char* id;
    const char* handler;
    FailurePopup popup;
    const char* before;
    const char* after;
  };
  using P = FailurePopup;
  // The two rows with RecvItemEquipFail share a handler but not a popup: myitem_equip_fail has
  // ShowPopup, myitem_unequip_supply_fail has None.
  const std::vector<Case> cases = {
      {"myitem_unequip_ok", "myitem_unequip_ok", P::None, "",
       ""},  // its own reaction, not the supply handler
      {"myitem_equip_supply_ok", "RecvItemSupplyEquipOK", P::None, "", ""},
      {"collection_reward_fail", "CollectionRewardFail", P::None, "", ""},
      {"tutorial_item_create_fail", "tutorial_item_create_fail", P::None, "", ""},
      {"prod_pruchase_fail", "prod_pruchase_fail", P::ShopErrorCode, "", ""},
      {"retry_fail", "retry_fail", P::ShopErrorCode, "", ""},
      {"exec_grow_costume_fail", "exec_grow_costume_fail", P::ShowPopup, "", ""},
      {"myitem_slot_purchase_fail", "", P::ShopErrorCode, "", ""},
      {"myitem_equip_fail", "RecvItemEquipFail", P::ShowPopup, "", ""},
      {"myitem_unequip_supply_fail", "RecvItemEquipFail", P::None, "", ""},
      {"follow_friend_ok", "RecvFollowFriendOK", P::None, "", "follow_friend_ok"},
      {"secede_ok", "RecvSecedeOK", P::None, "", "ClearGuestLogin"},
      {"myitem_enchant_fail", "RecvEnchantFail", P::None, "", "SoundScript.StopSound(6)"},
      {"skill_enchant_fail", "RecvEnchantFail", P::None, "SoundScript.StopSound(6)", ""},
      {"unfollow_friend", "RecvUnFollowFriendOK", P::None, "", ""},
      {"unfollow_friend_ok", "RecvUnFollowFriendOK()", P::None, "", ""},
  };
  for (const Case& c : cases) {
    const DispatchRow* row = DispatchTable::Find(c.id);
    ASSERT_NE(row, nullptr) << c.id;
    EXPECT_EQ(row->handler, c.handler) << c.id;
    EXPECT_EQ(row->popup, c.popup) << c.id;
    EXPECT_EQ(row->before, c.before) << c.id;
    EXPECT_EQ(row->after, c.after) << c.id;
  }
  EXPECT_EQ(DispatchTable::Find("myitem_unequip_supply_ok")->arg, "true");
  EXPECT_EQ(DispatchTable::Find("myitem_equip_supply_ok")->arg, "false");
  // Failures of these requests have no row: nothing is shown for them.
  for (const char* id : {"equip_info_fail", "super_raid_invite_ok", "super_raid_invite_fail",
                         "super_raid_init_ok", "super_raid_init_fail", "Equip_info_ok", "equip_info_ok "}) {
    EXPECT_EQ(DispatchTable::Find(id), nullptr) << id;
  }
}

#ifndef NDEBUG
// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one. It
// is compiled only where NDEBUG is not defined.
TEST(DispatchTableThreads, BindingOffTheMainThreadAbortsInDebugBuilds) {
  // This style runs the test binary afresh for the child process instead of carrying on from a
  // bare fork, which is the sturdier choice when threads are involved.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The abort happens in the child process, and its error output has to contain the given text;
  // dying for another reason does not pass.
  EXPECT_DEATH(
      {
        std::thread t([] { DispatchTable::Bind("RecvMyEquipOK", [](const PacketReply&) {}); });
        t.join();
      },
      "main thread only");
}
#endif
