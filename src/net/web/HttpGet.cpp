#include "net/web/HttpGet.h"

#include <arpa/inet.h>
#include <httplib.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <utility>

#include "net/web/PemKey.h"
#include "platform/NetText.h"
#include "platform/Threads.h"

namespace net {
namespace {

// What may wait between the worker and the handlers before the worker stops reading.
constexpr std::size_t kQueuedBytes = 1 << 20;

bool IsLiteralAddress(const std::string& host) {
  in6_addr a6{};
  in_addr a4{};
  return inet_pton(AF_INET, host.c_str(), &a4) == 1 || inet_pton(AF_INET6, host.c_str(), &a6) == 1;
}

// The chain and the host name are checked inside the handshake, which ends there when they
// fail: nothing of the client's (its certificate) goes to a server that is not the one asked.
int CheckPeer(X509_STORE_CTX* store, void* problem) {
  const int ok = X509_verify_cert(store);
  if (ok <= 0) {
    *static_cast<long*>(problem) = X509_STORE_CTX_get_error(store);
    auto* ssl = static_cast<SSL*>(X509_STORE_CTX_get_ex_data(store, SSL_get_ex_data_X509_STORE_CTX_idx()));
    if (ssl != nullptr) SSL_set_verify(ssl, SSL_VERIFY_PEER, nullptr);
  }
  return ok;
}

std::string OpenSslReason(const char* fallback) {
  const unsigned long e = ERR_get_error();
  ERR_clear_error();
  if (e == 0) return fallback;
  char text[256];
  ERR_error_string_n(e, text, sizeof text);
  return text;
}

int PasswordCallback(char* buf, int size, int, void* user) {
  const auto* password = static_cast<const std::string*>(user);
  if (password->empty() || size <= 0) return 0;
  const int n = std::min<int>(size, static_cast<int>(password->size()));
  std::memcpy(buf, password->data(), static_cast<std::size_t>(n));
  return n;
}

struct BioFree {
  void operator()(BIO* b) const { BIO_free(b); }
};
using MemBio = std::unique_ptr<BIO, BioFree>;
MemBio ReadOnlyBio(const std::vector<std::uint8_t>& bytes) {
  return MemBio(BIO_new_mem_buf(bytes.data(), static_cast<int>(bytes.size())));
}

/// Puts the client certificate, its chain and its key on `ctx`; "" or why it cannot.
std::string UseClientCert(SSL_CTX* ctx, const HttpGet::ClientCert& c) {
  auto* password = const_cast<std::string*>(&c.password);
  if (c.pkcs12) {
    MemBio bio = ReadOnlyBio(c.cert);
    PKCS12* p12 = d2i_PKCS12_bio(bio.get(), nullptr);
    if (p12 == nullptr) return "the PKCS#12 client certificate cannot be read";
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    STACK_OF(X509)* chain = nullptr;
    const bool parsed = PKCS12_parse(p12, c.password.c_str(), &key, &cert, &chain) == 1;
    PKCS12_free(p12);
    std::string why;
    if (!parsed || cert == nullptr || key == nullptr) {
      why = "the PKCS#12 client certificate cannot be opened (wrong password?)";
    } else if (SSL_CTX_use_certificate(ctx, cert) != 1 || SSL_CTX_use_PrivateKey(ctx, key) != 1) {
      why = "the client certificate cannot be used: " + OpenSslReason("unusable");
    }
    for (int i = 0; why.empty() && chain != nullptr && i < sk_X509_num(chain); ++i) {
      if (SSL_CTX_add1_chain_cert(ctx, sk_X509_value(chain, i)) != 1) why = "the client chain cannot be used";
    }
    X509_free(cert);
    EVP_PKEY_free(key);
    sk_X509_pop_free(chain, X509_free);
    return why.empty() && SSL_CTX_check_private_key(ctx) != 1
               ? "the client key does not match its certificate"
               : why;
  }
  MemBio certBio = ReadOnlyBio(c.cert);
  X509* leaf = PEM_read_bio_X509(certBio.get(), nullptr, PasswordCallback, password);
  if (leaf == nullptr) return "the client certificate cannot be read";
  const bool used = SSL_CTX_use_certificate(ctx, leaf) == 1;
  X509_free(leaf);
  if (!used) return "the client certificate cannot be used: " + OpenSslReason("unusable");
  // Certificates after the first are its chain; whatever else the bytes hold (the key) is skipped.
  for (;;) {
    X509* more = PEM_read_bio_X509(certBio.get(), nullptr, PasswordCallback, password);
    if (more == nullptr) break;
    const bool added = SSL_CTX_add0_chain_cert(ctx, more) == 1;
    if (!added) {
      X509_free(more);
      return "the client chain cannot be used";
    }
  }
  ERR_clear_error();  // the end of the chain reads as an error
  EVP_PKEY* key = ReadPemPrivateKey(c.key.empty() ? c.cert : c.key, c.password);
  if (key == nullptr) return "the client key cannot be read (wrong password?)";
  const bool keyUsed = SSL_CTX_use_PrivateKey(ctx, key) == 1;
  EVP_PKEY_free(key);
  if (!keyUsed || SSL_CTX_check_private_key(ctx) != 1) return "the client key does not match its certificate";
  return "";
}

}  // namespace

// ---- the address ---------------------------------------------------------------------------

// scheme://host[:port][/path][?query][#fragment]; an IPv6 host in brackets. Credentials in the
// address are refused rather than sent.
bool HttpGet::ParseUrl(const std::string& url, bool allowHttp, Url& out, std::string& error) {
  const auto bad = [&error](const std::string& what) {
    error = "URL using bad/illegal format or missing URL: " + what;
    return false;
  };
  for (char c : url) {
    // Nothing of the address may reach the request as a line break or a field separator.
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7f) return bad("a space or control character");
  }
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string::npos || schemeEnd == 0) return bad("no scheme");
  const std::string scheme = engine::AsciiLower(url.substr(0, schemeEnd));
  const std::size_t authorityStart = schemeEnd + 3;
  const std::size_t authorityEnd = url.find_first_of("/?#", authorityStart);
  const std::string authority = url.substr(authorityStart, authorityEnd - authorityStart);
  std::string rest = authorityEnd == std::string::npos ? "" : url.substr(authorityEnd);
  rest = rest.substr(0, rest.find('#'));
  if (rest.empty() || rest[0] != '/') rest = "/" + rest;
  out.target = rest;
  if (authority.find('@') != std::string::npos) return bad("credentials in the address");
  std::string port;
  bool bracketed = false;
  if (!authority.empty() && authority[0] == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string::npos) return bad("an unclosed IPv6 address");
    out.host = authority.substr(1, close - 1);
    bracketed = true;
    if (close + 1 < authority.size()) {
      if (authority[close + 1] != ':') return bad("text after the IPv6 address");
      port = authority.substr(close + 2);
    }
  } else {
    const std::size_t colon = authority.find(':');
    out.host = authority.substr(0, colon);
    if (colon != std::string::npos) port = authority.substr(colon + 1);
  }
  if (out.host.empty()) return bad("no host");
  in6_addr v6{};
  if (bracketed && inet_pton(AF_INET6, out.host.c_str(), &v6) != 1) return bad("not an IPv6 address");
  const bool nameOk = std::all_of(out.host.begin(), out.host.end(), [bracketed](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_' ||
           (bracketed && c == ':');
  });
  if (!nameOk) return bad("a host name with characters no host name has");
  if (scheme == "https") {
    out.tls = true;
  } else if (scheme == "http" && allowHttp) {
    out.tls = false;
  } else {
    error = "Unsupported protocol: Protocol \"" + scheme + "\" not supported";
    return false;
  }
  out.port = out.tls ? 443 : 80;
  if (!port.empty()) {
    const bool digits = port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) {
                          return std::isdigit(static_cast<unsigned char>(c));
                        });
    if (!digits) return bad("a port that is not a number");
    out.port = std::stoi(port);
    if (out.port < 1 || out.port > 65535) return bad("a port out of range");
  }
  out.hostHeader = bracketed ? "[" + out.host + "]" : out.host;
  if (out.port != (out.tls ? 443 : 80)) out.hostHeader += ":" + std::to_string(out.port);
  return true;
}

