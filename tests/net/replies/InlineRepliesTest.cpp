// The dispatcher's own reactions around the higher subsystems' screens, one row per answer:
// the screen objects and flags before, the answer, then what is shown and hidden, the texts set
// and the requests and screen steps called, in order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/GLOBAL.h"
#include "core/widgets/ChangeBtnImg.h"
#include "net/dispatch/DispatcherFixture.h"
#include "platform/Log.h"
#include "platform/UIControls.h"
#include "platform/UIEvents.h"
#include "support/fakes/FakeInventory.h"
#include "support/fakes/FakeProgress.h"
#include "support/fakes/FakeShop.h"

using engine::GameObject;
using nettest::DispatcherTest;

namespace {

using Calls = std::vector<std::string>;

// One scripted case for InlineReplies::Run. The initialisers name their members, which C++ accepts
// only in declaration order, so a new member's position matters to the rows that follow. Members
// left out stay empty: an empty shown, hidden or labels list checks nothing and an empty function
// is skipped, but an empty calls list is still compared and means that no call may be recorded.
struct Row {
  const char* what;
  std::string reply;
  std::vector<std::string> shownBefore;   ///< screen objects made shown
  std::vector<std::string> hiddenBefore;  ///< screen objects made hidden
  // Runs after the row's objects are made, so it may look them up and add components to them as
  // well as set session fields.
  std::function<void(SharedObject2&)> before;
  std::vector<std::string> shown;
  std::vector<std::string> hidden;
  std::vector<std::pair<std::string, std::string>> labels;
  Calls calls;
  // Runs before the row's objects are destroyed, so it can still inspect them.
  std::function<void(SharedObject2&)> after;
};

// Feeds single answers to the dispatcher and records what the reactions call on the other
// subsystems. The hooks set in SetUp turn each call into a line of text in one shared list, and
// Run compares that list with the row's expectation, so the order across different subsystems is
// tested too.
class InlineReplies : public DispatcherTest {
 protected:
  // The base SetUp comes first because character, app, fishing and social are not declared here:
  // they belong to the base fixture, and the hooks below are assigned through them.
  void SetUp() override {
    DispatcherTest::SetUp();
    inventory = &testenv::InstallFake<testenv::FakeInventory>();
    progress = &testenv::InstallFake<testenv::FakeProgress>();
    shop = &testenv::InstallFake<testenv::FakeShop>();
    // Gives the numbered messages predictable texts, so a label that shows message 60 must read
    // "text 60". A row that expects another number needs it added here.
    for (const char* n : {"59", "60", "98", "178"})
      CConvertKorean::KoreaHashTable[n] = std::string("text ") + n;
    // The hooks below copy this lambda, and each copy holds the fixture pointer, so they all
    // append to the same calls vector and their relative order is kept.
    auto note = [this](std::string s) { calls.push_back(std::move(s)); };
    // Scenes are recorded as the number behind the enumerator, which is why rows expect text such
    // as "SendMainInfo 18". Inserting an enumerator ahead of one in use changes those numbers and
    // the expected texts with them.
    auto scene = [](eScene s) { return std::to_string(static_cast<int>(s)); };
    character->sendMainInfo = [=](eScene s) { note("SendMainInfo " + scene(s)); };
    character->sendMyEquipInfo = [=](eScene s) { note("SendMyEquipInfo " + scene(s)); };
    character->sendStatInfo = [=] { note("SendStatInfo"); };
    character->sendMyItemInfo = [=](const std::string& c, const std::string& e, const std::string& h) {
      // The separators are written even when an argument is empty. The expected "SendMyItemInfo 3
      // Y " therefore ends in a space: its third argument is the empty string, and trimming the
      // space would make the row fail.
      note("SendMyItemInfo " + c + " " + e + " " + h);
    };
    character->sendMyItemSupplyInfo = [=](const std::string& e) { note("SendMyItemSupplyInfo " + e); };
    character->sendCouponList = [=](const std::string& c) { note("SendCouponList " + c); };
    character->sendMyItemDetailInfo = [=](const std::string& seq, eScene s, const std::string& slot) {
      // As with the item list, an empty slot leaves a trailing space: sequence 77, scene 19 and no
      // slot give "SendMyItemDetailInfo 77 19 ".
      note("SendMyItemDetailInfo " + seq + " " + scene(s) + " " + slot);
    };
    character->clearRecvItemList = [=] { note("ClearRecvItemList"); };
    // The starting level for the level-up rows: with "9" here, a collection reward that raises the
    // level is expected to leave GLOBAL::iLevelUpValue at 10.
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
      // The flag is written as 1 or 0, so "ShowLevelPopUp 0" means the popup was asked for with
      // landing false.
      note(std::string("ShowLevelPopUp ") + (landing ? "1" : "0"));
    };
    shop->sendLevShop = [=] { note("SendLevShop"); };
    social->sendMailNoteList = [=] { note("SendMailNoteList"); };
    social->sendMailGiftList = [=] { note("SendMailGiftList"); };
    // These three reactions are reached through the dispatch table by name, not through a
    // subsystem hook. Binding recorders to the names puts them in the same list, so rows can check
    // that CastingFail comes before CatchFail, for instance.
    DispatchTable::Bind("CastingFail", [=](const PacketReply& r) { note("CastingFail " + r.res_id); });
    DispatchTable::Bind("RecvItemSupplyEquipOK", [=](const PacketReply& r) {
      // Records the argument stored in the dispatch row rather than anything in the answer, so the
      // expected "RecvItemSupplyEquipOK false" checks the table entry as well as the call.
      note("RecvItemSupplyEquipOK " + std::string(r.row.arg));
    });
    DispatchTable::Bind("MailAttachAcceptFail",
                        [=](const PacketReply& r) { note("MailAttachAcceptFail " + r.res_id); });
  }
  void TearDown() override {
    // The session object is reached through GetInstance and is not owned by this fixture, so the
    // fields the rows changed are put back before the base fixture is taken down.
    ResetSession();
    DispatcherTest::TearDown();
  }

