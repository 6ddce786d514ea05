#include "app/login/Login.h"

#include "app/GameSaver.h"
#include "net/requests/PacketBuilder.h"
#include "net/requests/PacketSender.h"
#include "platform/Log.h"
#include "platform/UIWidgets.h"

using engine::GameObject;

void Login::Show(const engine::Weak<GameObject>& object, bool on) {
  if (GameObject* o = object.get()) o->SetActive(on);
}

void Login::Start() {
  m_oLoginPopup = gameObject()->Child("Panel_popup");
  m_oPanel = gameObject()->Child("Panel2");
  LoginCancel();
  if (GameObject* panel = m_oPanel.get()) {
    const engine::Vector3& p = panel->transform.localPosition();
    engine::Log::Debug("LoginBtn Position = (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                       std::to_string(p.z) + ")");
  } else {
    engine::Log::Warning("Login: no Panel2 under " + gameObject()->name());
  }
}

void Login::SendRequestGuestLogin() {
  PacketSender::Send(PacketBuilder("guest_login").Add("udid", GameSaver::deviceID()));
}

void Login::JoinOk() {
  std::string id;
  if (GameObject* popup = m_oJoinPopup.get()) {
    GameObject* label = popup->Child("Label_id");
    if (auto* text = label ? label->GetComponent<engine::UILabel>() : nullptr) id = text->text;
  }
  PacketSender::Send(PacketBuilder("signup").Add("account_id", id));
  JoinCancel();
}
