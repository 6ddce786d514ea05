#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "core/interfaces/IShop.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "progress/PeerFixture.h"
#include "shop/luck/LuckDataSetting.h"
#include "shop/luck/LuckDrawButton.h"
#include "shop/luck/LuckTabButton.h"
#include "support/PersistentScene.h"
#include "support/SceneSteps.h"

namespace {

// The whole client on the lucky machine against the test peer's lucky-machine answers: the peer
// answers every request the screen, its answers and the chest send.
class LuckPeerTest : public testenv::PeerTest {
 protected:
  void SetUp() override {
    PeerTest::SetUp();
    StartWith("luck.json");
  }
  template <class Button>
  static void Press() {
    engine::GameObject::Create("button")->AddComponent<Button>()->OnClick();
    ASSERT_TRUE(testenv::StepUntilAnswered());
  }
  /// A draw, its answer and the coupon count that answer asks for, with the ball machine held
  /// still so that no prize ball is caught and the next draw is taken.
  template <class Button>
  static void Draw() {
    SharedObject2& so = *SharedObject2::GetInstance();
    engine::GameObject::Create("button")->AddComponent<Button>()->OnClick();
    for (int frame = 0; frame < 100000 && !so.m_SendPacketList.empty(); ++frame) {
      engine::Runtime::Get().Step();
      so.m_LuckPlayFlage = false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(so.m_SendPacketList.empty());
    engine::Runtime::Get().StepSeconds(0.6);
  }
};

TEST_F(LuckPeerTest, ThePeerAnswersThePoolsDrawsCouponsAndChestsTheScreenAsksFor) {
  const size_t before = server.Received().size();
  // Known counts: the first pool shows no coupon buttons for the coupon answer to take back.
  SharedObject2::GetInstance()->p_coupon_qty = "0";
  SharedObject2::GetInstance()->n_coupon_qty = "0";
  ASSERT_TRUE(testenv::LoadSceneAndStart("Scene_luck"));
  engine::Runtime::Get().Step();
  ASSERT_TRUE(testenv::StepUntilAnswered());
  engine::Runtime::Get().StepSeconds(0.6);
  Press<ClickLuckNormalEquipTap>();
  Press<ClickLuckNormalAccesoryTap>();
  Press<ClickLuckPremiumWearTap>();
  Press<ClickLuckPremiumEquipTap>();
  Press<ClickLuckPremiumAccesoryTap>();
  Draw<ClickLuckCash>();
  Draw<ClickLuckFiveGold>();
  Draw<ClickLuckFiveCash>();
  Subsystems::Get<IShop>().SendTreasureOpen("4242");
  ASSERT_TRUE(testenv::StepUntilAnswered());

  std::vector<std::string> ids;
  const std::vector<std::string> received = server.Received();
  for (size_t i = before; i < received.size(); ++i)
    ids.push_back(nlohmann::json::parse(received[i])["req_id"]);
  // Requests sent in one frame travel on connections of their own and may arrive in any order.
  // Each draw's answer asks for the coupons again.
  std::vector<std::string> expected = {
      "basic_info",        "gacha_coupon_list", "gacha_prize_list",  "gacha_prize_list", "gacha_prize_list",
      "gacha_prize_list",  "gacha_prize_list",  "gacha_prize_list",  "gacha_exec",       "gacha_coupon_list",
      "gacha_exec",        "basic_info",        "gacha_coupon_list", "gacha_exec",       "basic_info",
      "gacha_coupon_list", "open_treasure"};
  std::ranges::sort(ids);
  std::ranges::sort(expected);
  EXPECT_EQ(ids, expected);
  EXPECT_TRUE(server.Unscripted().empty());
}

}  // namespace
