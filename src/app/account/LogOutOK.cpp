/*
 * Hands both logout reports on unchanged to AccountExit and keeps no state itself.
 */
#include "app/account/LogOutOK.h"

#include "app/account/AccountExit.h"

void LogOutOK::LogOutComplete() { AccountExit::LogOutComplete(); }

void LogOutOK::LogoutError(const std::string& status, const std::string& message) {
  AccountExit::LogoutError(status, message);
}
