/*
 * Keeps the purchase flag on the shared session object; Take does not test it, so callers ask Busy
 * first, and Release also works without a Take.
 */
#include "shop/store/CashGuard.h"

#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"

namespace cashguard {

bool Busy() { return SharedObject2::GetInstance()->IsOneTouch; }

void Take() { SharedObject2::GetInstance()->IsOneTouch = true; }

void Release(const std::string& status, engine::LogLevel level) {
  SharedObject2::GetInstance()->IsOneTouch = false;
  GLOBAL::HideAndroidIndicator();
  engine::Log::Write(level, status);
}

}  // namespace cashguard
