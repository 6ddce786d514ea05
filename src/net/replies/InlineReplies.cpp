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
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/dispatch/SceneLookup.h"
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

void CloseLoginErrorPopup() {
  GameObject* ui = GameObject::Find("UI");
  GameObject* popup = ui ? ui->Child("Camera/Anchor/Popup_Login_Error") : nullptr;
  if (!popup) {
    Log::Warning("CloseLoginErrorPopup: no login error popup under UI");
    return;
  }
  popup->SetActive(false);
}

void ShowLoginError(const PacketReply& r) {
  Log::Debug("guest_to_kakao_fail");
  GameObject& ui = sceneobj::Find("UI");
  sceneobj::Child(ui, "Camera/Anchor/Popup_Login_Error").SetActive(true);
  GameObject& button = sceneobj::Child(ui, "Camera/Anchor/Popup_Login_Error/bt1_2");
  auto* clicks = button.GetComponent<engine::UIButton>();
  if (!clicks) throw sceneobj::MissingSceneObject("no UIButton on " + button.Path());
  engine::EventDelegate::Add(
      clicks->onClick, engine::EventDelegate(&r.analyzer, "CloseLoginErrorPopup", CloseLoginErrorPopup));
}

void DealSuperRaid() {
  SharedObject2& so = Session();
  so.g_FriendRaidAccumulateDamage = 0;
  so.g_SuperRaidClickOrCasting = true;
  Subsystems::Get<IFeedback>().StopVibe();
  Log::Debug("TRX *** PacketAnalyzer.res_id.CompareTo(super_raid_deal_ok)");
  Subsystems::Get<IFishingState>().SetGameState(eIngameState::eIngameState_Landing);
  so.g_RetryBtnClick = false;
}

void FailCasting(const PacketReply& r) {
  // Decided before the session's handling, which may end nibble fishing: a failed nibble cast
  // has no cast in the fishing scene to end.
  SharedObject2& so = Session();
  const bool nibble = so.g_IsNibbleFising;
  DispatchTable::Call("CastingFail", r);
  if (!nibble) {
    sceneobj::Find("Ingame");  // the fishing scene's controller must be there
    Subsystems::Get<ICasting>().CatchFail();
    Subsystems::Get<IFishingScene>().ResetIngame();
  }
  if (!so.IsAutoCasting) return;
  GameObject* autoPanel = GameObject::Find("Panel_Autofishing_Ingame");
  if (!autoPanel) return;
  sceneobj::Child(*autoPanel, "Button_off").SetActive(false);
  sceneobj::Child(*autoPanel, "Button_on").SetActive(true);
  const std::string code = r.Str("code");
  if (code == "not_enough_inventory_field1" || code == "need_repair_field1") return;
  GameObject& popup = sceneobj::Find("Ingame_Popup");
  sceneobj::Child(popup, "Camera/Anchor/Panel/Panel_popup_Auto").SetActive(true);
  sceneobj::SetLabel(sceneobj::Child(popup, "Camera/Anchor/Panel/Panel_popup_Auto/LabelAutoBait"),
                     Text("98"));
}

/// The guided tutorial step in the fishing scene, which must be there.
void StartTutorialInFishing() {
  sceneobj::Find("Ingame");
  Subsystems::Get<ITutorial>().StartTutorial(Session().g_CurTutorialIndex);
}

void FailTutorialItem(const PacketReply& r) {
  SharedObject2& so = Session();
  const std::string code = r.Str("code");
  if (code == "not_require_tutorial_item_create" || code == "already_exists_tutorial_item") {
    StartTutorialInFishing();
  } else if (code == "not_enough_inventory_field1") {
    GameObject& popup = sceneobj::Find("Popup_Inven_Full");
    sceneobj::Child(popup, "Camera").SetActive(true);
    sceneobj::SetLabel(sceneobj::Child(popup, "Camera/Anchor/popup_a-2/text"), Text("178"));
    Log::Warning("tutorial_item_create_fail.SharedObject2.GetInstance().g_TutorialNum:" + so.g_TutorialNum);
    Log::Warning("tutorial_item_create_fail.SharedObject2.GetInstance().g_CurTutorialIndex:" +
                 so.g_CurTutorialIndex);
    Log::Warning(std::string("tutorial_item_create_fail.SharedObject2.GetInstance().g_Tutorial8:") +
                 (so.g_Tutorial8 ? "True" : "False"));
    if (so.g_CurTutorialIndex == "6" || so.g_CurTutorialIndex == "7" || so.g_CurTutorialIndex == "8") {
      so.g_NewQuestPopUp = true;
      so.g_BeforQuestRegionID.clear();
      so.g_BeforQuestStageID.clear();
      so.g_BeforQuestNum.clear();
    }
  }
}

void UnequipItem(const PacketReply& r) {
  if (GameObject::Find("MyInfoManager")) {
    Kit().SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
    if (Session().m_MyRoomClickMenuIndex == 2) Kit().SendMyItemInfo("3", "Y", "");
  } else {
    DispatchTable::Call("RecvItemSupplyEquipOK", r);
  }
  Character().SendStatInfo();
}

