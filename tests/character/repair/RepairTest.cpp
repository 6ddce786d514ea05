/*
 * Drives the repair buttons and the server's cost answers in open scenes, then reads the popups
 * and the requests that went out. A single item's cost is taken from CMyItemDetailInfo; for
 * everything worn, the server is asked for the cost first and its answer opens a question. Flags
 * on the shared object choose the wording of that question. ClearPending() drops earlier requests,
 * such as those of a scene's own start, before the ones under test are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/repair/ClickAllRepair.h"
#include "character/repair/ClickAllRepairGo.h"
#include "character/repair/InvenItemRepair.h"
#include "character/repair/SetRepairCash.h"
#include "character/wearing/WearFixture.h"
#include "core/records/CMyItemDetailInfo.h"
#include "platform/Log.h"

namespace {

using chartest::WearTest;
using S = eScene;
using V = std::vector<std::string>;

class Repair : public WearTest {
 protected:
  void TearDown() override {
    // The cost is a static member and outlives the test, so it goes back to "0" for whatever runs
    // next.
    CMyItemDetailInfo::mRepairCost = "0";
    WearTest::TearDown();
  }
  template <class Button>
  void Click() {
    Step(40);
    // Each click goes to a new component on its own object, so no member of the button carries
    // over from an earlier click.
    engine::GameObject::Create("button")->AddComponent<Button>()->OnClick();
  }
  void CostAnswer(const std::string& cost) {
    // Cleared first, so that Requests() afterwards shows only what the answer set off.
    ClearPending();
    Receive(nlohmann::json{
        {"res_id", "myitem_repair_all_equpied_cost_ok"}, {"category", "Fnd"}, {"repair_cost", cost}}
                .dump());
  }
  static constexpr const char* kIngameAll = "Ingame_Popup/Camera/Anchor/Panel/Ingame_AllRepair/";
  static constexpr const char* kMyInfoAll = "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/PanelAllRepair1/";
};

TEST_F(Repair, TheFishingSceneShowsTheCostOfTheItemOnShowOrSaysItNeedsNoRepair) {
  ASSERT_TRUE(Open("Scene_Ingame"));
  ClearPending();  // the scene's own start asks for the kit and the main info
  const std::string panel = "Ingame_Popup/Camera/Anchor/Panel/PanelRepair1";
  // A cost of "0" stands for an item that needs no repair: the basic popup says so and the repair
  // panel stays shut.
  CMyItemDetailInfo::mRepairCost = "0";
  Click<SetRepairCash>();
  EXPECT_EQ(Text("Popup_Basic/Camera/Anchor/popup_a-1/text"), "text 183");
  EXPECT_FALSE(ShownSelf(panel));

  CMyItemDetailInfo::mRepairCost = "12500";
  Click<SetRepairCash>();
  EXPECT_TRUE(ShownSelf(panel));
  EXPECT_EQ(Text(panel + "/ButtonBuy/LabelNeedGold"), "12500");
  // Neither click asks the server, as the cost is already held in the static member.
  EXPECT_EQ(Requests(), V{});
}

TEST_F(Repair, TheRepairButtonsSendTheirRequests) {
  // The confirmation buttons of the fishing scene's repair popups.
  ASSERT_TRUE(Open("Scene_Ingame"));
  auto* repairOne =
      At("Ingame_Popup/Camera/Anchor/Panel/PanelRepair1/ButtonBuy")->GetComponent<InvenItemRepair>();
  auto* repairAll =
      At("Ingame_Popup/Camera/Anchor/Panel/Ingame_AllRepair/ButtonBuy")->GetComponent<ClickAllRepairGo>();
  ASSERT_NE(repairOne, nullptr);
  ASSERT_NE(repairAll, nullptr);

  ClearPending();
  // The single repair takes its item from the shared selection, so 4711 has to turn up as
  // issue_seq.
  so().SelectItemSeq = "4711";
  Step(40);
  repairOne->OnClick();
  EXPECT_EQ(Requests(), V{"myitem_repair@3"});
  EXPECT_EQ(LastMember("myitem_repair", "issue_seq"), "4711");

  ClearPending();
  // Asking for the cost must leave SendScene alone; this value is there to show that it does.
  so().SendScene = S::SCENE_LUCK;
  Click<ClickAllRepair>();
  EXPECT_EQ(Requests(), V{"myitem_repair_all_equpied_cost"});
  EXPECT_EQ(so().SendScene, S::SCENE_LUCK);

  ClearPending();
  repairAll->OnClick();
  EXPECT_EQ(Requests(), V{"myitem_repair@17"});
  // The whole set goes out under the word "equiped" in place of an item number, and the 4711
  // selected above gives way to -1.
  EXPECT_EQ(LastMember("myitem_repair", "issue_seq"), "equiped");
  EXPECT_EQ(so().SelectItemSeq, "-1");
}

TEST_F(Repair, TheRepairAllQuestionSaysWhyItWasAsked) {
  const std::string q105 = "text 105";
  const std::string q106 = "text 106";
  struct Case {
    const char* name;
    const char* scene;
    bool atCast;  // g_RepairInGame
    bool nibble;
    const char* popup;
    const char* costLabel;
    std::string question;
    bool flagAfter;
  };
  // Text 105 is used for a cast in the fishing scene and for nibble fishing, text 106 otherwise.
  // The fourth case has the cast mark set outside the fishing scene: it neither changes the
  // question nor gets cleared.
  const std::vector<Case> cases = {
      {"asked at a cast", "Scene_Ingame", true, false, kIngameAll, "ButtonBuy/LabelNeedGold", q105, false},
      {"asked by the player", "Scene_Ingame", false, false, kIngameAll, "ButtonBuy/LabelNeedGold", q106,
       false},
      {"on the my-info screen", "Scene_Myinfo_RE", false, false, kMyInfoAll, "LabelNeedGold", q106, false},
      // The cast-time mark belongs to the fishing scene's question.
      {"my-info keeps the mark", "Scene_Myinfo_RE", true, false, kMyInfoAll, "LabelNeedGold", q106, true},
      {"nibble fishing", "Scene_Myinfo_RE", false, true, kMyInfoAll, "LabelNeedGold", q105, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open(c.scene));
    // Both flags are set anew for each case because the shared object keeps them; the fourth case,
    // for one, ends with its mark still on.
    so().g_RepairInGame = c.atCast;
    so().g_IsNibbleFising = c.nibble;
    CostAnswer("1500");
    // The popup paths end in a slash so that a label name can be added; without it the path names
    // the popup itself.
    EXPECT_TRUE(ShownSelf(std::string(c.popup).substr(0, std::string(c.popup).size() - 1)));
    EXPECT_EQ(Text(std::string(c.popup) + "LabelQuestion"), c.question);
    EXPECT_EQ(Text(std::string(c.popup) + c.costLabel), "1500");
    EXPECT_EQ(so().g_RepairInGame, c.flagAfter);
  }
  // The last case left this flag on, and the check below is about the scene alone.
  so().g_IsNibbleFising = false;
  // Elsewhere there is no popup to ask in.
  ASSERT_TRUE(Open("Scene_stage"));
  CostAnswer("1500");
  EXPECT_EQ(Requests(), V{});
}

// A refused cost question must not make the next one claim a worn-out item.
TEST_F(Repair, ARefusedCostQuestionClearsTheCastTimeMark) {
  ASSERT_TRUE(Open("Scene_Ingame"));
  so().g_RepairInGame = true;
  ClearPending();
  Receive(R"({"res_id":"myitem_repair_all_equpied_cost_fail","code":"x"})");
  EXPECT_EQ(Text("Popup_Basic/Camera/Anchor/popup_a-1/text"), "text 83");
  EXPECT_FALSE(so().g_RepairInGame);
  // With the mark gone, this answer asks with text 106; a mark left over from the refusal would
  // have given text 105.
  CostAnswer("300");
  EXPECT_EQ(Text(std::string(kIngameAll) + "LabelQuestion"), "text 106");

  // An answer without its cost offers no repair at an unknown price, and leaves no mark either.
  const std::string popup = "Ingame_Popup/Camera/Anchor/Panel/Ingame_AllRepair";
  // The answer above opened this popup, so it is hidden again; otherwise the check below could not
  // tell whether the next answer opens it.
  At(popup)->SetActive(false);
  so().g_RepairInGame = true;
  engine::LogCapture log;
  ClearPending();
  Receive(R"({"res_id":"myitem_repair_all_equpied_cost_ok","category":"Fnd"})");
  EXPECT_FALSE(ShownSelf(popup));
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "without \"repair_cost\""), 1);
  EXPECT_FALSE(so().g_RepairInGame);
}

}  // namespace
