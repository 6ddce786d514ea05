/*
 * Turns three server answers into popup changes and fresh requests. The handlers ignore the packet
 * itself, so new lists and figures come from the requests they send. They share the session
 * object: its open tab index decides which list is asked for again, and its selected item whether
 * a detail is.
 */
#include "inventory/answers/MyItemAnswers.h"

#include <string>

#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IFishingPopups.h"
#include "core/interfaces/IKitRequests.h"
#include "core/interfaces/IMyItemReplies.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"

using engine::GameObject;

namespace myitemanswers {
namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }
ICharacterRequests& Character() { return Subsystems::Get<ICharacterRequests>(); }
IKitRequests& Kit() { return Subsystems::Get<IKitRequests>(); }

/// Asks again for the list of the my-info tab that is open.
void RequestOpenMyInfoTab() {
  // The tab index is not the code sent: tab 1 asks with "2" and tab 2 with "3". An index outside 0
  // to 4 sends nothing.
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

constexpr const char* kMyInfoPopup = "Camera/Anchor/Panel/MyInfoPopup";

void SoldItem() {
  // Cleared before the screen check, so the sold item stays unselected even when the screen has
  // gone. Repaired() reads "-1" as no selection and then asks for no detail.
  Session().SelectItemSeq = "-1";
  // The sale's follow-up is the my-info screen's.
  if (!scenelookup::Required("MyInfoManager")) return;
  Subsystems::Get<IMyItemReplies>().SellMyItem();
  RequestOpenMyInfoTab();
  Kit().SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
  Character().SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
  if (GameObject* popup = scenelookup::Required("MyInfoUIPopup", kMyInfoPopup)) {
    scenelookup::SetActive(*popup, "Panel_popupSell1", false);
    scenelookup::SetActive(*popup, "Panel_popupSell2", true);
  }
}

void BoughtInventorySlot() {
  // Only this step depends on the my-info screen; the popups are tried and the requests sent
  // without it too.
  if (GameObject::Find("MyInfoManager")) Subsystems::Get<IMyItemReplies>().BuyInventory();
  scenelookup::SetActive("Popup_NoInven", "Camera/Anchor/Panel_popup_noinven2", true);
  if (GameObject* popup = GameObject::Find("MyInfoUIPopup"))
    scenelookup::SetActive(*popup, std::string(kMyInfoPopup) + "/Panel_popupBuy1", false);
  Character().SendMainInfo(eScene::SCENE_DEFAULT);
  RequestOpenMyInfoTab();
}

void Repaired() {
  SharedObject2& so = Session();
  // The auto-fishing flags are reset first, because the returns further down would otherwise skip
  // them.
  so.currentAuto = false;
  so.waitAutoFishingPopup = false;
  so.AutoPopupCount = 0;
  if (GameObject* autoPanel = GameObject::Find("Panel_Autofishing_Ingame2"))
    scenelookup::SetActive(*autoPanel, "Panel_TopText", false);

  // On the my-info screen its repair popup must be there.
  GameObject* popup =
      GameObject::Find("MyInfoManager") ? scenelookup::Required("MyInfoUIPopup", kMyInfoPopup) : nullptr;
  // This part and the fishing part below are not alternatives: one answer can run both.
  if (popup) {
    scenelookup::SetActive(*popup, "PanelAllRepair1", false);
    Character().SendMainInfo(eScene::SCENE_MY_ROOM_INFO);
    RequestOpenMyInfoTab();
    Kit().SendMyEquipInfo(eScene::SCENE_MY_ROOM_INFO);
    scenelookup::SetActive(*popup, "PanelAllrepaor2", true);
    if (so.SelectItemSeq != "-1") Kit().SendMyItemDetailInfo(so.SelectItemSeq, eScene::SCENE_MYITEM_INFO, "");
    Subsystems::Get<IMyItemReplies>().RepairOk();
  }

  // Either sign of the fishing scene is enough: the request was sent from there, or its popup
  // object exists.
  if (so.SendScene != eScene::SCENE_IN_GAME && !GameObject::Find("Ingame_Popup")) return;
  // Read once, so the popup shown now and the panel hidden at the end follow the same case.
  const bool nibble = so.g_IsNibbleFising;
  if (nibble) {
    scenelookup::SetActive("Ingame_Popup", "Camera/Anchor/Panel/Panelrepaor2", true);
  } else {
    // The repair's follow-up in the fishing scene needs its controller.
    if (!scenelookup::Required("Ingame")) return;
    Subsystems::Get<IFishingPopups>().ShowRepairPopup();
  }
  // Reached in both cases, with or without a nibble, but not when the controller is missing.
  Character().SendMainInfo(eScene::SCENE_REPAIR_OK);
  Kit().SendMyEquipInfo(eScene::SCENE_INGAME_REPAIR);
  Character().SendStatInfo();
  if (!nibble) scenelookup::SetActive("UI Root (2D)", "Camera_ui/Anchor_Right/PanelpopupEq", false);
}

}  // namespace

void Bind() {
  DispatchTable::Bind("myitem_sell_ok", [](const PacketReply&) { SoldItem(); });
  DispatchTable::Bind("myitem_slot_purchase_ok", [](const PacketReply&) { BoughtInventorySlot(); });
  DispatchTable::Bind("myitem_repair_ok", [](const PacketReply&) { Repaired(); });
}

}  // namespace myitemanswers
