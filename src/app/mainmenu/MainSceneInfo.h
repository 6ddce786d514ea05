#pragma once
// The answer to "main_scene_info": menu badges and buttons, the fishing scene's alarms, the
// tutorial guide, and the follow-up asks for attendance and the daily direct-buy offer.
#include "net/dispatch/DispatchTable.h"

class MainSceneInfo {
 public:
  /// Bound as "RecvMainSceneInfoOk".
  static void RecvMainSceneInfoOk(const PacketReply& r);
  /// Whether the day-of-year `dontDisplayDay` (absent: 0) still allows today's offer.
  static bool OfferDue(int dontDisplayDay, int today);
};
