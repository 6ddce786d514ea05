#pragma once
// Routes of the server-status endpoint and the content server on a local HTTPS peer, with
// faults on demand. Archive and manifest bytes come from the packing code (twkpack).
#include <map>
#include <string>

#include "testpeers/HttpsTestServer.h"

namespace testpeers {

/// The status query's path; the query string is left to the route lookup.
inline constexpr const char* kStatusPath = "/tidewake2.php";

enum class Fault {
  None,
  Refused,    ///< 503 Service Unavailable
  Slow,       ///< the answer comes after `slowMs`
  WrongHash,  ///< other bytes than the listed ones
  Truncated,  ///< half the body, then the connection closes
};

/// An answer with `body`, spoiled by `fault`.
HttpsRoute FaultyAnswer(std::string body, Fault fault, int slowMs = 0,
                        const std::string& contentType = "application/octet-stream");

/// The status answer {"code": code, "ip", "port", "cdn", "store"} for an open server.
std::string OpenStatus(const std::string& ip, int port, const std::string& cdn,
                       const std::string& store = "");

/// Serves `manifestArchive` at `folder` + `os` and each archive at `folder` + its name, folder
/// being a path such as "/cdn/android/" ("/cdn/" + os + "/"). `faults` spoils single archives.
void ServeContent(HttpsTestServer& server, const std::string& folder, const std::string& os,
                  const std::string& manifestArchive, const std::map<std::string, std::string>& archives,
                  const std::map<std::string, Fault>& faults = {});

}  // namespace testpeers
