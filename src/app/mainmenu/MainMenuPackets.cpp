/*
 * Builds the main menu's small requests and hands them to PacketSender. Both push senders use the
 * name "push_config_save" and differ in the fields they add: one sends the preferences stored in
 * SharedObject2, the other a single field taken from its argument.
 */
#include "app/mainmenu/MainMenuPackets.h"

#include "core/state/GameDataObject.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketSender.h"
#include "platform/Services.h"

namespace {

SharedObject2& Session() { return *SharedObject2::GetInstance(); }

}  // namespace

void MainMenuPackets::SendMainSceneInfo(eScene scene) {
  PacketSender::SendFor(scene, PacketBuilder::ForCharacter("main_scene_info"));
}

void MainMenuPackets::SendPushConfigInfo() {
  PacketSender::Send(PacketBuilder::ForCharacter("push_config_info"));
}

// The values are read from the session at the moment of the call, so a changed choice has to be
// stored there before this runs.
void MainMenuPackets::SendPushSetting() {
  SharedObject2& s = Session();
  PacketBuilder packet = PacketBuilder::ForCharacter("push_config_save");
  packet.Add("super_raid", s.g_PushSuperRaid)
      .Add("nibble", s.g_PushNibble)
      .Add("notice", s.g_PushNotice)
      .Add("kakao_message", s.g_KakaoMessageBlock)
      .Add("mail", s.g_PushMail)
      .Add("friend_req", s.g_PushFriendReq);
  PacketSender::Send(packet);
}

// Only the argument is sent; the stored g_PushNibble is neither read nor changed here, so a caller
// that needs both to agree sets it as well.
void MainMenuPackets::SendAutoNibble(bool nibbleFlag) {
  PacketSender::Send(PacketBuilder::ForCharacter("push_config_save").Add("nibble", nibbleFlag ? "Y" : "N"));
}

void MainMenuPackets::SendServerProperty() {
  PacketSender::Send(
      PacketBuilder("server_property").Add("os", OsName(engine::Services::Device()->Platform())));
}

void MainMenuPackets::SendSecedeGame() { PacketSender::Send(PacketBuilder::ForCharacter("secede")); }

// A platform that no case names falls out of the switch like LinuxPlayer and is reported as
// "linux".
std::string MainMenuPackets::OsName(engine::RuntimePlatform platform) {
  using engine::RuntimePlatform;
  switch (platform) {
    case RuntimePlatform::Android:
      return "android";
    case RuntimePlatform::IPhonePlayer:
      return "ios";
    case RuntimePlatform::OSXPlayer:
      return "mac";
    case RuntimePlatform::WindowsPlayer:
    case RuntimePlatform::WSAPlayerX86:
    case RuntimePlatform::WSAPlayerX64:
    case RuntimePlatform::WSAPlayerARM:
      return "windows";
    case RuntimePlatform::LinuxPlayer:
      break;
  }
  return "linux";
}
