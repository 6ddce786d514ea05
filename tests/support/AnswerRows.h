/*
 * Delivers one server reply per table row and checks both the screen and the calls it causes. A
 * test builds Row values and passes them to Run, which resets session fields, makes the screen
 * objects, sends the reply through Receive and compares the outcome. The recorders set in SetUp
 * append to one shared list, so calls to different subsystems are compared in a single order. Run
 * empties that list just before the reply, so preparation never counts as a reaction.
 */
#pragma once
// Answers handled around the screens of the higher subsystems, one row per answer: the screen
// objects and flags before, the answer, then what is shown and hidden, the texts set and the
// requests and screen steps called, in order. The persistent scene is loaded, the subsystems the
// rows call are fakes that record their calls, and each test binds the answers of the subsystem
// it tests.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/state/GLOBAL.h"
#include "net/dispatch/DispatcherFixture.h"
#include "platform/UIWidgets.h"
#include "support/fakes/FakeInventory.h"
#include "support/fakes/FakeProgress.h"
#include "support/fakes/FakeShop.h"

namespace answerrows {

using Calls = std::vector<std::string>;

// Empty lists of shown, hidden and labels check nothing, but `calls` is compared whole: leaving it
// empty demands that no recorded call happens. Either function may be left unset.
struct Row {
  const char* what;
  std::string reply;
  std::vector<std::string> shownBefore;   ///< screen objects made shown
  std::vector<std::string> hiddenBefore;  ///< screen objects made hidden
  std::function<void(SharedObject2&)> before;
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  std::vector<std::pair<std::string, std::string>> labels;
  Calls calls;
  std::function<void(SharedObject2&)> after;
};

class AnswerRows : public nettest::DispatcherTest {
 protected:
  void SetUp() override {
    DispatcherTest::SetUp();
    inventory = &testenv::InstallFake<testenv::FakeInventory>();
    progress = &testenv::InstallFake<testenv::FakeProgress>();
    shop = &testenv::InstallFake<testenv::FakeShop>();
    // Gives four numbered texts predictable values, so a row can expect "text 59" in a label
    // without depending on the real wording.
    for (const char* n : {"59", "60", "98", "178"})
      CConvertKorean::KoreaHashTable[n] = std::string("text ") + n;
    // The recorders below copy this helper, so they stay valid after SetUp returns; through its
    // `this` they still write to the fixture's own list. Scenes and states are noted as their
    // enum's integer value.
    auto note = [this](std::string s) { calls.push_back(std::move(s)); };
    auto scene = [](eScene s) { return std::to_string(static_cast<int>(s)); };
    character->sendMainInfo = [=](eScene s) { note("SendMainInfo " + scene(s)); };
    character->sendMyEquipInfo = [=](eScene s) { note("SendMyEquipInfo " + scene(s)); };
    character->sendStatInfo = [=] { note("SendStatInfo"); };
    character->sendMyItemInfo = [=](const std::string& c, const std::string& e, const std::string& h) {
      note("SendMyItemInfo " + c + " " + e + " " + h);
    };
    character->sendMyItemSupplyInfo = [=](const std::string& e) { note("SendMyItemSupplyInfo " + e); };
    character->sendCouponList = [=](const std::string& c) { note("SendCouponList " + c); };
    character->sendMyItemDetailInfo = [=](const std::string& seq, eScene s, const std::string& slot) {
      note("SendMyItemDetailInfo " + seq + " " + scene(s) + " " + slot);
    };
    character->clearRecvItemList = [=] { note("ClearRecvItemList"); };
    character->basicInfo.lvl = "9";
    app->stopVibe = [=] { note("StopVibe"); };
    app->sendMainSceneInfo = [=](eScene s) { note("SendMainSceneInfo " + scene(s)); };
    fishing->catchFail = [=] { note("CatchFail"); };
    fishing->resetIngame = [=] { note("ResetIngame"); };
    fishing->showRepairPopup = [=] { note("ShowRepairPopup"); };
    fishing->setGameState = [=](eIngameState s) {
      note("SetGameState " + std::to_string(static_cast<int>(s)));
    };
    inventory->sellMyItem = [=] { note("SellMyItem"); };
    inventory->buyInventory = [=] { note("BuyInventory"); };
    inventory->repairOk = [=] { note("RepairOk"); };
    progress->startTutorial = [=](const std::string& i) { note("StartTutorial " + i); };
    progress->sendIndexBook = [=] { note("SendIndexBook"); };
    progress->showLevelPopUp = [=](bool landing) {
      note(std::string("ShowLevelPopUp ") + (landing ? "1" : "0"));
    };
    shop->sendLevShop = [=] { note("SendLevShop"); };
    social->sendMailNoteList = [=] { note("SendMailNoteList"); };
    social->sendMailGiftList = [=] { note("SendMailGiftList"); };
    // Handlers replaced by recorders under their dispatch names. Two note the res_id and one the
    // dispatch row's argument, so a row can check what reached the handler as well as that it ran.
    DispatchTable::Bind("CastingFail", [=](const PacketReply& r) { note("CastingFail " + r.res_id); });
    DispatchTable::Bind("RecvItemSupplyEquipOK", [=](const PacketReply& r) {
      note("RecvItemSupplyEquipOK " + std::string(r.row.arg));
    });
    DispatchTable::Bind("MailAttachAcceptFail",
                        [=](const PacketReply& r) { note("MailAttachAcceptFail " + r.res_id); });
  }
  void TearDown() override {
    ResetSession();
    DispatcherTest::TearDown();
  }

