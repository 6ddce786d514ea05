#include "net/dispatch/PacketAnalyzer_fishing.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/ICharacterModel.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IFeedback.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "core/util/AnswerMember.h"
#include "data/CConvertKorean.h"
#include "net/dispatch/GenericPopup.h"
#include "net/dispatch/NetworkErrPopup.h"
#include "net/requests/PacketSender.h"
#include "net/transport/NetworkManager.h"
#include "net/transport/PacketLog.h"
#include "net/web/WebNetRoutine.h"
#include "platform/Files.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/NetText.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/UIScrollView.h"

using engine::GameObject;
using engine::Log;

// The reply time-out only raises the popup: a connection must outlive it by far, so that a late
// answer is still received (the setting "net.receive_timeout_ms" can change the default).
static_assert(cNetwork::kDefaultReceiveTimeoutMs >= 5 * 1000 * PacketAnalyzer_fishing::kReplyTimeOut);

void PacketAnalyzer_fishing::Awake() {
  // Only ever shorter: a road that tests a late answer need not sit out the full 20 s, and a
  // longer deadline would outlast the connection that keeps the late answer.
  replyTimeOut_ = kReplyTimeOut;
  const long long ms = engine::Settings::GetInt("net.reply_timeout_ms", 0);
  if (ms == 0) return;
  if (ms < 0 || ms > static_cast<long long>(1000 * kReplyTimeOut)) {
    Log::Warning("net.reply_timeout_ms " + std::to_string(ms) + " is not between 1 and " +
                 std::to_string(static_cast<int>(1000 * kReplyTimeOut)) + "; the reply time-out stays " +
                 std::to_string(static_cast<int>(kReplyTimeOut)) + " s");
    return;
  }
  replyTimeOut_ = static_cast<float>(ms) / 1000.0f;
}

namespace {

void ShowPopupCamera(const char* popup, bool active) { scenelookup::SetActive(popup, "Camera", active); }

/// The status answer's verdict: true closed, false open, nothing when it says neither. Reads
/// "server_close" ("true"/"false" in any case), else the status code the endpoint answers
/// with (0 open, 3 open but a store update is due, anything else closed).
std::optional<bool> ServerClosed(const std::string& body) {
  std::string error;
  const std::optional<nlohmann::json> parsed =
      engine::JsonInput::Parse(body, engine::JsonKind::StatusAnswer, error);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const nlohmann::json& j = *parsed;
  if (j.contains("server_close")) {
    const std::string flag = engine::AsciiLower(AnswerText(j, "server_close"));
    if (flag == "true") return true;
    if (flag == "false") return false;
    return std::nullopt;
  }
  // Read as the launcher reads it: a number or its text alike.
  if (const std::optional<std::string> code = AnswerMember(j, "code"); code && !code->empty()) {
    return *code != "0" && *code != "3";
  }
  return std::nullopt;
}

/// Whether the fishing round still waits for the answer `resId`: it settled a request sent in the
/// phase the round is in now. Otherwise one warning with the phase, and false.
bool RoundWaitsFor(const std::string& resId, bool settled, const std::string& askedPhase) {
  const std::string phase = PacketSender::RoundPhaseNow();
  if (!settled) {
    Log::Warning("TRX " + resId + " in round phase \"" + phase + "\": no request of it pending; dropped");
    return false;
  }
  if (askedPhase != phase) {
    Log::Warning("TRX " + resId + " in round phase \"" + phase + "\": asked in phase \"" + askedPhase +
                 "\"; dropped");
    return false;
  }
  return true;
}

bool HostComExists() { return GameObject::Find("HostCom") != nullptr; }

/// A popup missing from the scene is logged once; the time-out and the re-check go on without it.
void ShowNetworkErrorPopup() {
  if (NetworkErrPopup* popup = NetworkErrPopup::OnScene()) {
    popup->ShowNetworkErrPopup();
  } else {
    scenelookup::ErrorOnce("missing scene object Popup_NetError with its NetworkErrPopup; step skipped");
  }
}

}  // namespace

