/*
 * Sends the tutorial list request on each click that passes the delay check.
 */
#include "progress/tutorial/replay/ClickTutorialBtn.h"

#include "progress/tutorial/TutorialPackets.h"

void ClickTutorialBtn::OnClick() {
  if (_check_delayTime()) return;
  TutorialPackets::SendTutorialList();
}
