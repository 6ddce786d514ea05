#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "character/KitFixture.h"
#include "core/interfaces/AskingScreens.h"
#include "core/state/SharedObject2.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "support/fakes/FakeAskingScreen.h"

namespace {

using nlohmann::json;
using S = eScene;

// The kit's handlers with a recording screen registered for every scene value a higher screen
// answers for, and no higher subsystem otherwise: what reaches a screen goes through the registry.
class AskingScreenRoutes : public chartest::KitTest {
 protected:
  // Calls CharacterTest's set-up by name, passing over any that KitTest has, so the client and
  // persistent scene are in place before the fakes are registered.
  void SetUp() override {
    CharacterTest::SetUp();
    ResetKitFlags();
    for (S scene : {S::SCENE_IN_GAME, S::SCENE_INGAME_REPAIR, S::SCENE_MY_ROOM_INFO, S::SCENE_MYITEM_INFO,
                    S::SCENE_SHOP_INFO, S::SCENE_MAIL_BOX, S::SCENE_STAGE_INFO, S::SCENE_INGAME_DETAIL}) {
      // Each hook copies this name, since the variable ends with its pass through the loop while
      // the hooks run later, during the test.
      const std::string name = eSceneName(scene);
      testenv::FakeAskingScreen& screen = testenv::RegisterFakeScreen({scene});
      screen.redrawWornKit = [this, name] { calls.push_back(name + ".RedrawWornKit"); };
      screen.showSupplyDetail = [this, name] { calls.push_back(name + ".ShowSupplyDetail"); };
      screen.repeatAfterRoomFound = [this, name] { calls.push_back(name + ".RepeatAfterRoomFound"); };
      screen.showInventoryFull = [this, name](const std::string& ctg, const std::string& price,
                                              const std::string& currency) {
        calls.push_back(name + ".ShowInventoryFull(" + ctg + "," + price + "," + currency + ")");
      };
      screen.enteredStage = [this, name] { calls.push_back(name + ".EnteredStage"); };
      // The hooks that return a value answer true, the same as a step that is not routed. A
      // caller's result therefore can't show whether the fake was reached; only the entry in calls
      // can.
      screen.asksAgainAfterWear = [this, name] {
        calls.push_back(name + ".AsksAgainAfterWear");
        return true;
      };
      screen.itemWorn = [this, name] {
        calls.push_back(name + ".ItemWorn");
        return true;
      };
      screen.supplyWorn = [this, name](bool) {
        calls.push_back(name + ".SupplyWorn");
        return true;
      };
      screen.itemWornStatsAsked = [this, name] { calls.push_back(name + ".ItemWornStatsAsked"); };
    }
    engine::GameObject::Create("MyInfoManager");
    engine::GameObject::Create("MyShopManager");
  }
  // What reached a screen, in order, as "SCENE_X.Operation". Tests clear it before each case, or
  // entries of the case before would count.
  std::vector<std::string> calls;
};

// Builds an inventory answer with one row of capacity 50, so "10" leaves room and "50" is full.
// The category, price and currency come back in the full case as ShowInventoryFull(0,300,0).
// json::array states outright that the single row sits in a list.
std::string InventoryAnswer(const char* occupied) {
  return json{{"res_id", "inventory_info_ok"},
              {"inven_list", json::array({{{"ctg", "0"},
                                           {"occupied", occupied},
                                           {"capacity", "50"},
                                           {"next_price", "300"},
                                           {"next_currency", "0"}}})}}
      .dump();
}

// One answer kind, the scene set as having asked, and the exact calls expected. An empty list
// means that the answer is handled without a call to any fake, even where the scene has one
// registered, as with "equip" for SCENE_MAIL_BOX.
struct Route {
  const char* answer;
  S asked;
  std::vector<std::string> reaches;
};

TEST_F(AskingScreenRoutes, EachAnswerReachesTheScreenRegisteredForTheSceneThatAsked) {
  const std::string equip = EquipAnswer(EquipBlock());
  const std::string room = InventoryAnswer("10");
  const std::string full = InventoryAnswer("50");
  const Route kRoutes[] = {
      {"equip", S::SCENE_MY_ROOM_INFO, {"SCENE_MY_ROOM_INFO.RedrawWornKit"}},
      {"equip", S::SCENE_MYITEM_INFO, {"SCENE_MYITEM_INFO.RedrawWornKit"}},
      {"equip", S::SCENE_SHOP_INFO, {"SCENE_SHOP_INFO.RedrawWornKit"}},
      {"equip", S::SCENE_QUEST_INFO, {}},
      {"room", S::SCENE_MAIL_BOX, {"SCENE_MAIL_BOX.RepeatAfterRoomFound"}},
      {"room", S::SCENE_IN_GAME, {"SCENE_IN_GAME.RepeatAfterRoomFound"}},
      {"room", S::SCENE_MY_ROOM_INFO, {}},
      {"full", S::SCENE_MAIL_BOX, {"SCENE_MAIL_BOX.ShowInventoryFull(0,300,0)"}},
      {"full", S::SCENE_SHOP_INFO, {}},
      // Whether the fishing scene is up to redraw is its screen's own check, not the handler's.
      {"equip", S::SCENE_IN_GAME, {"SCENE_IN_GAME.RedrawWornKit"}},
      {"equip", S::SCENE_INGAME_REPAIR, {"SCENE_INGAME_REPAIR.RedrawWornKit"}},
      {"equip", S::SCENE_MAIL_BOX, {}},
      {"room", S::SCENE_INGAME_REPAIR, {}},
      {"room", S::SCENE_SHOP_INFO, {}},
      {"full", S::SCENE_IN_GAME, {}},
      {"full", S::SCENE_MY_ROOM_INFO, {}},
  };
  for (const Route& route : kRoutes) {
    // Comparing through std::string compares the text; two plain char pointers would be compared
    // by address.
    const std::string answer = route.answer == std::string("equip")  ? equip
                               : route.answer == std::string("room") ? room
                                                                     : full;
    calls.clear();
    // Has to be set before Receive, which runs the frame in which the answer is dispatched and the
    // asking scene is looked up.
    SharedObject2::GetInstance()->SendScene = route.asked;
    Receive(answer);
    EXPECT_EQ(calls, route.reaches) << route.answer << " asked by " << eSceneName(route.asked);
  }
}

// The route table alone: each operation reaches the screen of a scene value only where the table
// sends it, and a value the table lacks reaches nothing, not even a stand-in. (SCENE_DEFAULT and
// SCENE_TUTORIAL answer the wear steps with subsystem 5's own screens, checked below.)
TEST_F(AskingScreenRoutes, EachOperationGoesBackOnlyWhereTheRouteTableSendsIt) {
  struct OpRoute {
    const char* op;
    std::vector<S> reaches;
  };
  // SCENE_DEFAULT, SCENE_QUEST_INFO and SCENE_CASTING_OK have no fake from SetUp; the other eight
  // do. A fake that stays silent thus shows that the table held the call back, not that the screen
  // was absent.
  const S kAll[] = {S::SCENE_IN_GAME,    S::SCENE_INGAME_REPAIR, S::SCENE_MY_ROOM_INFO, S::SCENE_MYITEM_INFO,
                    S::SCENE_SHOP_INFO,  S::SCENE_MAIL_BOX,      S::SCENE_STAGE_INFO,   S::SCENE_DEFAULT,
                    S::SCENE_QUEST_INFO, S::SCENE_CASTING_OK,    S::SCENE_INGAME_DETAIL};
  // AsksAgainAfterWear has an empty list: no fake may be asked, though every one of them could
  // answer.
  const OpRoute kOps[] = {
      {"RedrawWornKit",
       {S::SCENE_IN_GAME, S::SCENE_INGAME_REPAIR, S::SCENE_MY_ROOM_INFO, S::SCENE_MYITEM_INFO,
        S::SCENE_SHOP_INFO}},
      {"ShowSupplyDetail", {S::SCENE_MYITEM_INFO, S::SCENE_SHOP_INFO, S::SCENE_INGAME_DETAIL}},
      {"RepeatAfterRoomFound", {S::SCENE_IN_GAME, S::SCENE_MAIL_BOX}},
      {"ShowInventoryFull", {S::SCENE_MAIL_BOX}},
      {"EnteredStage", {S::SCENE_IN_GAME, S::SCENE_STAGE_INFO}},
      {"AsksAgainAfterWear", {}},
      {"ItemWorn", {S::SCENE_IN_GAME, S::SCENE_MY_ROOM_INFO}},
      {"SupplyWorn", {S::SCENE_IN_GAME, S::SCENE_MY_ROOM_INFO}},
      {"ItemWornStatsAsked", {S::SCENE_SHOP_INFO}},
  };
  engine::LogCapture log;
  for (const OpRoute& op : kOps) {
    for (S scene : kAll) {
      calls.clear();
      IAskingScreen& screen = AskingScreens::Route(scene);
      const std::string name(op.op);
      if (name == "RedrawWornKit") screen.RedrawWornKit();
      if (name == "ShowSupplyDetail") screen.ShowSupplyDetail();
      if (name == "RepeatAfterRoomFound") screen.RepeatAfterRoomFound();
      if (name == "ShowInventoryFull") screen.ShowInventoryFull("0", "300", "0");
      if (name == "EnteredStage") screen.EnteredStage();
      // A step not routed goes on.
      if (name == "AsksAgainAfterWear") {
        EXPECT_TRUE(screen.AsksAgainAfterWear());
      }
      if (name == "ItemWorn") {
        EXPECT_TRUE(screen.ItemWorn());
      }
      if (name == "SupplyWorn") {
        EXPECT_TRUE(screen.SupplyWorn(false));
      }
      if (name == "ItemWornStatsAsked") screen.ItemWornStatsAsked();
      // A routed pair must leave exactly one entry, so a call passed on twice fails as well as one
      // that is lost.
      const bool routed = std::find(op.reaches.begin(), op.reaches.end(), scene) != op.reaches.end();
      EXPECT_EQ(calls.size(), routed ? 1u : 0u) << op.op << " for " << eSceneName(scene);
    }
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Debug, "not available yet"), 0);  // nothing reached a stand-in
}

