#include "net/InstallNet.h"

#include <memory>

#include "core/state/SharedObject2.h"
#include "net/dispatch/DispatchTable.h"
#include "net/dispatch/NetworkErrPopup.h"
#include "net/dispatch/PacketAnalyzer_fishing.h"
#include "net/replies/DispatcherReactions.h"
#include "net/transport/NetworkManager.h"
#include "net/web/WebNet.h"
#include "net/web/WebPictureFetcher.h"
#include "platform/ComponentRegistry.h"
#include "platform/Driver.h"
#include "platform/Services.h"

void InstallNet() {
  static bool registered = false;
  if (!registered) {
    registered = true;
    engine::ComponentRegistry::Register<PacketAnalyzer_fishing>("PacketAnalyzer_fishing");
    engine::ComponentRegistry::Register<NetworkErrPopup>("NetworkErrPopup");
  }
  DispatcherReactions::Bind();
  engine::Driver::SetAnswerWait(AwaitsAnswer);
  engine::Services::SetPictures(std::make_shared<WebPictureFetcher>());
}

bool AwaitsAnswer() {
  // A connection not yet dropped is a request whose answer has not been handled, also one that
  // keeps no pending record (the store's "iap_ready" and "iap_done").
  return !SharedObject2::GetInstance()->m_SendPacketList.empty() ||
         !NetworkManager::GetInstance()->m_SocketList.empty() || WebNet::TransfersInFlight() > 0;
}

void ResetNetState() {
  DispatchTable::UnbindAll();
  NetworkManager::GetInstance()->ResetForTests();
  WebNet::ResetForTests();
}