void SoldItem() {
  Session().SelectItemSeq = "-1";
  sceneobj::Find("MyInfoManager");
  Subsystems::Get<IMyItemReplies>().SellMyItem();
  RequestOpenMyInfoTab();
  Kit().SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
  Character().SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
  GameObject& popup = sceneobj::Find("MyInfoUIPopup");
  sceneobj::Child(popup, "Camera/Anchor/Panel/MyInfoPopup/Panel_popupSell1").SetActive(false);
  sceneobj::Child(popup, "Camera/Anchor/Panel/MyInfoPopup/Panel_popupSell2").SetActive(true);
}

void BoughtInventorySlot() {
  if (GameObject::Find("MyInfoManager")) Subsystems::Get<IMyItemReplies>().BuyInventory();
  sceneobj::SetActive("Popup_NoInven", "Camera/Anchor/Panel_popup_noinven2", true);
  if (GameObject* popup = GameObject::Find("MyInfoUIPopup"))
    sceneobj::Child(*popup, "Camera/Anchor/Panel/MyInfoPopup/Panel_popupBuy1").SetActive(false);
  Character().SendMainInfo(eScene::SCENE_DEFAULT);
  RequestOpenMyInfoTab();
}

void Repaired() {
  SharedObject2& so = Session();
  so.currentAuto = false;
  so.waitAutoFishingPopup = false;
  so.AutoPopupCount = 0;
  if (GameObject* autoPanel = GameObject::Find("Panel_Autofishing_Ingame2"))
    sceneobj::Child(*autoPanel, "Panel_TopText").SetActive(false);

  if (GameObject::Find("MyInfoManager")) {
    GameObject& popup = sceneobj::Find("MyInfoUIPopup");
    sceneobj::Child(popup, "Camera/Anchor/Panel/MyInfoPopup/PanelAllRepair1").SetActive(false);
    Character().SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
    RequestOpenMyInfoTab();
    Kit().SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
    sceneobj::Child(popup, "Camera/Anchor/Panel/MyInfoPopup/PanelAllrepaor2").SetActive(true);
    if (so.SelectItemSeq != "-1") Kit().SendMyItemDetailInfo(so.SelectItemSeq, eScene::SCENE_MYITEM_INFO, "");
    Subsystems::Get<IMyItemReplies>().RepairOk();
  }

  if (so.SendScene != eScene::SCENE_IN_GAME && !GameObject::Find("Ingame_Popup")) return;
  const bool nibble = so.g_IsNibbleFising;
  if (nibble) {
    sceneobj::SetActive("Ingame_Popup", "Camera/Anchor/Panel/Panelrepaor2", true);
  } else {
    sceneobj::Find("Ingame");
    Subsystems::Get<IFishingPopups>().ShowRepairPopup();
  }
  Character().SendMainInfo(eScene::SCENE_REPAIR_OK);
  Kit().SendMyEquipInfo(eScene::SCENE_INGAME_REPAIR);
  Character().SendStatInfo();
  if (!nibble) sceneobj::SetActive("UI Root (2D)", "Camera_ui/Anchor_Right/PanelpopupEq", false);
}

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
  sceneobj::SetActive("UI Root (2D)", "Camera/Panel_Load", false);
  DispatchTable::Call("MailAttachAcceptFail", r);
  Social().SendMailNoteList();
  Social().SendMailGiftList();
}

void CollectionRewarded(const PacketReply& r) {
  if (r.Str("lvl_up") == "Y") {
    const std::string level = Facts().BasicInfo().lvl;
    if (const auto lvl = engine::TryParseInt32(level)) {
      GLOBAL::iLevelUpValue = *lvl + 1;
      Subsystems::Get<IRewards>().ShowLevelPopUp(false);
    } else {
      Log::Error("collection_reward_ok: the character level \"" + level +
                 "\" is not a number; no level-up popup");
    }
  }
  if (r.Str("prod_lvl_up") == "Y") Subsystems::Get<IShop>().SendLevShop();

  GameObject& next =
      sceneobj::Child(sceneobj::Find("BackGround"), "Camera/IndexAnchor/main_list/PanelInfo/PanelNext");
  GameObject& background = sceneobj::Child(next, "Button_Reward/Background");
  auto* sprite = background.GetComponent<engine::UISprite>();
  if (!sprite) throw sceneobj::MissingSceneObject("no UISprite on " + background.Path());
  sprite->spriteName = "btn_sub7";
  r.analyzer.NoMsgShowPopup(Text("59"));
  sceneobj::Child(next, "Button_Reward").SetActive(false);
  sceneobj::Child(next, "Button_RewardComp").SetActive(true);
  sceneobj::Child(next, "Button_RewardDefault").SetActive(false);

  Character().SendMainInfo(eScene::SCENE_INDEX_BOOK);
  Subsystems::Get<ICollectionBook>().SendIndexBook();
}

}  // namespace

void BindInlineReplies() {
  // Account.
  Bind("guest_to_kakao_fail", ShowLoginError);

  // Fishing and raids.
  Bind("super_raid_deal_ok", [](const PacketReply&) { DealSuperRaid(); });
  Bind("casting_fail", FailCasting);
  Bind("tutorial_item_create_ok", [](const PacketReply&) {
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
