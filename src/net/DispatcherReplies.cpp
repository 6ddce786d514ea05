// The failure popups and the answers the dispatcher handles by itself.
#include <string>

#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/ICharacter.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/Subsystems.h"
#include "core/language/LocalHelper.h"
#include "core/popups/PopupAfter.h"
#include "core/popups/PopupBasic.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "data/CConvertKorean.h"
#include "net/PacketAnalyzer_fishing.h"
#include "net/SceneLookup.h"
#include "platform/Log.h"

using engine::GameObject;
using engine::Log;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

std::string ServerText(const std::string& code) { return LocalHelper::GetLangServer(code).txt; }

// Throws when the component is missing, so callers get a reference they need not test.
PopupBasic& BasicPopup(GameObject& popup) {
  auto* basic = popup.GetComponent<PopupBasic>();
  if (!basic) throw sceneobj::MissingSceneObject("no PopupBasic on " + popup.Path());
  return *basic;
}

/// Shows the generic popup's camera object with an empty title and `text`.
void ShowBasic(PopupBasic& basic, const std::string& text) {
  sceneobj::SetActive(basic.CameraObj, "PopupBasic.CameraObj", true);
  sceneobj::SetLabel(basic.title, "PopupBasic.title", "");
  sceneobj::SetLabel(basic.txt, "PopupBasic.txt", text);
}

// Leaves the reply's id on the panel's PopupAfter. It has to be written for each new failure, or
// the panel would still hold the id of an earlier one.
void SetPopupAfter(GameObject& popupBasic, const std::string& resId) {
  GameObject& panel = sceneobj::Child(popupBasic, "Camera/Anchor/popup_a-1");
  auto* after = panel.GetComponent<PopupAfter>();
  if (!after) throw sceneobj::MissingSceneObject("no PopupAfter on " + panel.Path());
  after->res_id = resId;
}

// Opens the exchange question and records popupType in the session, so the text and the type must
// be passed as a matching pair, such as "90" with "Gold".
void ShowAskExchange(const char* textNumber, const char* popupType) {
  GameObject& camera = sceneobj::Child(sceneobj::Find("Popup_Ask_Exchange"), "Camera");
  camera.SetActive(true);
  sceneobj::SetLabel(sceneobj::Child(camera, "Anchor/Panel_popupBuy1/LabelQuestion"),
                     CConvertKorean::GetText(textNumber));
  Session().g_CurPopupType = popupType;
}

// The name must be one that DispatchTable::Names lists, or the table throws std::logic_error.
// Binding a name again replaces its handler.
void Bind(std::string_view name, ReplyHandler handler) { DispatchTable::Bind(name, std::move(handler)); }

}  // namespace

// Shows a failure reply in the generic popup. The reply's code selects the server text, while its
// res_id selects how the popup is opened and what else is put back. The id is stored on the panel
// before the branches, so each of them leaves it set.
void PacketAnalyzer_fishing::ShowPopup(const nlohmann::json& reply) {
  const std::string code = JsonText(reply, "code");
  Log::Debug("code : " + code);
  const std::string msg = ServerText(code);
  Log::Debug("msg : " + msg);
  const std::string resId = JsonText(reply, "res_id");

  GameObject* popup = GameObject::Find("Popup_Basic");
  // In a scene without the popup the message reaches only the debug log, and none of the clean-up
  // below runs.
  if (!popup) return;
  SetPopupAfter(*popup, resId);
  GameObject& panel = sceneobj::Child(*popup, "Camera/Anchor/popup_a-1");

  // These four open the popup and stop here, without the InitRevisionPenal call and the friendship
  // reset that other failures get.
  if (resId == "signup_fail" || resId == "aquarium_purchase_fail" || resId == "aquarium_move_fish_fail" ||
      resId == "follow_friend_fail") {
    sceneobj::Child(*popup, "Camera").SetActive(true);
    ShowBasic(BasicPopup(*popup), msg);
    return;
  }
  // Ends the loading state before the message appears: the scene's camera and the waiting screen
  // go off and the session flag is lowered. The text goes straight to the panel's label, so the
  // title keeps what it had.
  if (resId == "event_aqua_info_fail") {
    sceneobj::SetActive("UI Root (2D)", "Camera", false);
    sceneobj::SetActive("WaitLoading", "Camera", false);
    Session().showwaitloadingback = false;
    sceneobj::SetLabel(sceneobj::Child(panel, "text"), msg);
    sceneobj::Child(*popup, "Camera").SetActive(true);
    panel.SetActive(true);
    return;
  }
  Subsystems::Get<ICharacter>().InitRevisionPenal();
  panel.SetActive(true);
  ShowBasic(BasicPopup(*popup), msg);
  // The friendship reset needs the manager object, so it is skipped in scenes that do not have
  // one.
  if (GameObject* friendInfo = GameObject::Find("FriendInfoManager"))
    Subsystems::Get<ISocial>().ResetFriendship(*friendInfo);
}

