/*
 * These tests cover what is done to a whole tank, namely harvesting, making it the main one and
 * selling it, and moving a fish between tanks. Each opens the scene, feeds it tank rows, clicks a
 * button and compares the queued requests, then calls the answer's handler and checks popups,
 * labels and follow-up requests. The checks after a click expect that click's requests alone,
 * while m_SendPacketList is emptied by hand before an answer whose requests are checked.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aquarium/AquariumFixture.h"
#include "aquarium/AquariumInfo.h"
#include "aquarium/scene/AquariumObj.h"
#include "aquarium/scene/ControlAquaGoldEffect.h"
#include "core/ui/ButtonManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace aquatest {
namespace {

constexpr const char* kPopups = "Aquarium_Popup/Camera/Anchor/Panel/";
constexpr const char* kMoveRows = "Aquarium_Popup/Camera/Anchor/Panel/Panel_MoveAqua/Scroll View/Grid";
constexpr const char* kBasicPopup = "Popup_Basic/Camera";
constexpr const char* kBasicText = "Popup_Basic/Camera/Anchor/popup_a-1/text";
constexpr const char* kNowFish = "fish_list/Camera/Anchor - Center/FishTop_Normal/Label_Now_Fish";

class TankActions : public AquariumTest {
 protected:
  // Calls the handler directly with an empty object, so what the tests see cannot come from fields
  // of the answer. A failed ASSERT_TRUE leaves only this helper; the calling test runs on.
  void Answer(const std::string& resId) {
    ASSERT_TRUE(testenv::CallRowHandler(*analyzer, resId, json::object()));
  }
  // Overwrites the fish count of a TankOf row. The count is passed on as text, which lets a test
  // send one that is no number.
  static json TankWith(const std::string& seq, const std::string& base, const std::string& fish) {
    json tank = TankOf(seq, base);
    tank["curr_fish_cnt"] = fish;
    return tank;
  }
  static bool Effect() { return ShownSelf("Gold_effect_Aqua/Camera"); }
};

// Each button takes its tank from another place: the list popup from m_CurAquaSeq, the harvest-all
// button from a fixed "0", and the button in the scene from the tank on show.
TEST_F(TankActions, TheThreeHarvestButtonsAskForTheirTanksGold) {
  ASSERT_TRUE(Open());
  AnswerTanks({TankOf("1", "Y"), TankOf("2")});
  const std::string listHarvest = "UI Root (2D)/Camera/Anchor/Panel_2/Popup_AquaList/Button_havest";

  // Before a tank was chosen in the list popup there is no tank to name.
  so().m_CurAquaSeq.clear();
  engine::LogCapture log;
  Click(listHarvest, "Clickhavest");
  EXPECT_TRUE(SentIds().empty());
  EXPECT_EQ(log.Count("no tank was chosen"), 1);

  so().m_CurAquaSeq = "2";
  Click(listHarvest, "Clickhavest");
  ASSERT_EQ(SentIds(), (std::vector<std::string>{"aquarium_gather_gold", "main_scene_info"}));
  EXPECT_EQ(Sent()[0], json({{"category", "Fnd"},
                             {"req_id", "aquarium_gather_gold"},
                             {"char_id", "c1"},
                             {"aquarium_seq", "2"}}));
  EXPECT_EQ(so().m_SendPacketList[1].m_Scene, eScene::SCENE_MAIN_MENU);

  AquariumObj* panels = AquariumObj::Find();
  // Hidden first, so that finding Obj1 active after the click shows that the click brought the
  // panels back.
  panels->Hide();
  Click("AquariumList/Camera/Anchor/popup/Anchor - Center/Window Root/Button_havestAll", "ClickhavestAll");
  ASSERT_EQ(SentIds(), std::vector<std::string>{"aquarium_gather_gold"});
  EXPECT_EQ(Sent()[0]["aquarium_seq"], "0");
  EXPECT_TRUE(panels->Obj1->activeSelf());

  // Set to another event so that the change to GetGold can be seen.
  so().currAquaEvent = AquaEvent::SelectAqua;
  At(std::string(kHavest))->SetActive(true);
  At(std::string(kHavest) + "/Touch_Gold_Take")->SetActive(true);
  Click(std::string(kHavest) + "/Touch_Gold_Take", "ClickNoFullHavest");
  ASSERT_EQ(SentIds(), std::vector<std::string>{"aquarium_gather_gold"});
  // Tank 1 is the representative one; m_CurAquaSeq still holds 2 from the list popup and must not
  // be used here.
  EXPECT_EQ(Sent()[0]["aquarium_seq"], "1");
  EXPECT_EQ(so().currAquaEvent, AquaEvent::GetGold);

  // Its tank list keeps the fish list as it is.
  so().m_SendPacketList.clear();
  AnswerTanks({TankOf("1", "Y", "0"), TankOf("2")});
  EXPECT_TRUE(SentIds().empty());
}

TEST_F(TankActions, AHarvestAnswerRefreshesAndRestartsTheGoldEffect) {
  ASSERT_TRUE(Open());
  // Fixes the frame length at 1/60 s, so the stepped times below come out the same on each run.
  engine::Runtime::Get().SetFrameRate(60);
  so().m_SendPacketList.clear();
  Answer("aquarium_gather_gold_ok");
  ASSERT_EQ(SentIds(), (std::vector<std::string>{"aquarium_list", "basic_info"}));
  EXPECT_EQ(so().m_SendPacketList[1].m_Scene, eScene::SCENE_AQUA_INFO);
  EXPECT_TRUE(Effect());
  EXPECT_TRUE(so().g_AquaHavist);

  // A second harvest 3 s later starts the 4.5 s over.
  engine::Runtime::Get().StepSeconds(3);
  EXPECT_TRUE(Effect());
  Answer("aquarium_gather_gold_ok");
  EXPECT_FLOAT_EQ(ControlAquaGoldEffect::Find()->m_EffectTime, 0.0f);
  // 3 + 4.3 = 7.3 s is past the first harvest's end at 4.5 s, so the effect can only still show if
  // the second one reset the time. Another 0.3 s makes 4.6 s and ends it.
  engine::Runtime::Get().StepSeconds(4.3);
  EXPECT_TRUE(Effect()) << "7.3 s after the first, 4.3 s after the second";
  engine::Runtime::Get().StepSeconds(0.3);
  EXPECT_FALSE(Effect());
  EXPECT_FALSE(so().g_AquaHavist);
  EXPECT_FLOAT_EQ(ControlAquaGoldEffect::Find()->m_EffectTime, 0.0f);
  // Without a harvest the effect does not count.
  engine::Runtime::Get().StepSeconds(1);
  EXPECT_FLOAT_EQ(ControlAquaGoldEffect::Find()->m_EffectTime, 0.0f);
}

TEST_F(TankActions, TheRepresentativeButtonNeedsASelectedRowAndTheAnswerShowsItsPopupAtOnce) {
  ASSERT_TRUE(Open());
  // Cleared so that no earlier choice can select a row when the list names no representative tank.
  so().selectAquaSeq.clear();
  AnswerTanks({TankOf("1"), TankOf("2")});  // none representative: nothing selected
  ASSERT_FALSE(so().prevSelectAqua);
  Click(Tank("2", "Button_reresent"), "SetBaseAqua");
  EXPECT_TRUE(SentIds().empty());

  AnswerTanks({TankOf("1", "Y"), TankOf("2")});
  // Tank 1 is the selected one, yet the request must name 2, the tank of the row whose button was
  // clicked.
  Click(Tank("2", "Button_reresent"), "SetBaseAqua");
  ASSERT_EQ(SentIds(), std::vector<std::string>{"aquarium_set_base"});
  EXPECT_EQ(
      Sent()[0],
      json({{"category", "Fnd"}, {"req_id", "aquarium_set_base"}, {"char_id", "c1"}, {"aquarium_seq", "2"}}));

  so().m_SendPacketList.clear();
  Answer("aquarium_set_base_ok");
  EXPECT_EQ(SentIds(), std::vector<std::string>{"aquarium_list"});
  EXPECT_EQ(so().currAquaEvent, AquaEvent::SetBaseAqua);
  EXPECT_TRUE(ShownSelf(kBasicPopup)) << "before the new list arrives";
  EXPECT_EQ(Text(kBasicText), "This tank is now your main tank.");
}

struct SaleCase {
  const char* name;
  const char* fish;
  const char* base;
  const char* popup;  // the one shown by the sell button
};

TEST_F(TankActions, ATankIsSoldOnlyEmptyNotRepresentativeAndAfterTwoConfirmations) {
  const SaleCase cases[] = {{"fish in the tank", "3", "N", "Panel_FishExist"},
                            {"the representative tank", "0", "Y", "Panel_BaseAqua"},
                            {"an empty tank", "0", "N", "Panel_AquaSell"}};
  for (const SaleCase& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open());
    // Tank 1 gets the opposite flag, so exactly one of the two tanks is representative in each
    // case.
    AnswerTanks({TankOf("1", c.base == std::string("Y") ? "N" : "Y"), TankWith("2", c.base, c.fish)});
    Click(Tank("2", "Button_sell"), "SellAquarium");
    EXPECT_TRUE(SentIds().empty());
    // The click also selects the row; tank 2 is not the selected one before it in the cases where
    // tank 1 is representative.
    EXPECT_EQ(so().prevSelectAqua.get(), At(Tank("2", "")));
    // Checks the other popups too, so one left open by the case before would fail here.
    for (const char* p : {"Panel_FishExist", "Panel_BaseAqua", "Panel_AquaSell", "Panel_AquaSell2"})
      EXPECT_EQ(ShownSelf(std::string(kPopups) + p), p == std::string(c.popup)) << p;
    // The two refusals end here; only the empty tank goes on to the confirmations.
    if (std::string(c.popup) != "Panel_AquaSell") continue;
    EXPECT_EQ(Text(std::string(kPopups) + "Panel_AquaSell/Panel_BuyAqua/aqua_buy_cost/Labelprice"), "500");

    Click(std::string(kPopups) + "Panel_AquaSell/Button_ok", "ReallySellAquariumPopup");
    // The first confirmation only opens the second popup; the request waits for the second button.
    EXPECT_TRUE(SentIds().empty());
    EXPECT_TRUE(ShownSelf(std::string(kPopups) + "Panel_AquaSell2"));
    EXPECT_EQ(Text(std::string(kPopups) + "Panel_AquaSell2/Panel_BuyAqua/aqua_buy_cost/Labelprice"), "500");

    Click(std::string(kPopups) + "Panel_AquaSell2/Button_ok", "ReallySellAquarium");
    ASSERT_EQ(SentIds(), std::vector<std::string>{"aquarium_sell"});
    EXPECT_EQ(Sent()[0]["aquarium_seq"], "2");

    so().m_SendPacketList.clear();
    // A known value, to show that the sale's answer leaves the event as it was.
    so().currAquaEvent = AquaEvent::SelectAqua;
    Answer("aquarium_sell_ok");
    EXPECT_EQ(SentIds(), (std::vector<std::string>{"aquarium_list", "basic_info"}));
    EXPECT_EQ(so().m_SendPacketList[1].m_Scene, eScene::SCENE_AQUA_BUY);
    EXPECT_EQ(so().currAquaEvent, AquaEvent::SelectAqua);
  }
}

TEST_F(TankActions, TheMovePopupListsTheOtherTanksInGridOrder) {
  ASSERT_TRUE(Open());
  // The fish is in the second tank, the representative one selected on entry.
  AnswerTanks(
      {TankOf("1", "N", "120", "150"), TankOf("2", "Y"), TankOf("3", "N", "30.6", "0", "10", "aqua_009")});
  ASSERT_EQ(so().selectAquaSeq, "2");
  const std::string move = "UI Root (2D)/Camera/fish_info/Button_Move";
  // Both rounds must give the same two rows; rows added without removing the old ones would show
  // up as four.
  for (int open = 0; open < 2; ++open) {  // a second opening rebuilds the rows
    Click(move, "ClickMoveAquarium");
    EXPECT_TRUE(ShownSelf(std::string(kPopups) + "Panel_MoveAqua"));
    EXPECT_EQ(Rows(kMoveRows), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(so().currAquaEvent, AquaEvent::FishMove);
  }
  const std::string row1 = std::string(kMoveRows) + "/1/";
  EXPECT_EQ(Text(row1 + "Label_name"), "Starter Tank");
  EXPECT_EQ(Text(row1 + "Label_maxgold"), "150");
  EXPECT_EQ(Text(row1 + "Label_maxfish"), "10");
  EXPECT_EQ(Text(row1 + "Label_Gold"), "120");
  EXPECT_EQ(Text(row1 + "Label_NowFish"), "2");
  EXPECT_FALSE(ShownSelf(row1 + "Label_Cash"));
  // 120 of 150 gold fills the bar to 0.8.
  EXPECT_FLOAT_EQ(At(row1 + "Progress Bar_Gold")->GetComponent<engine::UISlider>()->value(), 0.8f);
  EXPECT_EQ(At(row1 + "Icon_aqua")->GetComponent<engine::UISprite>()->spriteName, "Aqua_back_01");
  // No maximum: an empty bar; no background row: the sprite stays.
  const std::string row3 = std::string(kMoveRows) + "/3/";
  // 30.6 is shown rounded to 31. With a maximum of 0 the share cannot be divided out, so the bar
  // is expected at 0.
  EXPECT_EQ(Text(row3 + "Label_Gold"), "31");
  EXPECT_FLOAT_EQ(At(row3 + "Progress Bar_Gold")->GetComponent<engine::UISlider>()->value(), 0.0f);
  EXPECT_EQ(At(row3 + "Icon_aqua")->GetComponent<engine::UISprite>()->spriteName, "aqua_icon_default");

  // A move row sends the opened fish to its tank; with no fish opened it sends nothing.
  so().curFishSeq = std::string();
  engine::LogCapture log;
  Click(row3 + "Button", "ClickFishAquaTrans");
  EXPECT_TRUE(SentIds().empty());
  EXPECT_EQ(log.Count("no fish was opened"), 1);
  so().curFishSeq = "7001";
  Click(row3 + "Button", "ClickFishAquaTrans");
  ASSERT_EQ(SentIds(), std::vector<std::string>{"aquarium_move_fish"});
  // The whole request is compared: the fish comes from curFishSeq, the target from the row, tank
  // 3, not from the selected tank 2.
  EXPECT_EQ(Sent()[0], json({{"category", "Fnd"},
                             {"req_id", "aquarium_move_fish"},
                             {"char_id", "c1"},
                             {"fishing_seq", "7001"},
                             {"target_aquarium_seq", "3"}}));

  // With one tank there is nowhere to move to.
  AnswerTanks({TankOf("2", "Y")});
  Click(move, "ClickMoveAquarium");
  // Also shows that rows 1 and 3 of the last opening are gone.
  EXPECT_TRUE(Rows(kMoveRows).empty());
}

struct MovedCase {
  // The tank's curr_fish_cnt before the move.
  const char* count;
  const char* shown;  // "Label_Now_Fish" afterwards
  // How many "is not a whole number" lines the answer may log.
  int logged;
};

TEST_F(TankActions, AMoveAnswerClosesThePopupsAndCountsTheFishOut) {
  for (const MovedCase& c : {MovedCase{"2", "1", 0}, MovedCase{"1", "0", 0}, MovedCase{"two", "5", 1}}) {
    SCOPED_TRACE(c.count);
    ASSERT_TRUE(Open());
    AnswerTanks({TankWith("1", "Y", c.count)});
    // 5 matches none of the counts, so it shows where the new number comes from: a count of 2
    // gives 2 - 1 = 1, not 5 - 1 = 4. With "two" nothing can be subtracted and the 5 stays.
    At(kNowFish)->GetComponent<engine::UILabel>()->text = "5";
    At("UI Root (2D)/Camera/fish_info")->SetActive(true);
    At(std::string(kPopups) + "Panel_MoveAqua")->SetActive(true);
    // Switched off, as the other two are switched on, so that each check after the answer sees a
    // change the answer made.
    At(kBasicPopup)->SetActive(false);
    so().m_SendPacketList.clear();
    // Created after the tank list was answered, so that only lines logged from here on are
    // counted.
    engine::LogCapture log;
    Answer("aquarium_move_fish_ok");
    EXPECT_EQ(SentIds(), std::vector<std::string>{"aquarium_list"});
    EXPECT_FALSE(ShownSelf(std::string(kPopups) + "Panel_MoveAqua"));
    EXPECT_FALSE(ShownSelf("UI Root (2D)/Camera/fish_info"));
    EXPECT_EQ(Text(kNowFish), c.shown);
    EXPECT_EQ(log.Count("is not a whole number"), c.logged);
    EXPECT_TRUE(ShownSelf(kBasicPopup));
    EXPECT_EQ(Text(kBasicText), "The fish was moved to the other tank.");
  }
}

}  // namespace
}  // namespace aquatest
