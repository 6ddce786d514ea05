#include "app/launcher/ServerStatus.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/state/GLOBAL.h"
#include "platform/Files.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"

using engine::Log;

namespace {

/// The "code" in its text form; nothing when it is not a whole number.
std::optional<std::string> CodeText(const nlohmann::json& j) {
  auto it = j.find("code");
  if (it == j.end()) return std::nullopt;
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  if (it->is_number_unsigned()) return std::to_string(it->get<unsigned long long>());
  return std::nullopt;
}

std::string StringOr(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// "port" as a number or as decimal text, 1..65535.
std::optional<int> PortOf(const nlohmann::json& j) {
  auto it = j.find("port");
  if (it == j.end()) return std::nullopt;
  long long port = -1;
  if (it->is_number_integer()) {
    port = it->get<long long>();
  } else if (it->is_string()) {
    const std::string text = it->get<std::string>();
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
      return std::nullopt;
    }
    port = std::stoll(text);
  }
  if (port < 1 || port > 65535) return std::nullopt;
  return static_cast<int>(port);
}

void Unreadable(std::string_view why, std::string_view body) {
  Log::Error("server status answer unreadable (" + std::string(why) + "): " + engine::BoundedForLog(body));
}

}  // namespace

ServerStatusVerdict ApplyServerStatus(std::string_view body, bool iOS) {
  std::string error;
  const std::optional<nlohmann::json> parsed =
      engine::JsonInput::Parse(body, engine::JsonKind::StatusAnswer, error);
  if (!parsed) {
    Unreadable(error, body);
    return ServerStatusVerdict::Unreadable;
  }
  if (!parsed->is_object()) {
    Unreadable("not a JSON object", body);
    return ServerStatusVerdict::Unreadable;
  }
  const nlohmann::json& j = *parsed;
  const std::optional<std::string> code = CodeText(j);
  if (!code) {
    Unreadable("no numeric code", body);
    return ServerStatusVerdict::Unreadable;
  }
  if (*code == "0") {
    const std::string ip = StringOr(j, "ip");
    const std::optional<int> port = PortOf(j);
    if (ip.empty() || !port) {
      Unreadable("open without a usable ip and port", body);
      return ServerStatusVerdict::Unreadable;
    }
    Server server;
    server.TestServerIP = ip;
    server.RealServerIP = ip;
    server.TestServerPort = *port;
    server.RealServerPort = *port;
    GLOBAL::ServerInfo = server;
    std::string cdn = StringOr(j, "cdn") + (iOS ? "ios" : "android") + "/";
    std::erase(cdn, '\\');
    GLOBAL::CDNUrl = cdn;
    GLOBAL::storeURL = StringOr(j, "store");
    GLOBAL::isCloseServer = false;
    GLOBAL::isGotoStoreUpdate = false;
    return ServerStatusVerdict::Open;
  }
  if (*code == "3") {
    GLOBAL::storeURL = StringOr(j, "store");
    GLOBAL::isCloseServer = false;
    GLOBAL::isGotoStoreUpdate = true;
    return ServerStatusVerdict::StoreUpdate;
  }
  GLOBAL::isCloseServer = true;
  GLOBAL::isGotoStoreUpdate = false;
  return ServerStatusVerdict::Closed;
}