// The two values no screen shows: a request that named none asks again for the fishing scene's
// worn kit and rods after a worn item, and the tutorial's own swap asks for nothing again.
TEST_F(AskingScreenRoutes, TheValuesNoScreenShowsAnswerTheWearStepsThemselves) {
  SharedObject2* so = SharedObject2::GetInstance();
  EXPECT_EQ(AskingScreens::OwnerOf(S::SCENE_DEFAULT), 5);
  EXPECT_EQ(AskingScreens::OwnerOf(S::SCENE_TUTORIAL), 5);
  // Empties the queue of requests left from set-up, so that the list below holds only what the two
  // wear steps add.
  so->m_SendPacketList.clear();
  EXPECT_TRUE(AskingScreens::Route(S::SCENE_DEFAULT).AsksAgainAfterWear());
  EXPECT_TRUE(AskingScreens::Route(S::SCENE_DEFAULT).ItemWorn());
  std::vector<std::string> sent;
  for (const PacketData& p : so->m_SendPacketList) sent.push_back(p.m_ReqID);
  // Both steps have run by now, so this fixes the requests and their order for the pair together,
  // not which step queued which.
  EXPECT_EQ(sent, (std::vector<std::string>{"equip_info", "myitem_list"}));
  so->m_SendPacketList.clear();
  // False here is what keeps the tutorial from asking again; its other two steps still answer
  // true, and the queue stays empty through all three.
  EXPECT_FALSE(AskingScreens::Route(S::SCENE_TUTORIAL).AsksAgainAfterWear());
  EXPECT_TRUE(AskingScreens::Route(S::SCENE_TUTORIAL).ItemWorn());
  EXPECT_TRUE(AskingScreens::Route(S::SCENE_TUTORIAL).SupplyWorn(true));
  EXPECT_TRUE(so->m_SendPacketList.empty());
}

