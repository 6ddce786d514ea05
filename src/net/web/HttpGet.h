#pragma once
// One HTTP GET (TLS for https) through cpp-httplib, stepped from the frame loop: the request
// runs on a web worker, and Perform() hands what has arrived to the handlers on the caller's
// thread. The server's certificate is checked against the CA file (or the system's store) and
// the host name; a client certificate can be presented. At most a buffer of the body waits
// between the worker and the handlers; a handler that says stop ends the transfer.
//
//   HttpGet get(options, onHeaders, onBody);
//   while (!get.done()) { get.Perform(); /* next frame */ }
//   if (!get.ok()) Report(get.error());
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace net {

class HttpGet {
 public:
  struct ClientCert {
    std::vector<std::uint8_t> cert;  ///< PEM (the key may follow in the same bytes) or PKCS#12
    std::vector<std::uint8_t> key;   ///< PEM key; empty when it is inside `cert`
    bool pkcs12 = false;
    std::string password;
  };
  struct Options {
    std::string url;
    bool allowHttp = false;
    int timeoutMs = 30000;             ///< for the connection, and for each silence after it
    std::vector<std::string> headers;  ///< extra request header lines, "Name: value"
    std::string caFile;                ///< "" for the system's CA store
    std::optional<ClientCert> cert;    ///< presented on https when set
  };
  /// The final (not 1xx) answer's status, Content-Length (-1 when none or chunked) and
  /// Content-Type ("" when none). Returning false ends the transfer before its body.
  using HeadersFn = std::function<bool(long status, std::int64_t length, const std::string& type)>;
  /// A piece of the body; returning false ends the transfer.
  using BodyFn = std::function<bool(const std::uint8_t* data, std::size_t size)>;

  HttpGet(Options options, HeadersFn onHeaders, BodyFn onBody);
  ~HttpGet();
  HttpGet(const HttpGet&) = delete;
  HttpGet& operator=(const HttpGet&) = delete;

  /// Hands what has arrived to the handlers; never blocks.
  void Perform();
  bool done() const { return done_; }
  /// Done with the whole answer read.
  bool ok() const { return done() && error_.empty(); }
  /// Why it failed ("" while it runs or when it went well).
  const std::string& error() const { return error_; }

  /// Splits an http(s) address; false (with `error`) when it is not one this reads.
  struct Url {
    bool tls = true;
    std::string host;  ///< without brackets
    int port = 0;
    std::string target;  ///< path and query, at least "/"
    std::string hostHeader;
  };
  static bool ParseUrl(const std::string& url, bool allowHttp, Url& out, std::string& error);

  struct Shared;  ///< between the owner and the worker

 private:
  void Deliver();

  std::shared_ptr<Shared> shared_;
  HeadersFn onHeaders_;
  BodyFn onBody_;
  bool done_ = false;
  std::string error_;
};

}  // namespace net
