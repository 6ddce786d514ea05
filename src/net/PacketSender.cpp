/*
 * Builds request packets as JSON and hands their text to the network manager. Send and SendFor
 * both go through SendText, which sends first and then records the request as pending, except for
 * the two store requests. SendFor also stores the scene in the session before sending and in the
 * pending record.
 */
#include "net/PacketSender.h"

#include "core/state/SharedObject2.h"
#include "net/NetworkManager.h"

PacketBuilder::PacketBuilder(std::string reqId) : reqId_(std::move(reqId)) {
  json_["category"] = "Fnd";
  json_["req_id"] = reqId_;
}

PacketBuilder::PacketBuilder(std::string reqId,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> beforeId)
    : reqId_(std::move(reqId)) {
  json_["category"] = "Fnd";
  for (const auto& [key, value] : beforeId) Add(key, value);
  json_["req_id"] = reqId_;
}

PacketBuilder& PacketBuilder::Add(std::string_view key, std::string_view value) {
  // Adding a key twice keeps the last value, so "category" and "req_id" can be overwritten too.
  json_[std::string(key)] = std::string(value);
  return *this;
}

std::string PacketBuilder::ToText() const {
  // Compact output; the replace handler turns invalid UTF-8 into U+FFFD, where the default would
  // throw.
  return json_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string PacketSender::Send(const PacketBuilder& packet) {
  std::string text = packet.ToText();
  SendText(packet.ReqID(), text);
  return text;
}

std::string PacketSender::SendFor(eScene scene, const PacketBuilder& packet) {
  SharedObject2::GetInstance()->SendScene = scene;
  std::string text = packet.ToText();
  SendText(packet.ReqID(), text, scene);
  return text;
}

void PacketSender::SendText(const std::string& reqId, const std::string& text, std::optional<eScene> scene) {
  NetworkManager::GetInstance()->SendPacket(text);
  if (IsRecordedRequest(reqId)) {
    SharedObject2::GetInstance()->m_SendPacketList.push_back(PacketData{reqId, text, true, scene});
  }
}

bool PacketSender::IsRecordedRequest(std::string_view reqId) {
  return reqId != "iap_ready" && reqId != "iap_done";
}