  // Returns the session fields that rows set or check to a neutral state. Run calls it before each
  // row and TearDown calls it at the end. A row that touches a further session field needs that
  // field added here, or its value carries over into the next row.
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
    // "-1" stands for no selected item. The sale rows start from "41" and expect this value again
    // afterwards.
    so->SelectItemSeq = "-1";
    so->SendScene = eScene::SCENE_DEFAULT;
    so->currentAuto = false;
    so->waitAutoFishingPopup = false;
    so->AutoPopupCount = 0;
    so->g_MailAllGet = false;
    so->g_MainAllGet_NextGet = false;
    // This one is a GLOBAL value, not a session field. Without the reset, the 10 left by the
    // level-up row would fail the following collection row, which expects 0.
    GLOBAL::iLevelUpValue = 0;
  }

  /// Runs one row against a fresh set of screen objects, then takes them down again.
  void Run(const Row& row) {
    // Adds the row's description to any failure message, since all rows fail from the same lines
    // below.
    SCOPED_TRACE(row.what);
    ResetSession();
    // These popups are used by the rows without being made by them, so they outlive a row. Closing
    // them first keeps a popup opened by one row from satisfying, or spoiling, the check of the
    // next.
    for (const char* popup : {"Popup_Basic/Camera", "Popup_Inven_Full/Camera",
                              "Popup_NoInven/Camera/Anchor/Panel_popup_noinven2"})
      Obj(popup)->SetActive(false);
    std::vector<GameObject*> made;
    for (const std::string& p : row.shownBefore) made.push_back(Make(p, true));
    for (const std::string& p : row.hiddenBefore) made.push_back(Make(p, false));
    SharedObject2& so = *SharedObject2::GetInstance();
    if (row.before) row.before(so);
    // Cleared after the before step, so that only calls caused by the answer are compared.
    calls.clear();
    // The reactions are those to answers asked for: the answers that act only then find their request.
    const std::string resId = nlohmann::json::parse(row.reply).value("res_id", "");
    // The request name is the answer id up to its last underscore: "super_raid_casting_fail" gives
    // "super_raid_casting". The last one must be used because the names contain underscores
    // themselves. Answers whose dispatch row carries neither flag get no pending request.
    if (const DispatchRow* dispatch = DispatchTable::Find(resId);
        dispatch && (dispatch->roundAnswer || dispatch->onlyWhenAsked))
      so.m_SendPacketList.push_back(PacketData{resId.substr(0, resId.rfind('_')), "{}", true});

    Receive({row.reply});

    // Checks the object's own active flag, so an inactive parent does not matter. A path that
    // finds nothing fails the expectation instead of being dereferenced.
    for (const std::string& p : row.shown) EXPECT_TRUE(Obj(p) && Obj(p)->activeSelf()) << "shown " << p;
    // The object must exist as well as be inactive; a misspelt path therefore fails here and
    // cannot pass as hidden.
    for (const std::string& p : row.hidden) EXPECT_TRUE(Obj(p) && !Obj(p)->activeSelf()) << "hidden " << p;
    for (const auto& [p, text] : row.labels) EXPECT_EQ(Label(p), text) << p;
    // Compares the whole list, so a missing, extra, repeated or reordered call fails the row.
    EXPECT_EQ(calls, row.calls);
    if (row.after) row.after(so);
    // Destroys each object's whole tree from its root. Paths such as Panel_popupSell1 and
    // Panel_popupSell2 share a root, so the same root can be passed more than once. The Step that
    // follows runs a frame before the next row makes objects at the same paths.
    for (GameObject* o : made) engine::Destroy(o->root());
    Step();
  }

  // These point at the fakes installed in SetUp; the fixture only borrows them and deletes none.
  testenv::FakeInventory* inventory = nullptr;
  testenv::FakeProgress* progress = nullptr;
  testenv::FakeShop* shop = nullptr;
  Calls calls;
};