// ---- the transfer -------------------------------------------------------------------------

struct HttpGet::Shared {
  std::mutex mutex;  // guards the rest
  std::condition_variable changed;
  std::unique_ptr<httplib::ClientImpl> client;
  bool cancelled = false;  // by the handlers or the owner's end
  // The answer's head, once the worker has it; the worker waits for the handler's verdict.
  bool headersIn = false;
  bool headersTaken = false;
  long status = 0;
  std::int64_t length = -1;
  std::string type;
  std::deque<std::string> pieces;  // of the body, not yet handed on
  std::size_t queued = 0;
  long peerProblem = X509_V_OK;  // the server's certificate check (worker only)
  bool finished = false;         // the worker is through
  std::string failure;           // why it ended early, "" when the answer was read whole
};

namespace {

/// The web workers: a transfer holds one while it connects and reads, so that a slow server
/// never delays the game connection's jobs on the shared pool. Never destroyed: the process's
/// exit must not wait for a transfer's time-out.
engine::ThreadPool& WebWorkers() {
  static engine::ThreadPool* pool = new engine::ThreadPool(4);
  return *pool;
}

std::string FailureOf(const httplib::Error error, long peerProblem, httplib::ClientImpl& client, bool tls) {
  using httplib::Error;
  switch (error) {
    case Error::Connection:
      return "Couldn't connect to server";
    case Error::ConnectionTimeout:
      return "Connection timed out";
    case Error::Read:
      return "Failure when receiving data from the peer";
    case Error::Write:
      return "Failed sending data to the peer";
    case Error::SSLConnection:
      return peerProblem != X509_V_OK
                 ? std::string("SSL certificate problem: ") + X509_verify_cert_error_string(peerProblem)
                 : "SSL connect error";
    case Error::SSLLoadingCerts:
      return "error setting certificate verify locations";
    case Error::SSLServerVerification: {
      const long verify = tls ? static_cast<httplib::SSLClient&>(client).get_openssl_verify_result() : 0;
      return verify != X509_V_OK
                 ? std::string("SSL certificate problem: ") + X509_verify_cert_error_string(verify)
                 : "SSL: the server's certificate does not name the host";
    }
    default:
      return "the transfer failed: " + httplib::to_string(error);
  }
}

/// Notes the answer's head on `s` (locked), or why its framing cannot be trusted.
bool TakeHead(HttpGet::Shared& s, const httplib::Response& r) {
  s.status = r.status;
  s.type = r.get_header_value("Content-Type");
  const std::string coding = engine::AsciiLower(r.get_header_value("Transfer-Encoding"));
  const bool chunked = coding == "chunked";
  if (!coding.empty() && !chunked && coding != "identity") {
    s.failure = "Weird server reply: an unknown transfer coding";
    return false;
  }
  s.length = -1;
  // The library reads the first length it finds; a second one that differs, or one that is not
  // a number, leaves where the body ends unknown.
  const std::size_t lengths = r.get_header_value_count("Content-Length");
  for (std::size_t i = 0; i < lengths && !chunked; ++i) {
    const std::string length = r.get_header_value("Content-Length", i);
    const bool digits =
        !length.empty() && length.size() <= 18 &&
        std::all_of(length.begin(), length.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) {
      s.failure = "Weird server reply: a content length that is not a number";
      return false;
    }
    const std::int64_t n = std::stoll(length);
    if (s.length >= 0 && s.length != n) {
      s.failure = "Weird server reply: two different content lengths";
      return false;
    }
    s.length = n;
  }
  s.headersIn = true;
  return true;
}

}  // namespace

