#include "app/login/LoginPackets.h"

#include "app/GameSaver.h"
#include "core/state/SharedObject2.h"
#include "net/requests/PacketBuilder.h"
#include "net/requests/PacketSender.h"
#include "platform/Log.h"
#include "platform/Services.h"

std::string LoginPackets::StoreCode() {
  return engine::Services::Device()->Platform() == engine::RuntimePlatform::IPhonePlayer ? "A" : "G";
}

void LoginPackets::SendLogin() {
  auto device = engine::Services::Device();
  PacketBuilder packet("login");
  packet.Add("account_id", GameSaver::accountID())
      .Add("device", device->Model())
      .Add("os", "android")
      .Add("os_ver", device->OperatingSystem())
      .Add("store", StoreCode())
      .Add("udid", GameSaver::deviceID())
      .Add("push_token", GameSaver::pushKey());
  // The push token is a secret of the device: the logged form leaves it out.
  PacketBuilder logged = packet;
  logged.Add("push_token", GameSaver::pushKey().empty() ? "" : "<set>");
  engine::Log::Debug("data : " + logged.ToText());
  PacketSender::Send(packet);
}

void LoginPackets::SendGuestLogin(const std::string& udid) {
  engine::Log::Debug("TRX SendGuestLogin( string udid ).udid:" + udid);
  PacketSender::Send(PacketBuilder("guest_check").Add("udid", udid));
}

void LoginPackets::SendSignup(const std::string& sex, const std::string& nickname) {
  auto device = engine::Services::Device();
  PacketSender::Send(PacketBuilder("signup")
                         .Add("guest_yn", SharedObject2::GetInstance()->g_GuestLogin ? "Y" : "N")
                         .Add("device", device->Model())
                         .Add("os", "android")
                         .Add("account_id", GameSaver::accountID())
                         .Add("store", StoreCode())
                         .Add("os_ver", device->OperatingSystem())
                         .Add("udid", GameSaver::deviceID())
                         .Add("sex", sex)
                         .Add("char_id", nickname)
                         .Add("push_token", GameSaver::pushKey()));
}

void LoginPackets::SendGuestToPlatform(const std::string& guestID, const std::string& platformID) {
  PacketSender::Send(PacketBuilder("guest_to_kakao")
                         .Add("guest_account_id", guestID)
                         .Add("kakao_account_id", platformID)
                         .Add("store", "G"));
}