// Shows msg as given, without looking up a server code. It does not write PopupAfter's res_id,
// unlike ShowPopup.
void PacketAnalyzer_fishing::NoMsgShowPopup(const std::string& msg) {
  ShowBasic(BasicPopup(sceneobj::Find("Popup_Basic")), msg);
}

// Chooses the popup by the reply's code, and a code not named here shows nothing. For example
// "not_enough_cash" asks question "91" and records "Cash", while a full inventory shows the
// reply's own message without a text lookup.
void PacketAnalyzer_fishing::ShopErrorCode(const nlohmann::json& reply) {
  const std::string code = JsonText(reply, "code");
  if (code == "not_enough_inventory_field1") {
    // The inventory check opens the inventory-full or enlargement popup.
    Subsystems::Get<ICharacter>().SendInventoryInfo(eScene::SCENE_LUCK, JsonText(reply, "field1"));
  } else if (code == "not_enough_gold") {
    ShowAskExchange("90", "Gold");
  } else if (code == "not_enough_cash") {
    ShowAskExchange("91", "Cash");
  } else if (code == "no_more_extend_inventory") {
    GameObject& camera = sceneobj::Child(sceneobj::Find("Popup_Inven_Full"), "Camera");
    camera.SetActive(true);
    sceneobj::SetLabel(sceneobj::Child(camera, "Anchor/popup_a-2/text"), JsonText(reply, "message"));
  }
}

