#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../ingame/IngameFixture.h"
#include "character/model/cCharacter.h"
#include "core/display/Effect.h"
#include "platform/UIControls.h"

namespace ingametest {
namespace {

using engine::GameObject;
using V = std::vector<std::string>;

/// Stands in for a casting bar's point: records the messages the cast reset sends it.
class RecordingCastingPoint : public engine::Component {
 public:
  // Both handlers write to one list, so the order in which the two messages arrive can be checked
  // as well as their arguments.
  RecordingCastingPoint() {
    RegisterMessage("SetCastingArea",
                    [this](const engine::Value& v) { got.push_back("SetCastingArea(" + Text(v) + ")"); });
    RegisterMessage("SetStartCastingBar",
                    [this](const engine::Value& v) { got.push_back("SetStartCastingBar(" + Text(v) + ")"); });
  }
  // Keeps booleans and integers apart, so true is logged as "true" and 3 as "3"; a value of
  // another type becomes "?" and fails the comparison.
  static std::string Text(const engine::Value& v) {
    if (const auto* b = std::get_if<bool>(&v.v)) return *b ? "true" : "false";
    if (const auto* i = std::get_if<long long>(&v.v)) return std::to_string(*i);
    return "?";
  }
  V got;
};

class HudResetsTest : public IngameTest {
 protected:
  struct Group {
    const char* name;
    // Fetches the object from the given Ingame on every call, so the list itself holds no scene
    // pointers.
    std::function<GameObject*(Ingame&)> get;
  };
  // The order is a contract with the want strings in the reset table, which have one mark for each
  // of these 17 entries. Adding, removing or moving a group means editing the same position in all
  // four strings.
  static std::vector<Group> Groups() {
    return {
        {"casting button", [](Ingame& g) { return g.m_UIIngame.m_CastingBtn.get(); }},
        {"catch button", [](Ingame& g) { return g.m_UIIngame.m_CatchBtn.get(); }},
        {"fish health gauge", [](Ingame& g) { return g.m_UIIngame.m_FishHealthGauge.get(); }},
        {"tension gauge", [](Ingame& g) { return g.m_UIIngame.m_RodGauge.get(); }},
        {"top bar", [](Ingame& g) { return g.m_UIIngame.m_TopUI.get(); }},
        {"equipment panel", [](Ingame& g) { return g.m_UIIngame.m_Inventory.get(); }},
        {"collection-book button", [](Ingame& g) { return g.m_UIIngame.m_IndexBook.get(); }},
        {"user data panel", [](Ingame& g) { return g.m_UIIngame.m_UserData.get(); }},
        {"outer reel", [](Ingame& g) { return g.m_UIIngame.m_OutReelUI.get(); }},
        {"inner reel", [](Ingame& g) { return g.m_UIIngame.m_InReelUI.get(); }},
        {"fish info panel", [](Ingame& g) { return g.m_UIFish.m_MainFishInfoUI.get(); }},
        {"skill panel", [](Ingame& g) { return g.m_UISkill.m_MainSkillUI.get(); }},
        {"lucky casting effect", [](Ingame& g) { return g.m_LuckyCastingEffect.get(); }},
        {"float picture", [](Ingame& g) { return g.m_CastingObject.m_FloatRenderTarget.get(); }},
        {"casting splash", [](Ingame&) { return AnyAt("Effect/effect_normalcasting1"); }},
        {"catch panel", [](Ingame& g) { return g.m_UICatch.m_MainCatchUI.get(); }},
        {"lucky casting bar", [](Ingame& g) { return g.m_LuckCatch_Bar.get(); }},
    };
  }
  // Matches the whole logged text, so calls to show and calls to hide are counted separately.
  int SkillButtons(bool shown) const {
    return static_cast<int>(std::count(fight->calls.begin(), fight->calls.end(),
                                       std::string("ShowSkillButtons(") + (shown ? "true" : "false") + ")"));
  }
};

// Each reset shows ('1'), hides ('0') or leaves ('-') every HUD group, from both starting states.
TEST_F(HudResetsTest, EachResetShowsHidesOrLeavesEachGroup) {
  struct Case {
    const char* reset;
    std::function<void(Ingame&)> run;
    std::string want;  ///< one mark per group, in Groups() order
    int skillButtons;  ///< 1 shown, 0 hidden, -1 untouched
  };
  // Reading the fight row "-011----1111-0---": the casting button is left alone, the catch button
  // hidden, the health and tension gauges shown, the next four groups left alone, both reels, the
  // fish info and the skill panel shown, and the float picture hidden.
  const std::vector<Case> cases = {
      {"ready", [](Ingame& g) { g.ResetIngameUI(); }, "1000111100000-000", 0},
      {"cast", [](Ingame& g) { g.ResetCastingUI(2); }, "----0000-------10", -1},
      {"fight", [](Ingame& g) { g.ResetFightingUI(); }, "-011----1111-0---", 1},
      {"landing", [](Ingame& g) { g.ResetLandingUI(); }, "0000----000000-00", 0},
  };
  Ingame& ingame = Open();
  const auto groups = Groups();
  for (const Case& c : cases) {
    // Both starts are needed: a group that is wrongly hidden goes unnoticed if it began hidden,
    // and one wrongly shown goes unnoticed if it began shown.
    for (bool start : {true, false}) {
      SCOPED_TRACE(std::string(c.reset) + (start ? " from shown" : " from hidden"));
      for (const Group& g : groups) {
        GameObject* obj = g.get(ingame);
        ASSERT_NE(obj, nullptr) << g.name;
        obj->SetActive(start);
      }
      // Drops the calls of the previous run, since the counts below expect exactly one call or
      // none.
      fight->calls.clear();
      c.run(ingame);
      for (size_t k = 0; k < groups.size(); ++k) {
        const char mark = c.want[k];
        // A '-' expects the starting state back, so the same row gives different expectations in
        // the two passes.
        const bool expected = mark == '-' ? start : mark == '1';
        EXPECT_EQ(groups[k].get(ingame)->activeSelf(), expected) << groups[k].name;
      }
      // With 1 there must be one show call and no hide call, with 0 the reverse, and with -1
      // neither.
      EXPECT_EQ(SkillButtons(true), c.skillButtons == 1 ? 1 : 0);
      EXPECT_EQ(SkillButtons(false), c.skillButtons == 0 ? 1 : 0);
    }
  }
}

// Back to ready: the quest panel slides back, the tension gauge empties and its warning re-arms,
// the reel starts over, the phase is Ready and casting is locked for a second.
TEST_F(HudResetsTest, ReadyPutsTheRoundBackAndLocksTheCast) {
  Ingame& ingame = Open();
  // From here the round is put into a state unlike ready: a gauge at 0.7, the Fighting phase and
  // flags opposite to those expected below, so that untouched values cannot pass for reset ones.
  ingame.isHide = true;
  ingame.m_UIIngame.m_RodGauge->GetComponent<engine::UIProgressBar>()->SetValue(0.7f);
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Fighting;
  so().m_CastingBtn = true;
  so().g_DoubleCasting = false;
  so().m_StartFlyFloatTime = 5;
  ingame.m_IngameUIResetFlage = false;
  ingame.m_CastingWaitTimeFlage = false;
  // Makes sure that the QuestButtonMove found below comes from this reset and not from opening the
  // scene.
  progress->calls.clear();

  ingame.ResetIngameUI();

  EXPECT_NE(std::find(progress->calls.begin(), progress->calls.end(), "QuestButtonMove"),
            progress->calls.end());
  EXPECT_EQ(ingame.m_UIIngame.m_RodGauge->GetComponent<engine::UIProgressBar>()->value(), 0.0f);
  EXPECT_NE(std::find(fight->calls.begin(), fight->calls.end(), "ArmTensionWarning"), fight->calls.end());
  EXPECT_NE(std::find(fight->calls.begin(), fight->calls.end(), "InitializeReel"), fight->calls.end());
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Ready);
  EXPECT_FALSE(so().m_CastingBtn);
  EXPECT_TRUE(so().g_DoubleCasting);
  EXPECT_EQ(so().m_StartFlyFloatTime, 0);
  EXPECT_TRUE(so().m_StartFlyFloatFlage);
  EXPECT_TRUE(so().m_StartDropFloatFlage);
  // Shows that the lock is set; the second itself is not waited out here.
  EXPECT_TRUE(ingame.m_CastingWaitTimeFlage);
  EXPECT_TRUE(ingame.m_IngameUIResetFlage);
  EXPECT_FALSE(AnyAt("Effect/effect_normalcasting2")->activeSelf());
}

// The cast shows one bar at its height (higher under auto fishing) and only the drawn area of
// it; that bar's point takes the area, then starts.
TEST_F(HudResetsTest, CastShowsOneBarAtItsHeightAndOneArea) {
  struct Case {
    const char* name;
    bool lucky, autoFishing;
    float y;
    const char* area;
    const char* point;
  };
  const std::vector<Case> cases = {
      {"normal", false, false, 91.4f, "d3", "CatchPoint"},
      {"normal under auto", false, true, 500.4f, "d3", "CatchPoint"},
      {"lucky", true, false, 91.4f, "d3_Lucky", "CatchPoint_Lucky"},
      {"lucky under auto", true, true, 500.4f, "d3_Lucky", "CatchPoint_Lucky"},
  };
  Ingame& ingame = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    so().m_IsLuckyCasting = c.lucky;
    so().currentAuto = c.autoFishing;
    // Lights the areas of both bars first, so the reset has to turn off all but the drawn one.
    for (auto* areas : {&ingame.m_UICatch.m_CatchPointArea, &ingame.m_UICatch.m_LuckyCatchPointArea})
      for (ObjectRef& a : *areas) {
        ASSERT_TRUE(a);
        a->SetActive(true);
      }
    GameObject* shownBar = (c.lucky ? ingame.m_LuckCatch_Bar : ingame.m_Catch_Bar).get();
    GameObject* otherBar = (c.lucky ? ingame.m_Catch_Bar : ingame.m_LuckCatch_Bar).get();
    // The odd x and z show that the reset changes only the height and carries the other two
    // coordinates over.
    shownBar->transform.SetLocalPosition({7, 0, 9});
    GameObject* pointObj = shownBar->Child(c.point);
    ASSERT_NE(pointObj, nullptr);
    // The normal and lucky points are each used by two cases, so the second one finds the recorder
    // already attached and only empties its list.
    auto* point = pointObj->GetOrAddComponent<RecordingCastingPoint>();
    point->got.clear();

    ingame.ResetCastingUI(3);

    EXPECT_TRUE(shownBar->activeSelf());
    EXPECT_FALSE(otherBar->activeSelf());
    EXPECT_FLOAT_EQ(shownBar->transform.localPosition().y, c.y);
    EXPECT_FLOAT_EQ(shownBar->transform.localPosition().x, 7);
    EXPECT_FLOAT_EQ(shownBar->transform.localPosition().z, 9);
    // Collects from both bars' lists, so an area left lit on the hidden bar fails the check too.
    V shown;
    for (auto* areas : {&ingame.m_UICatch.m_CatchPointArea, &ingame.m_UICatch.m_LuckyCatchPointArea})
      for (ObjectRef& a : *areas)
        if (a->activeSelf()) shown.push_back(a->name());
    EXPECT_EQ(shown, V{c.area});
    // Compares the whole list: the area must arrive before the start, and nothing may be sent
    // twice.
    EXPECT_EQ(point->got, (V{"SetCastingArea(3)", "SetStartCastingBar(true)"}));
  }
}

