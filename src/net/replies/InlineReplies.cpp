/*
 * Carries out the follow-up to answers about casting, tutorial items, the my-info screen, mail and
 * the collection book. A handler typically updates session flags, switches popups and then asks
 * the server again for the data the answer has made stale. BindInlineReplies enters the handlers
 * in the dispatch table by res_id; some of them also call steps bound there under other names. The
 * open screen is recognised by marker objects such as "MyInfoManager" or "Ingame", since an answer
 * can arrive after the player has moved on. State is shared through the session: SoldItem resets
 * SelectItemSeq, for example, and Repaired tests it.
 */
#include "net/replies/InlineReplies.h"

#include <string>

#include "core/interfaces/ICasting.h"
#include "core/interfaces/ICharacterFacts.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/ICollectionBook.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/IFishingScene.h"
#include "core/interfaces/IFishingState.h"
#include "core/interfaces/IKitRequests.h"
#include "core/interfaces/IMyItemReplies.h"
#include "core/interfaces/IRewards.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/IShop.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/ITutorial.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/UIControls.h"
#include "platform/UIEvents.h"
#include "platform/UIWidgets.h"

using engine::GameObject;
using engine::Log;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }
ICharacterFacts& Facts() { return Subsystems::Get<ICharacterFacts>(); }
ICharacterRequests& Character() { return Subsystems::Get<ICharacterRequests>(); }
IKitRequests& Kit() { return Subsystems::Get<IKitRequests>(); }
ISocial& Social() { return Subsystems::Get<ISocial>(); }
std::string Text(const char* number) { return CConvertKorean::GetText(number); }

void Bind(std::string_view name, ReplyHandler handler) { DispatchTable::Bind(name, std::move(handler)); }

/// Asks again for the list of the my-info tab that is open.
void RequestOpenMyInfoTab() {
  // The tab index is not the list number that is sent: tab 1 asks for list "2" and tab 2 for list
  // "3". Tabs 3 and 4 use requests of their own, and any other index sends nothing.
  switch (Session().m_MyRoomClickMenuIndex) {
    case 0:
      Kit().SendMyItemInfo("0", "Y", "");
      break;
    case 1:
      Kit().SendMyItemInfo("2", "Y", "");
      break;
    case 2:
      Kit().SendMyItemInfo("3", "Y", "");
      break;
    case 3:
      Kit().SendMyItemSupplyInfo("Y");
      break;
    case 4:
      Kit().SendCouponList("all");
      break;
    default:
      break;
  }
}

constexpr const char* kLoginErrorPopup = "Camera/Anchor/Popup_Login_Error";

void CloseLoginErrorPopup() { scenelookup::SetActive("UI", kLoginErrorPopup, false); }

void ShowLoginError(const PacketReply& r) {
  Log::Debug("guest_to_kakao_fail");
  GameObject* popup = scenelookup::Required("UI", kLoginErrorPopup);
  if (!popup) return;
  // Shown first, so a missing button costs only the close action and not the message.
  popup->SetActive(true);
  GameObject* button = scenelookup::Required(*popup, "bt1_2");
  auto* clicks = button ? scenelookup::RequiredComponent<engine::UIButton>(*button, "UIButton") : nullptr;
  if (!clicks) return;
  engine::EventDelegate::Add(
      clicks->onClick, engine::EventDelegate(&r.analyzer, "CloseLoginErrorPopup", CloseLoginErrorPopup));
}

// Resets the raid's session flags and moves the game state to landing. It looks up no scene object
// itself, so it does not test which screen is open.
void DealSuperRaid() {
  SharedObject2& so = Session();
  so.g_FriendRaidAccumulateDamage = 0;
  so.g_SuperRaidClickOrCasting = true;
  Subsystems::Get<IFeedback>().StopVibe();
  Log::Debug("TRX *** PacketAnalyzer.res_id.CompareTo(super_raid_deal_ok)");
  Subsystems::Get<IFishingState>().SetGameState(eIngameState::eIngameState_Landing);
  so.g_RetryBtnClick = false;
}

