/*
 * Reacts to answers about the account link, friends, refused raid joins and store purchases,
 * mostly by showing a popup and resetting session state. Bind enters each reaction in the dispatch
 * table under its res_id, and the dispatcher later calls it with the parsed answer. Purchase
 * answers are passed on to the callbacks held by the dispatcher, which a store screen may have
 * replaced. Popup objects are looked up anew for each answer, and a reaction tests for null before
 * it uses one.
 */
#include "net/replies/DispatcherReactions.h"

#include <string>

#include "core/globalfunc/GlobalFunc.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/GenericPopup.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/UIControls.h"
#include "platform/UIEvents.h"

using engine::GameObject;
using engine::Log;

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

/// Shows the generic popup's camera with `text` on its first panel.
void ShowBasicText(GameObject& basic, const std::string& text) {
  GameObject* camera = scenelookup::Required(basic, "Camera");
  if (!camera) return;
  // The text goes in before the camera is switched on, so the popup does not open with an earlier
  // message.
  scenelookup::SetLabel(*camera, "Anchor/popup_a-1/text", text);
  camera->SetActive(true);
}

constexpr const char* kLoginErrorPopup = "Camera/Anchor/Popup_Login_Error";

void CloseLoginErrorPopup() { scenelookup::SetActive("UI", kLoginErrorPopup, false); }

void ShowLoginError(const PacketReply& r) {
  Log::Debug("guest_to_kakao_fail");
  GameObject* popup = scenelookup::Required("UI", kLoginErrorPopup);
  if (!popup) return;
  // The popup is shown before its button is looked up: if the button is missing, the player still
  // sees the message, only without this close action.
  popup->SetActive(true);
  GameObject* button = scenelookup::Required(*popup, "bt1_2");
  auto* clicks = button ? scenelookup::RequiredComponent<engine::UIButton>(*button, "UIButton") : nullptr;
  if (!clicks) return;
  engine::EventDelegate::Add(
      clicks->onClick, engine::EventDelegate(&r.analyzer, "CloseLoginErrorPopup", CloseLoginErrorPopup));
}

}  // namespace

void DispatcherReactions::Bind() {
  // Account and friends.
  DispatchTable::Bind("guest_to_kakao_fail", ShowLoginError);
  DispatchTable::Bind("friend_kakao_fail", [](const PacketReply&) {
    GlobalFunc::LocalLanguagePopup("136");
    scenelookup::SetActiveIfThere("UI Root (2D)", "Camera/Anchor/Panel/Friends_Loading", false);
    scenelookup::SetActiveIfThere("UI Root (2D)", "Camera/Anchor/Panel/TitleButton", true);
  });
  DispatchTable::Bind("follow_friend_ok", [](const PacketReply& r) {
    const std::string message = r.Str("message");
    Log::Debug(message);
    if (GameObject* basic = scenelookup::Required("Popup_Basic"))
      ShowBasicText(*basic, generic_popup::ServerText(message));
  });
  DispatchTable::Bind("ClearGuestLogin", [](const PacketReply&) { Session().g_GuestLogin = false; });

  // Fishing.
  DispatchTable::Bind("super_raid_join_fail", [](const PacketReply& r) {
    // A refused join ends the join: a stage entry refused later must not load the fishing scene.
    Session().g_RaidStart = false;
    const std::string code = r.Str("code");
    // These two codes get the raid popup with the server's text for the code. Any other code, an
    // absent one included, falls through to the generic popup with the fixed text "99".
    if (code == "need_repair_field1" || code == "need_equipment_field1") {
      if (GameObject* popup = scenelookup::Required("UI", "Camera/Anchor/Popup_Raid_Error")) {
        scenelookup::SetLabel(*popup, "text", generic_popup::ServerText(code));
        popup->SetActive(true);
      }
      return;
    }
    GameObject* basic = scenelookup::Required("Popup_Basic");
    if (!basic) return;
    generic_popup::SetPopupAfter(*basic, r.res_id);
    ShowBasicText(*basic, CConvertKorean::GetText("99"));
  });

  // Store purchases.
  DispatchTable::Bind("iap_ready_ok", [](const PacketReply& r) {
    // The callback runs while currentIapId is still set, so it can read the id; it is emptied only
    // afterwards.
    r.analyzer.onReceiveIAPReady(true, r.Json());
    Session().currentIapId.clear();
  });
  DispatchTable::Bind("iap_ready_fail", [](const PacketReply& r) {
    Log::Debug("***TRX RESULT:iap_ready_fail");
    // On a refusal the id is emptied first, so the callback at the end no longer finds it in the
    // session and has to rely on the reply.
    Session().currentIapId.clear();
    GLOBAL::HideAndroidIndicator();
    r.analyzer.ShowPopup(r.Json());
    r.analyzer.onReceiveIAPReady(false, r.Json());
  });
  DispatchTable::Bind("iap_done_ok", [](const PacketReply& r) {
    // As with the ready answer, the callback comes before the clearing and can still read
    // purchase_id.
    r.analyzer.onReceiveIAPDone(true, r.Json());
    Session().purchase_id.clear();
  });
  DispatchTable::Bind("iap_done_fail", [](const PacketReply& r) {
    r.analyzer.ShowPopup(r.Json());
    // Cleared before the callback, so a purchase the callback starts does not have its new id
    // wiped here.
    Session().purchase_id.clear();
    r.analyzer.onReceiveIAPDone(false, r.Json());
  });
}
