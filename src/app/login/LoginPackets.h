#pragma once
// The sign-in and sign-up requests. Each reads the remembered account, device and push token
// from GameSaver and the device texts from the platform, builds through PacketBuilder and sends
// through PacketSender, which records it as pending.
#include <string>

class LoginPackets {
 public:
  /// "login" with the remembered account id.
  static void SendLogin();
  /// "guest_check" with the device id (sent as it is, also when empty).
  static void SendGuestLogin(const std::string& udid);
  /// "signup" for a new character named `nickname` of sex "M" or "F".
  static void SendSignup(const std::string& sex, const std::string& nickname);
  /// "guest_to_kakao": moves a guest account to a platform account.
  static void SendGuestToPlatform(const std::string& guestID, const std::string& platformID);

  /// "A" when running as an iPhone player, else "G".
  static std::string StoreCode();
};