const char* const kBasicText = "Popup_Basic/Camera/Anchor/popup_a-1/text";
// Ends in a slash so that a panel name can be appended directly. kAutoPopup has no slash because
// it is also used as a path by itself.
const std::string kMyInfoPopup = "MyInfoUIPopup/Camera/Anchor/Panel/MyInfoPopup/";
const std::string kAutoPopup = "Ingame_Popup/Camera/Anchor/Panel/Panel_popup_Auto";

}  // namespace

// Covers casts, the raid deal and the tutorial item. The "Ingame" object stands in for the fishing
// scene: the same tutorial answer starts tutorial 5 when it was made and calls nothing when it was
// not.
TEST_F(InlineReplies, FishingAndRaidRows) {
  const std::vector<Row> rows = {
      {.what = "the raid deal ends the fight",
       .reply = R"({"res_id":"super_raid_deal_ok"})",
       .before = [](SharedObject2& so) { so.g_FriendRaidAccumulateDamage = 50, so.g_RetryBtnClick = true; },
       .calls = {"StopVibe", "SetGameState 8"},
       .after =
           [](SharedObject2& so) {
             // Starting from 50 damage and a pressed retry button, the deal must zero the damage,
             // clear the retry flag and set the raid flag that ResetSession had cleared.
             EXPECT_EQ(so.g_FriendRaidAccumulateDamage, 0);
             EXPECT_TRUE(so.g_SuperRaidClickOrCasting);
             EXPECT_FALSE(so.g_RetryBtnClick);
           }},
      {.what = "a failed cast during automatic casting offers the auto popup",
       .reply = R"({"res_id":"casting_fail","code":"no_bait"})",
       .shownBefore = {"Ingame", "Panel_Autofishing_Ingame/Button_off"},
       .hiddenBefore = {"Panel_Autofishing_Ingame/Button_on", kAutoPopup, kAutoPopup + "/LabelAutoBait"},
       .before = [](SharedObject2& so) { so.IsAutoCasting = true; },
       .shown = {"Panel_Autofishing_Ingame/Button_on", kAutoPopup},
       .hidden = {"Panel_Autofishing_Ingame/Button_off"},
       .labels = {{kAutoPopup + "/LabelAutoBait", "text 98"}},
       .calls = {"CastingFail casting_fail", "CatchFail", "ResetIngame"}},
      {.what = "a raid cast needing repair switches the auto buttons but opens no popup",
       .reply = R"({"res_id":"super_raid_casting_fail","code":"need_repair_field1"})",
       .shownBefore = {"Panel_Autofishing_Ingame/Button_off"},
       .hiddenBefore = {"Panel_Autofishing_Ingame/Button_on", kAutoPopup},
       .before = [](SharedObject2& so) { so.IsAutoCasting = true, so.g_IsNibbleFising = true; },
       .shown = {"Panel_Autofishing_Ingame/Button_on"},
       .hidden = {"Panel_Autofishing_Ingame/Button_off", kAutoPopup},
       .calls = {"CastingFail super_raid_casting_fail"}},
      {.what = "a failed cast by hand",
       .reply = R"({"res_id":"casting_fail","code":"not_enough_inventory_field1"})",
       .shownBefore = {"Ingame", "Panel_Autofishing_Ingame/Button_off"},
       .shown = {"Panel_Autofishing_Ingame/Button_off"},
       .calls = {"CastingFail casting_fail", "CatchFail", "ResetIngame"}},
      {.what = "the tutorial item is ready",
       .reply = R"({"res_id":"tutorial_item_create_ok"})",
       .shownBefore = {"Ingame"},
       .before = [](SharedObject2& so) { so.g_CurTutorialIndex = "5"; },
       .calls = {"StartTutorial 5"}},
      {.what = "the tutorial item is ready outside the fishing scene",
       .reply = R"({"res_id":"tutorial_item_create_ok"})",
       .before = [](SharedObject2& so) { so.g_CurTutorialIndex = "5"; },
       .calls = {}},
      {.what = "the tutorial item existed already",
       .reply = R"({"res_id":"tutorial_item_create_fail","code":"already_exists_tutorial_item"})",
       .shownBefore = {"Ingame"},
       .before = [](SharedObject2& so) { so.g_CurTutorialIndex = "4"; },
       .calls = {"StartTutorial 4"}},
      {.what = "no room for the tutorial item in step 7 arms the new-quest popup",
       .reply = R"({"res_id":"tutorial_item_create_fail","code":"not_enough_inventory_field1"})",
       .before =
           [](SharedObject2& so) {
             // Step 7 is the case that forgets the previous quest, so all three ids start
             // non-empty to make the clearing visible.
             so.g_CurTutorialIndex = "7";
             so.g_BeforQuestRegionID = so.g_BeforQuestStageID = so.g_BeforQuestNum = "3";
           },
       .shown = {"Popup_Inven_Full/Camera"},
       .labels = {{"Popup_Inven_Full/Camera/Anchor/popup_a-2/text", "text 178"}},
       .after =
           [](SharedObject2& so) {
             EXPECT_TRUE(so.g_NewQuestPopUp);
             // The joined text is empty only if each of the three ids is, so one comparison covers
             // them all.
             EXPECT_EQ(so.g_BeforQuestRegionID + so.g_BeforQuestStageID + so.g_BeforQuestNum, "");
           }},
      {.what = "no room for the tutorial item in step 5",
       .reply = R"({"res_id":"tutorial_item_create_fail","code":"not_enough_inventory_field1"})",
       .before = [](SharedObject2& so) { so.g_CurTutorialIndex = "5", so.g_BeforQuestNum = "3"; },
       .shown = {"Popup_Inven_Full/Camera"},
       .after =
           [](SharedObject2& so) {
             // The counterpart of step 7: the inventory-full popup still opens, but the new-quest
             // flag stays off and the quest number keeps its "3".
             EXPECT_FALSE(so.g_NewQuestPopUp);
             EXPECT_EQ(so.g_BeforQuestNum, "3");
           }},
      {.what = "another tutorial item failure",
       .reply = R"({"res_id":"tutorial_item_create_fail","code":"db_error"})",
       .shownBefore = {"Ingame"},
       .hidden = {"Popup_Inven_Full/Camera"},
       .calls = {}},
  };
  for (const Row& row : rows) Run(row);
}

