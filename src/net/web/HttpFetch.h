#pragma once
// One GET over HTTP/1.1, plain or over TLS, advanced a step at a time and never blocking: the
// host name is resolved on a worker, the connection and the handshake are non-blocking, and the
// answer's head and body are handed on as they arrive. The web downloader runs on it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class HttpFetch {
 public:
  struct Request {
    std::string url;
    bool allowHttp = false;            ///< false: "https" addresses only
    std::vector<std::string> headers;  ///< "Name: value", sent after the request's own
    std::string caFile;                ///< the servers' trusted roots; "" for the system's store
    std::vector<std::uint8_t> cert;    ///< client certificate, PEM or PKCS#12; empty for none
    std::vector<std::uint8_t> key;     ///< its PEM key when not inside `cert`
    bool certIsPkcs12 = false;
    std::string password;  ///< of the key or the PKCS#12 bundle
  };
  /// The answer's status line and framing headers.
  struct Head {
    long status = 0;
    std::int64_t contentLength = -1;  ///< -1 when not announced
    std::string contentType;          ///< "" when none
  };

  /// The text of a transfer that saw nothing for too long (the caller keeps the time).
  static constexpr const char* kTimedOut = "Timeout was reached";

  /// Returning false ends the transfer at once (the caller names the reason itself).
  std::function<bool(const Head&)> onHead;
  std::function<bool(const char* data, std::size_t size)> onBody;

  explicit HttpFetch(Request request);
  ~HttpFetch();
  HttpFetch(const HttpFetch&) = delete;
  HttpFetch& operator=(const HttpFetch&) = delete;

  /// Does what can be done now without waiting.
  void Perform();
  bool done() const;
  /// "" when done without fault, else why it failed.
  const std::string& failure() const;

 private:
  struct State;
  std::unique_ptr<State> s_;
};
