#include "app/login/LoginReplies.h"

#include "app/GameSaver.h"
#include "app/login/Title.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/IApp.h"
#include "core/interfaces/ICharacter.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Log.h"

namespace {

void MoveTo(const char* scene, bool loading) {
  SharedObject2::GetInstance()->NextScene = scene;
  Subsystems::Get<IApp>().MoveLoadingScene(loading);
}

void RecvLoginOk(const PacketReply& r) {
  auto& so = *SharedObject2::GetInstance();
  const std::string tutorial = r.Str("curr_tutorial_id");
  so.g_CurTutorialIndex = tutorial;
  so.g_TutorialNibbleIndex = tutorial;
  const bool opening = tutorial == "1" || tutorial == "2" || tutorial == "3";
  so.m_IsTutorial = opening;
  so.m_StopIngame = opening;
  if (opening) so.g_TutorialNum = tutorial;
  const std::string charId = r.Str("char_id");
  GameDataObject::GetInstance()->m_sLastPlayID = charId;
  so.UserID = charId;
  MoveTo("Scene_main", true);
  // The platform friend list ("friend_kakao") is the friends subsystem's request; it is sent
  // from there once that subsystem is in place.
}

void RecvLoginFail(const PacketReply& r) {
  const std::string code = r.Str("code");
  if (code == kNoCharacterCode) {
    MoveTo("Scene_Character", false);
    return;
  }
  engine::Log::Warning("login refused: code \"" + code + "\"");
  if (code == kForbiddenAccountCode) {
    GlobalFunc::LocalLanguagePopup("143");
  } else {
    r.analyzer.ShowPopup(r.json);
  }
}

void RecvGuestCheckOK(const PacketReply& r) {
  const std::string account = r.Str("account_id");
  GameSaver::accountID(account);
  SharedObject2::GetInstance()->g_PCAccount = account;
  Title::SendLoginFromTitle();
}

void RecvSignupOk(const PacketReply& r) {
  auto& so = *SharedObject2::GetInstance();
  so.m_IsTutorial = true;
  so.m_StopIngame = true;
  so.g_TutorialNum = "1";
  GameDataObject::GetInstance()->m_sLastPlayID = r.Str("char_id");
  if (GameSaver::platform() == PLATFORM::GUEST) GameSaver::accountID(r.Str("account_id"));
  Subsystems::Get<ICharacter>().SendMainInfo(eScene::SCENE_CHAR_CREATE);
}

void RecvCreateCharacter(const PacketReply&) {
  auto& data = *GameDataObject::GetInstance();
  data.m_sLastPlayID = data.m_sChreateTempID;
  for (auto& info : data.m_stCreateCharacterInfo) info.m_sCharacterID = data.m_sChreateTempID;
  MoveTo("Scene_main", true);
}

}  // namespace

void BindLoginReplies() {
  DispatchTable::Bind("RecvLoginOk", RecvLoginOk);
  DispatchTable::Bind("RecvLoginFail", RecvLoginFail);
  DispatchTable::Bind("RecvGuestCheckOK", RecvGuestCheckOK);
  DispatchTable::Bind("RecvGuestCheckFail", [](const PacketReply&) { MoveTo("Scene_Character", false); });
  DispatchTable::Bind("RecvSignupOk", RecvSignupOk);
  DispatchTable::Bind("RecvCreateCharacter", RecvCreateCharacter);
}
