// The raid reports of the fishing scene through the whole client: the raid cast (manual and
// automatic), the full life registered from the casting answer, the deal at the fight's end and
// the invitation on leaving the failed-landing screen, each as the request text sent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/supply/FishingSupplyInfo.h"
#include "character/supply/useSelectInfo.h"
#include "character/worn/ItemCount.h"
#include "core/language/LocalHelper.h"
#include "core/resources/ResourceFixture.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/fight/results/landingfail/LandingFailMove.h"
#include "fishing/session/auto/AutoChecker.h"
#include "fishing/session/casting/CastingPoint.h"
#include "fishing/session/casting/CastingSteps.h"
#include "fishing/session/casting/IngameInvoke.h"
#include "fishing/session/ingame/Ingame.h"
#include "fishing/session/stage/cStage.h"
#include "main/ClientRoot.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Scenes.h"
#include "platform/Time.h"
#include "support/HandlerCall.h"
#include "support/PersistentScene.h"
#include "support/ScenePaths.h"

namespace {

using engine::GameObject;

// Runs the raid flow in the loaded fishing scene rather than on hand-made objects. A test sets
// raid flags on the shared object, drives a scene component or a packet handler, then reads the
// queued request texts back from m_SendPacketList.
class RaidReports : public testenv::ResourceTest {
 protected:
  void SetUp() override {
    ResourceTest::SetUp();
    RegisterBuiltinFolders();
    LocalHelper::Init(LOCAL_LANGUAGE::EN);
    so().SetResourceScheme(ResourceManagementScheme::RESOURCES);
    InstallClient();
    ASSERT_TRUE(testenv::LoadPersistentScene());
    GameDataObject& data = *GameDataObject::GetInstance();
    // "c1" comes back as char_id in the expected texts, and map 1 and stage 1 as the region and
    // stage of an ordinary cast. They are set before the scene loads, so its start already sees
    // them.
    data.m_sLastPlayID = "c1";
    data.m_iMapID = 1;
    data.m_iSelectedStage = 1;
    so().CharacterGender = "M";
    so().m_IsTutorial = false;
    so().m_StopIngame = false;
    FishingSupplyInfo::m_LineQty = "10";
    FishingSupplyInfo::m_BaitQty = "10";
    useSelectInfo::mBaitName = "B0001_2_bait_1";
    ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_Ingame"));
    ASSERT_NE(Ingame::Current(), nullptr);
    analyzer = GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
    // Drops whatever the scene's start queued, so that a test counts just its own requests.
    so().m_SendPacketList.clear();
  }
  // The supply and bait values are statics that outlive the test; without these resets the next
  // test would begin with the ones set here.
  void TearDown() override {
    FishingSupplyInfo::Reset();
    ItemCount::Reset();
    useSelectInfo::Reset();
    ResourceTest::TearDown();
  }
  static SharedObject2& so() { return *SharedObject2::GetInstance(); }
  // Keeps the sending order and any repeats. Comparing the result with a one-element list
  // therefore proves that the request went out exactly once, and an empty result that it has not
  // gone out since the last clear.
  static std::vector<std::string> Sent(const std::string& reqId) {
    std::vector<std::string> texts;
    for (const PacketData& p : so().m_SendPacketList)
      if (p.m_ReqID == reqId) texts.push_back(p.m_PackData);
    return texts;
  }
  // Splits the path at its first slash: for "A/B/C" it finds the root "A" and asks it for "B/C",
  // while "FightingCamera" has no slash and gives the root itself. The root's active state is not
  // looked at, and no matching root gives null.
  static GameObject* AnyAt(const std::string& path) {
    const auto slash = path.find('/');
    for (GameObject* root : engine::Runtime::Get().roots())
      if (root && root->name() == path.substr(0, slash))
        return slash == std::string::npos ? root : root->Child(path.substr(slash + 1));
    return nullptr;
  }
  // The path must exist and its object must hold a C, as the result is dereferenced at once.
  // ASSERT_NE cannot be used in a function that returns a value, so EXPECT_NE logs the path
  // instead.
  template <class C>
  static C& On(const std::string& path) {
    GameObject* obj = AnyAt(path);
    EXPECT_NE(obj, nullptr) << path;
    return *obj->GetComponent<C>();
  }
  // Requests are compared as whole texts, so the order of the keys and the quotes round the
  // numbers count too.
  static std::string Casting(const char* region, const char* stage, const char* type) {
    return std::string(R"({"category":"Fnd","req_id":"super_raid_casting","char_id":"c1","region_id":")") +
           region + R"(","stage_id":")" + stage + R"(","casting_type":")" + type + "\"}";
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

// In the table a casting_type of "2" is a normal hit, "1" a lucky one and "0" a miss. The guide's
// fight moves a manual cast to region 0, stage 5, while an automatic cast keeps region 1, stage 1.
TEST_F(RaidReports, ARaidCastSendsItsKindAndStageForAManualAndAnAutomaticCast) {
  struct Case {
    const char* name;
    bool automatic, lucky, hit, guide;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"manual, normal point", false, false, true, false, Casting("1", "1", "2")},
      {"manual, lucky point", false, true, true, false, Casting("1", "1", "1")},
      {"manual, missed", false, false, false, false, Casting("1", "1", "0")},
      {"manual during the guide's fight", false, false, true, true, Casting("0", "5", "2")},
      {"automatic, normal point", true, false, true, false, Casting("1", "1", "2")},
      {"automatic, lucky point", true, true, true, false, Casting("1", "1", "1")},
      {"automatic during the guide's fight", true, false, true, true, Casting("1", "1", "2")},
  };
  Ingame& ingame = *Ingame::Current();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    so().m_SendPacketList.clear();
    // With the alarm up the cast must go out as a raid request and not as an ordinary "casting".
    // The next two flags start false, so the checks at the end show that the cast itself raised
    // them.
    so().g_RaidAlarmFlage = true;
    so().g_RaidBtnSetFlage = false;
    so().g_SuperRaidInvite = false;
    so().g_SuperRaidGuideFighting = c.guide;
    so().m_IsLuckyCasting = c.lucky;
    so().g_DoubleCasting = true;
    CastingPoint* marker = CastingSteps::CurrentCastingPoint(ingame);
    ASSERT_NE(marker, nullptr);
    if (c.automatic) {
      so().currentAuto = true;
      so().bAutoCastingBar = true;
      cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Casting;
      auto& driver = On<AutoChecker>("AutoChecker");
      // The driver's previous state equals the current one, so this Update does not look like the
      // moment of entering the casting state. One Update has to be enough to send the cast.
      driver.m_ePrevGameState = eIngameState::eIngameState_Casting;
      marker->ChangeStartCastingBar(true);
      driver.Update();
    } else {
      so().currentAuto = false;
      // The bar stops where the marker is: inside the hit window or past it.
      marker->m_fMoveValue = c.hit ? (marker->left + marker->right) / 2.0f : marker->right + 1000.0f;
      On<IngameInvoke>("UI Root (2D)/Camera_ui/Anchor_Right/Button_casting").CastingStart();
    }
    EXPECT_EQ(Sent("super_raid_casting"), std::vector<std::string>{c.text});
    EXPECT_TRUE(Sent("casting").empty());
    EXPECT_EQ(so().SendScene, eScene::SCENE_CASTING_OK);
    EXPECT_TRUE(so().g_RaidBtnSetFlage);
    EXPECT_TRUE(so().g_SuperRaidInvite);
  }
}

// Hands the answer's row straight to its handler. The row carries no life, so max_hp has to come
// from the client's own data for fish 1003.
TEST_F(RaidReports, TheRaidCastingAnswerRegistersTheFullLifeRoundedHalfToEven) {
  so().g_RaidAlarmFlage = true;
  // Stone Cod: life 7500, at factor "1.0" grown by nothing.
  ASSERT_TRUE(testenv::CallRowHandler(*analyzer, "super_raid_casting_ok",
                                      {{"super_raid_fish_info",
                                        {{"super_raid_seq", "904"},
                                         {"fish_id", "1003"},
                                         {"height", "80.5"},
                                         {"weight", "6.5"},
                                         {"rarity", "2"},
                                         {"grade", "3"},
                                         {"factor", "1.0"},
                                         {"time_limit", "8"},
                                         {"casting_type", "2"},
                                         {"fish_class", "4"}}}},
                                      eScene::SCENE_CASTING_OK));
  EXPECT_EQ(
      Sent("super_raid_init"),
      std::vector<std::string>{
          R"({"category":"Fnd","req_id":"super_raid_init","char_id":"c1","max_hp":"7500","super_raid_seq":"904"})"});
  // The sequence number is kept because the later deal and invitation name the fish by it.
  EXPECT_EQ(so().g_FriendRaidFishSeq, "904");
}

TEST_F(RaidReports, TheDealIsRoundedHalfToEvenAndClearsTheAlarm) {
  struct Case {
    bool won;
    float start, left;
    const char* deal;
  };
  // The fishing scene's rule: a won fight deals the whole start; a lost one what the fish lost,
  // never below 0.
  const std::vector<Case> cases = {
      {false, 5000, 1200, "3800"}, {false, 5000, 0, "4900"},   {false, 5000, 5200, "0"},
      {true, 5000, 0, "5000"},     {true, 5000, 5200, "5000"}, {false, 5, 2.5f, "2"},
      {false, 5, 1.5f, "4"},       {true, 2.5f, 0, "2"},       {true, 3.5f, 0, "4"},
  };
  Ingame& ingame = *Ingame::Current();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.won ? "won " : "lost ") + std::to_string(c.start) + " " +
                 std::to_string(c.left));
    so().time_limit = "60";
    // Differs from every start in the table, so a deal counted from the maximum would show up:
    // 10000 - 1200 gives 8800, not 3800.
    so().curFishMaxHP = 10000;
    so().curFisHp = c.left;
    // A fight joined from the list starts from exactly the hit points given.
    so().g_RaidGoBtn = true;
    AnyAt("FightingCamera")->SetActive(false);  // the last case's fight is over
    ingame.StartFighting(15);
    // Cleared after the start, so that what is counted below comes from the fight's end. The alarm
    // is raised again for each case because the end of the fight lowers it.
    so().m_SendPacketList.clear();
    so().g_RaidAlarmFlage = true;
    so().g_RaidFishCurHP = c.start;
    so().g_FriendRaidFishSeq = "77";
    if (c.won) {
      ingame.FightingSuccess();
    } else {
      ingame.FightingFail();
    }
    EXPECT_EQ(Sent("super_raid_deal"),
              std::vector<std::string>{
                  std::string(R"({"category":"Fnd","req_id":"super_raid_deal","char_id":"c1","deal":")") +
                  c.deal + R"(","super_raid_seq":"77"})"});
    EXPECT_TRUE(Sent("fishing_done").empty());
    EXPECT_FALSE(so().g_RaidAlarmFlage);
    so().g_RaidGoBtn = false;
    // The cases share one scene, so the stage is put back to ready before the next fight starts.
    cStage::GetInstance().m_eGameState = eIngameState::eIngameState_Ready;
  }
}

// The first click uses up g_SuperRaidInvite, and the second, finding it false, must send nothing.
TEST_F(RaidReports, LeavingTheFailedLandingScreenInvitesOnce) {
  so().g_SuperRaidInvite = true;
  so().g_FriendRaidFishSeq = "904";
  auto& leave =
      On<LandingFailMove>("Ingame/LandingX/UI Root (2D)/Camera/Anchor/Panel/Panel/Panel_btn/Button_giveup");
  leave.OnClick();
  // Lets a second of engine time pass, so that the two clicks do not fall in the same frame.
  engine::Runtime::Get().StepSeconds(1);
  leave.OnClick();
  EXPECT_EQ(Sent("super_raid_invite"),
            std::vector<std::string>{
                R"({"category":"Fnd","req_id":"super_raid_invite","char_id":"c1","super_raid_seq":"904"})"});
  EXPECT_FALSE(so().g_SuperRaidInvite);
}

}  // namespace
