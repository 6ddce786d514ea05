#include "fishing/fight/results/IngameResult.h"

#include "core/interfaces/Subsystems.h"

void IngameResult::StempInit() { Subsystems::LogUnboundCall("IngameResult.StempInit"); }
void IngameResult::SetLandingInfo() { Subsystems::LogUnboundCall("IngameResult.SetLandingInfo"); }
void IngameResult::SetReleaseBtn() { Subsystems::LogUnboundCall("IngameResult.SetReleaseBtn"); }
