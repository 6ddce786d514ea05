/*
 * Repeats the current record request over another duration, switching m_UIGrid off and on.
 */
#include "social/ranking/buttons/ClickRankAll.h"

#include "social/ranking/buttons/RecordRequests.h"

void ClickRankAll::OnClick() {
  if (_check_delayTime()) return;
  recordrequests::AskDuration(m_UIGrid, "all");
}