// Binds handlers under the names the dispatch rows use, which need not be the row's main handler:
// "follow_friend_ok" is the step after RecvFollowFriendOK, and "iap_done_ok" the one after
// RecvPurchaseDone. The lambdas capture nothing and reach the analyzer through the reply, so a
// binding does not hold on to one analyzer object.
void PacketAnalyzer_fishing::BindOwnHandlers() {
  // Account and friends.
  Bind("friend_kakao_fail", [](const PacketReply&) {
    GlobalFunc::LocalLanguagePopup("136");
    sceneobj::SetActive("UI Root (2D)", "Camera/Anchor/Panel/Friends_Loading", false);
    sceneobj::SetActive("UI Root (2D)", "Camera/Anchor/Panel/TitleButton", true);
  });
  Bind("follow_friend_ok", [](const PacketReply& r) {
    const std::string message = r.Str("message");
    Log::Debug(message);
    GameObject& camera = sceneobj::Child(sceneobj::Find("Popup_Basic"), "Camera");
    // The reply's message is used as a server text code here, not shown as it came.
    sceneobj::SetLabel(sceneobj::Child(camera, "Anchor/popup_a-1/text"), ServerText(message));
    camera.SetActive(true);
  });
  Bind("server_property_ok", [](const PacketReply& r) {
    Session().g_AppleReqYN = r.Str("apple_req_yn");
    Log::Debug("*** Apple YN : " + Session().g_AppleReqYN);
    // Exactly "Y" shows the background; another value, such as "y" or "N", hides it.
    sceneobj::SetActive("UI", "Camera/Anchor/Panel_Top/ButtonRally/Background",
                        r.Str("event_page_yn") == "Y");
  });
  // Runs as the step after RecvSecedeOK in the secede_ok row.
  Bind("ClearGuestLogin", [](const PacketReply&) { Session().g_GuestLogin = false; });

  // Fishing.
  Bind("giveup_nibble_ok", [](const PacketReply&) {
    sceneobj::SetActive("UI", "Camera/Anchor/Panel_AutoBite/Button_Bite", false);
    sceneobj::SetActive("UI", "Camera/Anchor/Panel_AutoBite/Button_OFF", true);
    Session().g_IsNibbleFising = false;
  });
  Bind("super_raid_join_fail", [](const PacketReply& r) {
    const std::string code = r.Str("code");
    // These two codes have their own popup in the scene's UI and show the server's text. Other
    // codes fall through to the generic popup with the fixed text "99", whatever the code was.
    if (code == "need_repair_field1" || code == "need_equipment_field1") {
      GameObject& popup = sceneobj::Child(sceneobj::Find("UI"), "Camera/Anchor/Popup_Raid_Error");
      sceneobj::SetLabel(sceneobj::Child(popup, "text"), ServerText(code));
      popup.SetActive(true);
      return;
    }
    GameObject& basic = sceneobj::Find("Popup_Basic");
    SetPopupAfter(basic, r.res_id);
    GameObject& camera = sceneobj::Child(basic, "Camera");
    sceneobj::SetLabel(sceneobj::Child(camera, "Anchor/popup_a-1/text"), CConvertKorean::GetText("99"));
    camera.SetActive(true);
  });
  Bind("retry_fail", [](const PacketReply&) {
    sceneobj::SetActive("Ingame/LandingX", "UI Root (2D)/Camera/Anchor/Panel/Panel", true);
  });
  Bind("enter_stage_fail", [](const PacketReply& r) {
    if (Session().g_RaidStart) {
      // A raid enters its stage even when the server refuses the entry.
      Log::Debug("Raid Go");
      DispatchTable::Call("EnterRaidStage", r);
    } else {
      // The row for this reply names no popup, so the handler has to show the failure itself.
      r.analyzer.ShowPopup(r.json);
    }
  });

  // Items.
  Bind("myitem_info_ok", [](const PacketReply& r) {
    // One reply serves three screens, and synthState tells which of them asked: 5 goes to the
    // synth handler, 105 to the trans handler, and a value such as 0 to the plain item detail.
    switch (Session().synthState) {
      case 5:
        DispatchTable::Call("RecvSynthItemDetailInfoOK", r);
        break;
      case 105:
        DispatchTable::Call("RecvTransItemDetailInfoOK", r);
        break;
      default:
        DispatchTable::Call("RecvMyitemDetailInfoOK", r);
        break;
    }
  });
  Bind("myitem_repair_all_equpied_cost_fail",
       [](const PacketReply&) { GlobalFunc::LocalLanguagePopup("83"); });

  // Mail.
  Bind("mail_note_send_ok", [](const PacketReply& r) {
    r.analyzer.NoMsgShowPopup(CConvertKorean::GetText("61"));
    sceneobj::SetActive("UI Root (2D)", "Camera/Anchor/Panel_popup/Panel_write", false);
  });

  // Shop: these rows then show the shop error popup.
  Bind("prod_pruchase_fail", [](const PacketReply&) { Session().g_AutoBaitShop = false; });
  Bind("gacha_exec_fail", [](const PacketReply&) {
    sceneobj::SetActive("UI Root (2D)", "Camera/Anchor/Anchor/PanelBg/Sprite_turchx", false);
  });

  // Store purchases.
  Bind("iap_ready_ok", [](const PacketReply& r) {
    // The callback runs before the id is cleared, so currentIapId still holds its value during it.
    // In the failure handler below the id is already empty by then.
    r.analyzer.onReceiveIAPReady(true, r.json);
    Session().currentIapId.clear();
  });
  Bind("iap_ready_fail", [](const PacketReply& r) {
    Log::Debug("***TRX RESULT:iap_ready_fail");
    Session().currentIapId.clear();
    GLOBAL::HideAndroidIndicator();
    r.analyzer.ShowPopup(r.json);
    r.analyzer.onReceiveIAPReady(false, r.json);
  });
  Bind("iap_done_ok", [](const PacketReply& r) {
    r.analyzer.onReceiveIAPDone(true, r.json);
    Session().purchase_id.clear();
  });
  Bind("iap_done_fail", [](const PacketReply& r) {
    // The popup comes first and the callback last, so purchase_id is already empty when the
    // callback learns of the failure.
    r.analyzer.ShowPopup(r.json);
    Session().purchase_id.clear();
    r.analyzer.onReceiveIAPDone(false, r.json);
  });
}