// Covers unequipping, selling, buying a slot and repairing. Most rows turn on two inputs: whether
// "MyInfoManager" exists, and the menu index, which selects the list to refresh. After a sale,
// index 3 asks for the supply list and index 4 for the coupons; after an unequip, index 2 asks for
// item list 3, while index 0 asks for no list.
TEST_F(InlineReplies, ItemRows) {
  // In the sale answered without the my-info screen, the selection still goes from "41" to "-1"
  // although no call is recorded, so that row pins the clearing as independent of the screen.
  const std::vector<Row> rows = {
      {.what = "unequipped on the my-info hair tab",
       .reply = R"({"res_id":"myitem_unequip_ok"})",
       .shownBefore = {"MyInfoManager"},
       .before = [](SharedObject2& so) { so.m_MyRoomClickMenuIndex = 2; },
       .calls = {"SendMyEquipInfo 18", "SendMyItemInfo 3 Y ", "SendStatInfo"}},
      {.what = "unequipped on another my-info tab",
       .reply = R"({"res_id":"myitem_unequip_ok"})",
       .shownBefore = {"MyInfoManager"},
       .calls = {"SendMyEquipInfo 18", "SendStatInfo"}},
      {.what = "unequipped in the fishing scene",
       .reply = R"({"res_id":"myitem_unequip_ok"})",
       .calls = {"RecvItemSupplyEquipOK false", "SendStatInfo"}},
      {.what = "sold from the supply tab",
       .reply = R"({"res_id":"myitem_sell_ok"})",
       .shownBefore = {"MyInfoManager", kMyInfoPopup + "Panel_popupSell1"},
       .hiddenBefore = {kMyInfoPopup + "Panel_popupSell2"},
       .before = [](SharedObject2& so) { so.m_MyRoomClickMenuIndex = 3, so.SelectItemSeq = "41"; },
       .shown = {kMyInfoPopup + "Panel_popupSell2"},
       .hidden = {kMyInfoPopup + "Panel_popupSell1"},
       .calls = {"SellMyItem", "SendMyItemSupplyInfo Y", "SendMyEquipInfo 18", "SendMainInfo 18"},
       .after = [](SharedObject2& so) { EXPECT_EQ(so.SelectItemSeq, "-1"); }},
      {.what = "a supply sold from the coupon tab",
       .reply = R"({"res_id":"myitem_sell_supply_ok"})",
       .shownBefore = {"MyInfoManager", kMyInfoPopup + "Panel_popupSell1"},
       .hiddenBefore = {kMyInfoPopup + "Panel_popupSell2"},
       .before = [](SharedObject2& so) { so.m_MyRoomClickMenuIndex = 4; },
       .shown = {kMyInfoPopup + "Panel_popupSell2"},
       .calls = {"SellMyItem", "SendCouponList all", "SendMyEquipInfo 18", "SendMainInfo 18"}},
      {.what = "a sale answer without the my-info screen ends at the missing screen",
       .reply = R"({"res_id":"myitem_sell_ok"})",
       .before = [](SharedObject2& so) { so.SelectItemSeq = "41"; },
       .calls = {},
       .after = [](SharedObject2& so) { EXPECT_EQ(so.SelectItemSeq, "-1"); }},
      {.what = "an inventory slot bought on the my-info screen",
       .reply = R"({"res_id":"myitem_slot_purchase_ok"})",
       .shownBefore = {"MyInfoManager", kMyInfoPopup + "Panel_popupBuy1"},
       .before = [](SharedObject2& so) { so.m_MyRoomClickMenuIndex = 1; },
       .shown = {"Popup_NoInven/Camera/Anchor/Panel_popup_noinven2"},
       .hidden = {kMyInfoPopup + "Panel_popupBuy1"},
       .calls = {"BuyInventory", "SendMainInfo 0", "SendMyItemInfo 2 Y "}},
      {.what = "an inventory slot bought elsewhere",
       .reply = R"({"res_id":"myitem_slot_purchase_ok"})",
       .before = [](SharedObject2& so) { so.m_MyRoomClickMenuIndex = 9; },
       .shown = {"Popup_NoInven/Camera/Anchor/Panel_popup_noinven2"},
       .calls = {"SendMainInfo 0"}},
      {.what = "repaired on the my-info screen",
       .reply = R"({"res_id":"myitem_repair_ok"})",
       .shownBefore = {"MyInfoManager", kMyInfoPopup + "PanelAllRepair1",
                       "Panel_Autofishing_Ingame2/Panel_TopText"},
       .hiddenBefore = {kMyInfoPopup + "PanelAllrepaor2"},
       .before =
           [](SharedObject2& so) {
             // This sequence number must come back in "SendMyItemDetailInfo 77 19 ", which shows
             // that the repaired item's details are requested again for the selected item.
             so.SelectItemSeq = "77";
             // Sets up an interrupted automatic-fishing state (both flags on, count 3), so that
             // the checks after the repair can see it being cancelled.
             so.currentAuto = so.waitAutoFishingPopup = true;
             so.AutoPopupCount = 3;
           },
       .shown = {kMyInfoPopup + "PanelAllrepaor2"},
       .hidden = {kMyInfoPopup + "PanelAllRepair1", "Panel_Autofishing_Ingame2/Panel_TopText"},
       .calls = {"SendMainInfo 18", "SendMyItemInfo 0 Y ", "SendMyEquipInfo 18",
                 "SendMyItemDetailInfo 77 19 ", "RepairOk"},
       .after =
           [](SharedObject2& so) {
             EXPECT_FALSE(so.currentAuto);
             EXPECT_FALSE(so.waitAutoFishingPopup);
             EXPECT_EQ(so.AutoPopupCount, 0);
           }},
      {.what = "repaired in the fishing scene during nibble fishing",
       .reply = R"({"res_id":"myitem_repair_ok"})",
       .hiddenBefore = {"Ingame_Popup/Camera/Anchor/Panel/Panelrepaor2"},
       .before = [](SharedObject2& so) { so.SendScene = eScene::SCENE_IN_GAME, so.g_IsNibbleFising = true; },
       .shown = {"Ingame_Popup/Camera/Anchor/Panel/Panelrepaor2"},
       .calls = {"SendMainInfo 17", "SendMyEquipInfo 27", "SendStatInfo"}},
      {.what = "repaired in the fishing scene",
       .reply = R"({"res_id":"myitem_repair_ok"})",
       .shownBefore = {"Ingame", "UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq"},
       .before = [](SharedObject2& so) { so.SendScene = eScene::SCENE_IN_GAME; },
       .hidden = {"UI Root (2D)/Camera_ui/Anchor_Right/PanelpopupEq"},
       .calls = {"ShowRepairPopup", "SendMainInfo 17", "SendMyEquipInfo 27", "SendStatInfo"}},
      {.what = "repaired with neither screen up", .reply = R"({"res_id":"myitem_repair_ok"})", .calls = {}},
  };
  for (const Row& row : rows) Run(row);
}

