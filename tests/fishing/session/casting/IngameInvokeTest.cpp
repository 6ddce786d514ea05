#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CastingFixture.h"
#include "fishing/session/state/CheckFishingState.h"

namespace castingtest {
namespace {

using V = std::vector<std::string>;

class CastPress : public CastingTest {
 protected:
  /// The casting request's fields that the stop decides, as "region,stage,type"; "" when none left.
  static std::string Cast() {
    const std::string text = LastRequestText("casting");
    if (text.empty()) return "";
    auto field = [&](const std::string& name) {
      const std::string key = "\"" + name + "\":\"";
      const auto at = text.find(key) + key.size();
      return text.substr(at, text.find('"', at) - at);
    };
    return field("region_id") + "," + field("stage_id") + "," + field("casting_type");
  }
};

// The guards act in order: the debounce counts a press that a later guard then ignores, and each
// wait, the opening camera and the lock after a reset keep the round ready.
TEST_F(CastPress, GuardsIgnoreThePressInOrder) {
  Ingame& ingame = Ready();
  struct Case {
    const char* name;
    std::function<void()> set, clear;
  };
  const std::vector<Case> cases = {
      {"lost-fight wait", [] { so().bWaitFightFail = true; }, [] { so().bWaitFightFail = false; }},
      {"missed-bite wait", [] { so().bCatchfailWait = true; }, [] { so().bCatchfailWait = false; }},
      {"opening camera", [&] { ingame.OpeningAni = true; }, [&] { ingame.OpeningAni = false; }},
      {"lock after a reset", [&] { ingame.m_CastingWaitTimeFlage = true; },
       [&] { ingame.m_CastingWaitTimeFlage = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.set();
    Press(CastButton());
    EXPECT_EQ(Phase(), eIngameState::eIngameState_Ready);
    EXPECT_FALSE(so().m_CastingFlage);
    c.clear();
    // Within half a second of the ignored press: the debounce keeps it out too.
    CastButton().OnPress(true);
    EXPECT_EQ(Phase(), eIngameState::eIngameState_Ready);
  }
  Press(CastButton());
  EXPECT_EQ(Phase(), eIngameState::eIngameState_Casting);
  // A release does not stop the bar; only the next press does.
  CastButton()._current_time = Now() - 1;
  CastButton().OnPress(false);
  EXPECT_EQ(Phase(), eIngameState::eIngameState_Casting);
  EXPECT_EQ(Cast(), "");
}

// The chum that ran out is offered again unless it is the free one; a quick-supplied chum only
// clears the flags. The basic-bait hint stops the cast once, unless ticked off or guided.
TEST_F(CastPress, ChumAndBasicBaitBranches) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    V offers;
    bool casts;
    bool hint;
  };
  const std::vector<Case> cases = {
      {"quick-supplied chum",
       [] {
         so().g_FastGBait = true;
         so().g_ChumEmptyFlage = true;
       },
       {},
       true,
       false},
      {"spent chum offered again",
       [] {
         so().g_ChumEmptyFlage = true;
         so().g_BeforChumID = "A2020_3_Gbait_1";
       },
       {"A2020_3_Gbait_1,GBait"},
       false,
       false},
      {"spent free chum",
       [] {
         so().g_ChumEmptyFlage = true;
         so().g_BeforChumID = "A0001_3_Gbait_5";
       },
       {},
       true,
       false},
      {"basic bait hint", [] { so().g_BasicBaitPopUp = true; }, {}, false, true},
      {"basic bait hint ticked off",
       [] {
         so().g_BasicBaitPopUp = true;
         so().g_BasicBaitCheckBox = true;
       },
       {},
       true,
       false},
      {"basic bait in guided step 7",
       [] {
         so().g_BasicBaitPopUp = true;
         so().g_CurTutorialIndex = "7";
       },
       {},
       true,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ready();
    shop->fastSupplyOffers.clear();
    c.arrange();
    Press(CastButton());
    EXPECT_EQ(shop->fastSupplyOffers, c.offers);
    EXPECT_EQ(Phase() == eIngameState::eIngameState_Casting, c.casts);
    EXPECT_FALSE(so().g_ChumEmptyFlage);
    EXPECT_FALSE(so().g_FastGBait);
    EXPECT_EQ(Shown("Ingame_Popup/Camera/Anchor/Panel/Panel_popup_different_bait"), c.hint);
    if (c.hint) {
      EXPECT_FALSE(so().g_BasicBaitPopUp);
    }
    so().g_BasicBaitPopUp = false;
    so().g_BasicBaitCheckBox = false;
    so().g_CurTutorialIndex.clear();
  }
}

// Before the bar starts: broken kit asks for the repair and abandons the cast; a missing line or
// bait is offered (the last one used, else the basic one); otherwise the bar runs.
TEST_F(CastPress, StartOfCastChecks) {
  struct Case {
    const char* name;
    std::function<void()> arrange;
    V requests;
    V offers;
    bool casts;
  };
  const std::vector<Case> cases = {
      {"worn-out rod",
       [] { ItemCount::GetInstance()->RodCount = "0"; },
       {"myitem_repair_all_equpied_cost"},
       {},
       false},
      {"worn-out costume",
       [] { ItemCount::GetInstance()->UpperCount = "0"; },
       {"myitem_repair_all_equpied_cost"},
       {},
       false},
      {"empty accessory slot",
       [] {
         ItemCount::GetInstance()->AccessoryCount = "0";
         ItemCount::GetInstance()->AccessoryMaxCount = "0";
       },
       {},
       {},
       true},
      {"no line", [] { FishingSupplyInfo::m_LineQty = ""; }, {}, {"B1000_1_Fishinggut_1,Line"}, false},
      {"no line, one used before",
       [] {
         FishingSupplyInfo::m_LineQty = "";
         so().m_LastLineID = "B1001_1_Fishinggut_2";
       },
       {},
       {"B1001_1_Fishinggut_2,Line"},
       false},
      {"no bait", [] { FishingSupplyInfo::m_BaitQty = ""; }, {}, {"B3010_2_Bait_1,Bait"}, false},
      {"all worn", [] {}, {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ready();
    ItemCount::Reset();
    FishingSupplyInfo::m_LineQty = "10";
    FishingSupplyInfo::m_BaitQty = "10";
    so().m_LastLineID.clear();
    so().g_RepairInGame = false;
    shop->fastSupplyOffers.clear();
    c.arrange();
    so().m_SendPacketList.clear();
    engine::Random::Script({99, 1});  // an ordinary cast
    Press(CastButton());
    V ids;
    for (const PacketData& p : so().m_SendPacketList)
      if (p.m_ReqID == "myitem_repair_all_equpied_cost") ids.push_back(p.m_ReqID);
    EXPECT_EQ(ids, c.requests);
    EXPECT_EQ(shop->fastSupplyOffers, c.offers);
    EXPECT_EQ(Phase() == eIngameState::eIngameState_Casting, c.casts);
    EXPECT_EQ(so().g_RepairInGame, !c.requests.empty());
    if (!c.requests.empty()) {
      EXPECT_TRUE(so().bCatchfailWait);  // the cast was abandoned
    }
    if (c.casts) {
      EXPECT_TRUE(
          CheckFishingState::Current()->CheckFishingStageByStateValue(FishingStateValue::FISHING_CASTING));
      EXPECT_TRUE(Shown(kBar));
    }
  }
}

// The scripted tutorial starts the bar with no checks; its stop sends its own stage's cast, and a
// step without a stage sends nothing.
TEST_F(CastPress, TutorialCastsItsOwnStage) {
  std::vector<std::string> texts;
  progress->showTutorial = [&](const std::string& index, engine::GameObject&) { texts.push_back(index); };
  struct Case {
    const char* step;
    const char* cast;
  };
  for (const Case& c : {Case{"1", "0,1,0"}, Case{"2", "0,2,0"}, Case{"4", ""}}) {
    SCOPED_TRACE(c.step);
    Ready();
    texts.clear();
    so().m_IsTutorial = true;
    so().g_TutorialNum = c.step;
    so().g_DoubleCasting = true;
    ItemCount::GetInstance()->RodCount = "0";
    FishingSupplyInfo::m_BaitQty = "";
    Press(CastButton());
    EXPECT_EQ(Phase(), eIngameState::eIngameState_Casting);
    EXPECT_EQ(texts, std::string(c.step) == "1" ? V{"4"} : V{});
    EXPECT_EQ(AnyAt("Tutorial/Camera/Anchor/guide_casting4")->activeSelf(), std::string(c.step) == "1");
    so().m_SendPacketList.clear();
    Press(CastButton());
    EXPECT_EQ(Cast(), c.cast);
    EXPECT_FALSE(so().g_DoubleCasting);
    EXPECT_FALSE(Marker().GetStartCastingBar());
    AnyAt("Tutorial/Camera/Anchor/guide_casting4")->SetActive(false);
  }
}

// The stop's casting type by the mode of the round; the flags keep the real judgement.
TEST_F(CastPress, CastingTypeByMode) {
  struct Case {
    const char* name;
    bool lucky, hit;
    std::function<void()> mode;
    const char* cast;
    const char* raidCast;
  };
  const std::vector<Case> cases = {
      {"ordinary hit", false, true, [] {}, "7,1,2", ""},
      {"lucky hit", true, true, [] {}, "7,1,1", ""},
      {"miss", false, false, [] {}, "7,1,0", ""},
      {"lucky miss", true, false, [] {}, "7,1,0", ""},
      {"super-raid guide", false, true, [] { so().g_SuperRaidGuide = true; }, "0,5,0", ""},
      {"guided step 7", false, true, [] { so().g_CurTutorialIndex = "7"; }, "0,4,2", ""},
      {"guided step 6", true, true, [] { so().g_CurTutorialIndex = "6"; }, "0,6,1", ""},
      {"raid alarm", false, true, [] { so().g_RaidAlarmFlage = true; }, "", "7,1,15,2"},
      {"raid alarm in the guide fight", true, false,
       [] {
         so().g_RaidAlarmFlage = true;
         so().g_SuperRaidGuideFighting = true;
       },
       "", "0,5,15,0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ingame& ingame = Ready();
    so().g_DoubleCasting = true;
    c.mode();
    // Draw 0 is lucky at any chance; 99 is not at the worn bait's 10 %.
    engine::Random::Script({c.lucky ? 0.0 : 99.0, 3});
    Press(CastButton());
    ASSERT_EQ(Phase(), eIngameState::eIngameState_Casting);
    CastingPoint& marker = Marker(c.lucky);
    marker.m_fMoveValue = c.hit ? static_cast<float>(marker.left) : static_cast<float>(marker.right) + 1;
    so().m_SendPacketList.clear();
    progress->raidCasts.clear();
    Press(CastButton());
    EXPECT_EQ(Cast(), c.cast);
    EXPECT_EQ(progress->raidCasts, c.raidCast[0] ? V{c.raidCast} : V{});
    EXPECT_EQ(so().g_NiceCasting, c.hit);
    EXPECT_EQ(so().g_LuckCasting, c.hit && c.lucky);
    EXPECT_FALSE(so().g_DoubleCasting);
    EXPECT_FALSE(so().m_CastingPacketDone);
    EXPECT_TRUE(so().m_CastingBtn);
    (void)ingame;
    so().g_SuperRaidGuide = false;
    so().g_SuperRaidGuideFighting = false;
    so().g_RaidAlarmFlage = false;
    so().g_CurTutorialIndex.clear();
  }
}

// One casting request per round: a second stop only judges again.
TEST_F(CastPress, ASecondStopSendsNothing) {
  Ingame& ingame = Ready();
  StartBar(ingame);
  so().m_SendPacketList.clear();
  Press(CastButton());
  EXPECT_NE(Cast(), "");
  so().m_SendPacketList.clear();
  cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Casting;
  Press(CastButton());
  EXPECT_EQ(Cast(), "");
}

}  // namespace
}  // namespace castingtest
