#pragma once
// The request-builder shell. Every request is a flat JSON object whose members are all
// strings: "category" "Fnd", "req_id", then the request's own members in the order added.
// Builders of each feature live in that feature's folder and end with PacketSender::Send.
#include <optional>
#include <string>
#include <string_view>

#include "core/records/eScene.h"
#include "net/requests/PacketBuilder.h"

class PacketSender {
 public:
  /// Sends the request and, unless it is a store purchase, records it as pending in
  /// SharedObject2::m_SendPacketList (whether or not the send succeeds). Returns the text sent.
  static std::string Send(const PacketBuilder& packet);
  /// For a request that names the screen asking: stores `scene` in SharedObject2::SendScene and
  /// keeps it with the pending record, so the answer is acted on for that screen.
  static std::string SendFor(eScene scene, const PacketBuilder& packet);
  /// The same for a request whose text was built elsewhere; `scene` is kept with its record.
  static void SendText(const std::string& reqId, const std::string& text, std::optional<eScene> scene = {});
  /// False for the store-purchase requests, which never wait for a reply.
  static bool IsRecordedRequest(std::string_view reqId);
  /// The fishing round's phase now, as a pending record keeps it; "" while the fishing session
  /// is not installed.
  static std::string RoundPhaseNow();
};
