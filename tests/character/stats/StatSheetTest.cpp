/*
 * Follows the character's stats from the server's answer to the labels on the status panel.
 * Receive() feeds in a stat block, CCharacterStatusInfo stores it as text in its static Total, and
 * ShowState() writes it out; differences take a similar path through ReadStatDiff(), GapInfo and
 * ShowStateGap(). The last test does sums on Total with Operand and saves and restores it. As
 * these sheets are static, steps within a test build on what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/CharacterFixture.h"
#include "character/stats/CCharacterStatusInfo.h"
#include "character/stats/StatBlock.h"
#include "platform/Log.h"

using chartest::CharacterTest;
using engine::LogCapture;
using Sheet = CCharacterStatusInfo;

namespace {

/// A whole stat block, every stat "1" unless overridden.
nlohmann::json Block(const nlohmann::json& overrides = nlohmann::json::object()) {
  nlohmann::json b = nlohmann::json::object();
  // The keys come from StatKeys(), so a stat added there is part of every block without a change
  // here.
  for (const StatKey& k : StatKeys()) b[std::string(k.key)] = "1";
  // Overrides go in last and replace the default "1" of their key.
  for (auto it = overrides.begin(); it != overrides.end(); ++it) b[it.key()] = it.value();
  return b;
}

std::string Answer(const nlohmann::json& block) {
  return nlohmann::json{{"category", "Fnd"}, {"res_id", "stat_info_ok"}, {"stat_info", block}}.dump();
}

}  // namespace

TEST_F(CharacterTest, StatAnswerFillsTheSheetCapsTheJamAndSetsTheBonusFlags) {
  struct Case {
    const char* jam;
    const char* kept;
    const char* exp;
    const char* gold;
    bool expBonus, goldBonus;
  };
  // Only a jam above 100 is rewritten: 150 and 100.5 become "100", while "100.0" keeps its own
  // spelling. A bonus flag needs a value above zero, so 0.5 sets it and 0 or -5 clears it.
  const Case cases[] = {
      {"150", "100", "0", "0.5", false, true},    {"100", "100", "0.5", "0", true, false},
      {"100.5", "100", "-5", "-5", false, false}, {"37.5", "37.5", "2", "3", true, true},
      {"100.0", "100.0", "0", "0", false, false},
  };
  SharedObject2* so = SharedObject2::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.jam);
    Receive(Answer(
        Block({{"fish_move_jam", c.jam}, {"exp_inc", c.exp}, {"gold_inc", c.gold}, {"attack", "12.5"}})));
    EXPECT_EQ(Sheet::Total.m_FishMoveJam, c.kept);
    EXPECT_EQ(Sheet::Total.Atk, "12.5");
    EXPECT_EQ(Sheet::Total.Exp_Per, c.exp);
    EXPECT_EQ(so->g_ExpBonus, c.expBonus);
    EXPECT_EQ(so->g_GoldBonus, c.goldBonus);
  }
  // Reading a stat answer must not lead to a request of its own.
  EXPECT_TRUE(so->m_SendPacketList.empty());
}

TEST_F(CharacterTest, ABadBlockChangesNothingAndIsLoggedAsAHandlerError) {
  // Gives the sheet known values first, so that any part taken over from a bad block would show.
  Receive(Answer(Block({{"attack", "7"}, {"exp_inc", "3"}})));
  ASSERT_EQ(Sheet::Total.Atk, "7");
  ASSERT_TRUE(SharedObject2::GetInstance()->g_ExpBonus);

  // The attack of 9 is valid and only the block's ph_impact is absent, so a reader that stored
  // stats one by one would already have changed Total. Likewise the exp_inc of 0 would have
  // cleared the bonus flag.
  nlohmann::json missingLast = Block({{"attack", "9"}, {"exp_inc", "0"}});
  missingLast.erase("ph_impact");
  nlohmann::json nullMember = Block({{"attack", "9"}});
  nullMember["critical"] = nullptr;
  const std::vector<std::string> answers = {
      Answer(missingLast),
      Answer(Block({{"attack", "9"}, {"fish_move_jam", "lots"}})),
      Answer(Block({{"attack", "9"}, {"gold_inc", "x"}})),
      Answer(nullMember),
      R"({"res_id":"stat_info_ok"})",
  };
  for (const std::string& a : answers) {
    SCOPED_TRACE(a);
    LogCapture log;
    Receive(a);
    // Exactly one error per bad answer, and all values from the good block stay, the jam of "1"
    // included.
    EXPECT_EQ(log.Count("Recv Error : "), 1);
    EXPECT_EQ(Sheet::Total.Atk, "7");
    EXPECT_EQ(Sheet::Total.Exp_Per, "3");
    EXPECT_EQ(Sheet::Total.m_FishMoveJam, "1");
    EXPECT_TRUE(SharedObject2::GetInstance()->g_ExpBonus);
  }
}

TEST_F(CharacterTest, StatusPanelTextsByKindAndItsGuards) {
  engine::GameObject* panel = StatusPanel();
  ASSERT_NE(panel, nullptr);
  // One value for each form on the panel: attack is a bare number, with 12.5 rounded up to 13,
  // time_enhance gets a plus sign, and critical, exp and reel speed get a plus and a percent sign.
  Receive(Answer(Block({{"attack", "12.5"},
                        {"critical", "-3"},
                        {"time_enhance", "3"},
                        {"exp_inc", "5"},
                        {"reel_speed", "-0.4"}})));
  EXPECT_EQ(Label(panel, "Info_Scroll/Label_atk_value"), "13");
  EXPECT_EQ(Label(panel, "Info_Scroll/Label_critical_value"), "+-3%");
  EXPECT_EQ(Label(panel, "Info_Scroll/Label_exp_value"), "+5%");
  EXPECT_EQ(Label(panel, "Info_Scroll/Label_time_enhance_value"), "+3");
  EXPECT_EQ(Label(panel, "Info_Scroll/Label_reelspeed_value"), "+0%");  // never "-0"

  // Absent stats read as zero in their own form.
  Sheet::Total = {};
  Sheet::ShowState();
  EXPECT_EQ(Label(panel, "Info_Scroll/Label_atk_value"), "0");
  EXPECT_EQ(Label(panel, "Info_Scroll/Label_gold_value"), "+0%");
  EXPECT_EQ(Label(panel, "Info_Scroll/Label_tension_enhance_value"), "+0");

  // The main menu keeps the panel as it is.
  engine::GameObject::Create("MainScene");
  // The label still reads "0" from the last ShowState(), so a 40 on the panel would mean that the
  // main menu was not noticed.
  Sheet::Total.Atk = "40";
  Sheet::ShowState();
  EXPECT_EQ(Label(panel, "Info_Scroll/Label_atk_value"), "0");
}

TEST_F(CharacterTest, GapLabelsShowRoundedDifferencesInTheirColours) {
  engine::GameObject* panel = StatusPanel();
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* key;
    const char* diff;
    const char* label;
    const char* text;  // "" = stays hidden
  };
  // The sign and the hiding go by the rounded value. 0.4 and -0.4 both round to 0 and stay hidden,
  // while halves round away from zero: -0.5 shows as -1 and 2.5 as +3.
  const Case cases[] = {
      {"critical", "4.6", "critical", "[00FF00]+5%[-]"},
      {"attack", "-2", "atk", "[FF0000]-2[-]"},
      {"reel_speed", "0.4", "reelspeed", ""},
      {"gold_inc", "-0.5", "gold", "[FF0000]-1%[-]"},
      {"tension_enhance", "-0.4", "tension_enhance", ""},
      {"hold_rage_raise", "2.5", "hold_rage_raise", "[00FF00]+3[-]"},
  };
  nlohmann::json diff = nlohmann::json::object();
  // Every key gets a value, as the reading covers the whole block; "0" keeps the stats outside the
  // table from showing a gap.
  for (const StatKey& k : StatKeys()) diff[std::string(k.key)] = "0";
  for (const Case& c : cases) diff[c.key] = c.diff;
  diff["fish_move_jam"] = "250";
  Sheet::ReadStatDiff(diff);
  Sheet::ShowStateGap();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string path = std::string("Info_Scroll/Label_") + c.label + "_revision";
    EXPECT_EQ(Shown(panel, path), *c.text != '\0');
    if (*c.text) {
      EXPECT_EQ(Label(panel, path), c.text);
    }
  }
  EXPECT_EQ(Sheet::GapInfo.m_FishMoveJam, "100");
  // GapInfo holds the value as it was read; rounding happens for the label only, so 0.4 is kept
  // although nothing is shown for it.
  EXPECT_EQ(Sheet::GapInfo.m_ReelSpeed, "0.4");  // the full reading's copies
  EXPECT_EQ(Sheet::GapInfo.m_ExpInc, "0");

  // In the fishing scene, the lucky machine, the mailbox and the main menu the gaps are not
  // hidden; elsewhere they are.
  for (const char* screen : {"Ingame", "LuckData", "MailBoxObj", "MainScene"}) {
    SCOPED_TRACE(screen);
    engine::GameObject* obj = engine::GameObject::Create(screen);
    Sheet::InitRevisionPenal();
    EXPECT_TRUE(Shown(panel, "Info_Scroll/Label_critical_revision"));
    // Removed at once, so that the next pass is decided by its own screen object alone and the
    // check after the loop by none.
    engine::DestroyImmediate(obj);
  }
  Sheet::InitRevisionPenal();
  EXPECT_FALSE(Shown(panel, "Info_Scroll/Label_critical_revision"));
}

TEST_F(CharacterTest, PlusMinusSaveAndReturn) {
  Sheet::Total.Atk = "10";
  Sheet::Total.m_ReelSpeed = "20";
  Sheet::Total.Gold_Per = "4";
  Sheet::Operand.Atk = "2.5";
  Sheet::Operand.m_ReelSpeed = "5";
  // Adds Operand to Total stat by stat: 10 + 2.5 gives 12.5. Passing false below subtracts the
  // same operand and brings back 10.
  Sheet::StatusPlusMinus(true);
  EXPECT_EQ(Sheet::Total.Atk, "12.5");
  EXPECT_EQ(Sheet::Total.m_ReelSpeed, "25");
  EXPECT_EQ(Sheet::Total.Gold_Per, "4");  // absent operand: unchanged
  EXPECT_EQ(Sheet::Total.Cri_Per, "0");   // absent both: rewritten as 0
  Sheet::StatusPlusMinus(false);
  EXPECT_EQ(Sheet::Total.Atk, "10");

  Sheet::SaveStatus();
  // A value unlike the saved one, so that only a real restore can bring back the 10.
  Sheet::Total.Atk = "99";
  Sheet::ReturnStatus();
  EXPECT_EQ(Sheet::Total.Atk, "10");
  // Atk goes to "0" but m_ReelSpeed keeps its 5, so a caller cannot take the whole operand to be
  // zero after this call.
  Sheet::OperandInit();
  EXPECT_EQ(Sheet::Operand.Atk, "0");
  EXPECT_EQ(Sheet::Operand.m_ReelSpeed, "5");
}