// Runs in three stages: the session's own handling, the clean-up of the cast in the fishing scene,
// and, during auto-casting only, the switch-over of the auto-fishing panel. A missing "Ingame"
// skips the clean-up but not the auto-casting stage.
void FailCasting(const PacketReply& r) {
  // Decided before the session's handling, which may end nibble fishing: a failed nibble cast
  // has no cast in the fishing scene to end.
  SharedObject2& so = Session();
  const bool nibble = so.g_IsNibbleFising;
  DispatchTable::Call("CastingFail", r);
  // The fishing scene's cast clean-up needs its controller.
  if (!nibble && scenelookup::Required("Ingame")) {
    Subsystems::Get<ICasting>().CatchFail();
    Subsystems::Get<IFishingScene>().ResetIngame();
  }
  if (!so.IsAutoCasting) return;
  GameObject* autoPanel = GameObject::Find("Panel_Autofishing_Ingame");
  if (!autoPanel) return;
  // The buttons are swapped before the code is examined, so the panel changes whatever the reason
  // for the failure.
  scenelookup::SetActive(*autoPanel, "Button_off", false);
  scenelookup::SetActive(*autoPanel, "Button_on", true);
  const std::string code = r.Str("code");
  // A full inventory or a needed repair ends here without the auto-fishing popup. Any other code,
  // an empty one included, goes on to show it with text "98".
  if (code == "not_enough_inventory_field1" || code == "need_repair_field1") return;
  GameObject* popup = scenelookup::Required("Ingame_Popup", "Camera/Anchor/Panel/Panel_popup_Auto");
  if (!popup) return;
  popup->SetActive(true);
  scenelookup::SetLabel(*popup, "LabelAutoBait", Text("98"));
}

/// The guided tutorial step in the fishing scene, which must be there.
void StartTutorialInFishing() {
  if (scenelookup::Required("Ingame"))
    Subsystems::Get<ITutorial>().StartTutorial(Session().g_CurTutorialIndex);
}

void FailTutorialItem(const PacketReply& r) {
  SharedObject2& so = Session();
  const std::string code = r.Str("code");
  // With either code there is no item left to create, so the tutorial goes on just as it does
  // after a successful creation.
  if (code == "not_require_tutorial_item_create" || code == "already_exists_tutorial_item") {
    StartTutorialInFishing();
  } else if (code == "not_enough_inventory_field1") {
    if (GameObject* camera = scenelookup::Required("Popup_Inven_Full", "Camera")) {
      camera->SetActive(true);
      scenelookup::SetLabel(*camera, "Anchor/popup_a-2/text", Text("178"));
    }
    Log::Warning("tutorial_item_create_fail.SharedObject2.GetInstance().g_TutorialNum:" + so.g_TutorialNum);
    Log::Warning("tutorial_item_create_fail.SharedObject2.GetInstance().g_CurTutorialIndex:" +
                 so.g_CurTutorialIndex);
    Log::Warning(std::string("tutorial_item_create_fail.SharedObject2.GetInstance().g_Tutorial8:") +
                 (so.g_Tutorial8 ? "True" : "False"));
    // The index is text and is compared as such. At "7" the new-quest flag is raised and the
    // remembered region, stage and quest number are emptied; at "5" the session stays as it was.
    // This happens even when the inventory popup was not found.
    if (so.g_CurTutorialIndex == "6" || so.g_CurTutorialIndex == "7" || so.g_CurTutorialIndex == "8") {
      so.g_NewQuestPopUp = true;
      so.g_BeforQuestRegionID.clear();
      so.g_BeforQuestStageID.clear();
      so.g_BeforQuestNum.clear();
    }
  }
}

void UnequipItem(const PacketReply& r) {
  // The my-info screen is refreshed by new requests, while any other screen leaves the work to the
  // bound step. The stats are asked for on both paths, since equipment was taken off.
  if (GameObject::Find("MyInfoManager")) {
    Kit().SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
    // Tab 2 shows list "3", the same pairing as in RequestOpenMyInfoTab; on another tab only the
    // equipment is asked for again.
    if (Session().m_MyRoomClickMenuIndex == 2) Kit().SendMyItemInfo("3", "Y", "");
  } else {
    DispatchTable::Call("RecvItemSupplyEquipOK", r);
  }
  Character().SendStatInfo();
}

constexpr const char* kMyInfoPopup = "Camera/Anchor/Panel/MyInfoPopup";

