// The collection book's reward answer: the level-up, the reward buttons and the book asked again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/UIWidgets.h"
#include "progress/collection/CollectionAnswers.h"
#include "support/AnswerRows.h"

using answerrows::Row;

namespace {

class CollectionAnswers : public answerrows::AnswerRows {
 protected:
  // The base set-up runs first, and the collection handlers are bound on top of it.
  void SetUp() override {
    AnswerRows::SetUp();
    collectionanswers::Bind();
  }
};

}  // namespace

TEST_F(CollectionAnswers, CollectionRows) {
  using answerrows::kBasicText;
  // Common start of the reward button paths; the lambdas below capture it by value, so each row
  // carries its own copy.
  const std::string next = "BackGround/Camera/IndexAnchor/main_list/PanelInfo/PanelNext/";
  // The first row has both flags set to "Y" and expects the level popup and the shop request on
  // top of the two requests that the plain reward sends as well. The second row has "lvl_up" set
  // to "N" and no "prod_lvl_up".
  const std::vector<Row> rows = {
      {.what = "a collection reward with a level up and a new level shop",
       .reply = R"({"res_id":"collection_reward_ok","lvl_up":"Y","prod_lvl_up":"Y"})",
       .shownBefore = {next + "Button_Reward/Background", next + "Button_RewardDefault"},
       .hiddenBefore = {next + "Button_RewardComp"},
       .before =
           [next](SharedObject2&) {
             // Starts the sprite on a different name, so that finding "btn_sub7" afterwards proves
             // the answer changed it.
             Obj(next + "Button_Reward/Background")->AddComponent<engine::UISprite>()->spriteName =
                 "btn_sub1";
           },
       .shown = {"Popup_Basic/Camera", next + "Button_RewardComp"},
       .hidden = {next + "Button_Reward", next + "Button_RewardDefault"},
       .labels = {{kBasicText, "text 59"}},
       .calls = {"ShowLevelPopUp 0", "SendLevShop", "SendMainInfo 22", "SendIndexBook"},
       .after =
           [next](SharedObject2&) {
             EXPECT_EQ(GLOBAL::iLevelUpValue, 10);
             EXPECT_EQ(Obj(next + "Button_Reward/Background")->GetComponent<engine::UISprite>()->spriteName,
                       "btn_sub7");
           }},
      {.what = "a collection reward alone",
       .reply = R"({"res_id":"collection_reward_ok","lvl_up":"N"})",
       .shownBefore = {next + "Button_Reward/Background", next + "Button_RewardDefault",
                       next + "Button_RewardComp"},
       .before =
           [next](SharedObject2&) {
             Obj(next + "Button_Reward/Background")->AddComponent<engine::UISprite>();
           },
       .shown = {next + "Button_RewardComp"},
       .calls = {"SendMainInfo 22", "SendIndexBook"},
       .after = [](SharedObject2&) { EXPECT_EQ(GLOBAL::iLevelUpValue, 0); }},
  };
  // Order matters here: the first row ends with a level-up value of 10 and the second expects 0,
  // so the value must not carry over from one row to the next.
  for (const Row& row : rows) Run(row);
}

TEST_F(CollectionAnswers, LevelUpWithAnUnreadableLevelShowsNoPopup) {
  // An empty level can't be read as a number. The answer still says "Y", yet no level popup is
  // expected, while the main info and the book are requested as usual.
  character->basicInfo.lvl = "";
  engine::LogCapture log;
  Run({.what = "no level yet",
       .reply = R"({"res_id":"collection_reward_ok","lvl_up":"Y"})",
       .shownBefore = {"BackGround/Camera/IndexAnchor/main_list/PanelInfo/PanelNext/Button_Reward/Background",
                       "BackGround/Camera/IndexAnchor/main_list/PanelInfo/PanelNext/Button_RewardComp",
                       "BackGround/Camera/IndexAnchor/main_list/PanelInfo/PanelNext/Button_RewardDefault"},
       .before =
           [](SharedObject2&) {
             Obj("BackGround/Camera/IndexAnchor/main_list/PanelInfo/PanelNext/Button_Reward/Background")
                 ->AddComponent<engine::UISprite>();
           },
       .calls = {"SendMainInfo 22", "SendIndexBook"}});
  // Exactly one error: the unreadable level is reported, and reported once only.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "not a number"), 1);
}
