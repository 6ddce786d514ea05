#include "net/InstallNet.h"

#include "net/NetworkErrPopup.h"
#include "net/PacketAnalyzer_fishing.h"
#include "net/replies/InlineReplies.h"
#include "platform/ComponentRegistry.h"

void InstallNet() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::ComponentRegistry::Register<PacketAnalyzer_fishing>("PacketAnalyzer_fishing");
    engine::ComponentRegistry::Register<NetworkErrPopup>("NetworkErrPopup");
  }
  PacketAnalyzer_fishing::BindOwnHandlers();
  BindInlineReplies();
}
