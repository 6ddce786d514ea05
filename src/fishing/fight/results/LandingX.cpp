/*
 * Passes the opening call to the unbound-call log, changing no display state.
 */
#include "fishing/fight/results/LandingX.h"

#include "core/interfaces/Subsystems.h"

void LandingX::SetLandingXFish() { Subsystems::LogUnboundCall("LandingX.SetLandingXFish"); }
