/*
 * Registers the handler for a refused retry: it shows the main panel that the retry click had
 * hidden, then lets the after-fight code undo the retry.
 */
#include "fishing/fight/results/landingfail/RetryFailAnswer.h"

#include "core/interfaces/IAfterFight.h"
#include "core/interfaces/Subsystems.h"
#include "core/ui/SceneLookup.h"
#include "net/dispatch/DispatchTable.h"

namespace retryfailanswer {

void Bind() {
  DispatchTable::Bind("retry_fail", [](const PacketReply&) {
    scenelookup::SetActive("Ingame/LandingX", "UI Root (2D)/Camera/Anchor/Panel/Panel", true);
    Subsystems::Get<IAfterFight>().RetryRefused();
  });
}

}  // namespace retryfailanswer
