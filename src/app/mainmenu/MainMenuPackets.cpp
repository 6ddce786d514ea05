#include "app/mainmenu/MainMenuPackets.h"

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "core/util/Utility.h"
#include "net/requests/PacketSender.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

PacketBuilder Request(const char* reqId) {
  PacketBuilder packet(reqId);
  packet.Add("char_id", GameDataObject::GetInstance()->m_sLastPlayID);
  return packet;
}

}  // namespace

void MainMenuPackets::SendMainSceneInfo(eScene scene) {
  Session().SendScene = scene;
  PacketSender::Send(Request("main_scene_info"));
}

void MainMenuPackets::SendPushConfigInfo() { PacketSender::Send(Request("push_config_info")); }

void MainMenuPackets::SendPushSetting() {
  SharedObject2& s = Session();
  PacketBuilder packet = Request("push_config_save");
  packet.Add("super_raid", s.g_PushSuperRaid)
      .Add("nibble", s.g_PushNibble)
      .Add("notice", s.g_PushNotice)
      .Add("kakao_message", s.g_KakaoMessageBlock)
      .Add("mail", s.g_PushMail)
      .Add("friend_req", s.g_PushFriendReq);
  PacketSender::Send(packet);
}

void MainMenuPackets::SendAutoNibble(bool nibbleFlag) {
  PacketSender::Send(Request("push_config_save").Add("nibble", nibbleFlag ? "Y" : "N"));
}

void MainMenuPackets::SendServerProperty() {
  PacketSender::Send(PacketBuilder("server_property").Add("os", OsName(Utility::GetPlatform())));
}

void MainMenuPackets::SendSecedeGame() { PacketSender::Send(Request("secede")); }

std::string MainMenuPackets::OsName(eRUNPLATFORM platform) {
  switch (platform) {
    case eRUNPLATFORM::Android:
      return "android";
    case eRUNPLATFORM::iOS:
      return "ios";
    case eRUNPLATFORM::MacEditor:
      return "mac";
    case eRUNPLATFORM::WindowEditor:
    case eRUNPLATFORM::WSAStore:
    case eRUNPLATFORM::WSAPhone:
      return "windows";
    default:
      return "none";
  }
}