void PacketAnalyzer_fishing::Update() {
  SharedObject2* so = SharedObject2::GetInstance();
  if (so->m_SendPacketList.empty()) {
    so->m_ShowIndicator = true;
    so->m_PacketWaitTime = 0;
  } else {
    if (so->m_ShowIndicator) {
      if (HostComExists()) GLOBAL::ShowAndroidIndicator();
      so->m_ShowIndicator = false;
    }
    CheckTime();
  }
  PacketListCheck();
  SocketListCheck();
}

void PacketAnalyzer_fishing::CheckTime() {
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_PacketWaitTime += engine::Time::deltaTime();
  if (so->m_PacketWaitTime < replyTimeOut_) {
    recheckedThisWait_ = false;
    reportedThisWait_ = false;
    return;
  }
  // The time-out runs again on every frame until the wait starts again; its report, the same
  // on each of them, is written on the first.
  const bool report = !reportedThisWait_;
  reportedThisWait_ = true;
  if (report) Log::Debug("============================================> PacketErrorPopup!!!!!");
  RemoveDuplicatePending(report);
  // Once the server is known to be closed its own popup stays in front.
  if (GLOBAL::isCloseServer) return;
  ShowNetworkErrorPopup();
  // One re-check per time-out: a new one only once a reply, an "open" answer or a button has
  // started the wait again.
  if (!recheckedThisWait_ && !recheck_.IsRunning()) {
    recheckedThisWait_ = true;
    recheck_ = StartCoroutine(coCheckServerStatus(), "coCheckServerStatus");
  }
}

void PacketAnalyzer_fishing::RemoveDuplicatePending(bool report) {
  auto& list = SharedObject2::GetInstance()->m_SendPacketList;
  bool removed = true;
  while (removed) {
    removed = false;
    for (size_t i = 0; i < list.size() && !removed; ++i) {
      if (report) Log::Debug("TRX m_SendPacketList[" + std::to_string(i) + "].m_ReqID:" + list[i].m_ReqID);
      for (size_t j = 0; j < list.size(); ++j) {
        if (j != i && list[j].m_ReqID == list[i].m_ReqID) {
          Log::Debug("=== Delete Same Packet => (" + list[i].m_ReqID + ")");
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          removed = true;
          break;
        }
      }
    }
  }
}

engine::Routine PacketAnalyzer_fishing::coCheckServerStatus() {
  WebNet web(GLOBAL::GetCheckServerStatusURL(),
             static_cast<std::int64_t>(engine::JsonInput::MaxBytes(engine::JsonKind::StatusAnswer)));
  co_await RunWebNet(web);
  if (!web.error.empty()) {
    Log::Error("server status re-check failed: " + web.error + " " + engine::BoundedForLog(web.text()));
    co_return;
  }
  const std::string body = web.text();
  const std::optional<bool> closed = ServerClosed(body);
  if (!closed) {
    Log::Error("server status re-check: no verdict in the answer: " + engine::BoundedForLog(body));
    co_return;
  }
  GLOBAL::isCloseServer = *closed;
  if (*closed) {
    ShowPopupCamera("Popup_NetError", false);
    ShowPopupCamera("Popup_Server_Close", true);
    co_return;
  }
  GLOBAL::HideAndroidIndicator();
  ShowNetworkErrorPopup();
  SharedObject2* so = SharedObject2::GetInstance();
  so->m_PacketWaitTime = 0;
  so->m_IsSendPacket = false;
}

void PacketAnalyzer_fishing::PacketListCheck() {
  // Texts that arrive during the pass wait for the next frame.
  const std::vector<std::string> texts = NetworkManager::GetInstance()->m_PacketList->TakeAll();
  for (const std::string& text : texts) {
    try {
      Dispatch(text);
    } catch (const std::exception& e) {
      Log::Error(std::string("Recv Error : ") + e.what());
    } catch (...) {
      Log::Error("Recv Error : unknown error");
    }
  }
  if (!texts.empty() && HostComExists()) GLOBAL::HideAndroidIndicator();
}

