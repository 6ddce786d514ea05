#include "core/ui/ButtonManager.h"

#include "platform/Time.h"

bool ButtonManager::_check_delayTime() {
  // The engine's time since start, as a float, like every stored click time.
  const float now = static_cast<float>(engine::Time::time());
  _check_time = now;
  if (now - _current_time >= _dalayTime) {
    _current_time = now;
    return false;
  }
  return true;
}
