#include "progress/quest/Quest.h"

#include "core/interfaces/Subsystems.h"

void Quest::SetDailyQuest() {
  // The panel's rows are not built yet.
  Subsystems::LogUnboundCall("Quest.SetDailyQuest");
}
