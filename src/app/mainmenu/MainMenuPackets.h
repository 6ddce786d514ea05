#pragma once
// The main menu's own requests: the main scene's facts, the push preferences, the server's
// switches and the withdrawal. Each is sent through PacketSender and returns at once.
#include <string>

#include "core/records/eScene.h"
#include "platform/Device.h"

class MainMenuPackets {
 public:
  /// "main_scene_info"; stores `scene` in SharedObject2::SendScene first and keeps it with the
  /// pending request, so the answer acts for the screen that asked.
  static void SendMainSceneInfo(eScene scene);
  static void SendPushConfigInfo();  ///< "push_config_info"
  /// "push_config_save" with every stored preference, the player's mail and friend-request
  /// choices included.
  static void SendPushSetting();
  /// "push_config_save" with the auto-bite preference only.
  static void SendAutoNibble(bool nibbleFlag);
  static void SendServerProperty();  ///< "server_property" with the running platform
  static void SendSecedeGame();      ///< "secede"
  /// The "os" text of a platform: "android", "ios", "mac", "windows" (the store builds too) or
  /// "linux".
  static std::string OsName(engine::RuntimePlatform platform);
};
