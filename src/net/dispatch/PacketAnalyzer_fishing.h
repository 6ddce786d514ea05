#pragma once
// The response dispatcher, on the persistent object "SceneManager/PacketAnalyzer". Every frame
// it shows the waiting indicator while requests are pending and runs the 20-second reply
// time-out; it hands every received text to the handler its "res_id" names in the dispatch
// table, after removing the pending records the answer settles; and it drops finished
// connections. Main thread only.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "net/dispatch/DispatchTable.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

class PacketAnalyzer_fishing : public engine::Component {
 public:
  /// Seconds without a reply, while requests are pending, before the network error popup.
  static constexpr float kReplyTimeOut = 20.0f;
  /// The time-out this dispatcher runs: kReplyTimeOut unless the setting "net.reply_timeout_ms"
  /// (read once, when the dispatcher wakes) shortens it for a test road.
  float ReplyTimeOut() const { return replyTimeOut_; }
  /// Cap that the stat handlers apply to "fish_move_jam".
  static constexpr float MAX_FISH_MOVE_JAM = 100;

  using IAPCallback = std::function<void(bool success, const nlohmann::json& reply)>;
  /// After the answer to "iap_ready" / "iap_done"; the store screens install their own.
  IAPCallback onReceiveIAPReady = [](bool, const nlohmann::json&) {};
  IAPCallback onReceiveIAPDone = [](bool, const nlohmann::json&) {};

  void Awake() override;
  /// The per-frame step: indicator and time-out, one dispatch pass, finished connections.
  void Update() override;

  /// The reply time-out: on reaching it (20 s) keeps one pending record per request id, shows the
  /// network error popup and, unless the server is known to be closed, starts one server-status
  /// re-check for this wait.
  void CheckTime();
  /// One dispatch pass over the texts received so far, in order. A text that does not parse,
  /// has no "res_id" or whose handler fails is logged and skipped; the rest are still handled.
  void PacketListCheck();
  /// Drops (and so closes) the connections whose answer has arrived or whose reception ended.
  void SocketListCheck();
  /// Asks the server-status endpoint whether the server is closed: closed shows the
  /// server-closed popup, open restarts the wait. A failed or unreadable answer is only logged.
  engine::Routine coCheckServerStatus();
  bool IsCheckingServerStatus() const { return recheck_.IsRunning(); }

  /// Handles one received text (the body of the pass, for one text).
  void Dispatch(const std::string& text);

  // Failure popups.
  /// The generic popup with the server's localised message for the answer's "code".
  void ShowPopup(const nlohmann::json& reply);
  /// The generic popup with `msg` and no title.
  void NoMsgShowPopup(const std::string& msg);
  /// The dedicated popups or follow-up requests of the shop-related failure codes.
  void ShopErrorCode(const nlohmann::json& reply);

  // Routines the handlers start on the dispatcher, which outlives scene changes.
  /// After 1.5 s, the vibration pattern "2".
  engine::Routine Delay();
  /// At the end of this frame, resets the scroll view holding `grid` (if it still exists).
  engine::Routine ResetScrollViewPosition(engine::Weak<engine::GameObject> grid);

 private:
  void RunRow(const DispatchRow& row, const PacketReply& reply);
  /// `report` lists the pending records as they are scanned; removals are always logged.
  void RemoveDuplicatePending(bool report);

  engine::Coroutine recheck_;
  float replyTimeOut_ = kReplyTimeOut;
  bool recheckedThisWait_ = false;  // one re-check per time-out, until the wait starts again
  bool reportedThisWait_ = false;   // the time-out's report is written once per wait
};