void SoldItem() {
  // "-1" marks that no item is selected. It is set before the screen test, so the sold item does
  // not stay selected when the answer arrives elsewhere.
  Session().SelectItemSeq = "-1";
  // The sale's follow-up is the my-info screen's.
  if (!scenelookup::Required("MyInfoManager")) return;
  Subsystems::Get<IMyItemReplies>().SellMyItem();
  RequestOpenMyInfoTab();
  Kit().SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
  Character().SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
  // Only the change from the first sale panel to the second depends on this popup; the requests
  // above have already gone out.
  if (GameObject* popup = scenelookup::Required("MyInfoUIPopup", kMyInfoPopup)) {
    scenelookup::SetActive(*popup, "Panel_popupSell1", false);
    scenelookup::SetActive(*popup, "Panel_popupSell2", true);
  }
}

void BoughtInventorySlot() {
  // The purchase can also be made away from the my-info screen, so both the manager and its popup
  // are optional here.
  if (GameObject::Find("MyInfoManager")) Subsystems::Get<IMyItemReplies>().BuyInventory();
  scenelookup::SetActive("Popup_NoInven", "Camera/Anchor/Panel_popup_noinven2", true);
  if (GameObject* popup = GameObject::Find("MyInfoUIPopup"))
    scenelookup::SetActive(*popup, std::string(kMyInfoPopup) + "/Panel_popupBuy1", false);
  Character().SendMainInfo(eScene::SCENE_DEFAULT);
  // Uses the tab index kept in the session, whichever screen is open.
  RequestOpenMyInfoTab();
}

// Stops the auto-fishing wait, then runs up to two follow-ups: one for the my-info screen and one
// for the fishing scene. They do not exclude each other, so an answer that meets both conditions
// runs both.
void Repaired() {
  SharedObject2& so = Session();
  so.currentAuto = false;
  so.waitAutoFishingPopup = false;
  so.AutoPopupCount = 0;
  if (GameObject* autoPanel = GameObject::Find("Panel_Autofishing_Ingame2"))
    scenelookup::SetActive(*autoPanel, "Panel_TopText", false);

  // On the my-info screen its repair popup must be there.
  GameObject* popup =
      GameObject::Find("MyInfoManager") ? scenelookup::Required("MyInfoUIPopup", kMyInfoPopup) : nullptr;
  if (popup) {
    scenelookup::SetActive(*popup, "PanelAllRepair1", false);
    Character().SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
    RequestOpenMyInfoTab();
    Kit().SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
    // The name is a lookup key and has to match the scene object letter for letter, unusual
    // spelling included.
    scenelookup::SetActive(*popup, "PanelAllrepaor2", true);
    // Refreshes the details of the selected item; after a sale the selection is "-1" and there is
    // nothing to ask for.
    if (so.SelectItemSeq != "-1") Kit().SendMyItemDetailInfo(so.SelectItemSeq, eScene::SCENE_MYITEM_INFO, "");
    Subsystems::Get<IMyItemReplies>().RepairOk();
  }

  // Either sign is enough to go on: a SendScene of SCENE_IN_GAME, or a shown "Ingame_Popup". With
  // SendScene at SCENE_MY_ROOM_INFO and no such popup, the work ends here.
  if (so.SendScene != eScene::SCENE_IN_GAME && !GameObject::Find("Ingame_Popup")) return;
  // Read once, so that the choice of popup and the closing step at the end agree even if a call in
  // between changes the session.
  const bool nibble = so.g_IsNibbleFising;
  if (nibble) {
    scenelookup::SetActive("Ingame_Popup", "Camera/Anchor/Panel/Panelrepaor2", true);
  } else {
    // The repair's follow-up in the fishing scene needs its controller.
    if (!scenelookup::Required("Ingame")) return;
    Subsystems::Get<IFishingPopups>().ShowRepairPopup();
  }
  Character().SendMainInfo(eScene::SCENE_REPAIR_OK);
  Kit().SendMyEquipInfo(eScene::SCENE_INGAME_REPAIR);
  Character().SendStatInfo();
  if (!nibble) scenelookup::SetActive("UI Root (2D)", "Camera_ui/Anchor_Right/PanelpopupEq", false);
}