// A scene value no screen is registered for answers with a stand-in that says so once.
TEST(AskingScreensRegistry, AnUnregisteredSceneAnswersWithAStandInAndASecondRegistrationIsRefused) {
  // This test has no fixture and the registry is static, so it is reset here and again at the end,
  // to neither inherit registrations nor leave its own behind.
  AskingScreens::Reset();
  EXPECT_FALSE(AskingScreens::IsRegistered(S::SCENE_SHOP_INFO));
  // Lists the scene values owned by subsystem 10 that still lack a screen. SCENE_SHOP_INFO is the
  // only one, so registering it empties the list.
  EXPECT_EQ(AskingScreens::UnregisteredOf(10), std::vector<S>{S::SCENE_SHOP_INFO});
  testenv::FakeAskingScreen& shop = testenv::RegisterFakeScreen({S::SCENE_SHOP_INFO});
  EXPECT_EQ(&AskingScreens::For(S::SCENE_SHOP_INFO), &shop);
  EXPECT_TRUE(AskingScreens::UnregisteredOf(10).empty());
  EXPECT_NE(&AskingScreens::For(S::SCENE_MAIL_BOX), &shop);
  // The free scene comes first and the taken one second, so a registration that stored entries as
  // it went would leave SCENE_MAIL_BOX behind.
  EXPECT_THROW(testenv::RegisterFakeScreen({S::SCENE_MAIL_BOX, S::SCENE_SHOP_INFO}), std::logic_error);
  EXPECT_FALSE(AskingScreens::IsRegistered(S::SCENE_MAIL_BOX));  // nothing of a refused one stays
  // Ownership is known without a registration: nothing has been registered for SCENE_IN_GAME since
  // the reset.
  EXPECT_EQ(AskingScreens::OwnerOf(S::SCENE_IN_GAME), 6);
  AskingScreens::Reset();
}

}  // namespace
