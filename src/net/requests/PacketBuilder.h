#pragma once
// One request: a flat JSON object whose members are all strings, "category" "Fnd", "req_id",
// then the request's own members in the order added.
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>

/// One request being built.
class PacketBuilder {
 public:
  explicit PacketBuilder(std::string reqId);
  /// The few requests whose envelope is split: "category", then `beforeId`, then "req_id".
  PacketBuilder(std::string reqId,
                std::initializer_list<std::pair<std::string_view, std::string_view>> beforeId);

  /// A request of the playing character: "char_id" first, as nearly every request starts.
  static PacketBuilder ForCharacter(std::string reqId);
  /// The few requests that name the character before the envelope: "char_id", "category",
  /// "req_id".
  static PacketBuilder CharacterFirst(std::string reqId);

  /// Adds (or replaces, keeping its place) one member.
  PacketBuilder& Add(std::string_view key, std::string_view value);
  const std::string& ReqID() const { return reqId_; }
  /// Compact JSON text with raw UTF-8 (no \u escapes beyond control characters).
  std::string ToText() const;

 private:
  std::string reqId_;
  nlohmann::ordered_json json_;
};
