/*
 * Feeds answers to the dispatcher as received texts and checks what the player sees afterwards:
 * which popup is up, its label text, and the flags left on SharedObject2. The handlers bound in
 * the fixture do the reacting, while hooks on the fakes count or record the calls that leave this
 * area. Each Receive runs one frame, so the checks can follow it directly. Popups stay up between
 * steps, so a test hides one before expecting it again, or the check would pass on the earlier
 * showing. The network error test calls its popup directly, without an answer.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/mainmenu/ServerProperty.h"
#include "character/repair/RepairReplies.h"
#include "core/popups/PopupAfter.h"
#include "fishing/fight/results/landingfail/RetryFailAnswer.h"
#include "fishing/session/answers/RoundReactions.h"
#include "net/dispatch/DispatcherFixture.h"
#include "net/dispatch/NetworkErrPopup.h"
#include "platform/Log.h"
#include "platform/UIScrollView.h"
#include "social/mail/MailAnswers.h"
#include "upgrade/growth/GrowthReplies.h"

using engine::GameObject;
using nettest::DispatcherTest;

namespace {

class FailurePopups : public DispatcherTest {
 protected:
  void SetUp() override {
    // The base set-up installs the client and loads the scene, so it runs before the binding. A
    // row whose handler is not bound acts like an unknown id: the request is settled but no popup
    // appears, and the tests below would fail on that.
    DispatcherTest::SetUp();
    // The answers these tests receive, bound by the subsystems that own them.
    serverproperty::Bind();
    BindRepairReplies();
    roundreactions::Bind();
    retryfailanswer::Bind();
    growthreplies::Bind();
    mailanswers::Bind();
  }
  // Reads the answer id that the basic popup's PopupAfter carries. It does not check for a missing
  // popup or component, so it needs the persistent scene to be loaded.
  static std::string ResId() {
    return Obj("Popup_Basic/Camera/Anchor/popup_a-1")->GetComponent<PopupAfter>()->res_id;
  }
  // Path for Label(), which reads the text whether or not the popup is visible. Pair it with
  // Shown() where a text left from an earlier popup could match.
  static const char* Text() { return "Popup_Basic/Camera/Anchor/popup_a-1/text"; }
};

}  // namespace

TEST_F(FailurePopups, ShowPopupByFailure) {
  GameObject* uiCamera = Make("UI Root (2D)/Camera");
  GameObject* waitCamera = Obj("WaitLoading/Camera");
  // The friendship reset is counted only for an object of this name, so one has to exist in the
  // scene.
  Make("FriendInfoManager");
  int revisions = 0, friendships = 0;
  character->initRevisionPenal = [&] { ++revisions; };
  // The comparison adds 1 or 0, so a reset handed some other object leaves the count at 0 and
  // fails the cases that expect one.
  social->resetFriendship = [&](GameObject& o) { friendships += o.name() == "FriendInfoManager"; };
  // A null code stands for an answer with no "code" member at all, which is different from a code
  // the table does not know.
  struct Case {
    const char* id;
    const char* code;
    const char* text;
    bool early;  // shown without the stat and friendship resets
  };
  const std::vector<Case> cases = {
      {"signup_fail", "invalid_nickname", "That name cannot be used.", true},
      {"follow_friend_fail", "not_enough_gold", "Not enough gold.", true},
      {"myitem_sell_supply_fail", "not_enough_cash", "Not enough cash.", false},
      {"myitem_sell_fail", "not_enough_cash", "Not enough cash.", false},
      {"open_treasure_fail", "not_enough_gold", "Not enough gold.", false},
      // A code the table lacks, or none, shows the table's general error text.
      {"myitem_sell_supply_fail", "no_such_code_in_the_table", "Something went wrong. Please try again.",
       false},
      {"curr_attend_fail", nullptr, "Something went wrong. Please try again.", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + (c.code ? c.code : "(no code)"));
    // The popup is hidden and both counters go back to zero, so each case proves its own effect
    // and not that of the case before.
    Obj("Popup_Basic/Camera")->SetActive(false);
    revisions = friendships = 0;
    nlohmann::json reply = {{"res_id", c.id}};
    if (c.code) reply["code"] = c.code;
    engine::LogCapture log;
    // Each answers a request of its own, as in play.
    const std::string request(c.id, std::string_view(c.id).rfind("_fail"));
    // The request name is the answer id up to "_fail": in "signup_fail" the suffix starts at 6,
    // which gives "signup". The record matters most for that case, because signup_fail is dropped
    // with a warning when no signup request is pending.
    SharedObject2::GetInstance()->m_SendPacketList.push_back(PacketData{request, "{}", true});
    Receive({reply.dump()});
    // Only the general error text starts with "Something", so this picks the cases that must log
    // one warning. With no code the warning quotes an empty one.
    const bool general = std::string(c.text).starts_with("Something");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        std::string("failure code \"") + (c.code ? c.code : "") + "\" has no server text"),
              general ? 1 : 0);
    EXPECT_TRUE(Shown("Popup_Basic/Camera"));
    EXPECT_EQ(Label(Text()), c.text);
    EXPECT_EQ(Label("Popup_Basic/Camera/Anchor/popup_a-1/title"), "");
    EXPECT_EQ(ResId(), c.id);
    // Exactly one reset is expected in the later cases, so a handler that resets twice fails as
    // well.
    EXPECT_EQ(revisions, c.early ? 0 : 1);
    EXPECT_EQ(friendships, c.early ? 0 : 1);
  }

  // The event aquarium's failure also takes down the screen behind it.
  Obj("Popup_Basic/Camera")->SetActive(false);
  // The wait camera and its flag are switched on first, and uiCamera was made active, so all three
  // checks for "off" below prove a change.
  waitCamera->SetActive(true);
  SharedObject2::GetInstance()->showwaitloadingback = true;
  Receive({R"({"res_id":"event_aqua_info_fail","code":"not_enough_gold"})"});
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(Label(Text()), "Not enough gold.");
  EXPECT_FALSE(uiCamera->activeSelf());
  EXPECT_FALSE(waitCamera->activeSelf());
  EXPECT_FALSE(SharedObject2::GetInstance()->showwaitloadingback);
}

TEST_F(FailurePopups, ShopErrorCodes) {
  std::vector<std::string> inventoryChecks;
  // Records the scene number and the category as one string, so the later "14:2" checks both
  // arguments and that the call came once.
  character->sendInventoryInfo = [&](eScene scene, const std::string& ctg) {
    inventoryChecks.push_back(std::to_string(static_cast<int>(scene)) + ":" + ctg);
  };
  SharedObject2* so = SharedObject2::GetInstance();
  const char* ask = "Popup_Ask_Exchange/Camera";
  const char* question = "Popup_Ask_Exchange/Camera/Anchor/Panel_popupBuy1/LabelQuestion";

  Receive({R"({"res_id":"quest_complete_fail","code":"not_enough_gold"})"});
  EXPECT_TRUE(Shown(ask));
  EXPECT_EQ(Label(question), "text 90");
  EXPECT_EQ(so->g_CurPopupType, "Gold");

  // Hidden again so that the cash code has to bring the popup back itself. Gold and cash share
  // this popup and differ in the question text (90 or 91) and in g_CurPopupType.
  Obj(ask)->SetActive(false);
  Receive({R"({"res_id":"myitem_slot_purchase_fail","code":"not_enough_cash"})"});
  EXPECT_TRUE(Shown(ask));
  EXPECT_EQ(Label(question), "text 91");
  EXPECT_EQ(so->g_CurPopupType, "Cash");

  // Here the label shows the answer's own "message", not one of the numbered texts.
  Receive(
      {R"({"res_id":"quest_complete_fail","code":"no_more_extend_inventory","message":"Bag is at its largest"})"});
  EXPECT_TRUE(Shown("Popup_Inven_Full/Camera"));
  EXPECT_EQ(Label("Popup_Inven_Full/Camera/Anchor/popup_a-2/text"), "Bag is at its largest");

  // The "2" in the recorded call is the answer's field1, passed on as the category.
  Receive({R"({"res_id":"quest_complete_fail","code":"not_enough_inventory_field1","field1":"2"})"});
  EXPECT_EQ(inventoryChecks, std::vector<std::string>{"14:2"});

  // Any other code, or none, shows nothing.
  Obj(ask)->SetActive(false);
  Obj("Popup_Inven_Full/Camera")->SetActive(false);
  Receive({R"({"res_id":"quest_complete_fail","code":"need_repair_field1"})",
           R"({"res_id":"myitem_slot_purchase_fail"})"});
  EXPECT_FALSE(Shown(ask));
  EXPECT_FALSE(Shown("Popup_Inven_Full/Camera"));
  EXPECT_FALSE(Shown("Popup_Basic/Camera"));
}

TEST_F(FailurePopups, ReactionsOfTheDispatcher) {
  SharedObject2* so = SharedObject2::GetInstance();

  // Starts hidden, so "Y" has to show it and "N" has to hide it again.
  GameObject* rally = Make("UI/Camera/Anchor/Panel_Top/ButtonRally/Background", false);
  Receive({R"({"res_id":"server_property_ok","apple_req_yn":"Y","event_page_yn":"Y"})"});
  EXPECT_EQ(so->g_AppleReqYN, "Y");
  EXPECT_TRUE(rally->activeSelf());
  Receive({R"({"res_id":"server_property_ok","apple_req_yn":"N","event_page_yn":"N"})"});
  EXPECT_FALSE(rally->activeSelf());

  GameObject* bite = Make("UI/Camera/Anchor/Panel_AutoBite/Button_Bite");
  GameObject* off = Make("UI/Camera/Anchor/Panel_AutoBite/Button_OFF", false);
  so->g_IsNibbleFising = true;
  // giveup_nibble_ok acts only when it settles a pending request. Without this record the buttons
  // and the flag would stay as they are.
  Pending({"giveup_nibble"});
  Receive({R"({"res_id":"giveup_nibble_ok"})"});
  EXPECT_FALSE(bite->activeSelf());
  EXPECT_TRUE(off->activeSelf());
  EXPECT_FALSE(so->g_IsNibbleFising);

  // Make sets the active state of the last object in the path only, so adding the text child
  // afterwards leaves the panel hidden.
  GameObject* raidError = Make("UI/Camera/Anchor/Popup_Raid_Error", false);
  Make("UI/Camera/Anchor/Popup_Raid_Error/text");
  // The same answer id takes two routes by its code: the repair code fills the raid screen's own
  // panel, while "raid_over" goes to the basic popup with text 99.
  Receive({R"({"res_id":"super_raid_join_fail","code":"need_repair_field1"})"});
  EXPECT_TRUE(raidError->activeSelf());
  EXPECT_EQ(Label("UI/Camera/Anchor/Popup_Raid_Error/text"), "This item needs repair.");
  Receive({R"({"res_id":"super_raid_join_fail","code":"raid_over"})"});
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(Label(Text()), "text 99");
  EXPECT_EQ(ResId(), "super_raid_join_fail");

  Obj("Popup_Basic/Camera")->SetActive(false);
  GameObject* write = Make("UI Root (2D)/Camera/Anchor/Panel_popup/Panel_write");
  Receive({R"({"res_id":"mail_note_send_ok"})"});
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(Label(Text()), "text 61");
  EXPECT_FALSE(write->activeSelf());

  Obj("Popup_Basic/Camera")->SetActive(false);
  Receive({R"({"res_id":"myitem_repair_all_equpied_cost_fail"})"});
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(Label(Text()), "text 83");

  GameObject* landingPanel = Make("Ingame/LandingX/UI Root (2D)/Camera/Anchor/Panel/Panel", false);
  // retry_fail belongs to the answers that move a fishing round, so it is dropped unless a retry
  // request is pending.
  Pending({"retry"});
  Receive({R"({"res_id":"retry_fail","code":"not_enough_gold"})"});
  EXPECT_TRUE(landingPanel->activeSelf());
  EXPECT_TRUE(Shown("Popup_Ask_Exchange/Camera"));
}

TEST_F(FailurePopups, ARefusedReleaseLetsTheNextFishModelGoToTheCatchAgain) {
  SharedObject2& so = *SharedObject2::GetInstance();
  // Set before the answer so that the check below proves the refusal cleared it.
  so.g_ReleaseFish = true;
  so.m_SendPacketList.push_back(PacketData{"exec_grow_costume", "{}", true});
  Receive({R"({"res_id":"exec_grow_costume_fail","code":"not_enough_gold"})"});
  EXPECT_FALSE(so.g_ReleaseFish);
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(Label(Text()), "Not enough gold.");
  EXPECT_EQ(ResId(), "exec_grow_costume_fail");
}

TEST_F(FailurePopups, StageEntryFailureDuringARaidStillEntersTheStage) {
  int raidEntries = 0;
  // Replaces the handler with a counter, so the test sees the raid entry being asked for without
  // running it.
  DispatchTable::Bind("EnterRaidStage", [&](const PacketReply&) { ++raidEntries; });
  SharedObject2::GetInstance()->g_RaidStart = true;
  Pending({"enter_stage"});
  Receive({R"({"res_id":"enter_stage_fail","code":"not_enough_gold"})"});
  EXPECT_EQ(raidEntries, 1);
  EXPECT_FALSE(Shown("Popup_Basic/Camera"));
  SharedObject2::GetInstance()->g_RaidStart = false;
  // The first answer settled the earlier record, and enter_stage_fail acts only on a pending
  // request, so the second one needs a record of its own. With g_RaidStart off the count stays at
  // 1 and the popup appears instead.
  Pending({"enter_stage"});
  Receive({R"({"res_id":"enter_stage_fail","code":"not_enough_gold"})"});
  EXPECT_EQ(raidEntries, 1);
  EXPECT_EQ(Label(Text()), "Not enough gold.");
}

TEST_F(FailurePopups, StorePurchaseAnswersReachTheStoreCallbacks) {
  std::vector<std::string> calls;
  analyzer->onReceiveIAPReady = [&](bool ok, const nlohmann::json& r) {
    calls.push_back(std::string("ready ") + (ok ? "ok " : "fail ") + JsonText(r, "res_id"));
  };
  analyzer->onReceiveIAPDone = [&](bool ok, const nlohmann::json&) {
    calls.push_back(std::string("done ") + (ok ? "ok" : "fail"));
  };
  DispatchTable::Bind("RecvPurchaseReady", [&](const PacketReply&) { calls.push_back("RecvPurchaseReady"); });
  DispatchTable::Bind("RecvPurchaseDone", [&](const PacketReply&) { calls.push_back("RecvPurchaseDone"); });
  SharedObject2* so = SharedObject2::GetInstance();
  // Shown first, so that finding it hidden at the end means something. That check covers the four
  // answers together, not each one.
  Obj("LoadingCircle/Camera")->SetActive(true);

  so->currentIapId = "gem_1";
  Receive({R"({"res_id":"iap_ready_ok"})"});
  EXPECT_EQ(so->currentIapId, "");
  // Filled again before each answer, because success and failure must both clear it.
  so->currentIapId = "gem_1";
  Receive({R"({"res_id":"iap_ready_fail","code":"not_enough_cash"})"});
  EXPECT_EQ(so->currentIapId, "");
  EXPECT_EQ(Label(Text()), "Not enough cash.");
  so->purchase_id = "p1";
  Receive({R"({"res_id":"iap_done_ok"})"});
  EXPECT_EQ(so->purchase_id, "");
  so->purchase_id = "p1";
  Receive({R"({"res_id":"iap_done_fail"})"});
  EXPECT_EQ(so->purchase_id, "");
  // The order is part of the check: on success the bound handler runs before the store callback,
  // and on failure only the callback runs.
  EXPECT_EQ(calls, (std::vector<std::string>{"RecvPurchaseReady", "ready ok iap_ready_ok",
                                             "ready fail iap_ready_fail", "RecvPurchaseDone", "done ok",
                                             "done fail"}));
  EXPECT_FALSE(Shown("LoadingCircle/Camera"));
}

TEST_F(FailurePopups, MissingObjectSkipsOnlyThatStep) {
  // No "UI" in this scene: its two buttons are skipped with one error, the reaction's other
  // step is done and the next answer is still handled.
  SharedObject2::GetInstance()->g_IsNibbleFising = true;
  Pending({"giveup_nibble"});
  engine::LogCapture log;
  Receive({R"({"res_id":"giveup_nibble_ok"})",
           R"({"res_id":"myitem_sell_supply_fail","code":"not_enough_gold"})"});
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "missing scene object UI; step skipped"), 1);
  // Counting errors of any text shows that the second button and the second answer added none.
  // Making any "UI/..." object in this test would remove the condition it checks.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_FALSE(SharedObject2::GetInstance()->g_IsNibbleFising);
  EXPECT_EQ(Label(Text()), "Not enough gold.");
}

// A popup already shown has its follow-up steps run on whatever screen is up: one object
// missing skips that step only, never the ones after it, and is no error.
TEST_F(FailurePopups, StepsAfterAShownPopupRunOnAnyScreen) {
  engine::LogCapture log;
  // The title's loading panel is gone; its buttons are still shown again.
  GameObject* titleButton = Make("UI Root (2D)/Camera/Anchor/Panel/TitleButton", false);
  Receive({R"({"res_id":"friend_kakao_fail"})"});
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(Label(Text()), "text 136");
  EXPECT_TRUE(titleButton->activeSelf());
  // Sent from the write panel, answered on another screen.
  Obj("Popup_Basic/Camera")->SetActive(false);
  Receive({R"({"res_id":"mail_note_send_ok"})"});
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(Label(Text()), "text 61");
  // The step skipped in MissingObjectSkipsOnlyThatStep logs an error; steps that follow a shown
  // popup must skip quietly, so the count covers both answers.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(FailurePopups, NetworkErrorDuringAutomaticFishing) {
  SharedObject2* so = SharedObject2::GetInstance();
  NetworkErrPopup* popup = NetworkErrPopup::OnScene();
  ASSERT_NE(popup, nullptr);
  so->currentScene = "Scene_Ingame";
  const char* ingame = "Popup_NetError_Ingame/Camera";

  // Outside automatic fishing nothing more happens.
  int resets = 0;
  // The comma expression counts the call and then returns true, which lets the clean-up go on.
  fishing->netErrorStageReset = [&] { return ++resets, true; };
  popup->ShowNetworkErrPopup();
  EXPECT_TRUE(Shown("Popup_NetError/Camera"));
  EXPECT_EQ(resets, 0);
  EXPECT_FALSE(Shown(ingame));

  // The stage resets and automatic fishing ends with its own popup.
  so->currentAuto = true;
  popup->ShowNetworkErrPopup();
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(so->currentAuto);
  EXPECT_TRUE(Shown(ingame));

  // A stage state that needs nothing stops the clean-up.
  Obj(ingame)->SetActive(false);
  // Returning false ends the clean-up before currentAuto is touched, so the flag stays true and
  // the in-game popup stays hidden.
  fishing->netErrorStageReset = [] { return false; };
  so->currentAuto = true;
  popup->ShowNetworkErrPopup();
  EXPECT_TRUE(so->currentAuto);
  EXPECT_FALSE(Shown(ingame));

  // Switched off by the stage's reset: without a waiting auto popup it only remembers that.
  fishing->netErrorStageReset = [so] {
    // The hook clears the flag in the middle of the call, so automatic fishing is on when the
    // popup starts its work and off once the reset returns. From there waitAutoFishingPopup
    // decides between remembering it in g_FishingNotAuto and showing the in-game popup.
    so->currentAuto = false;
    return true;
  };
  so->currentAuto = true;
  so->waitAutoFishingPopup = false;
  popup->ShowNetworkErrPopup();
  EXPECT_TRUE(so->g_FishingNotAuto);
  EXPECT_FALSE(Shown(ingame));
  // Set again because the hook switched it off during the previous call.
  so->currentAuto = true;
  so->waitAutoFishingPopup = true;
  popup->ShowNetworkErrPopup();
  EXPECT_FALSE(so->waitAutoFishingPopup);
  EXPECT_TRUE(Shown(ingame));

  NetworkErrPopup::ResetFishingFlags();
  EXPECT_TRUE(so->NetErrorCasting);
  EXPECT_FALSE(so->m_CastingFlage);
  so->m_CastingFlage = true;
}

TEST_F(FailurePopups, RoutinesTheHandlersStartOnTheDispatcher) {
  std::vector<std::string> patterns;
  app->setVibrator = [&](const std::string& index) { patterns.push_back(index); };
  analyzer->StartCoroutine(analyzer->Delay());
  // Fourteen steps of 0.1 make about 1.4 seconds with no vibration yet; two more reach about 1.6,
  // by which time pattern "2" must have been sent once. The wait has to end between the two.
  engine::Runtime::Get().StepFrames(14, 0.1f);
  EXPECT_TRUE(patterns.empty());
  engine::Runtime::Get().StepFrames(2, 0.1f);
  EXPECT_EQ(patterns, std::vector<std::string>{"2"});

  // A list's scroll view goes back to the top at the end of the frame.
  GameObject* view = GameObject::Create("UIPanel (Clipped View)");
  auto* panel = view->AddComponent<engine::UIPanel>();
  panel->clipping = engine::UIPanel::Clipping::SoftClip;
  panel->SetClipRegion({0, 0}, {200, 100});
  auto* scroll = view->AddComponent<engine::UIScrollView>();
  scroll->movement = engine::UIScrollView::Movement::Vertical;
  GameObject* grid = GameObject::Create("UIGrid", view);
  GameObject::Create("Row0", grid)->AddComponent<engine::UISprite>()->SetDimensions(200, 50);
  Step();
  scroll->ResetPosition();
  const engine::Vector3 top = view->transform.localPosition();
  // Moves the view away from the recorded top; otherwise the comparison after the reset would hold
  // without any reset.
  scroll->MoveRelative({0, 80, 0});
  analyzer->StartCoroutine(analyzer->ResetScrollViewPosition(grid));
  // Starting the routine must not move the view at once; the position may change only during the
  // frame that follows.
  EXPECT_NE(view->transform.localPosition(), top);
  Step();
  EXPECT_EQ(view->transform.localPosition(), top);
  // A grid gone by then is skipped.
  analyzer->StartCoroutine(analyzer->ResetScrollViewPosition(grid));
  // The grid is a child of the view and goes with it, after the routine was given the grid but
  // before the frame that would use it. There is no check after the step: getting through it is
  // the result.
  engine::DestroyImmediate(view);
  Step();
}