// A gift taken singly is confirmed by a popup, the received-items list is emptied, and the main
// info, main scene and both mail lists are requested again. While all gifts are being taken, none
// of this happens per gift.
void EarnedGift(const PacketReply& r) {
  SharedObject2& so = Session();
  if (so.g_MailAllGet) {
    // Taking every gift: the next one is asked for when this answer is in.
    so.g_MainAllGet_NextGet = true;
    return;
  }
  r.analyzer.NoMsgShowPopup(Text("60"));
  Facts().ClearRecvItemList();
  Character().SendMainInfo(eScene::SCENE_MAIL_BOX);
  Subsystems::Get<IScenes>().SendMainSceneInfo(eScene::SCENE_MAIL_BOX);
  Social().SendMailNoteList();
  Social().SendMailGiftList();
}

void FailedGiftEarn(const PacketReply& r) {
  // The loading panel goes first, so it no longer covers the screen while the failure is handled.
  scenelookup::SetActive("UI Root (2D)", "Camera/Panel_Load", false);
  DispatchTable::Call("MailAttachAcceptFail", r);
  // Both lists are requested after a failure too, so the mailbox shows what the server still
  // holds.
  Social().SendMailNoteList();
  Social().SendMailGiftList();
}

void CollectionRewarded(const PacketReply& r) {
  // The two level flags are independent: one answer can raise the character level, the shop level,
  // both or neither.
  if (r.Str("lvl_up") == "Y") {
    const std::string level = Facts().BasicInfo().lvl;
    if (const auto lvl = engine::TryParseInt32(level)) {
      // The level is counted up from the stored one, because the main info is requested only at
      // the end of this function. A stored "12" gives 13. Text that is not a number skips the
      // popup, and the reward handling goes on.
      GLOBAL::iLevelUpValue = *lvl + 1;
      Subsystems::Get<IRewards>().ShowLevelPopUp(false);
    } else {
      Log::Error("collection_reward_ok: the character level \"" + level +
                 "\" is not a number; no level-up popup");
    }
  }
  if (r.Str("prod_lvl_up") == "Y") Subsystems::Get<IShop>().SendLevShop();

  // The collection book's reward buttons are redrawn, then the book asked for again.
  if (GameObject* next =
          scenelookup::Required("BackGround", "Camera/IndexAnchor/main_list/PanelInfo/PanelNext")) {
    GameObject* background = scenelookup::Required(*next, "Button_Reward/Background");
    // A missing background or sprite skips only the new image; the confirmation and the button
    // changes still follow.
    if (auto* sprite =
            background ? scenelookup::RequiredComponent<engine::UISprite>(*background, "UISprite") : nullptr)
      sprite->spriteName = "btn_sub7";
    r.analyzer.NoMsgShowPopup(Text("59"));
    scenelookup::SetActive(*next, "Button_Reward", false);
    scenelookup::SetActive(*next, "Button_RewardComp", true);
    scenelookup::SetActive(*next, "Button_RewardDefault", false);
  }
  // Sent even when the panel was not found, so the data is renewed on any screen.
  Character().SendMainInfo(eScene::SCENE_INDEX_BOOK);
  Subsystems::Get<ICollectionBook>().SendIndexBook();
}

}  // namespace

// Binds each handler under the res_id it answers. Functions that need nothing from the reply are
// wrapped in a lambda to fit the handler's signature.
void BindInlineReplies() {
  // Account.
  Bind("guest_to_kakao_fail", ShowLoginError);

  // Fishing and raids.
  Bind("super_raid_deal_ok", [](const PacketReply&) { DealSuperRaid(); });
  Bind("casting_fail", FailCasting);
  Bind("tutorial_item_create_ok", [](const PacketReply&) {
    // A plain test, because the answer may arrive outside the fishing scene, where no tutorial
    // step is started.
    if (GameObject::Find("Ingame")) StartTutorialInFishing();
  });
  Bind("tutorial_item_create_fail", FailTutorialItem);

  // Items of the my-info screen and the fishing scene.
  Bind("myitem_unequip_ok", UnequipItem);
  Bind("myitem_sell_ok", [](const PacketReply&) { SoldItem(); });
  Bind("myitem_slot_purchase_ok", [](const PacketReply&) { BoughtInventorySlot(); });
  Bind("myitem_repair_ok", [](const PacketReply&) { Repaired(); });

  // Mail and the collection book.
  Bind("mail_note_read_ok", [](const PacketReply&) { Social().SendMailNoteList(); });
  Bind("mail_gift_earn_ok", EarnedGift);
  Bind("mail_gift_earn_fail", FailedGiftEarn);
  Bind("collection_reward_ok", CollectionRewarded);
}