// Covers the mail lists and collection rewards. A single gift opens the popup with text 60 and
// refreshes the lists; the same answer with g_MailAllGet set must do neither and only arm the flag
// for taking the next gift.
TEST_F(InlineReplies, MailAndCollectionRows) {
  // Common prefix of the reward buttons, ending in a slash. The row functions capture it by value,
  // so each keeps its own copy.
  const std::string next = "BackGround/Camera/IndexAnchor/main_list/PanelInfo/PanelNext/";
  const std::vector<Row> rows = {
      {.what = "a note read", .reply = R"({"res_id":"mail_note_read_ok"})", .calls = {"SendMailNoteList"}},
      {.what = "a note deleted",
       .reply = R"({"res_id":"mail_note_delete_ok"})",
       .calls = {"SendMailNoteList"}},
      {.what = "one gift taken",
       .reply = R"({"res_id":"mail_gift_earn_ok"})",
       .shown = {"Popup_Basic/Camera"},
       .labels = {{kBasicText, "text 60"}},
       .calls = {"ClearRecvItemList", "SendMainInfo 5", "SendMainSceneInfo 5", "SendMailNoteList",
                 "SendMailGiftList"}},
      {.what = "a gift taken while taking them all",
       .reply = R"({"res_id":"mail_gift_earn_ok"})",
       .before = [](SharedObject2& so) { so.g_MailAllGet = true; },
       .hidden = {"Popup_Basic/Camera"},
       .calls = {},
       .after = [](SharedObject2& so) { EXPECT_TRUE(so.g_MainAllGet_NextGet); }},
      {.what = "a gift that could not be taken",
       .reply = R"({"res_id":"mail_gift_earn_fail","code":"not_enough_inventory_field1"})",
       .shownBefore = {"UI Root (2D)/Camera/Panel_Load"},
       .hidden = {"UI Root (2D)/Camera/Panel_Load"},
       .calls = {"MailAttachAcceptFail mail_gift_earn_fail", "SendMailNoteList", "SendMailGiftList"}},
      {.what = "a collection reward with a level up and a new level shop",
       .reply = R"({"res_id":"collection_reward_ok","lvl_up":"Y","prod_lvl_up":"Y"})",
       .shownBefore = {next + "Button_Reward/Background", next + "Button_RewardDefault"},
       .hiddenBefore = {next + "Button_RewardComp"},
       .before =
           [next](SharedObject2&) {
             // The sprite starts with a name other than the expected "btn_sub7", so the later
             // check proves that the answer changed it.
             Obj(next + "Button_Reward/Background")->AddComponent<engine::UISprite>()->spriteName =
                 "btn_sub1";
           },
       .shown = {"Popup_Basic/Camera", next + "Button_RewardComp"},
       .hidden = {next + "Button_Reward", next + "Button_RewardDefault"},
       .labels = {{kBasicText, "text 59"}},
       .calls = {"ShowLevelPopUp 0", "SendLevShop", "SendMainInfo 22", "SendIndexBook"},
       .after =
           [next](SharedObject2&) {
             // The level text "9" from SetUp plus one gives 10.
             EXPECT_EQ(GLOBAL::iLevelUpValue, 10);
             EXPECT_EQ(Obj(next + "Button_Reward/Background")->GetComponent<engine::UISprite>()->spriteName,
                       "btn_sub7");
           }},
      {.what = "a collection reward alone",
       .reply = R"({"res_id":"collection_reward_ok","lvl_up":"N"})",
       .shownBefore = {next + "Button_Reward/Background", next + "Button_RewardDefault",
                       next + "Button_RewardComp"},
       .before =
           [next](SharedObject2&) {
             Obj(next + "Button_Reward/Background")->AddComponent<engine::UISprite>();
           },
       .shown = {next + "Button_RewardComp"},
       .calls = {"SendMainInfo 22", "SendIndexBook"},
       .after = [](SharedObject2&) { EXPECT_EQ(GLOBAL::iLevelUpValue, 0); }},
  };
  for (const Row& row : rows) Run(row);
}

