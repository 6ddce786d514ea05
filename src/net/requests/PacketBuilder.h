#pragma once
// One request: a flat JSON object whose members are all strings, "category" "Fnd", "req_id",
// then the request's own members in the order added.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

/// One request being built.
class PacketBuilder {
 public:
  explicit PacketBuilder(std::string reqId);

  /// Adds (or replaces, keeping its place) one member.
  PacketBuilder& Add(std::string_view key, std::string_view value);
  const std::string& ReqID() const { return reqId_; }
  /// Compact JSON text with raw UTF-8 (no \u escapes beyond control characters).
  std::string ToText() const;

 private:
  std::string reqId_;
  nlohmann::ordered_json json_;
};