  // Covers fields that replies or a row's `before` may change. Several rows can run within one
  // test with no SetUp between them, so a field that a new row changes has to be added here or it
  // carries over to the next.
  static void ResetSession() {
    SharedObject2* so = SharedObject2::GetInstance();
    so->g_FriendRaidAccumulateDamage = 0;
    so->g_SuperRaidClickOrCasting = false;
    so->g_RetryBtnClick = false;
    so->g_IsNibbleFising = false;
    so->IsAutoCasting = false;
    so->g_CurTutorialIndex.clear();
    so->g_NewQuestPopUp = false;
    so->g_BeforQuestRegionID.clear();
    so->g_BeforQuestStageID.clear();
    so->g_BeforQuestNum.clear();
    so->m_MyRoomClickMenuIndex = 0;
    so->SelectItemSeq = "-1";
    so->SendScene = eScene::SCENE_DEFAULT;
    so->currentAuto = false;
    so->waitAutoFishingPopup = false;
    so->AutoPopupCount = 0;
    so->g_MailAllGet = false;
    so->g_MainAllGet_NextGet = false;
    GLOBAL::iLevelUpValue = 0;
  }

  /// Runs one row against a fresh set of screen objects, then takes them down again.
  void Run(const Row& row) {
    SCOPED_TRACE(row.what);
    ResetSession();
    // These popups are not among the objects made for the row, so they are not destroyed after it.
    // They are hidden instead, or one row's popup would still be open for the next.
    for (const char* popup : {"Popup_Basic/Camera", "Popup_Inven_Full/Camera",
                              "Popup_NoInven/Camera/Anchor/Panel_popup_noinven2"})
      Obj(popup)->SetActive(false);
    std::vector<engine::GameObject*> made;
    for (const std::string& p : row.shownBefore) made.push_back(Make(p, true));
    for (const std::string& p : row.hiddenBefore) made.push_back(Make(p, false));
    SharedObject2& so = *SharedObject2::GetInstance();
    // Runs after the reset and after the objects exist, so it can override session defaults and
    // touch the screen. Calls it triggers are dropped by the clear that follows.
    if (row.before) row.before(so);
    calls.clear();
    // The reactions are those to answers asked for: the answers that act only then find their request.
    const std::string resId = nlohmann::json::parse(row.reply).value("res_id", "");
    // The request id is the reply id cut at its last underscore, so "quest_exec_ok" would leave a
    // pending "quest_exec". Other replies are delivered with no request added, and the pushed
    // record goes in before Receive so that the lookup can find it.
    if (const DispatchRow* dispatch = DispatchTable::Find(resId);
        dispatch && (dispatch->roundAnswer || dispatch->onlyWhenAsked))
      so.m_SendPacketList.push_back(PacketData{resId.substr(0, resId.rfind('_')), "{}", true});

    Receive({row.reply});

    // Presence is tested first, so a missing object fails the check rather than being followed.
    // The same holds for hidden objects: one that does not exist does not count as hidden.
    for (const std::string& p : row.shown) EXPECT_TRUE(Obj(p) && Obj(p)->activeSelf()) << "shown " << p;
    for (const std::string& p : row.hidden) EXPECT_TRUE(Obj(p) && !Obj(p)->activeSelf()) << "hidden " << p;
    for (const auto& [p, text] : row.labels) EXPECT_EQ(Label(p), text) << p;
    EXPECT_EQ(calls, row.calls);
    if (row.after) row.after(so);
    // A path can stand for a chain of parents, so the root is destroyed and takes the rest with
    // it. The frame stepped afterwards comes before the next row makes its own objects.
    for (engine::GameObject* o : made) engine::Destroy(o->root());
    Step();
  }

  testenv::FakeInventory* inventory = nullptr;
  testenv::FakeProgress* progress = nullptr;
  testenv::FakeShop* shop = nullptr;
  Calls calls;
};

inline const char* const kBasicText = "Popup_Basic/Camera/Anchor/popup_a-1/text";
// Ends with a slash so that rows can append a child's name, while the auto popup below is a
// complete path. `inline` keeps one definition across the test files that include this header.
inline const std::string kMyInfoPopup = "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/";
inline const std::string kAutoPopup = "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_Auto";

}  // namespace answerrows
