#pragma once
// The network error popup raised by the reply time-out, and its two buttons: "bt1" back to the
// title scene, "bt2" resend. Instances sit on "Popup_NetError" and on both buttons; a click is
// told apart by the name of the clicked object. Closing the popup is left to its own widgets and to
// a late answer, which ends the wait the popup reports.
#include "core/ui/ButtonManager.h"

class NetworkErrPopup : public ButtonManager {
 public:
  /// The instance on "Popup_NetError", or null.
  static NetworkErrPopup* OnScene();

  /// Shows the popup with its texts; in the fishing scene also runs NetErrorUIReset.
  void ShowNetworkErrPopup();
  /// The fishing scene's clean-up when the popup interrupts automatic fishing.
  void NetErrorUIReset();
  /// Clears the fishing flags (float sunk, auto casting and catch waits, catch, casting) and
  /// marks the cast as interrupted (NetErrorCasting), so resend drops the pending requests.
  static void ResetFishingFlags();
  /// Hides the popup when it is up: called for an answer that settles a pending request.
  static void CloseAfterLateAnswer();

  void OnClick() override;

 private:
  static void BackToTitle();
  static void Resend();
};
