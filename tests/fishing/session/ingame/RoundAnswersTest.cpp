#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "IngameFixture.h"
#include "fishing/session/requests/FishingPackets.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Log.h"

namespace ingametest {
namespace {

constexpr int kFish = 1001;

std::string CastAnswer(const std::string& seq) {
  return R"({"res_id":"casting_ok","fish_info":{"fish_id":"1001","fishing_seq":")" + seq +
         R"(","height":"25.5","weight":"0.8","factor":"1.0","rarity":"1","grade":"1","fish_type":"fish",)"
         R"("time_limit":"60","gold_per_hour":"7","sell_cost":"120","retry_cost":"50","remain_hp":"-1",)"
         R"("fish_class":"1"}})";
}

// The round as a player meets it: what an answer it does not wait for must leave as it was.
struct Round {
  eIngameState phase;
  FishingStateValue state;
  std::string seq;
  bool retry, landingDone;
  bool operator==(const Round&) const = default;
};

class RoundAnswers : public IngameTest {
 protected:
  void SetUp() override {
    IngameTest::SetUp();
    auto fish = std::make_shared<cFishInfo>();
    fish->m_iIndex = kFish;
    fish->m_FishLife = "1000";
    fish->m_FishStartTension = "15";
    XmlDatabase::GetInstance()->AddFishInfo(fish);
    analyzer = GameObject::Find("SceneManager/PacketAnalyzer")->GetComponent<PacketAnalyzer_fishing>();
    ASSERT_NE(analyzer, nullptr);
  }
  static Round Now() {
    return {cStage::GetInstance().m_eGameState, CheckFishingState::Current()->m_CurrFishingState,
            so().curFishSeq.value_or(""), so().bRetry || so().g_Retry, so().g_LandingPacketDone};
  }
  /// The cast button's road: the bar runs, then its stop sends the cast.
  void AskCast(Ingame& ingame) {
    ingame.StartCasting();
    CheckFishingState::Set(FishingStateValue::FISHING_CASTING);
    FishingPackets::SendCasting(false, kMap, 1, eScene::SCENE_CASTING_OK, 2);
  }
  void Answer(const std::string& text) { analyzer->Dispatch(text); }
  /// The cast asked and answered: the fish "7001" hooked, the float in the water.
  void Hooked(Ingame& ingame) {
    AskCast(ingame);
    Answer(CastAnswer("7001"));
    ASSERT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Waiting);
    ASSERT_EQ(so().curFishSeq.value_or(""), "7001");
  }
  /// A won fight reported: "fishing_done" asked in the landing.
  void Landed(Ingame& ingame) {
    Hooked(ingame);
    ingame.StartFighting(15);
    ingame.FightingSuccess();
    ASSERT_EQ(so().FishingDoneSuccess.value_or(""), "Y");
  }

  PacketAnalyzer_fishing* analyzer = nullptr;
};

// Each round answer the round does not wait for (before a cast, after the cast it answered,
// twice, after the landing) is dropped with one warning and leaves the round where the player
// can go on: no retry fight with no fish, no landing without a fight, no fish swapped.
TEST_F(RoundAnswers, AnAnswerTheRoundDoesNotWaitForLeavesItAsItWas) {
  struct Case {
    const char* name;
    enum { Fresh, Cast, Landing } before;  ///< where the round is: a fresh one, a fish hooked, landed
    std::string answer;
  };
  const std::vector<Case> cases = {
      {"a retry before a cast", Case::Fresh, R"({"res_id":"retry_ok"})"},
      {"a landing with no cast", Case::Fresh, R"({"res_id":"fishing_done_ok","new_fish":"Y"})"},
      {"a raid cast before a cast", Case::Fresh,
       R"({"res_id":"super_raid_casting_ok","super_raid_fish_info":{"fish_id":"1001","super_raid_seq":"9"}})"},
      {"a raid deal before a cast", Case::Fresh, R"({"res_id":"super_raid_deal_ok"})"},
      {"a cast failure before a cast", Case::Fresh, R"({"res_id":"casting_fail","code":"no_bait"})"},
      {"a retry after a cast", Case::Cast, R"({"res_id":"retry_ok"})"},
      {"a second cast answer", Case::Cast, CastAnswer("7002")},
      {"a cast failure after the cast", Case::Cast,
       R"({"res_id":"casting_fail","code":"not_enough_inventory_field1","field1":"0"})"},
      {"a landing answer during the wait for a bite", Case::Cast, R"({"res_id":"fishing_done_ok"})"},
      {"a cast answer after the landing", Case::Landing, CastAnswer("7003")},
      {"a retry after the landing", Case::Landing, R"({"res_id":"retry_ok"})"},
      {"a landing failure after the landing", Case::Landing,
       R"({"res_id":"retry_fail","code":"not_enough_cash"})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Ingame& ingame = Open();
    CheckFishingState::Set(FishingStateValue::FISHING_READY);
    so().curFishSeq.reset();
    if (c.before == Case::Cast) Hooked(ingame);
    if (c.before == Case::Landing) {
      Landed(ingame);
      Answer(R"({"res_id":"fishing_done_ok"})");  // the landing's own answer
      ASSERT_TRUE(so().g_LandingPacketDone);
    }
    const Round before = Now();
    engine::LogCapture log;
    Answer(c.answer);
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "dropped"), 1);
    EXPECT_NE(Now().state, FishingStateValue::FISHING_FIGHTING_RETRY);
    if (c.before == Case::Fresh) {
      // Still a round to start: the cast button is there to press.
      EXPECT_EQ(Now().phase, eIngameState::eIngameState_Ready);
      EXPECT_TRUE(Shown("UI Root (2D)/Camera_ui/Anchor_Right/Button_casting"));
    }
  }
}

// The same answers asked for, in the phase that asked, act as the round expects.
TEST_F(RoundAnswers, AnAnswerTheRoundWaitsForActs) {
  Ingame& ingame = Open();
  CheckFishingState::Set(FishingStateValue::FISHING_READY);
  Hooked(ingame);  // the cast's answer hooked the fish
  ingame.StartFighting(15);
  ingame.FightingFail();
  ASSERT_EQ(CheckFishingState::Current()->m_CurrFishingState, FishingStateValue::FISHING_FIGHTING_FAIL);
  Answer(R"({"res_id":"fishing_done_ok"})");
  EXPECT_EQ(cStage::GetInstance().m_eGameState, eIngameState::eIngameState_Landing);
  // The paid retry, asked from the failed-landing screen.
  ASSERT_TRUE(FishingPackets::SendRetry("7001"));
  Answer(R"({"res_id":"retry_ok"})");
  EXPECT_EQ(CheckFishingState::Current()->m_CurrFishingState, FishingStateValue::FISHING_FIGHTING_RETRY);
  EXPECT_TRUE(so().bRetry);
  EXPECT_EQ(so().curFishSeq.value_or(""), "7001");
}

}  // namespace
}  // namespace ingametest
