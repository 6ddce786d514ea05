/*
 * Pins the exact texts of the fishing requests and the state that sending them leaves behind. The
 * send functions append a record to the list in SharedObject2, and the tests read the texts from
 * there, so no server is needed. Parts of a text come from the arguments and parts from shared
 * state such as the character, the map and the current fish, which SetUp fills with known values.
 * The list keeps growing until a test clears it, so the checks either clear it first, look at its
 * last record or count.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/interfaces/IFishSale.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "fishing/session/requests/FishingPackets.h"
#include "fishing/session/state/CheckFishingState.h"
#include "main/ClientRoot.h"
#include "support/ClientTest.h"
#include "support/PersistentScene.h"

namespace {

using P = FishingPackets;
using S = eScene;

class FishingPacketsTest : public testenv::ClientTest {
 protected:
  // The base and the client come first, since the values below are written into shared objects. A
  // failed ASSERT here ends SetUp, and the test body is then not run.
  void SetUp() override {
    ClientTest::SetUp();
    InstallClient(6);
    ASSERT_TRUE(testenv::LoadPersistentScene());
    // These three values return in the expected texts: "c1" as char_id, 3 as the region of the
    // stage list and "9001" as the fishing_seq of the landings.
    GameDataObject::GetInstance()->m_sLastPlayID = "c1";
    GameDataObject::GetInstance()->m_iMapID = 3;
    SharedObject2::GetInstance()->curFishSeq = "9001";
  }
  // Copies the texts in the order they were queued.
  static std::vector<std::string> Sent() {
    std::vector<std::string> texts;
    for (const auto& p : SharedObject2::GetInstance()->m_SendPacketList) texts.push_back(p.m_PackData);
    return texts;
  }
  static FishingStateValue State() { return CheckFishingState::Current()->m_CurrFishingState; }
};

// The text is compared whole, so the order of the members and the quotes around numbers count too.
struct Case {
  const char* name;
  std::function<void()> send;
  const char* text;
};

TEST_F(FishingPacketsTest, EachRequestSendsItsMembersInOrderAsStrings) {
  constexpr S kBefore = S::SCENE_AQUA_BUY;
  // Weather 1 is what puts "rain" into the cast row below.
  GameDataObject::GetInstance()->m_iStageWeather = 1;
  // In the cast row, the arguments 3, 2 and 1 become region, stage and casting type, while the
  // leading bool does not show in the text. The second retry row carries 98765432109876, far above
  // the 32-bit limit of 4294967295, and must arrive digit for digit.
  const std::vector<Case> cases = {
      {"stage list", [] { P::SendStageInfo(); },
       R"({"category":"Fnd","req_id":"region_info","region_id":"3","char_id":"c1"})"},
      {"stage entry", [] { P::SendStageSelect(2, 4, S::SCENE_STAGE_INFO); },
       R"({"category":"Fnd","req_id":"enter_stage","char_id":"c1","region_id":"2","stage_id":"4"})"},
      {"tutorial region 0", [] { P::SendStageSelect(0, 0, S::SCENE_STAGE_INFO); },
       R"({"category":"Fnd","req_id":"enter_stage","char_id":"c1","region_id":"0","stage_id":"0"})"},
      {"cast", [] { P::SendCasting(false, 3, 2, S::SCENE_CASTING_OK, 1); },
       R"({"category":"Fnd","req_id":"casting","char_id":"c1","region_id":"3","stage_id":"2","casting_type":"1","weather":"rain"})"},
      {"retry", [] { P::SendRetry("9001"); },
       R"({"category":"Fnd","req_id":"retry","char_id":"c1","fishing_seq":"9001"})"},
      {"retry past 32 bits", [] { P::SendRetry("98765432109876"); },
       R"({"category":"Fnd","req_id":"retry","char_id":"c1","fishing_seq":"98765432109876"})"},
      {"landing", [] { P::SendLanding("Y"); },
       R"({"category":"Fnd","req_id":"fishing_done","char_id":"c1","fishing_seq":"9001","success_yn":"Y"})"},
      {"boss landing", [] { P::SendLandingBoss("N", "350"); },
       R"({"category":"Fnd","req_id":"fishing_done","char_id":"c1","fishing_seq":"9001","success_yn":"N","remain_hp":"350"})"},
      {"sell", [] { P::SendSellFish("77"); },
       R"({"category":"Fnd","req_id":"sell_fish","char_id":"c1","fishing_seq":"77"})"},
      {"nibble give-up", [] { P::SendNibbleGiveUp(); },
       R"({"category":"Fnd","req_id":"giveup_nibble","char_id":"c1"})"},
      {"combined", [] { P::SendIngameCombined(); },
       R"({"category":"Fnd","req_id":"combined","commands":"basic_info|equip_info|supply_info|stat_info","char_id":"c1"})"},
  };
  SharedObject2* so = SharedObject2::GetInstance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each row, because the comparison below expects exactly one text.
    so->m_SendPacketList.clear();
    so->SendScene = kBefore;
    c.send();
    ASSERT_EQ(Sent(), std::vector<std::string>{c.text});
    // No server listens here: the record is kept all the same, for the reply time-out.
    EXPECT_TRUE(so->m_SendPacketList.front().m_IsPackSend);
  }
}

// An unknown weather does not stop the cast: 3 and -1 still send a request, with an empty weather.
TEST_F(FishingPacketsTest, WeatherOutsideTheThreeIsSentEmpty) {
  for (auto [weather, text] :
       std::vector<std::pair<int, std::string>>{{0, "sunny"}, {1, "rain"}, {2, "snow"}, {3, ""}, {-1, ""}}) {
    SCOPED_TRACE(weather);
    SharedObject2::GetInstance()->m_SendPacketList.clear();
    GameDataObject::GetInstance()->m_iStageWeather = weather;
    P::SendCasting(true, 1, 1, S::SCENE_CASTING_OK, 3);
    ASSERT_EQ(Sent().size(), 1u);
    // The searched piece ends with the closing brace, so it also pins weather as the last member.
    EXPECT_NE(Sent()[0].find(R"("weather":")" + text + R"("})"), std::string::npos) << Sent()[0];
  }
}

// The flag g_SimiTutorial is set for region 1 with stage 1. The pairs 1/2 and 2/1 follow to show
// that both numbers must match, and that a later entry clears the flag.
TEST_F(FishingPacketsTest, StageEntryAndCastSetTheirStateBeforeSending) {
  SharedObject2* so = SharedObject2::GetInstance();
  P::SendStageSelect(1, 1, S::SCENE_STAGE_INFO);
  EXPECT_TRUE(so->g_SimiTutorial);
  EXPECT_EQ(so->g_CurRegionIndex, "1");
  EXPECT_EQ(so->g_CurStageIndex, "1");
  EXPECT_EQ(so->SendScene, S::SCENE_STAGE_INFO);
  EXPECT_EQ(so->m_SendPacketList.back().m_Scene, S::SCENE_STAGE_INFO);
  P::SendStageSelect(1, 2, S::SCENE_STAGE_INFO);
  EXPECT_FALSE(so->g_SimiTutorial);
  P::SendStageSelect(2, 1, S::SCENE_STAGE_INFO);
  EXPECT_FALSE(so->g_SimiTutorial);

  // Set to false first, so the true below can only come from the cast's first argument.
  so->IsAutoCasting = false;
  P::SendCasting(true, 2, 3, S::SCENE_CASTING_OK, 2);
  EXPECT_TRUE(so->IsAutoCasting);
  EXPECT_EQ(so->SendScene, S::SCENE_CASTING_OK);
  EXPECT_EQ(so->m_SendPacketList.back().m_Scene, S::SCENE_CASTING_OK);
}

TEST_F(FishingPacketsTest, LandingSetsTheFishingStateBeforeAndTheSuccessAfter) {
  SharedObject2* so = SharedObject2::GetInstance();
  // Only the capital "Y" counts as a success. A small "y" sets the fail state, yet is stored in
  // FishingDoneSuccess just as it was given.
  for (auto [success, state] : std::vector<std::pair<std::string, FishingStateValue>>{
           {"Y", FishingStateValue::FISHING_FIGHTING_SUCCESS},
           {"y", FishingStateValue::FISHING_FIGHTING_FAIL},
           {"N", FishingStateValue::FISHING_FIGHTING_FAIL}}) {
    SCOPED_TRACE(success);
    P::SendLanding(success);
    EXPECT_EQ(State(), state);
    EXPECT_EQ(so->FishingDoneSuccess.value_or(""), success);
    P::SendLandingBoss(success, "0");
    EXPECT_EQ(State(), state);
  }
  EXPECT_EQ(so->g_CheckFishingState.get(), CheckFishingState::Current());
  // Reports not yet answered each keep their own record, under the same id.
  int done = 0;
  // Three values, each sent once as a plain and once as a boss landing, make 6 records; a match
  // adds 1 to the sum.
  for (const auto& p : so->m_SendPacketList) done += p.m_ReqID == "fishing_done";
  EXPECT_EQ(done, 6);
}

// Empty text, a sign, a trailing letter, a leading blank, a fraction and a hex form are all
// refused: the call returns false and queues nothing.
TEST_F(FishingPacketsTest, RetryRefusesASequenceThatIsNoDecimalNumber) {
  for (const char* seq : {"", "-5", "12a", " 12", "1.5", "0x10"}) {
    SCOPED_TRACE(seq);
    EXPECT_FALSE(P::SendRetry(seq));
  }
  EXPECT_TRUE(Sent().empty());
}

// The sale made through IFishSale must yield the same text as the direct call in the table above.
TEST_F(FishingPacketsTest, TheLowerLayersSellTheFishThroughTheInterface) {
  Subsystems::Get<IFishSale>().SendSellFish("42");
  EXPECT_EQ(Sent(), std::vector<std::string>{
                        R"({"category":"Fnd","req_id":"sell_fish","char_id":"c1","fishing_seq":"42"})"});
}

}  // namespace
