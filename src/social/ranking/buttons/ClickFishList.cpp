/*
 * Asks for m_FishID's ranking, which AskType also keeps for the duration switches.
 */
#include "social/ranking/buttons/ClickFishList.h"

#include "social/ranking/buttons/RecordRequests.h"

void ClickFishList::OnClick() {
  if (_check_delayTime()) return;
  recordrequests::AskType("height", m_FishID);
}
