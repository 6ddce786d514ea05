/*
 * Drives the skill enchant screens with clicks and canned server answers, then reads back labels,
 * sprites, visibility and the requests sent. The path runs from the skill view, through a price
 * answer, to the enchant popup, the go button, an accepted answer and timed steps that end in the
 * success popup. Flags and the chosen skill live in the shared state behind so(), so a test sets
 * what it depends on before it answers or clicks. The last test turns to the fishing scene's level
 * labels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/SkillDataInfo.h"
#include "core/records/SkillEnchantPrice.h"
#include "fishing/session/ingame/Ingame.h"
#include "platform/UIWidgets.h"
#include "upgrade/EnchantFixture.h"
#include "upgrade/IngameGrowthFixture.h"
#include "upgrade/enchant/ClickSkillEnchant.h"
#include "upgrade/enchant/ClickSkillInfo.h"
#include "upgrade/enchant/ClickSkillPenal.h"

namespace enchanttest {
namespace {

using Strings = std::vector<std::string>;

const std::string kSkillPopup = "UI/Camera/PanelpopupSkill/SkillPopup/";

// Gold 300 and one coupon are fixed; callers vary the two levels and the owned coupon count.
// Levels stay text, so a caller can pass one such as "7.5".
json SkillCost(const std::string& cur, const std::string& next, const std::string& owned) {
  return {{"cost",
           {{"curr_ench_lvl", cur},
            {"next_ench_lvl", next},
            {"cost_gold", "300"},
            {"cost_ench", "1"},
            {"user_ench", owned}}}};
}

class SkillEnchant : public EnchantTest {
 protected:
  /// The skill view opened on the jerk at level `cur`, its enchant popup open and go pressed.
  void StartSkillEnchant(const std::string& cur, const std::string& next) {
    Click(Handler<ClickSkillInfo>("UI/Camera/Anchor/Panel_Skill/Button_SkillInfo"));
    // The price must be answered before the enchant button is clicked, because the popup takes its
    // levels and costs from that answer.
    Answer("skill_enchant_cost_ok", SkillCost(cur, next, "6"));
    Click(Handler<ClickSkillEnchant>(kSkillPopup + "Button_ench"));
    Click(Handler<EnchantGo>(kSkill + "Button_go"));
    Answer("skill_enchant_ok");
  }
};

TEST_F(SkillEnchant, TheSkillLevelsAnswerDecidesTheSkillTutorialWhenArmed) {
  Strings completes;
  progress->sendTutorialComplete = [&](const std::string& type, const std::string& index) {
    completes.push_back(type + "," + index);
  };
  struct Case {
    const char *up, *down, *lar;
    bool offered;
  };
  // The tutorial is offered when all three levels are "1" as text: "2" fails, and so does "1.0"
  // although it is numerically equal. A refusal reports "skip,5" and drops g_ItemTutorial.
  for (const Case& c :
       std::vector<Case>{{"1", "1", "1", true}, {"1", "2", "1", false}, {"1", "1", "1.0", false}}) {
    completes.clear();
    // Armed again for each case, since an answer clears g_CheckTutorial_5 whichever way it
    // decides.
    so().g_CheckTutorial_5 = true;
    so().g_ItemTutorial = true;
    so().g_CurTutorialIndex.clear();
    Answer("skill_info_ok", {{"skill_info", {{"up", c.up}, {"down", c.down}, {"lar", c.lar}}}});
    EXPECT_EQ(SkillDataInfo::m_DownSkillLev, c.down);
    EXPECT_EQ(so().g_CurTutorialIndex, c.offered ? "5" : "") << c.down << c.lar;
    EXPECT_EQ(completes, c.offered ? Strings{} : Strings{"skip,5"});
    EXPECT_EQ(so().g_ItemTutorial, c.offered);
    EXPECT_FALSE(so().g_CheckTutorial_5);
  }
}

TEST_F(SkillEnchant, TheViewAndTheSkillButtonsAskTheirSkillsPrice) {
  // Discards the requests made so far, so the next read holds just what the click sent.
  Sent();
  Click(Handler<ClickSkillInfo>("UI/Camera/Anchor/Panel_Skill/Button_SkillInfo"));
  EXPECT_EQ(Sent(), (Strings{"skill_info", "skill_enchant_cost"}));
  EXPECT_EQ(so().m_CurSkillName, "up");
  EXPECT_EQ(so().SendScene, eScene::SCENE_MYROOM_SKILL_ENCHANT);
  struct Case {
    const char* button;
    const char* skill;
  };
  // Button names differ from the server's skill names. Opening the view already chose "up", so
  // with Jerk last its click is a real change back from "down".
  for (const Case& c : std::vector<Case>{{"Lratk", "lar"}, {"pumping", "down"}, {"Jerk", "up"}}) {
    Click(Handler<ClickSkillPenal>(kSkillPopup + "Panel_tab/" + c.button));
    EXPECT_EQ(Sent(), Strings{"skill_enchant_cost"});
    EXPECT_EQ(so().m_CurSkillName, c.skill);
  }
}

TEST_F(SkillEnchant, TheEnchantButtonFillsThePopupFromThePriceAndThePanel) {
  Click(Handler<ClickSkillInfo>("UI/Camera/Anchor/Panel_Skill/Button_SkillInfo"));
  Answer("skill_enchant_cost_ok", SkillCost("7", "8", "6"));
  // The current effect is not part of the price answer; the popup copies it from this panel label,
  // so it is written before the click.
  At("UI/Camera/PanelpopupSkill/SkillPopup/Panel_substance/Jerk/UIPanel (Clipped "
     "View)/UIGrid/Grid/NowSkill/Effect")
      ->GetComponent<engine::UILabel>()
      ->text = "1.2";
  Click(Handler<ClickSkillEnchant>(kSkillPopup + "Button_ench"));
  EXPECT_TRUE(ShownSelf(kSkill.substr(0, kSkill.size() - 1)));
  EXPECT_TRUE(so().m_ClickSkillEnchant);
  EXPECT_EQ(Text(kSkill + "text_BeforeEnchant"), "7");
  EXPECT_EQ(Text(kSkill + "text_AfterEnchant"), "8");
  EXPECT_EQ(Text(kSkill + "text_Gold"), "300");
  EXPECT_EQ(Text(kSkill + "text_Coupon"), "1");
  EXPECT_EQ(Text(kSkill + "Panel_Mycoupon/Label_num"), "6");
  EXPECT_EQ(Text(kSkill + "text_Item_name_next"), "Jerk");
  EXPECT_EQ(Text(kSkill + "BeforeSkill/Labelvalue"), "1.2");
  EXPECT_EQ(Sprite(kSkill + "Panel_Item_After/ItemSkill"), "S_jerk");
  EXPECT_TRUE(ShownSelf(kSkill + "Panel_Item/ItemSkill"));
}

TEST_F(SkillEnchant, TheCompletionShowsTheNextLevelAndAsksInItsOrder) {
  so().m_MyRoomClickMenuIndex = 4;
  so().g_MyRoomSkillTutorialYN = true;
  StartSkillEnchant("7", "8");
  EXPECT_TRUE(so().m_IsSkillEnchant);
  EXPECT_TRUE(ShownSelf(kProgress.substr(0, kProgress.size() - 1)));
  EXPECT_EQ(Text(kProgress + "text_StageName"), "+8 Jerk");
  EXPECT_TRUE(ShownSelf(kProgress + "Panel_Item/ItemSkill"));
  EXPECT_FALSE(ShownSelf(kProgress + "Panel_Item/ItemRod"));
  Sent();
  // The bar is already full after two steps, while the success popup and the closing requests are
  // checked after the third.
  Step(2, 1.25f);
  EXPECT_FLOAT_EQ(Bar(kSkill + "Progress Bar"), 1.0f);
  Step(1, 1.25f);
  EXPECT_EQ(Sent(), (Strings{"skill_info", "skill_enchant_cost", "basic_info", "myitem_coupon_list"}));
  EXPECT_TRUE(ShownSelf(kSuccess.substr(0, kSuccess.size() - 1)));
  EXPECT_EQ(Text(kSuccess + "text_StageName"), "Lv8 Jerk");
  EXPECT_TRUE(ShownSelf(kSuccess + "Panel_Item/ItemSkill"));
  EXPECT_FALSE(ShownSelf(kSuccess + "Panel_Item/ItemGbait"));
  EXPECT_FALSE(ShownSelf(kSkill.substr(0, kSkill.size() - 1)));
  EXPECT_TRUE(ShownSelf("Tutorial/Camera/Anchor/Skill_Enchant/Enchant4"));
  EXPECT_FALSE(so().m_IsSkillEnchant || so().m_ClickSkillEnchant || so().m_ItemEnchanting ||
               so().m_EnchantStart);
  EXPECT_TRUE(so().g_MyRoomSkillEnchantDone);

  // The completion's own price answer leaves the popup's coupon count alone.
  Answer("skill_enchant_cost_ok", SkillCost("8", "9", "99"));
  EXPECT_EQ(Text(kSkill + "Panel_Mycoupon/Label_num"), "6");
}

// "7.5" cannot be read as a whole number, so the title falls back to the next level's text. The
// title matches the one a start from "7" gives, which leaves the single warning to tell the two
// paths apart.
TEST_F(SkillEnchant, ALevelThatIsNotAWholeNumberTitlesWithTheNextLevelAsReceived) {
  engine::LogCapture log;
  StartSkillEnchant("7.5", "8");
  Step(3, 1.25f);
  EXPECT_EQ(Text(kSuccess + "text_StageName"), "Lv8 Jerk");
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "not a whole number"), 1);
}

// Here the enchant is accepted but not yet completed, so the count moves from 6 to 11; the answer
// that follows a completion leaves it at 6.
TEST_F(SkillEnchant, APriceAnswerWhileTheEnchantIsSentRefreshesTheCoupons) {
  StartSkillEnchant("7", "8");
  Answer("skill_enchant_cost_ok", SkillCost("7", "8", "11"));
  EXPECT_EQ(Text(kSkill + "Panel_Mycoupon/Label_num"), "11");
}

}  // namespace
}  // namespace enchanttest

namespace growthtest {
namespace {

// Three different levels are sent, so two labels written the wrong way round would fail.
TEST_F(IngameGrowth, TheSkillLevelsAnswerWritesTheFishingScenesLevelLabels) {
  Answer("skill_info_ok", {{"skill_info", {{"up", "3"}, {"down", "5"}, {"lar", "4"}}}});
  Ingame* ingame = engine::GameObject::Find("Ingame")->GetComponent<Ingame>();
  auto text = [](const auto& ref) {
    auto* l = ref.get() ? ref.get()->template GetComponent<engine::UILabel>() : nullptr;
    return l ? l->text : std::string("<none>");
  };
  EXPECT_EQ(text(ingame->m_SkillUpLevTex), "Lv.3");
  EXPECT_EQ(text(ingame->m_SkillDownLevTex), "Lv.5");
  EXPECT_EQ(text(ingame->m_SkillLefRigLevTex), "Lv.4");
}

}  // namespace
}  // namespace growthtest