void PacketAnalyzer_fishing::Dispatch(const std::string& text) {
  std::string error;
  std::optional<engine::AnswerDocument> parsed = engine::AnswerDocument::Parse(text, error);
  if (parsed && !parsed->IsObject()) error = "not a JSON object";
  if (!error.empty()) {
    Log::Error("Recv Error : " + error + ": " + engine::BoundedForLog(PacketLog::Redact(text)));
    return;
  }
  const engine::AnswerDocument& reply = *parsed;
  const engine::JsonScalar id = reply.Member("res_id");
  if (id.kind != engine::JsonScalar::Kind::String) {
    Log::Error("Recv Error : no res_id: " + engine::BoundedForLog(PacketLog::Redact(text)));
    return;
  }
  const std::string resId(id.text);

  SharedObject2* so = SharedObject2::GetInstance();
  // The answer is acted on for the screen its request named, whatever was sent since.
  std::optional<eScene> asked;
  std::optional<std::string> request;
  std::string askedPhase;
  bool settled = false;
  const DispatchRow* row = DispatchTable::Find(resId);
  const bool bareId = row && row->settlesOwnId;
  std::erase_if(so->m_SendPacketList, [&](const PacketData& p) {
    if (p.m_ReqID + "_ok" != resId && p.m_ReqID + "_fail" != resId && !(bareId && p.m_ReqID == resId))
      return false;
    so->m_PacketWaitTime = 0;
    if (!settled) {
      asked = p.m_Scene;
      request = p.m_PackData;
      askedPhase = p.m_RoundPhase;
    }
    settled = true;
    return true;
  });

  // The wait the network-error popup reported is over: a late answer takes it down, so it does
  // not stay over the round the answer went on with (its "back to title" would abandon it).
  if (settled) NetworkErrPopup::CloseAfterLateAnswer();

  if (GameObject::Find("SceneManager")) {
    Log::Debug("(" + std::to_string(SharedObject2::recvcheck) +
               ")icurScene : " + std::to_string(Subsystems::Get<IScenes>().CurLevel()));
  }
  ++SharedObject2::recvcheck;
  Log::Debug("TRX res_id:" + engine::BoundedForLog(resId));

  // The answer says the server is closed by its id or by a member of that name in an object
  // anywhere in it; text values never count, so words a player typed (mail, notes, names) cannot
  // raise the popup. Only a text that holds the word can have such a member: the rest are not walked.
  if (resId == "server_close" ||
      (text.find("server_close") != std::string::npos && reply.HasMemberNamed("server_close"))) {
    ShowPopupCamera("Popup_Server_Close", true);
    return;
  }
  if (!row) {
    // Not an answer the client acts on; said, so a screen that never opens leaves a trace.
    const std::optional<std::string> code = AnswerMember(reply, "code");
    Log::Warning("TRX no dispatch row handles " + engine::BoundedForLog(resId) +
                 (code ? " (code " + engine::BoundedForLog(*code) + ")" : std::string()) + "; ignored");
    return;
  }
  if (row->onlyWhenAsked && !settled) {
    Log::Warning("TRX " + resId + " answers no pending request; dropped");
    return;
  }
  if (row->roundAnswer && !RoundWaitsFor(resId, settled, askedPhase)) return;
  RunRow(*row, PacketReply{*this, reply, text, resId, *row, asked, std::move(request)});
}

void PacketAnalyzer_fishing::RunRow(const DispatchRow& row, const PacketReply& reply) {
  if (!DispatchTable::IsRowBound(row)) {
    // A row of a subsystem still to come: its stand-in, counted with the others.
    Subsystems::LogUnboundCall("dispatch row " + reply.res_id + " (" + std::string(row.handler) + ")");
    return;
  }
  if (!row.logBefore.empty()) Log::Debug(row.logBefore);
  if (!row.before.empty()) DispatchTable::Call(row.before, reply);
  if (!row.handler.empty()) DispatchTable::Call(row.handler, reply);
  if (!row.after.empty()) DispatchTable::Call(row.after, reply);
  switch (row.popup) {
    case FailurePopup::ShowPopup:
      ShowPopup(reply.Json());
      break;
    case FailurePopup::ShopErrorCode:
      ShopErrorCode(reply.Json());
      break;
    case FailurePopup::None:
      break;
  }
  if (!row.logAfter.empty()) Log::Debug(row.logAfter);
}

