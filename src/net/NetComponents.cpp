/*
 * Registers two net components by name; the static flag makes later calls return before they reach
 * the registry.
 */
#include "net/NetComponents.h"

#include "net/NetworkErrPopup.h"
#include "net/PacketAnalyzer_fishing.h"
#include "platform/ComponentRegistry.h"

void RegisterNetComponents() {
  static bool done = false;
  if (done) return;
  done = true;
  engine::ComponentRegistry::Register<PacketAnalyzer_fishing>("PacketAnalyzer_fishing");
  engine::ComponentRegistry::Register<NetworkErrPopup>("NetworkErrPopup");
}
