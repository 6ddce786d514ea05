/*
 * Runs the item and the skill enchant through actual request and answer traffic. A test scripts
 * the server's answers by request id, then clicks the buttons and steps the runtime until the
 * answers have been handled, and checks shared state, popups and the loop sound. The scripting has
 * to come before the click whose request it answers.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/records/SkillDataInfo.h"
#include "core/records/SkillEnchantPrice.h"
#include "core/sound/SoundScript.h"
#include "net/transport/NetworkManager.h"
#include "platform/Audio.h"
#include "support/SceneSteps.h"
#include "testpeers/ScriptedGameServer.h"
#include "upgrade/EnchantFixture.h"
#include "upgrade/enchant/ClickSkillEnchant.h"
#include "upgrade/enchant/ClickSkillInfo.h"

namespace enchanttest {
namespace {

using Strings = std::vector<std::string>;

// The enchants against a game server on loopback: the answers come through the connection and the
// dispatcher as in the client.
class EnchantPeer : public EnchantTest {
 protected:
  void SetUp() override {
    EnchantTest::SetUp();
    if (HasFatalFailure()) return;
    // Host and port are copied into the lambda, so it holds no reference into the fixture.
    NetworkManager::GetInstance()->SetGameServerSource([h = server.host(), p = server.port()] {
      return GameServerChoice{h, p, false};
    });
    so().m_SendPacketList.clear();  // the screen's opening requests found no server
  }
  void Serve(const std::string& reqId, const json& answer) {
    server.Script(reqId, testpeers::Answer(answer.dump()));
  }
  static bool Answered() { return testenv::StepUntilAnswered(); }

  testpeers::ScriptedGameServer server;
};

TEST_F(EnchantPeer, RefusedEnchantsAskForTheShortfallAndLeaveGoUsable) {
  struct Case {
    const char* code;
    bool asked;
    const char* type;
  };
  const std::vector<Case> cases = {{"not_enough_gold", true, "Gold"},
                                   {"not_enough_enchant_coupon", true, "Coupon"},
                                   {"item_locked", false, ""}};
  // All three answers are scripted up front under one request id; the loop below relies on getting
  // them in this order, one for each click.
  for (const Case& c : cases)
    Serve("myitem_enchant", {{"category", "Fnd"}, {"res_id", "myitem_enchant_fail"}, {"code", c.code}});
  At(kItem.substr(0, kItem.size() - 1))->SetActive(true);
  auto& go = Handler<EnchantGo>(kItem + "Button_go");
  SoundScript* loops = SoundScript::Find();
  ASSERT_NE(loops, nullptr);
  for (const Case& c : cases) {
    // The loop sound is started and the popup and its type are cleared by hand, so the checks see
    // what this answer does and not what the case before left behind.
    loops->ManagedPlaySound(6, true);
    so().g_CurPopupType.clear();
    At("Popup_Ask_Exchange/Camera")->SetActive(false);
    Click(go);
    ASSERT_TRUE(Answered()) << c.code;
    // The same button is clicked again in the next round, so the flag has to be down for that
    // request to go out.
    EXPECT_FALSE(so().m_ItemEnchanting) << c.code;
    EXPECT_EQ(ShownSelf("Popup_Ask_Exchange/Camera"), c.asked) << c.code;
    EXPECT_EQ(so().g_CurPopupType, c.type);
    EXPECT_FALSE(so().m_EnchantStart);
    EXPECT_FALSE(loops->Source(6) && loops->Source(6)->isPlaying()) << c.code;
  }
}

TEST_F(EnchantPeer, TheSkillViewPricesAndEnchantsTheJerk) {
  CConvertKorean::KoreaHashTable["41"] = "Jerk";
  Serve("skill_info", {{"category", "Fnd"},
                       {"res_id", "skill_info_ok"},
                       {"skill_info", {{"up", "4"}, {"down", "2"}, {"lar", "3"}}}});
  Serve("skill_enchant_cost", {{"category", "Fnd"},
                               {"res_id", "skill_enchant_cost_ok"},
                               {"cost",
                                {{"curr_ench_lvl", "4"},
                                 {"next_ench_lvl", "5"},
                                 {"cost_gold", "500"},
                                 {"cost_ench", "1"},
                                 {"user_ench", "2"}}}});
  Serve("skill_enchant", {{"category", "Fnd"}, {"res_id", "skill_enchant_ok"}});
  Serve("basic_info", {{"category", "Fnd"}, {"res_id", "basic_info_ok"}});
  Click(Handler<ClickSkillInfo>("UI/Camera/Anchor/Panel_Skill/Button_SkillInfo"));
  ASSERT_TRUE(Answered());
  // The one click has brought both answers: the levels from "skill_info_ok" and the price from
  // "skill_enchant_cost_ok".
  EXPECT_EQ(SkillDataInfo::m_UpSkillLev, "4");
  EXPECT_EQ(SkillEnchantPrice::m_CostGold, "500");
  Click(Handler<ClickSkillEnchant>("UI/Camera/PanelpopupSkill/SkillPopup/Button_ench"));
  EXPECT_EQ(Text(kSkill + "text_AfterEnchant"), "5");
  Click(Handler<EnchantGo>(kSkill + "Button_go"));
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(so().m_EnchantStart);
  // The bar needs 2.5 s, so it is full after two of these frames and the completion runs on the
  // third.
  Step(3, 1.25f);
  EXPECT_TRUE(ShownSelf(kSuccess.substr(0, kSuccess.size() - 1)));
  // The "skill_enchant_ok" answer carries no level, so the 5 rests on what was known before the
  // enchant.
  EXPECT_EQ(Text(kSuccess + "text_StageName"), "Lv5 Jerk");
  // The success sends a request of its own. Once it is answered, the empty list shows that the
  // four scripted ids covered all the traffic.
  ASSERT_TRUE(Answered());
  EXPECT_TRUE(server.Unscripted().empty());
}

}  // namespace
}  // namespace enchanttest
