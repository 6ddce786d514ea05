/*
 * Builds the answers of a content server and registers them on an HTTPS peer. A fault is applied
 * to the finished route, so the peer itself needs no notion of faults: it just sends the status,
 * delay, body or cut it is given.
 */
#include "testpeers/ContentRoutes.h"

#include <nlohmann/json.hpp>

namespace testpeers {

HttpsRoute FaultyAnswer(std::string body, Fault fault, int slowMs, const std::string& contentType) {
  HttpsRoute route{200, "OK", contentType, std::move(body)};
  switch (fault) {
    case Fault::None:
      break;
    case Fault::Refused:
      route.status = 503;
      route.reason = "Service Unavailable";
      route.body = "unavailable";
      break;
    case Fault::Slow:
      route.headerDelayMs = slowMs;
      break;
    case Fault::WrongHash:
      if (route.body.empty()) route.body = "x";
      // XOR with a non-zero value always changes the byte, and the length stays the same, so only
      // a content check can notice.
      route.body.back() = static_cast<char>(route.body.back() ^ 0x5a);
      break;
    case Fault::Truncated:
      // An 11-byte body is cut after 5 bytes, while the header still announces 11.
      route.truncateAt = static_cast<long>(route.body.size() / 2);
      break;
  }
  return route;
}

std::string OpenStatus(const std::string& ip, int port, const std::string& cdn, const std::string& store) {
  return nlohmann::json{{"code", 0}, {"ip", ip}, {"port", port}, {"cdn", cdn}, {"store", store}}.dump();
}

void ServeContent(HttpsTestServer& server, const std::string& folder, const std::string& os,
                  const std::string& manifestArchive, const std::map<std::string, std::string>& archives,
                  const std::map<std::string, Fault>& faults) {
  server.Route(folder + os, HttpsRoute{200, "OK", "application/octet-stream", manifestArchive});
  for (const auto& [name, bytes] : archives) {
    auto f = faults.find(name);
    server.Route(folder + name, FaultyAnswer(bytes, f == faults.end() ? Fault::None : f->second));
  }
}

}  // namespace testpeers
