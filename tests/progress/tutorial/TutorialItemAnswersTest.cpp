// The answers to the guided tutorial's item request, one row per answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/tutorial/TutorialItemAnswers.h"
#include "support/AnswerRows.h"

using answerrows::Row;

namespace {

// The base set-up runs before Bind(), so the harness is in place by the time the tutorial item
// answers are bound. Both happen once for the whole table, because the rows share a single test
// body.
class TutorialItemAnswers : public answerrows::AnswerRows {
 protected:
  void SetUp() override {
    AnswerRows::SetUp();
    tutorialitemanswers::Bind();
  }
};

}  // namespace

TEST_F(TutorialItemAnswers, TutorialItemRows) {
  // Designated initialisers must follow the order in which Row declares its members, and a member
  // left out keeps its default. The first two rows differ only in "Ingame" being shown: with it
  // the ready answer starts tutorial 5, without it nothing is called.
  const std::vector<Row> rows = {
      {.what = "the tutorial item is ready",
       .reply = R"({"res_id":"tutorial_item_create_ok"})",
       .shownBefore = {"Ingame"},
       .before = [](SharedObject2& so) { so.g_CurTutorialIndex = "5"; },
       .calls = {"StartTutorial 5"}},
      {.what = "the tutorial item is ready outside the fishing scene",
       .reply = R"({"res_id":"tutorial_item_create_ok"})",
       .before = [](SharedObject2& so) { so.g_CurTutorialIndex = "5"; },
       .calls = {}},
      {.what = "the tutorial item existed already",
       .reply = R"({"res_id":"tutorial_item_create_fail","code":"already_exists_tutorial_item"})",
       .shownBefore = {"Ingame"},
       .before = [](SharedObject2& so) { so.g_CurTutorialIndex = "4"; },
       .calls = {"StartTutorial 4"}},
      {.what = "no room for the tutorial item in step 7 arms the new-quest popup",
       .reply = R"({"res_id":"tutorial_item_create_fail","code":"not_enough_inventory_field1"})",
       .before =
           [](SharedObject2& so) {
             // Step 7 is the case that clears the remembered quest, so all three ids start as "3"
             // to make the clearing visible.
             so.g_CurTutorialIndex = "7";
             so.g_BeforQuestRegionID = so.g_BeforQuestStageID = so.g_BeforQuestNum = "3";
           },
       .shown = {"Popup_Inven_Full/Camera"},
       .labels = {{"Popup_Inven_Full/Camera/Anchor/popup_a-2/text", "text 178"}},
       .after =
           [](SharedObject2& so) {
             EXPECT_TRUE(so.g_NewQuestPopUp);
             // The joined text is empty only if all three ids were cleared; one left at "3" would
             // give "3".
             EXPECT_EQ(so.g_BeforQuestRegionID + so.g_BeforQuestStageID + so.g_BeforQuestNum, "");
           }},
      {.what = "no room for the tutorial item in step 5",
       .reply = R"({"res_id":"tutorial_item_create_fail","code":"not_enough_inventory_field1"})",
       .before = [](SharedObject2& so) { so.g_CurTutorialIndex = "5", so.g_BeforQuestNum = "3"; },
       .shown = {"Popup_Inven_Full/Camera"},
       .after =
           [](SharedObject2& so) {
             // The refusal is the same as in step 7 and the popup still opens, but in step 5 the
             // flag stays down and the quest number survives.
             EXPECT_FALSE(so.g_NewQuestPopUp);
             EXPECT_EQ(so.g_BeforQuestNum, "3");
           }},
      {.what = "another tutorial item failure",
       .reply = R"({"res_id":"tutorial_item_create_fail","code":"db_error"})",
       .shownBefore = {"Ingame"},
       .hidden = {"Popup_Inven_Full/Camera"},
       .calls = {}},
  };
  for (const Row& row : rows) Run(row);
}
