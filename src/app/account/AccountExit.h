#pragma once
// The two ways out of an account: logging out on this device, and withdrawing the character on
// the server. Local data is wiped only once the server has confirmed the withdrawal.
#include <string>

#include "net/dispatch/DispatchTable.h"

class AccountExit {
 public:
  /// Signs out of the platform, forgets the account id, resets the shared flags and returns to
  /// the title; tells the server nothing.
  static void Logout();
  /// Sends "secede" and shows the progress indicator; nothing local changes until "secede_ok".
  static void Withdraw();
  /// Bound as "RecvSecedeOK": signs a platform player out, forgets the account, deletes every
  /// stored preference (and the cached settings record) and returns to the title.
  static void RecvSecedeOK(const PacketReply& r);

  /// The platform's logout report: back to the title with the agreement preference emptied.
  static void LogOutComplete();
  static void LogoutError(const std::string& status, const std::string& message);
};