// With an empty level text the level-up popup must be skipped, but the rest of the reaction must
// still run. Run compares the calls as a whole, so the absence of "ShowLevelPopUp" from the
// expected list is what proves the popup was not requested.
TEST_F(InlineReplies, LevelUpWithAnUnreadableLevelShowsNoPopup) {
  // Replaces the "9" from SetUp. Run does not reset character data, so the empty text is still
  // there when the answer arrives.
  character->basicInfo.lvl = "";
  // The capture has to exist before Run, because the error is written while the answer is being
  // handled.
  engine::LogCapture log;
  Run({.what = "no level yet",
       .reply = R"({"res_id":"collection_reward_ok","lvl_up":"Y"})",
       .shownBefore = {"BackGround/Camera/IndexAnchor/main_list/PanelInfo/PanelNext/Button_Reward/Background",
                       "BackGround/Camera/IndexAnchor/main_list/PanelInfo/PanelNext/Button_RewardComp",
                       "BackGround/Camera/IndexAnchor/main_list/PanelInfo/PanelNext/Button_RewardDefault"},
       .before =
           [](SharedObject2&) {
             Obj("BackGround/Camera/IndexAnchor/main_list/PanelInfo/PanelNext/Button_Reward/Background")
                 ->AddComponent<engine::UISprite>();
           },
       .calls = {"SendMainInfo 22", "SendIndexBook"}});
  // Exactly one error is expected: the bad level is reported, and not repeated by the later steps
  // of the reaction.
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "not a number"), 1);
}

