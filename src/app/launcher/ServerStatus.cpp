/*
 * Turns the status answer into a verdict and the GLOBAL values the launcher reads next. The body
 * is parsed, its code is taken as text, and each code then sets its own part of GLOBAL. Checks
 * that can give Unreadable all run before the first write, so a rejected answer leaves earlier
 * values in place for the next try.
 */
#include "app/launcher/ServerStatus.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/state/GLOBAL.h"
#include "core/util/AnswerMember.h"
#include "platform/Files.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"

using engine::Log;

namespace {

/// The "code" in its text form, a number or its text alike; nothing when it says nothing.
std::optional<std::string> CodeText(const nlohmann::json& j) {
  std::optional<std::string> code = AnswerMember(j, "code");
  if (code && code->empty()) return std::nullopt;
  return code;
}

/// "port" as a number or as decimal text, 1..65535.
std::optional<int> PortOf(const nlohmann::json& j) {
  const std::string text = AnswerText(j, "port");
  // At most five characters, all digits, means std::stoi below can neither throw nor overflow.
  // "70000" passes here and is turned down by the range check, as is "0".
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
    return std::nullopt;
  }
  const int port = std::stoi(text);
  if (port < 1 || port > 65535) return std::nullopt;
  return port;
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
    Unreadable("no code", body);
    return ServerStatusVerdict::Unreadable;
  }
  if (*code == "0") {
    const std::string ip = AnswerText(j, "ip");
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
    // On Android a "cdn" of "host/a/" becomes "host/a/android/". The closing slash matters because
    // the launcher appends file names directly.
    std::string cdn = AnswerText(j, "cdn") + (iOS ? "ios" : "android") + "/";
    std::erase(cdn, '\\');
    GLOBAL::CDNUrl = cdn;
    GLOBAL::storeURL = AnswerText(j, "store");
    GLOBAL::isCloseServer = false;
    GLOBAL::isGotoStoreUpdate = false;
    return ServerStatusVerdict::Open;
  }
  if (*code == "3") {
    GLOBAL::storeURL = AnswerText(j, "store");
    // StartUp tests the closed flag first, so it must be cleared for the store popup to be
    // reached.
    GLOBAL::isCloseServer = false;
    GLOBAL::isGotoStoreUpdate = true;
    return ServerStatusVerdict::StoreUpdate;
  }
  // Any code other than 0 and 3 ends here; the address, content and store values keep what they
  // had.
  GLOBAL::isCloseServer = true;
  GLOBAL::isGotoStoreUpdate = false;
  return ServerStatusVerdict::Closed;
}