// The fight's start shows the catch damage only when the fish starts below full; a super-raid
// fish at full strength takes its current life as its full strength instead; the distance
// label gets two decimals.
TEST_F(HudResetsTest, FightStartShowsCatchDamageOnceAndTheDistance) {
  Ingame& ingame = Open();
  GameDataObject& data = *GameDataObject::GetInstance();
  data.m_fDistanceValue = 2;
  GameObject* angler = GameObject::Create("base_m");
  angler->SetPosition({1, 2, 3});
  data.m_MyCharacter->SetCharacterObject(angler);
  // The position is read back after the character has taken the object, so the fish offset is
  // measured from where the angler really stands.
  const engine::Vector3 at = angler->position();
  // An offset of 3 and 4 makes a distance of 5; multiplied by the distance value of 2, the label
  // reads 10.00.
  fight->fightingFishPos = {at.x + 3, at.y + 4, at.z};

  // With "-1" the fish is an ordinary one, measured against curFishMaxHP: 80 of 100 is below full,
  // so the catch damage is shown.
  so().m_RaidLife = "-1";
  so().curFishMaxHP = 100;
  fight->remainStrength = 80;
  so().g_IsCacthDamage = false;
  ingame.ResetFightingUI();
  EXPECT_TRUE(so().g_IsCacthDamage);
  EXPECT_EQ(std::count(fight->calls.begin(), fight->calls.end(), "SetFishHealthUI(80.000000)"), 1);
  EXPECT_NE(std::find(fight->calls.begin(), fight->calls.end(), "SetFishDistance(10.00)"),
            fight->calls.end());

  fight->calls.clear();
  so().g_IsCacthDamage = false;
  // Exactly full is not below full, so the same fish at 100 of 100 shows no damage.
  fight->remainStrength = 100;
  ingame.ResetFightingUI();
  EXPECT_FALSE(so().g_IsCacthDamage);
  // Searching backwards from position 0 can only match at the start, which makes this a prefix
  // test that rejects the call whatever its number.
  for (const std::string& call : fight->calls) EXPECT_EQ(call.rfind("SetFishHealthUI", 0), std::string::npos);

  // A raid fish is measured against the raid's full life; at full, the super-raid reset applies once.
  fight->calls.clear();
  so().m_RaidLife = "3000";
  // The remaining strength is still 100 from the step above, so this fish counts as full. The
  // reset then passes on the current life of 40 as full strength and lowers its flag, while the
  // health call carries 100.
  so().m_RaidFishFullLife = 100;
  so().g_RaidFishCurHP = 40;
  so().g_SuperRaidFishUIResetFlage = true;
  ingame.ResetFightingUI();
  EXPECT_FALSE(so().g_IsCacthDamage);
  EXPECT_FALSE(so().g_SuperRaidFishUIResetFlage);
  EXPECT_NE(std::find(fight->calls.begin(), fight->calls.end(), "SetFishFullStrength(40.000000)"),
            fight->calls.end());
  EXPECT_EQ(std::count(fight->calls.begin(), fight->calls.end(), "SetFishHealthUI(100.000000)"), 1);
}

}  // namespace
}  // namespace ingametest
