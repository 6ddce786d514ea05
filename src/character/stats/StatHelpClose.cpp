/*
 * Destroys the button's parent object once a click passes the delay check.
 */
#include "character/stats/StatHelpClose.h"

void StatHelpClose::OnClick() {
  if (_check_delayTime()) return;
  if (engine::GameObject* popup = gameObject()->parent()) engine::Destroy(popup);
}
