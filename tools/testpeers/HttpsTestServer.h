#pragma once
// A local HTTPS endpoint for tests: TLS with a test certificate, an optional check of the
// client's certificate against a CA, and answers from a table of paths.
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "testpeers/LoopbackListener.h"

typedef struct ssl_ctx_st SSL_CTX;

namespace testpeers {

/// The answer for one path.
struct HttpsRoute {
  int status = 200;
  std::string reason = "OK";
  std::string contentType = "text/plain";
  std::string body;
  bool sendContentLength = true;  ///< false: the body ends when the connection closes
  int headerDelayMs = 0;          ///< wait before answering
  /// When not negative: the header announces the whole body, but only this many bytes are
  /// sent before the connection closes.
  long truncateAt = -1;
  bool closeNotify = true;  ///< false: the connection just closes, without TLS's own end
};

/// One request as the server saw it.
struct HttpsRequest {
  std::string method;
  std::string path;
  std::map<std::string, std::string> headers;  ///< names in lower case
  std::string clientSubject;                   ///< the client certificate's CN, "" when none
};

class HttpsTestServer : public PeerServer {
 public:
  /// Serves with the certificate and key files; with `clientCaFile`, a client must present a
  /// certificate signed by that CA or the handshake fails.
  HttpsTestServer(const std::string& certFile, const std::string& keyFile, const std::string& clientCaFile,
                  Family family = Family::IPv4);
  ~HttpsTestServer() override;

  /// Answers `path` (e.g. "/status.json"); unknown paths get 404. A request whose full path
  /// (query included) has no route is answered by the route of its path without the query.
  void Route(const std::string& path, HttpsRoute route);
  /// Answers `path` with these in turn, one per request; the last one then stays.
  void RouteSequence(const std::string& path, std::vector<HttpsRoute> answers);
  /// "https://<name>:<port>" with `name` such as "localhost" or "127.0.0.1".
  std::string Url(const std::string& name = "localhost") const;
  std::vector<HttpsRequest> Requests() const;
  /// Handshakes that failed (for example a client without a certificate).
  int FailedHandshakes() const;
  /// False when the certificate or key could not be loaded.
  bool ready() const { return ctx_ != nullptr && ok(); }

 protected:
  void Serve(int fd) override;

 private:
  SSL_CTX* ctx_ = nullptr;
  mutable std::mutex mutex_;
  std::map<std::string, std::vector<HttpsRoute>> routes_;  // answers still due; the last stays
  std::vector<HttpsRequest> requests_;
  int failedHandshakes_ = 0;
};

}  // namespace testpeers
