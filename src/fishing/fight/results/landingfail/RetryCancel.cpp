/*
 * Puts the digits back to 5 with a new start time, without arming a countdown that is not running.
 */
#include "fishing/fight/results/landingfail/RetryCancel.h"

#include "fishing/fight/results/ResultCountdown.h"
#include "fishing/fight/results/landingfail/LandingScreen.h"

void RetryCancel::OnClick() {
  if (_check_delayTime()) return;
  if (engine::GameObject* count = landingscreen::Part(landingscreen::kCountPanel))
    ResultCountdown::Restart(*count);
}