HttpGet::HttpGet(Options options, HeadersFn onHeaders, BodyFn onBody)
    : onHeaders_(std::move(onHeaders)), onBody_(std::move(onBody)) {
  Url url;
  if (!ParseUrl(options.url, options.allowHttp, url, error_)) {
    done_ = true;
    return;
  }
  shared_ = std::make_shared<Shared>();
  std::unique_ptr<httplib::ClientImpl> client;
  if (url.tls) {
    auto tls = std::make_unique<httplib::SSLClient>(url.host, url.port);
    SSL_CTX* ctx = tls->ssl_context();
    std::string why = ctx == nullptr ? "the TLS library cannot start" : "";
    if (why.empty()) {
      SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
      tls->enable_server_certificate_verification(true);
      X509_VERIFY_PARAM* param = SSL_CTX_get0_param(ctx);
      X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
      const bool named = IsLiteralAddress(url.host)
                             ? X509_VERIFY_PARAM_set1_ip_asc(param, url.host.c_str()) == 1
                             : X509_VERIFY_PARAM_set1_host(param, url.host.c_str(), 0) == 1;
      if (!named) why = "the host name cannot be checked: " + url.host;
      SSL_CTX_set_cert_verify_callback(ctx, CheckPeer, &shared_->peerProblem);
      if (!options.caFile.empty()) tls->set_ca_cert_path(options.caFile);
      if (why.empty() && options.cert) {
        why = UseClientCert(ctx, *options.cert);
        if (!why.empty()) why = "could not load the client certificate: " + why;
      }
    }
    if (!why.empty()) {
      error_ = why;
      done_ = true;
      return;
    }
    client = std::move(tls);
  } else {
    client = std::make_unique<httplib::ClientImpl>(url.host, url.port);
  }
  const auto seconds = static_cast<time_t>(options.timeoutMs / 1000);
  const auto micros = static_cast<time_t>((options.timeoutMs % 1000) * 1000);
  client->set_connection_timeout(seconds, micros);
  client->set_read_timeout(seconds, micros);
  client->set_write_timeout(seconds, micros);
  client->set_keep_alive(false);
  client->set_follow_location(false);
  client->set_decompress(false);
  client->set_url_encode(false);  // the address is sent as it stands; ParseUrl refused what it must not hold
  httplib::Headers headers = {{"Host", url.hostHeader}, {"Accept-Encoding", "identity"}};
  for (const std::string& line : options.headers) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::size_t value = colon + 1;
    while (value < line.size() && line[value] == ' ') ++value;
    headers.emplace(line.substr(0, colon), line.substr(value));
  }
  shared_->client = std::move(client);

  WebWorkers().Post([s = shared_, target = url.target, headers = std::move(headers), tls = url.tls] {
    {
      std::lock_guard lock(s->mutex);
      if (s->cancelled) {
        s->finished = true;
        return;
      }
    }
    auto onHead = [&s](const httplib::Response& r) {
      std::unique_lock lock(s->mutex);
      if (!TakeHead(*s, r)) return false;
      // Nothing of the body is read until the handler has seen the head.
      s->changed.wait(lock, [&] { return s->headersTaken || s->cancelled; });
      return !s->cancelled;
    };
    auto onPiece = [&s](const char* data, std::size_t size) {
      std::unique_lock lock(s->mutex);
      s->changed.wait(lock, [&] { return s->queued < kQueuedBytes || s->cancelled; });
      if (s->cancelled) return false;
      s->pieces.emplace_back(data, size);
      s->queued += size;
      return true;
    };
    httplib::Result result = s->client->Get(target, headers, onHead, onPiece);
    std::lock_guard lock(s->mutex);
    if (!result) {
      if (s->failure.empty()) s->failure = FailureOf(result.error(), s->peerProblem, *s->client, tls);
    } else if (!s->headersIn) {
      TakeHead(*s, *result);  // an answer without a body (204) is not shown to the head handler
    }
    s->finished = true;
  });
}

