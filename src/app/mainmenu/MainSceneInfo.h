#pragma once
// The answer to "main_scene_info": menu badges and buttons, the fishing scene's alarms, the
// tutorial guide, and the follow-up asks for attendance and the daily direct-buy offer.
#include <chrono>

#include "net/dispatch/DispatchTable.h"

class MainSceneInfo {
 public:
  /// Bound as "RecvMainSceneInfoOk".
  static void RecvMainSceneInfoOk(const PacketReply& r);
  /// Whether the stored day of the year `dontDisplayDay` (absent: 0) still allows the offer at
  /// `now`: only the local day number counts, whatever year it was stored in.
  static bool OfferDue(int dontDisplayDay, std::chrono::system_clock::time_point now);
};
