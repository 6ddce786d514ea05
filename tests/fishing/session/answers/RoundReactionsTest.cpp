// A refused cast and a raid's deal in the fishing scene, one row per answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fishing/session/answers/RoundReactions.h"
#include "support/AnswerRows.h"

using answerrows::Row;

namespace {

class RoundReactions : public answerrows::AnswerRows {
 protected:
  void SetUp() override {
    AnswerRows::SetUp();
    // gtest calls only this override, so the base SetUp has to be called by hand; binding comes
    // after it and is repeated for every TEST_F of the fixture.
    roundreactions::Bind();
  }
};

}  // namespace

// The two "casting_fail" rows expect the same three calls, and only the one with IsAutoCasting set
// expects the button swap and the popup. The raid's own failure id expects CastingFail alone,
// without CatchFail or ResetIngame.
TEST_F(RoundReactions, FishingAndRaidRows) {
  using answerrows::kAutoPopup;
  // Designated initializers must follow the order in which Row declares its fields; a field left
  // out keeps its default, as .before does in the row for a cast by hand.
  const std::vector<Row> rows = {
      {.what = "the raid deal ends the fight",
       .reply = R"({"res_id":"super_raid_deal_ok"})",
       .before = [](SharedObject2& so) { so.g_FriendRaidAccumulateDamage = 50, so.g_RetryBtnClick = true; },
       .calls = {"StopVibe", "SetGameState 8"},
       .after =
           [](SharedObject2& so) {
             // The row starts with damage 50 and the retry click set, so 0 here and false below
             // show a real reset.
             EXPECT_EQ(so.g_FriendRaidAccumulateDamage, 0);
             EXPECT_TRUE(so.g_SuperRaidClickOrCasting);
             EXPECT_FALSE(so.g_RetryBtnClick);
           }},
      {.what = "a failed cast during automatic casting offers the auto popup",
       .reply = R"({"res_id":"casting_fail","code":"no_bait"})",
       .shownBefore = {"Ingame", "Panel_Autofishing_Ingame/Button_off"},
       .hiddenBefore = {"Panel_Autofishing_Ingame/Button_on", kAutoPopup, kAutoPopup + "/LabelAutoBait"},
       .before = [](SharedObject2& so) { so.IsAutoCasting = true; },
       .shown = {"Panel_Autofishing_Ingame/Button_on", kAutoPopup},
       .hidden = {"Panel_Autofishing_Ingame/Button_off"},
       .labels = {{kAutoPopup + "/LabelAutoBait", "text 98"}},
       .calls = {"CastingFail casting_fail", "CatchFail", "ResetIngame"}},
      {.what = "a raid cast needing repair switches the auto buttons but opens no popup",
       .reply = R"({"res_id":"super_raid_casting_fail","code":"need_repair_field1"})",
       .shownBefore = {"Panel_Autofishing_Ingame/Button_off"},
       .hiddenBefore = {"Panel_Autofishing_Ingame/Button_on", kAutoPopup},
       .before = [](SharedObject2& so) { so.IsAutoCasting = true, so.g_IsNibbleFising = true; },
       .shown = {"Panel_Autofishing_Ingame/Button_on"},
       .hidden = {"Panel_Autofishing_Ingame/Button_off", kAutoPopup},
       .calls = {"CastingFail super_raid_casting_fail"}},
      {.what = "a failed cast by hand",
       .reply = R"({"res_id":"casting_fail","code":"not_enough_inventory_field1"})",
       .shownBefore = {"Ingame", "Panel_Autofishing_Ingame/Button_off"},
       .shown = {"Panel_Autofishing_Ingame/Button_off"},
       .calls = {"CastingFail casting_fail", "CatchFail", "ResetIngame"}},
  };
  // All rows share one test body, so gtest runs SetUp once before the first row and not between
  // rows.
  for (const Row& row : rows) Run(row);
}
