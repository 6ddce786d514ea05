/*
 * These tests drive the aquarium scene through a fish sale: a click queues a request, a hand-made
 * answer goes through the dispatcher, and the checks read the follow-up requests, the waiting fish
 * and the shown objects. Most of the state sits in the shared object behind so(), so a test sets
 * the fields it relies on before it answers. m_SendPacketList is emptied before an answer whose
 * requests are compared, because SentIds() is matched as a whole, order included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "aquarium/AquariumFixture.h"
#include "aquarium/WaitingFish.h"
#include "aquarium/requests/AquariumPackets.h"
#include "core/interfaces/IAquarium.h"
#include "core/interfaces/Subsystems.h"
#include "platform/Log.h"

namespace aquatest {
namespace {

constexpr const char* kPopups = "Aquarium_Popup/Camera/Anchor/Panel/";
constexpr const char* kFishInfo = "UI Root (2D)/Camera/fish_info";
constexpr const char* kNowFish = "fish_list/Camera/Anchor - Center/FishTop_Normal/Label_Now_Fish";
// A std::string, unlike the paths above, so that kGold + "Gold_10" concatenates without a cast.
const std::string kGold = "Gold_effect/Camera/Anchor/Gold_effect/Gold_Value/";

using State = WaitingFish::State;

// A missing object or component gives a marker text, so the comparison fails with a readable value
// instead of dereferencing null.
std::string SpriteName(const std::string& path) {
  engine::GameObject* obj = testenv::At(path);
  auto* sprite = obj ? obj->GetComponent<engine::UISprite>() : nullptr;
  return sprite ? sprite->spriteName : "<no sprite>";
}

// The aquarium with tank "2" shown and its two fish listed; the fish 7002 is open in the fish
// information popup, and the catch of the last cast was worth 120.
class FishSale : public AquariumTest {
 protected:
  void SetUp() override {
    AquariumTest::SetUp();
    ASSERT_TRUE(Open());
    AnswerTanks({TankOf("2", "Y")});
    AnswerFish("2", {FishOf("7002"), FishOf("7003")});
    so().selectAquaSeq = "2";
    so().m_SellCost = "120";
    so().m_IsTutorial = false;
    // The tests rely on this starting origin; only the last one changes it.
    ASSERT_EQ(so().status_SellFish, eSellFish::Aqua);
    ASSERT_NE(At(kFishInfo), nullptr);
    At(kFishInfo)->SetActive(true);
    so().curFishSeq = "7002";
    // Opening the scene and answering its lists may leave requests behind; the tests start from an
    // empty list.
    so().m_SendPacketList.clear();
  }
  /// Through the dispatcher, so an answer settles its pending request.
  void Dispatch(const std::string& resId) { analyzer->Dispatch(json{{"res_id", resId}}.dump()); }
  // Writes the same two fields for TankFull and Placing. A test that needs the two told apart must
  // also clear AddToAquaFailFish, as the table test does.
  static void Wait(State state, const std::string& fish) {
    so().AddToAquaFail = state == State::TankFull || state == State::Placing;
    so().AddToAquaFailFish = fish;
  }
  // Gives the first request with that id. If there is none the result is a null json, on which
  // value() throws, so the test still fails.
  static json SentOf(const std::string& reqId) {
    for (const json& j : Sent())
      if (j.value("req_id", "") == reqId) return j;
    return json();
  }
};

// Two fish are in play: 7002 is open and gets sold, 7001 waits for the room. The answer must
// therefore place 7001 and reload tank 2.
TEST_F(FishSale, TheSellButtonsSaleMakesRoomForTheWaitingFish) {
  Wait(State::TankFull, "7001");
  Click(std::string(kFishInfo) + "/Button_Sell", "SellFish");
  EXPECT_EQ(SentOf("sell_fish").value("fishing_seq", ""), "7002");
  EXPECT_EQ(so().currAquaEvent, AquaEvent::SellFish);
  EXPECT_TRUE(so().AuariumInSell);
  EXPECT_TRUE(so().g_NextQuestShowFlage);

  so().m_SendPacketList.clear();
  Dispatch("sell_fish_ok");
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"add_to_aquarium", "aquarium_fish_list", "basic_info",
                                                 "aquarium_list"}));
  EXPECT_EQ(SentOf("add_to_aquarium").value("fishing_seq", ""), "7001");
  EXPECT_EQ(SentOf("aquarium_fish_list").value("aquarium_seq", ""), "2");
  EXPECT_TRUE(ShownSelf(std::string(kPopups) + "Panel_aquafull_sellfish"));
  EXPECT_FALSE(ShownSelf(kFishInfo));
  EXPECT_EQ(WaitingFish::Current(), State::Placing);
  // Two fish were listed and one was sold, so the label drops to 1 before a new list arrives.
  EXPECT_EQ(Text(kNowFish), "1");
  // The sold fish's own price, not the last catch's.
  EXPECT_TRUE(ShownSelf("Gold_effect/Camera"));
  // The digits read 4 and 0, a price of 40. The last catch's 120 would have shown Gold_100 as
  // well.
  EXPECT_EQ(SpriteName(kGold + "Gold_10"), "font_level_4");
  EXPECT_EQ(SpriteName(kGold + "Gold_1"), "font_level_0");
  EXPECT_FALSE(ShownSelf(kGold + "Gold_100"));

  // No room after all: the placed fish waits again, not the fish just sold.
  Dispatch("add_to_aquarium_fail");
  EXPECT_EQ(WaitingFish::Current(), State::TankFull);
  EXPECT_EQ(WaitingFish::Seq(), "7001");
}

// Here the waiting fish itself is sold, 7001 and not the open 7002. Nothing is left to place, so
// the answer sends neither add_to_aquarium nor aquarium_fish_list.
TEST_F(FishSale, TheExitPopupsSaleEndsTheTankFullState) {
  Wait(State::TankFull, "7001");
  Click(std::string(kPopups) + "Panel_aquafull_exit/Button_sell", "SellFishExit");
  EXPECT_EQ(SentOf("sell_fish").value("fishing_seq", ""), "7001");
  EXPECT_FALSE(so().AuariumInSell);
  so().m_SendPacketList.clear();
  Dispatch("sell_fish_ok");
  EXPECT_EQ(WaitingFish::Current(), State::None);
  EXPECT_EQ(SentIds(), (std::vector<std::string>{"basic_info", "aquarium_list"}));
  EXPECT_FALSE(ShownSelf(std::string(kPopups) + "Panel_aquafull_sellfish"));
}

// The moves of the waiting fish that the aquarium scene makes.
TEST_F(FishSale, TheWaitingFishMovesByTheAnswersInTheAquarium) {
  struct Case {
    const char* name;
    State from;
    const char* send;  // the request settled first, "" for none
    const char* answer;
    // Copied to AuariumInSell before the answer; it decides whether a sale while tank-full leads
    // to Placing or to None.
    bool bySellButton;
    State to;
    // The id expected from WaitingFish::Seq() after the answer, empty where no fish is held, and
    // also in Placing.
    const char* fish;
  };
  const std::vector<Case> cases = {
      {"refused without the popup", State::None, "keep", "add_to_aquarium_fail", false, State::Pending,
       "7009"},
      {"kept while pending", State::Pending, "", "add_to_aquarium_ok", false, State::None, ""},
      {"kept while tank-full", State::TankFull, "", "add_to_aquarium_ok", false, State::None, ""},
      {"kept while placing", State::Placing, "", "add_to_aquarium_ok", false, State::None, ""},
      {"sold by the sell button while tank-full", State::TankFull, "", "sell_fish_ok", true, State::Placing,
       ""},
      {"sold by the exit popup while tank-full", State::TankFull, "", "sell_fish_ok", false, State::None, ""},
      {"sold while pending", State::Pending, "", "sell_fish_ok", true, State::None, ""},
      {"placing refused", State::Placing, "place", "add_to_aquarium_fail", false, State::TankFull, "7001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    so().m_SendPacketList.clear();
    // Starts with no fish for None and with 7001 for the other states.
    Wait(c.from, c.from == State::Placing ? "7001" : (c.from == State::None ? "" : "7001"));
    if (std::string(c.send) == "keep") {
      // 7009 is open only while the request is made. The open fish becomes 7002 before the answer,
      // so the expected 7009 must come from the request.
      so().curFishSeq = "7009";
      Subsystems::Get<IAquarium>().SendFishToAquarium();
    } else if (std::string(c.send) == "place") {
      // Has to run while AddToAquaFailFish still holds 7001. The field is cleared next, yet the
      // refusal must bring 7001 back.
      AquariumPackets::SendFailFishToAquarium();
    }
    if (c.from == State::Placing) so().AddToAquaFailFish.clear();
    so().curFishSeq = "7002";
    so().AuariumInSell = c.bySellButton;
    Dispatch(c.answer);
    EXPECT_EQ(WaitingFish::Current(), c.to);
    EXPECT_EQ(WaitingFish::Seq(), c.fish);
  }
}

TEST_F(FishSale, EachSaleOriginEndsItsOwnWay) {
  // The fishing scene's origin outside it: nothing to ready, the digits still show.
  so().status_SellFish = eSellFish::Ingame;
  Dispatch("sell_fish_ok");
  // Neither the aquarium's lists nor basic_info are asked for again with this origin.
  EXPECT_TRUE(SentIds().empty());
  EXPECT_TRUE(ShownSelf("Gold_effect/Camera"));

  // The friend's aquarium: back there without the loading screen.
  so().status_SellFish = eSellFish::Friend;
  Dispatch("sell_fish_ok");
  EXPECT_EQ(so().NextScene, "Scene_FriendAquarium");
}

}  // namespace
}  // namespace aquatest