HttpGet::~HttpGet() {
  if (!shared_) return;
  {
    std::lock_guard lock(shared_->mutex);
    shared_->cancelled = true;
  }
  // A worker waiting on the handlers ends at once; one still connecting or reading ends at its
  // next piece or its time-out (stopping the client from here could wait for the connection).
  shared_->changed.notify_all();
}

void HttpGet::Perform() {
  if (done_) return;
  Deliver();
}

void HttpGet::Deliver() {
  Shared& s = *shared_;
  std::unique_lock lock(s.mutex);
  if (s.headersIn && !s.headersTaken) {
    const long status = s.status;
    const std::int64_t length = s.length;
    const std::string type = s.type;
    lock.unlock();
    const bool more = onHeaders_(status, length, type);
    lock.lock();
    s.headersTaken = true;
    s.cancelled = s.cancelled || !more;
    s.changed.notify_all();
    if (!more) {
      error_ = "the transfer was ended by its receiver";
      done_ = true;
      return;
    }
  }
  while (!s.pieces.empty()) {
    const std::string piece = std::move(s.pieces.front());
    s.pieces.pop_front();
    s.queued -= piece.size();
    s.changed.notify_all();
    lock.unlock();
    const bool more = onBody_(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size());
    lock.lock();
    if (!more) {
      s.cancelled = true;
      s.changed.notify_all();
      error_ = "the transfer was ended by its receiver";
      done_ = true;
      return;
    }
  }
  if (s.finished) {
    error_ = s.failure;
    done_ = true;
  }
}

}  // namespace net
