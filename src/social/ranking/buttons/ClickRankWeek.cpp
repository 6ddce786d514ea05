/*
 * Repeats the current record request over one week, switching m_UIGrid off and on.
 */
#include "social/ranking/buttons/ClickRankWeek.h"

#include "social/ranking/buttons/RecordRequests.h"

void ClickRankWeek::OnClick() {
  if (_check_delayTime()) return;
  recordrequests::AskDuration(m_UIGrid, "week");
}