TEST_F(InlineReplies, LoginErrorPopupClosesFromItsButton) {
  // The popup is made hidden, so its being shown later can only come from the answers.
  Make("UI/Camera/Anchor/Popup_Login_Error", false);
  auto* button = Make("UI/Camera/Anchor/Popup_Login_Error/bt1_2")->AddComponent<engine::UIButton>();
  engine::LogCapture log;
  for (int i = 0; i < 2; ++i) Receive({R"({"res_id":"guest_to_kakao_fail"})"});
  EXPECT_TRUE(Shown("UI/Camera/Anchor/Popup_Login_Error"));
  int lines = 0;
  // Compares the whole line, so longer lines that merely mention the id are not counted. Each
  // match adds one, and two answers must give two lines even though the button gets a single
  // handler.
  for (const engine::LogLine& l : log.Lines()) lines += l.text == "guest_to_kakao_fail";
  EXPECT_EQ(lines, 2);
  EXPECT_EQ(button->onClick.size(), 1u);  // added once however often the answer comes
  // Runs the button's handlers directly instead of simulating a click, so the test depends on no
  // input handling.
  engine::EventDelegate::Execute(button->onClick);
  EXPECT_FALSE(Obj("UI/Camera/Anchor/Popup_Login_Error")->activeSelf());
}

