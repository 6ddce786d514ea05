/*
 * Hands request texts to the network manager and keeps a pending record of those that wait for a
 * reply. Send and SendFor serialise the packet once, pass it through SendText and return that same
 * text.
 */
#include "net/requests/PacketSender.h"

#include "core/interfaces/IFishingState.h"
#include "core/interfaces/Subsystems.h"
#include "core/state/SharedObject2.h"
#include "net/transport/NetworkManager.h"

std::string PacketSender::Send(const PacketBuilder& packet) {
  std::string text = packet.ToText();
  SendText(packet.ReqID(), text);
  return text;
}

std::string PacketSender::SendFor(eScene scene, const PacketBuilder& packet) {
  // The next SendFor overwrites this shared field; the scene passed on to the record stays with
  // its own request.
  SharedObject2::GetInstance()->SendScene = scene;
  std::string text = packet.ToText();
  SendText(packet.ReqID(), text, scene);
  return text;
}

void PacketSender::SendText(const std::string& reqId, const std::string& text, std::optional<eScene> scene) {
  NetworkManager::GetInstance()->SendPacket(text);
  // SendPacket reports no result, so the record is added regardless, with the round phase as it is
  // at sending.
  if (IsRecordedRequest(reqId)) {
    SharedObject2::GetInstance()->m_SendPacketList.push_back(
        PacketData{reqId, text, true, scene, RoundPhaseNow()});
  }
}

std::string PacketSender::RoundPhaseNow() {
  // Below the fishing session nothing moves a round; its stand-in is not asked on every request.
  if (!Subsystems::IsInstalled<IFishingState>()) return {};
  return Subsystems::Get<IFishingState>().RoundPhase();
}

bool PacketSender::IsRecordedRequest(std::string_view reqId) {
  return reqId != "iap_ready" && reqId != "iap_done";
}
