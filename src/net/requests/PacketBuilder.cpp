/*
 * Builds a request's JSON text member by member. The ordered JSON type keeps insertion order, so
 * the order of assignments in each constructor and factory is the order in the text, and Add
 * appends after them.
 */
#include "net/requests/PacketBuilder.h"

#include <utility>

#include "core/state/GameDataObject.h"

PacketBuilder::PacketBuilder(std::string reqId) : reqId_(std::move(reqId)) {
  json_["category"] = "Fnd";
  json_["req_id"] = reqId_;
}

PacketBuilder PacketBuilder::ForCharacter(std::string reqId) {
  PacketBuilder packet(std::move(reqId));
  packet.Add("char_id", GameDataObject::GetInstance()->m_sLastPlayID);
  return packet;
}

PacketBuilder PacketBuilder::CharacterFirst(std::string reqId) {
  PacketBuilder packet(std::move(reqId));
  // The constructor has already placed two members, and assigning to a present key keeps its
  // place, so the object is emptied to let "char_id" come first.
  packet.json_ = nlohmann::ordered_json::object();
  packet.json_["char_id"] = GameDataObject::GetInstance()->m_sLastPlayID;
  packet.json_["category"] = "Fnd";
  packet.json_["req_id"] = packet.reqId_;
  return packet;
}

PacketBuilder::PacketBuilder(std::string reqId,
                             std::initializer_list<std::pair<std::string_view, std::string_view>> beforeId)
    : reqId_(std::move(reqId)) {
  json_["category"] = "Fnd";
  for (const auto& [key, value] : beforeId) Add(key, value);
  json_["req_id"] = reqId_;
}

PacketBuilder& PacketBuilder::Add(std::string_view key, std::string_view value) {
  json_[std::string(key)] = std::string(value);
  return *this;
}

std::string PacketBuilder::ToText() const {
  // The replace handler turns invalid UTF-8 into U+FFFD, where the default one would throw.
  return json_.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}
