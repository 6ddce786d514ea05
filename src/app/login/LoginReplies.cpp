#include "app/login/LoginReplies.h"

#include <initializer_list>

#include "app/GameSaver.h"
#include "app/login/Title.h"
#include "core/globalfunc/GlobalFunc.h"
#include "core/interfaces/ICharacterRequests.h"
#include "core/interfaces/IScenes.h"
#include "core/interfaces/ISocial.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/NetNumber.h"
#include "platform/OptString.h"

namespace {

void MoveTo(const char* scene, bool loading) {
  SharedObject2::GetInstance()->NextScene = scene;
  Subsystems::Get<IScenes>().MoveLoadingScene(loading);
}

// A guest has no platform friends to send.
void SendPlatformFriends() {
  const auto& so = *SharedObject2::GetInstance();
  if (!so.g_GuestLogin) Subsystems::Get<ISocial>().SendKakaoFriend(so.g_KakaoFriendString);
}

// Whether every member an identity answer stores is a text that is not empty (a number counts as
// its digits). When one is not, the answer is refused whole, so no half-read identity is kept.
bool HasTexts(const PacketReply& r, std::initializer_list<const char*> keys) {
  for (const char* key : keys) {
    const auto it = r.Json().find(key);
    const bool text = it != r.Json().end() &&
                      ((it->is_string() && !it->get_ref<const std::string&>().empty()) || it->is_number());
    if (!text) {
      engine::Log::Warning(r.res_id + ": no text \"" + key + "\"; nothing stored");
      return false;
    }
  }
  return true;
}

void RecvLoginOk(const PacketReply& r) {
  if (!HasTexts(r, {"curr_tutorial_id", "char_id"})) return;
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
  SendPlatformFriends();
}

// Also the handler of "basic_info_fail", so a failed basic information leads to character
// creation as well.
void RecvLoginFail(const PacketReply& r) {
  const std::string code = r.Str("code");
  if (code == kForbiddenAccountCode) {
    engine::Log::Warning("login refused: code \"" + engine::BoundedForLog(code) + "\"");
    GlobalFunc::LocalLanguagePopup("143");
    return;
  }
  MoveTo("Scene_Character", false);
}

void RecvGuestCheckOK(const PacketReply& r) {
  if (!HasTexts(r, {"account_id"})) return;
  const std::string account = r.Str("account_id");
  GameSaver::accountID(account);
  SharedObject2::GetInstance()->g_PCAccount = account;
  Title::SendLoginFromTitle();
}

void RecvSignupOk(const PacketReply& r) {
  const bool guest = GameSaver::platform() == PLATFORM::GUEST;
  if (!(guest ? HasTexts(r, {"char_id", "account_id"}) : HasTexts(r, {"char_id"}))) return;
  auto& so = *SharedObject2::GetInstance();
  so.m_IsTutorial = true;
  so.m_StopIngame = true;
  so.g_TutorialNum = "1";
  GameDataObject::GetInstance()->m_sLastPlayID = r.Str("char_id");
  if (guest) GameSaver::accountID(r.Str("account_id"));
  SendPlatformFriends();
  Subsystems::Get<ICharacterRequests>().SendMainInfo(eScene::SCENE_CHAR_CREATE);
}

void RecvCreateCharacter(const PacketReply&) {
  auto& data = *GameDataObject::GetInstance();
  data.m_sLastPlayID = data.m_sChreateTempID;
  for (auto& info : data.m_stCreateCharacterInfo) info.m_sCharacterID = data.m_sChreateTempID;
  MoveTo("Scene_main", true);
}

int IntOf(const std::string& key, const std::string& text) {
  if (auto v = engine::TryParseInt32(text)) return *v;
  engine::Log::Warning("guest_login_ok: \"" + key + "\" is not a number: \"" + engine::BoundedForLog(text) +
                       "\"");
  return 0;
}

}  // namespace

void RecvGuestLoginOk(const nlohmann::json& answer) {
  auto& data = *GameDataObject::GetInstance();
  data.m_sID = JsonText(answer, "account_id");
  const auto list = answer.find("char_list");
  if (list != answer.end() && list->is_array()) {
    std::size_t k = 0;
    for (const auto& entry : *list) {
      if (k >= data.m_stCreateCharacterInfo.size()) break;
      if (!entry.is_object()) {
        engine::Log::Warning("guest_login_ok: a \"char_list\" entry is not an object");
        continue;
      }
      stCharacterInfo& info = data.m_stCreateCharacterInfo[k++];
      const std::string sex = JsonText(entry, "sex");
      info.m_sCharacterID = JsonText(entry, "char_id");
      info.m_bGender = sex == "M";
      info.m_iLevel = IntOf("lvl", JsonText(entry, "lvl"));
      info.m_iExp = IntOf("exp", JsonText(entry, "exp"));
      SharedObject2::GetInstance()->CharacterGender = sex;
    }
  }
  if (data.m_sLastPlayID.empty())
    data.m_sLastPlayID = engine::TextOrEmpty(data.m_stCreateCharacterInfo[0].m_sCharacterID);
  MoveTo("Scene_main", true);
}

void BindLoginReplies() {
  DispatchTable::Bind("RecvLoginOk", RecvLoginOk);
  DispatchTable::Bind("RecvLoginFail", RecvLoginFail);
  DispatchTable::Bind("RecvGuestCheckOK", RecvGuestCheckOK);
  DispatchTable::Bind("RecvGuestCheckFail", [](const PacketReply&) { MoveTo("Scene_Character", false); });
  DispatchTable::Bind("RecvSignupOk", RecvSignupOk);
  DispatchTable::Bind("RecvCreateCharacter", RecvCreateCharacter);
}