// Uses the scene as loaded and makes none of these objects itself. Run depends on the same paths:
// it calls SetActive on three of them without a null check, so a renamed popup would break the row
// tests before any expectation is reached.
TEST_F(InlineReplies, ThePersistentObjectsTheyUseAreInThePersistentScene) {
  for (const char* path : {"Popup_Basic/Camera", "Popup_Basic/Camera/Anchor/popup_a-1/text",
                           "Popup_Basic_2/Camera", "Popup_Inven_Full/Camera/Anchor/popup_a-2/text",
                           "Popup_NoInven/Camera/Anchor/Panel_popup_noinven2"}) {
    EXPECT_NE(Obj(path), nullptr) << path;
  }
  // The numbered popup and the new-item label work on the scene as loaded.
  Obj("Popup_Basic_2/Camera")->SetActive(true);
  // The second popup was opened just before, so the call has to close it, open the basic one and
  // fill in the text that SetUp stored under "60".
  GlobalFunc::LocalLanguagePopup("60");
  EXPECT_FALSE(Shown("Popup_Basic_2/Camera"));
  EXPECT_TRUE(Shown("Popup_Basic/Camera"));
  EXPECT_EQ(Label(kBasicText), "text 60");

  // A bait row of its own at the end of whatever the sample tables loaded.
  SharedObject2* so = SharedObject2::GetInstance();
  so->baitList.push_back(
      BaitInfo{.K_Name = "Test Worm", .ItemID = "test_worm", .Item_Category = "2", .Item_Icon = "icon_worm"});
  // The table maps an item id to its position in baitList, written as decimal text. The row has
  // already been appended, so the position is the size less one: with 12 rows loaded before, the
  // size is now 13 and the entry is "12".
  so->HashTableBait["test_worm"] = std::to_string(so->baitList.size() - 1);
  GameObject* slot = GameObject::Create("Slot");
  // The slot gets a child named ItemBait with a sprite, to give SetIcon a bait icon to work on.
  GameObject::Create("ItemBait", slot)->AddComponent<engine::UISprite>();
  GlobalFunc::SetIcon(slot, "test_worm", "3");
  // The label joins the K_Name of the added row and the count passed to SetIcon, so it also proves
  // that the lookup reached that row through the table.
  EXPECT_EQ(Label("Popup_NewItem/Camera/Anchor/popup_newitem/LabelItemName"), "Test Worm X 3");
  // Both halves of the added bait are removed, because the session data is shared. The table entry
  // must not outlive its row, or it would hold a position past the end of the list; pop_back
  // removes the right row only while it is still the last one.
  so->HashTableBait.erase("test_worm");
  so->baitList.pop_back();
  EXPECT_NE(Obj("SceneManager")->GetComponent<ChangeBtnImg>(), nullptr);
}
