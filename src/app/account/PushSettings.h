#pragma once
// The push preferences the server keeps for the player.
#include "net/dispatch/DispatchTable.h"

class PushSettings {
 public:
  /// Bound as "RecvConfigInfo": stores the six preferences of "push_config_info_ok".
  static void RecvConfigInfo(const PacketReply& r);
};
