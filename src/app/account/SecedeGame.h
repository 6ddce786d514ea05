#pragma once
// The confirm button of the logout popup, and the platform's reports that no client flow calls.
#include <string>

#include "core/ui/ButtonManager.h"

class SecedeGame : public ButtonManager {
 public:
  /// Logs out at once: the popup's question was the debounce.
  void OnClick() override;
  void LogOutComplete();
  void LogoutError(const std::string& status, const std::string& message);
  /// A failed messenger invitation: its known statuses as numbered texts, others as the status
  /// and message in the basic popup; "0" shows nothing.
  void SendInviteImageMessageError(const std::string& status, const std::string& message);
};