void PacketAnalyzer_fishing::SocketListCheck() { NetworkManager::GetInstance()->DropFinished(); }

engine::Routine PacketAnalyzer_fishing::Delay() {
  co_await engine::WaitForSeconds(1.5);
  Subsystems::Get<IFeedback>().SetVibrator("2");
}

engine::Routine PacketAnalyzer_fishing::ResetScrollViewPosition(engine::Weak<GameObject> grid) {
  co_await engine::EndOfFrame();
  if (!grid) co_return;
  if (auto* view = grid->GetComponentInParent<engine::UIScrollView>()) view->ResetPosition();
}

// Failure popups.

void PacketAnalyzer_fishing::ShowPopup(const nlohmann::json& reply) {
  const std::string code = JsonText(reply, "code");
  Log::Debug("code : " + code);
  std::string msg = generic_popup::ServerText(code);
  if (msg.empty()) {
    // A code the server-text table lacks still tells the player something went wrong.
    Log::Warning("failure code \"" + code + "\" has no server text; showing the general error");
    msg = generic_popup::ServerText(generic_popup::kGeneralErrorKey);
  }
  Log::Debug("msg : " + msg);
  const std::string resId = JsonText(reply, "res_id");

  GameObject* popup = GameObject::Find("Popup_Basic");
  if (!popup) return;
  generic_popup::SetPopupAfter(*popup, resId);
  GameObject* panel = scenelookup::Required(*popup, "Camera/Anchor/popup_a-1");
  if (!panel) return;

  if (resId == "signup_fail" || resId == "aquarium_purchase_fail" || resId == "aquarium_move_fish_fail" ||
      resId == "follow_friend_fail") {
    scenelookup::SetActive(*popup, "Camera", true);
    generic_popup::ShowBasic(generic_popup::BasicPopup(*popup), msg);
    return;
  }
  if (resId == "event_aqua_info_fail") {
    scenelookup::SetActive("UI Root (2D)", "Camera", false);
    scenelookup::SetActive("WaitLoading", "Camera", false);
    SharedObject2::GetInstance()->showwaitloadingback = false;
    scenelookup::SetLabel(*panel, "text", msg);
    scenelookup::SetActive(*popup, "Camera", true);
    panel->SetActive(true);
    return;
  }
  Subsystems::Get<ICharacterModel>().InitRevisionPenal();
  panel->SetActive(true);
  generic_popup::ShowBasic(generic_popup::BasicPopup(*popup), msg);
  if (GameObject* friendInfo = GameObject::Find("FriendInfoManager"))
    Subsystems::Get<ISocial>().ResetFriendship(*friendInfo);
}

void PacketAnalyzer_fishing::NoMsgShowPopup(const std::string& msg) {
  if (GameObject* popup = scenelookup::Required("Popup_Basic"))
    generic_popup::ShowBasic(generic_popup::BasicPopup(*popup), msg);
}

void PacketAnalyzer_fishing::ShopErrorCode(const nlohmann::json& reply) {
  const std::string code = JsonText(reply, "code");
  if (code == "not_enough_inventory_field1") {
    // The inventory check opens the inventory-full or enlargement popup.
    Subsystems::Get<ICharacterRequests>().SendInventoryInfo(eScene::SCENE_LUCK, JsonText(reply, "field1"));
  } else if (code == "not_enough_gold") {
    GlobalFunc::ShowAskExchange("90", "Gold");
  } else if (code == "not_enough_cash") {
    GlobalFunc::ShowAskExchange("91", "Cash");
  } else if (code == "no_more_extend_inventory") {
    if (GameObject* camera = scenelookup::Required("Popup_Inven_Full", "Camera")) {
      camera->SetActive(true);
      scenelookup::SetLabel(*camera, "Anchor/popup_a-2/text", JsonText(reply, "message"));
    }
  }
}
