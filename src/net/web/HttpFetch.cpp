/*
 * Fetches one URL with a GET over HTTPS, or over plain HTTP when the request allows it, without
 * waiting on the network. The caller repeats Perform until done() is true; each call moves the
 * transfer on as far as the sockets allow, and what must outlast a call lives in State. Name
 * lookup runs on a pool worker and hands its addresses over through a shared, locked Lookup. The
 * answer's head goes to onHead and its body, with chunk framing removed, to onBody; either may
 * stop the transfer by returning false. Success and failure both end in Finish, and a failure also
 * leaves a text in failure().
 */
#include "net/web/HttpFetch.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/pkcs12.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <string_view>

#include "net/web/PemKey.h"
#include "platform/Threads.h"

namespace {

using Clock = std::chrono::steady_clock;

// A later address is tried alongside when an earlier one has not connected by then.
constexpr auto kNextAddressAfter = std::chrono::milliseconds(200);
// Bounds the memory a peer can make the head buffer take: this many bytes without a blank line,
// and a little over, end the transfer.
constexpr std::size_t kMaxHead = 100 * 1024;
// Applies to one chunk-size line, extensions included, and to one trailer line, since both gather
// in the same string.
constexpr std::size_t kMaxChunkLine = 1024;
constexpr std::size_t kReadChunk = 16 * 1024;

std::string Lower(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values
  // other than EOF, and char may be signed.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Trailing '\r' goes too, so lines cut at '\n' lose the rest of their CRLF. The result points into
// the caller's bytes and must not outlive them.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// Empty text counts as not a number. Callers also limit the length before converting, so that
// std::stoi and its kin cannot overflow.
bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empties this thread's OpenSSL error queue, so a second call for the same failure would give
// "unknown reason".
std::string OpenSslReason() {
  std::string out;
  while (unsigned long e = ERR_get_error()) {
    char buf[256];
    ERR_error_string_n(e, buf, sizeof buf);
    out = buf;  // the last queued is the nearest to the cause's report
  }
  return out.empty() ? "unknown reason" : out;
}

struct Url {
  std::string scheme, host, target;  // target: path and query, never empty
  int port = 0;
  // Set only for a bracketed host. The host is stored without its brackets, and Perform puts them
  // back for the Host header.
  bool ipv6 = false;
};

// scheme://host[:port][/path][?query][#fragment]; an IPv6 host in brackets. Credentials in the
// address are refused rather than sent.
bool ParseUrl(const std::string& text, Url& u, std::string& why) {
  const auto bad = [&why](const std::string& what) {
    why = "URL using bad/illegal format or missing URL: " + what;
    return false;
  };
  // Host and target are copied unescaped into the request, so a line break let through here would
  // start a new header line there. Bytes from 0x80 up pass unchanged.
  for (unsigned char c : text) {
    if (c <= 0x20 || c == 0x7f) return bad("a space or control character");
  }
  const std::size_t sep = text.find("://");
  if (sep == std::string::npos || sep == 0) return bad("no scheme");
  u.scheme = Lower(std::string_view(text).substr(0, sep));
  std::string_view rest = std::string_view(text).substr(sep + 3);
  const std::size_t end = rest.find_first_of("/?#");
  std::string_view authority = rest.substr(0, end);
  std::string_view target = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  target = target.substr(0, target.find('#'));
  u.target = target.empty() || target.front() != '/' ? "/" + std::string(target) : std::string(target);
  if (authority.find('@') != std::string_view::npos) return bad("credentials in the address");
  std::string_view port;
  if (!authority.empty() && authority.front() == '[') {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return bad("an unclosed IPv6 address");
    u.host = std::string(authority.substr(1, close - 1));
    u.ipv6 = true;
    std::string_view after = authority.substr(close + 1);
    if (!after.empty()) {
      if (after.front() != ':') return bad("text after the IPv6 address");
      port = after.substr(1);
    }
  } else {
    // An IPv6 address without brackets does not get through: "fe80::1" splits into host "fe80" and
    // port ":1", which the digit check refuses.
    const std::size_t colon = authority.find(':');
    u.host = std::string(authority.substr(0, colon));
    if (colon != std::string_view::npos) port = authority.substr(colon + 1);
  }
  if (u.host.empty()) return bad("no host");
  u.port = u.scheme == "https" ? 443 : 80;
  // "host:" with nothing after the colon keeps the scheme's default port. At most five digits
  // reach std::stoi, so 99999 is the largest value the range check meets.
  if (!port.empty()) {
    if (!AllDigits(port) || port.size() > 5) return bad("a port that is not a number");
    u.port = std::stoi(std::string(port));
    if (u.port < 1 || u.port > 65535) return bad("a port out of range");
  }
  return true;
}

// TLS reads and writes through send and recv, so a peer that has gone raises no SIGPIPE.
int BioFd(BIO* b) { return static_cast<int>(reinterpret_cast<std::intptr_t>(BIO_get_data(b))); }

// The method table is built on first use, shared by later connections and kept for the life of the
// process. It has no destroy callback, so freeing the BIO leaves the descriptor open; State closes
// it.
BIO_METHOD* SocketBio() {
  static BIO_METHOD* method = [] {
    BIO_METHOD* m = BIO_meth_new(BIO_get_new_index() | BIO_TYPE_SOURCE_SINK, "nosignal socket");
    BIO_meth_set_write(m, [](BIO* b, const char* data, int n) -> int {
      // The retry flag is how OpenSSL tells a full or empty socket from a fault: with it
      // SSL_get_error reports WANT_WRITE or WANT_READ, and without it the transfer would end.
      // Clearing first stops a flag from an earlier call being taken for this one.
      BIO_clear_retry_flags(b);
      const ssize_t r = send(BioFd(b), data, static_cast<std::size_t>(n), MSG_NOSIGNAL);
      if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) BIO_set_retry_write(b);
      return static_cast<int>(r);
    });
    BIO_meth_set_read(m, [](BIO* b, char* data, int n) -> int {
      BIO_clear_retry_flags(b);
      const ssize_t r = recv(BioFd(b), data, static_cast<std::size_t>(n), 0);
      if (r < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) BIO_set_retry_read(b);
      return static_cast<int>(r);
    });
    // OpenSSL flushes after writing handshake messages and treats 0 as not flushed, so flush must
    // answer 1. Nothing is buffered here, so there is no work to do for it.
    BIO_meth_set_ctrl(m, [](BIO*, int cmd, long, void*) -> long { return cmd == BIO_CTRL_FLUSH ? 1 : 0; });
    BIO_meth_set_create(m, [](BIO* b) -> int {
      // OpenSSL refuses to read or write through a BIO that is not marked as initialised. The
      // descriptor is attached later, with BIO_set_data.
      BIO_set_init(b, 1);
      return 1;
    });
    return m;
  }();
  return method;
}

// Hands OpenSSL the password for encrypted PEM data, as a length without a terminating zero.
// Having a callback at all also keeps OpenSSL from prompting on the terminal.
int PasswordCallback(char* buf, int size, int, void* user) {
  const auto* password = static_cast<const std::string*>(user);
  if (password->empty() || size <= 0) return 0;
  const int n = std::min(size, static_cast<int>(password->size()));
  std::memcpy(buf, password->data(), static_cast<std::size_t>(n));
  return n;
}

// The client certificate, its key and any chain certificates in the bytes.
bool UseClientCert(SSL_CTX* ctx, const HttpFetch::Request& r, std::string& why) {
  // The cast only satisfies the callback's void* argument; PasswordCallback reads the string and
  // does not change it.
  auto* password = const_cast<std::string*>(&r.password);
  bool ok = false;
  if (r.certIsPkcs12) {
    const unsigned char* p = r.cert.data();
    PKCS12* p12 = d2i_PKCS12(nullptr, &p, static_cast<long>(r.cert.size()));
    EVP_PKEY* key = nullptr;
    X509* leaf = nullptr;
    STACK_OF(X509)* chain = nullptr;
    if (p12 != nullptr && PKCS12_parse(p12, r.password.c_str(), &key, &leaf, &chain) == 1 && leaf && key) {
      // The context takes its own references to leaf, key and chain certificates, so the local
      // ones are freed below whether or not this worked. Those free functions accept null.
      ok = SSL_CTX_use_certificate(ctx, leaf) == 1 && SSL_CTX_use_PrivateKey(ctx, key) == 1;
      for (int i = 0; ok && chain != nullptr && i < sk_X509_num(chain); ++i) {
        ok = SSL_CTX_add1_chain_cert(ctx, sk_X509_value(chain, i)) == 1;
      }
    }
    X509_free(leaf);
    EVP_PKEY_free(key);
    sk_X509_pop_free(chain, X509_free);
    PKCS12_free(p12);
  } else {
    BIO* certs = BIO_new_mem_buf(r.cert.data(), static_cast<int>(r.cert.size()));
    X509* leaf = PEM_read_bio_X509(certs, nullptr, PasswordCallback, password);
    // The first certificate in the bytes must be the client's own. It is set before the others
    // because chain certificates attach to the context's current certificate.
    ok = leaf != nullptr && SSL_CTX_use_certificate(ctx, leaf) == 1;
    X509_free(leaf);
    while (ok) {
      X509* more = PEM_read_bio_X509(certs, nullptr, PasswordCallback, password);
      if (more == nullptr) break;
      // The add0 form takes ownership when it succeeds, so the certificate is freed here only on
      // failure.
      if (SSL_CTX_add0_chain_cert(ctx, more) != 1) {
        X509_free(more);
        ok = false;
      }
    }
    BIO_free(certs);
    ERR_clear_error();  // the end of the chain reads as an error
    // Without a separate key, the key is looked for in the certificate's bytes, so one PEM text
    // may hold both.
    EVP_PKEY* key = ok ? net::ReadPemPrivateKey(r.key.empty() ? r.cert : r.key, r.password) : nullptr;
    ok = key != nullptr && SSL_CTX_use_PrivateKey(ctx, key) == 1;
    EVP_PKEY_free(key);
  }
  // Confirms that the private key belongs to the certificate, so a mismatched pair is reported
  // here and not as a handshake failure.
  ok = ok && SSL_CTX_check_private_key(ctx) == 1;
  if (!ok) {
    why = "Problem with the local SSL certificate: the client certificate or its key cannot be used (" +
          OpenSslReason() + ")";
  }
  return ok;
}

// Addresses of a name, looked up on a worker: the lookup may wait on a name server.
struct Lookup {
  std::mutex mutex;  // guards the rest
  bool done = false;
  std::vector<sockaddr_storage> addresses;
  std::vector<socklen_t> lengths;
  std::string error;
};

// Runs on a pool worker. The slow getaddrinfo call comes before the lock, so Perform, which takes
// the same mutex to look at `done`, is not held up by a name server.
void Resolve(Lookup& l, const std::string& host, int port) {
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type, getaddrinfo would list the same address once for each type, and Perform
  // would try it repeatedly.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* found = nullptr;
  const int rc = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found);
  std::lock_guard lock(l.mutex);
  if (rc != 0) {
    l.error = gai_strerror(rc);
  } else {
    for (addrinfo* a = found; a != nullptr; a = a->ai_next) {
      if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
      sockaddr_storage s{};
      std::memcpy(&s, a->ai_addr, a->ai_addrlen);
      l.addresses.push_back(s);
      l.lengths.push_back(static_cast<socklen_t>(a->ai_addrlen));
    }
    freeaddrinfo(found);
  }
  // Set under the same lock as the results and after them: once Perform has seen it, it reads the
  // addresses without locking.
  l.done = true;
}

}  // namespace

struct HttpFetch::State {
  // Steps are passed in this order, except that plain HTTP skips Handshake and that Finish can
  // jump to Done from wherever the transfer stands.
  enum class Step { Start, Resolving, Connecting, Handshake, Sending, Head, Body, Done };
  // How the end of the body is recognised: by a byte count, by the zero-size chunk and its
  // trailers, or by the peer closing. None holds until the final head has been read.
  enum class Framing { Length, Chunked, UntilClose, None };
  // The part of the chunk framing expected next. It cycles Size, Data, DataEnd and back to Size; a
  // size of 0 leads to Trailer instead.
  enum class Chunk { Size, Data, DataEnd, Trailer };

  Request req;
  Url url;
  Step step = Step::Start;
  std::string failure;
  // Shared with the worker's task, so a lookup still running when the HttpFetch is destroyed
  // writes to memory that is still there.
  std::shared_ptr<Lookup> lookup;
  // Only grows, so each resolved address is tried at most once.
  std::size_t nextAddress = 0;
  struct Attempt {
    int fd;
    Clock::time_point started;
  };
  std::vector<Attempt> attempts;
  Clock::time_point lastStart{};
  // The connected socket, or -1. A descriptor is either here or in `attempts`, not in both, so it
  // is closed once.
  int fd = -1;
  SSL_CTX* ctx = nullptr;
  SSL* ssl = nullptr;
  std::string out;  // the request, `sent` bytes of it gone
  std::size_t sent = 0;
  std::string head;
  Framing framing = Framing::None;
  std::int64_t left = 0;  // of the body (Length) or of the chunk (Chunked)
  Chunk chunk = Chunk::Size;
  std::string line;  // a chunk size or trailer line being read
  std::int64_t bodyBytes = 0;

  // Covers a transfer dropped before its end. After Finish the sockets and `ssl` are already gone
  // and just the context is left to free.
  ~State() {
    for (auto& a : attempts) close(a.fd);
    if (ssl != nullptr) SSL_free(ssl);
    if (ctx != nullptr) SSL_CTX_free(ctx);
    if (fd >= 0) close(fd);
  }

  void Fail(std::string why) {
    failure = std::move(why);
    // Callers tell failure from success by whether this text is empty, so a failure must not leave
    // it so.
    if (failure.empty()) failure = "the transfer failed";
    Finish();
  }
  // Ends the transfer for success and failure alike. Handles are reset as they are released, so a
  // later call or the destructor does not release them again. The connection is simply closed,
  // with no TLS shutdown exchange.
  void Finish() {
    step = Step::Done;
    if (ssl != nullptr) {
      SSL_free(ssl);
      ssl = nullptr;
    }
    if (fd >= 0) {
      close(fd);
      fd = -1;
    }
    for (auto& a : attempts) close(a.fd);
    attempts.clear();
  }
};

// Nothing is parsed or opened yet; even a malformed URL is reported by the first Perform.
HttpFetch::HttpFetch(Request request) : s_(std::make_unique<State>()) { s_->req = std::move(request); }

HttpFetch::~HttpFetch() = default;

bool HttpFetch::done() const { return s_->step == State::Step::Done; }

const std::string& HttpFetch::failure() const { return s_->failure; }

namespace {

// Parses one head; false with `why` when it is not an HTTP/1 answer.
bool ParseHead(std::string_view text, HttpFetch::Head& h, bool& chunked, std::string& why) {
  std::size_t at = text.find('\n');
  const std::string_view status = Trim(text.substr(0, at));
  // In "HTTP/1.1 200 OK" the space is at index 8, the status at 9 to 11 and another space at 12.
  // The minimum length of 12 keeps these indexes in range and still admits "HTTP/1.1 200" with no
  // reason phrase.
  if (status.size() < 12 || status.substr(0, 7) != "HTTP/1." || status[8] != ' ' ||
      !AllDigits(status.substr(9, 3)) || (status.size() > 12 && status[12] != ' ')) {
    why = "Weird server reply: the status line is not HTTP/1";
    return false;
  }
  h.status = std::stol(std::string(status.substr(9, 3)));
  chunked = false;
  // `at` is the index of the newline that ended the previous line, so each round takes the text
  // between it and the next newline.
  while (at != std::string_view::npos && at + 1 < text.size()) {
    const std::size_t next = text.find('\n', at + 1);
    const std::string_view raw =
        Trim(text.substr(at + 1, next == std::string_view::npos ? next : next - at - 1));
    at = next;
    if (raw.empty()) break;
    const std::size_t colon = raw.find(':');
    if (colon == std::string_view::npos) continue;
    const std::string name = Lower(Trim(raw.substr(0, colon)));
    const std::string_view value = Trim(raw.substr(colon + 1));
    if (name == "content-length") {
      // Eighteen digits always fit in 64 signed bits, so std::stoll cannot overflow.
      if (!AllDigits(value) || value.size() > 18) {
        why = "Weird server reply: a content length that is not a number";
        return false;
      }
      const std::int64_t n = std::stoll(std::string(value));
      // Repeating the same length is harmless, but two different ones leave the end of the body
      // undecided. A negative value means none has been seen.
      if (h.contentLength >= 0 && h.contentLength != n) {
        why = "Weird server reply: two different content lengths";
        return false;
      }
      h.contentLength = n;
    } else if (name == "content-type") {
      h.contentType = std::string(value);
    } else if (name == "transfer-encoding") {
      const std::string v = Lower(value);
      // The last coding decides the framing, so "gzip, chunked" counts as chunked. Other codings
      // are not undone: the caller would get the gzip bytes.
      chunked = v.size() >= 7 && v.compare(v.size() - 7, 7, "chunked") == 0;
    }
  }
  if (chunked) h.contentLength = -1;  // the chunks say where the body ends
  return true;
}

}  // namespace

// The step blocks follow one another, so one call can pass through several; each returns when it
// has to wait. Once Done is reached, further calls do nothing. The callbacks run inside this call
// and must not destroy the object, which is still used after they return.
void HttpFetch::Perform() {
  State& s = *s_;
  using Step = State::Step;
  if (s.step == Step::Start) {
    std::string why;
    if (!ParseUrl(s.req.url, s.url, why)) return s.Fail(why);
    if (s.url.scheme != "https" && !(s.url.scheme == "http" && s.req.allowHttp)) {
      return s.Fail("Unsupported protocol: Protocol \"" + s.url.scheme + "\" not supported");
    }
    if (s.url.scheme == "https") {
      s.ctx = SSL_CTX_new(TLS_client_method());
      if (s.ctx == nullptr) return s.Fail("SSL connect error: " + OpenSslReason());
      SSL_CTX_set_min_proto_version(s.ctx, TLS1_2_VERSION);
      SSL_CTX_set_options(s.ctx, SSL_OP_IGNORE_UNEXPECTED_EOF);  // a close ends a body sent without length
      // With no callback given, a chain that does not verify fails the handshake. Whether the
      // certificate belongs to this host is set up separately, once the socket is connected.
      SSL_CTX_set_verify(s.ctx, SSL_VERIFY_PEER, nullptr);
      // A given CA file replaces the system's store; it is not added to it.
      const bool roots = s.req.caFile.empty()
                             ? SSL_CTX_set_default_verify_paths(s.ctx) == 1
                             : SSL_CTX_load_verify_locations(s.ctx, s.req.caFile.c_str(), nullptr) == 1;
      if (!roots) {
        return s.Fail("Problem with the SSL CA cert (path? access rights?): " +
                      (s.req.caFile.empty() ? std::string("the system's store") : s.req.caFile));
      }
      if (!s.req.cert.empty() && !UseClientCert(s.ctx, s.req, why)) return s.Fail(why);
    }
    s.lookup = std::make_shared<Lookup>();
    // A numeric address needs no lookup. It is stored as a lookup already done, so the steps below
    // treat both cases alike.
    sockaddr_storage numeric{};
    auto* v4 = reinterpret_cast<sockaddr_in*>(&numeric);
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&numeric);
    if (inet_pton(AF_INET, s.url.host.c_str(), &v4->sin_addr) == 1) {
      v4->sin_family = AF_INET;
      v4->sin_port = htons(static_cast<std::uint16_t>(s.url.port));
      s.lookup->addresses.push_back(numeric);
      s.lookup->lengths.push_back(sizeof(sockaddr_in));
      s.lookup->done = true;
    } else if (inet_pton(AF_INET6, s.url.host.c_str(), &v6->sin6_addr) == 1) {
      v6->sin6_family = AF_INET6;
      v6->sin6_port = htons(static_cast<std::uint16_t>(s.url.port));
      s.lookup->addresses.push_back(numeric);
      s.lookup->lengths.push_back(sizeof(sockaddr_in6));
      s.lookup->done = true;
    } else if (s.url.ipv6) {
      // Text in brackets that is not an IPv6 address must not be sent to the resolver as if it
      // were a name.
      return s.Fail("URL using bad/illegal format or missing URL: not an IPv6 address");
    } else {
      engine::ThreadPool::Shared().Post(
          [l = s.lookup, host = s.url.host, port = s.url.port] { Resolve(*l, host, port); });
    }
    s.step = Step::Resolving;
  }

  if (s.step == Step::Resolving) {
    std::lock_guard lock(s.lookup->mutex);
    // Nothing signals the caller when the lookup ends; a later Perform call has to find it done.
    if (!s.lookup->done) return;
    if (s.lookup->addresses.empty()) {
      return s.Fail("Couldn't resolve host name: Could not resolve host: " + s.url.host +
                    (s.lookup->error.empty() ? "" : " (" + s.lookup->error + ")"));
    }
    s.step = Step::Connecting;
  }

  if (s.step == Step::Connecting) {
    const Lookup& l = *s.lookup;  // done: no longer written
    int lastError = 0;
    // Each round first checks the running attempts, then starts one more address or returns. A new
    // attempt is polled at once, as a local connection may already be up.
    for (;;) {
      // Check the attempts under way; the first connected one is kept.
      for (std::size_t i = 0; i < s.attempts.size();) {
        pollfd p{s.attempts[i].fd, POLLOUT, 0};
        if (poll(&p, 1, 0) <= 0) {
          ++i;
          continue;
        }
        int err = 0;
        socklen_t len = sizeof err;
        // A socket also becomes writable when its connect has failed, so poll alone proves
        // nothing; SO_ERROR holds the actual outcome.
        getsockopt(p.fd, SOL_SOCKET, SO_ERROR, &err, &len);
        if (err == 0 && (p.revents & (POLLERR | POLLHUP)) == 0) {
          s.fd = p.fd;
          // The winner leaves the list before the rest are closed, otherwise its descriptor would
          // be closed with them.
          s.attempts.erase(s.attempts.begin() + static_cast<std::ptrdiff_t>(i));
          for (auto& a : s.attempts) close(a.fd);
          s.attempts.clear();
          break;
        }
        lastError = err != 0 ? err : ECONNREFUSED;
        close(p.fd);
        s.attempts.erase(s.attempts.begin() + static_cast<std::ptrdiff_t>(i));
      }
      if (s.fd >= 0) break;
      // The first address starts at once, and the next when no attempt is left or 200 ms after the
      // last start. If the first hangs, the second joins it on the first call after 200 ms and
      // whichever connects first is kept; a refusal moves on without the wait.
      const bool startNext = s.nextAddress < l.addresses.size() &&
                             (s.attempts.empty() || Clock::now() - s.lastStart >= kNextAddressAfter);
      if (!startNext) {
        if (s.attempts.empty()) {
          return s.Fail("Couldn't connect to server: Failed to connect to " + s.url.host + " port " +
                        std::to_string(s.url.port) + ": " +
                        std::strerror(lastError != 0 ? lastError : ECONNREFUSED));
        }
        return;  // still connecting
      }
      const sockaddr_storage& a = l.addresses[s.nextAddress];
      const socklen_t alen = l.lengths[s.nextAddress];
      // Advanced before the socket is made, so an address that fails at once is not tried again by
      // the `continue` paths below.
      ++s.nextAddress;
      const int fd = socket(a.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (fd < 0) {
        lastError = errno;
        continue;
      }
      int one = 1;
      setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
      // The socket is non-blocking, so EINPROGRESS is the usual answer and means the attempt is
      // under way.
      if (connect(fd, reinterpret_cast<const sockaddr*>(&a), alen) != 0 && errno != EINPROGRESS) {
        lastError = errno;
        close(fd);
        continue;
      }
      s.attempts.push_back({fd, Clock::now()});
      s.lastStart = Clock::now();
    }
    if (s.ctx != nullptr) {
      s.ssl = SSL_new(s.ctx);
      BIO* bio = s.ssl != nullptr ? BIO_new(SocketBio()) : nullptr;
      if (bio == nullptr) return s.Fail("SSL connect error: " + OpenSslReason());
      BIO_set_data(bio, reinterpret_cast<void*>(static_cast<std::intptr_t>(s.fd)));
      // Passing one BIO for both directions hands over a single reference, which SSL_free
      // releases.
      SSL_set_bio(s.ssl, bio, bio);
      in6_addr ip6{};
      in_addr ip4{};
      const bool literal = inet_pton(AF_INET, s.url.host.c_str(), &ip4) == 1 ||
                           inet_pton(AF_INET6, s.url.host.c_str(), &ip6) == 1;
      // Chain verification alone would accept a valid certificate issued to some other host, so
      // the expected identity is set here. A literal address is matched against the certificate's
      // IP entries and sends no server name, which TLS allows for DNS names only.
      const bool named = literal
                             ? X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(s.ssl), s.url.host.c_str()) == 1
                             : SSL_set_tlsext_host_name(s.ssl, s.url.host.c_str()) == 1 &&
                                   SSL_set1_host(s.ssl, s.url.host.c_str()) == 1;
      // ALPN entries carry a length prefix: 8, then the eight characters of "http/1.1". Offering
      // nothing else keeps the server from choosing HTTP/2, which ParseHead would reject.
      static const unsigned char kAlpn[] = {8, 'h', 't', 't', 'p', '/', '1', '.', '1'};
      SSL_set_alpn_protos(s.ssl, kAlpn, sizeof kAlpn);
      if (!named) return s.Fail("SSL connect error: the host name cannot be checked");
      SSL_set_connect_state(s.ssl);
      s.step = Step::Handshake;
    } else {
      s.step = Step::Sending;
    }
    const bool defaultPort = s.url.port == (s.url.scheme == "https" ? 443 : 80);
    const std::string host = s.url.ipv6 ? "[" + s.url.host + "]" : s.url.host;
    // Built once, as `step` has already moved on. The port is named only when it is not the
    // scheme's default, as in "Host: h:8443".
    s.out = "GET " + s.url.target + " HTTP/1.1\r\nHost: " + host +
            (defaultPort ? std::string() : ":" + std::to_string(s.url.port)) + "\r\nAccept: */*\r\n";
    // Headers are added as they are, so each must be one complete "Name: value" line without a
    // line end.
    for (const std::string& h : s.req.headers) s.out += h + "\r\n";
    // One connection serves one request. Asking the server to close also lets an answer without a
    // length or chunks come to its end.
    s.out += "Connection: close\r\n\r\n";
  }

  if (s.step == Step::Handshake) {
    // SSL_get_error also looks at this thread's error queue, so an entry left by earlier work
    // could turn a plain "try again" into a failure.
    ERR_clear_error();
    const int rc = SSL_do_handshake(s.ssl);
    if (rc != 1) {
      const int e = SSL_get_error(s.ssl, rc);
      if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) return;
      const long verify = SSL_get_verify_result(s.ssl);
      // A rejected certificate also shows up as a general handshake error; asking for the verify
      // result first gives the caller the precise reason.
      if (verify != X509_V_OK) {
        ERR_clear_error();
        return s.Fail(
            std::string("SSL peer certificate or SSH remote key was not OK: SSL certificate problem: ") +
            X509_verify_cert_error_string(verify));
      }
      return s.Fail("SSL connect error: " + OpenSslReason());
    }
    s.step = Step::Sending;
  }

  // Reads and writes; false once the transfer has ended (failed or not).
  const auto write = [&s](const char* data, std::size_t n, std::size_t& wrote) -> bool {
    // True with `wrote` at 0 means nothing could be sent now and the caller should come back
    // later; false means Fail has already run.
    wrote = 0;
    if (s.ssl != nullptr) {
      ERR_clear_error();
      // After a "try again", OpenSSL expects the same buffer and at least the same length. That
      // holds because `out` is not changed once sending begins and `sent` moves only after a
      // successful write.
      const int rc = SSL_write(s.ssl, data, static_cast<int>(n));
      if (rc > 0) {
        wrote = static_cast<std::size_t>(rc);
        return true;
      }
      const int e = SSL_get_error(s.ssl, rc);
      if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) return true;
    } else {
      const ssize_t rc = send(s.fd, data, n, MSG_NOSIGNAL);
      if (rc >= 0) {
        wrote = static_cast<std::size_t>(rc);
        return true;
      }
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return true;
    }
    s.Fail("Failed sending data to the peer");
    return false;
  };
  // -1 on nothing now, 0 at the peer's end, else the bytes read; a fault ends the transfer.
  const auto read = [&s](char* data, std::size_t n) -> long {
    if (s.ssl != nullptr) {
      ERR_clear_error();
      const int rc = SSL_read(s.ssl, data, static_cast<int>(n));
      if (rc > 0) return rc;
      const int e = SSL_get_error(s.ssl, rc);
      if (e == SSL_ERROR_WANT_READ || e == SSL_ERROR_WANT_WRITE) return -1;
      // The peer has ended the TLS stream properly, which is the same to the code below as a plain
      // socket's end.
      if (e == SSL_ERROR_ZERO_RETURN) return 0;
      if (e == SSL_ERROR_SSL) {
        s.Fail("Failure when receiving data from the peer: " + OpenSslReason());
        return -2;
      }
    } else {
      const ssize_t rc = recv(s.fd, data, n, 0);
      if (rc >= 0) return static_cast<long>(rc);
      if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) return -1;
    }
    s.Fail("Failure when receiving data from the peer");
    return -2;
  };

  if (s.step == Step::Sending) {
    while (s.sent < s.out.size()) {
      std::size_t wrote = 0;
      if (!write(s.out.data() + s.sent, s.out.size() - s.sent, wrote)) return;
      if (wrote == 0) return;  // the socket is full
      s.sent += wrote;
    }
    s.step = Step::Head;
  }

  // Body bytes to the caller, through the chunk framing when there is one.
  const auto body = [this, &s](const char* data, std::size_t n) {
    // Traced for "5\r\nhello\r\n0\r\n\r\n": the first line sets left to 5, "hello" goes to onBody,
    // the empty line closes the chunk, the 0 leads to Trailer and the blank line finishes. Finish
    // and Fail change `step`, which ends the loop; bytes after the end of the body are dropped.
    while (n > 0 && s.step == Step::Body) {
      if (s.framing == State::Framing::Chunked && s.chunk != State::Chunk::Data) {
        const char c = *data++;
        --n;
        if (c != '\n') {
          // The line is kept in State because a read may end in the middle of it; the next read
          // carries on where this one stopped.
          if (s.line.size() >= kMaxChunkLine) return s.Fail("Weird server reply: a chunk line is too long");
          s.line += c;
          continue;
        }
        const std::string_view l = Trim(s.line);
        if (s.chunk == State::Chunk::Size) {
          // Anything after ';' is a chunk extension and is ignored.
          const std::string_view hex = Trim(l.substr(0, l.find(';')));
          std::int64_t size = 0;
          // Fifteen hex digits make 60 bits, so the sum below stays within a signed 64-bit value.
          // "1a" becomes 1 * 16 + 10 = 26.
          if (hex.empty() || hex.size() > 15)
            return s.Fail("Weird server reply: a chunk size that is not a number");
          for (char h : hex) {
            const int v = std::isdigit(static_cast<unsigned char>(h)) ? h - '0'
                          : (h >= 'a' && h <= 'f')                    ? h - 'a' + 10
                          : (h >= 'A' && h <= 'F')                    ? h - 'A' + 10
                                                                      : -1;
            if (v < 0) return s.Fail("Weird server reply: a chunk size that is not a number");
            size = size * 16 + v;
          }
          s.left = size;
          s.chunk = size == 0 ? State::Chunk::Trailer : State::Chunk::Data;
        } else if (s.chunk == State::Chunk::DataEnd) {
          // Exactly the announced number of bytes was taken, so only the line end may follow;
          // other text means the size was wrong and the next size line could not be found.
          if (!l.empty()) return s.Fail("Weird server reply: a chunk runs past its size");
          s.chunk = State::Chunk::Size;
        } else if (l.empty()) {  // the blank line after the trailers
          return s.Finish();
        }
        s.line.clear();
        continue;
      }
      std::size_t take = n;
      // Never hands over more than the body or chunk still holds; what is left of the read is
      // framing or surplus.
      if (s.framing != State::Framing::UntilClose)
        take = static_cast<std::size_t>(std::min<std::int64_t>(s.left, static_cast<std::int64_t>(n)));
      if (take > 0) {
        // Without an onBody the bytes are counted and discarded. With one, a single chunk may
        // arrive in several calls, cut wherever the reads happened to end.
        if (onBody && !onBody(data, take)) return s.Fail("Failed writing received data to disk/application");
        s.bodyBytes += static_cast<std::int64_t>(take);
      }
      data += take;
      n -= take;
      if (s.framing == State::Framing::UntilClose) continue;
      s.left -= static_cast<std::int64_t>(take);
      if (s.left > 0) continue;
      if (s.framing == State::Framing::Length) return s.Finish();
      s.chunk = State::Chunk::DataEnd;
    }
  };

  char buf[kReadChunk];
  // Reading goes on until nothing is left to take. For TLS this matters: decrypted bytes can wait
  // inside the SSL object while the socket itself shows nothing to read.
  while (s.step == Step::Head || s.step == Step::Body) {
    const long n = read(buf, sizeof buf);
    if (n == -2) return;
    if (n < 0) {
      // The request may still be on its way while the answer's head is awaited.
      return;
    }
    if (n == 0) {  // the peer has closed
      if (s.step == Step::Head) {
        return s.Fail(s.head.empty() ? "Server returned nothing (no headers, no data)"
                                     : "Weird server reply: the answer ends inside its head");
      }
      // A close is a normal end only when neither a length nor chunks were announced. The other
      // framings finish by themselves on their last byte, so a close seen here comes too early.
      if (s.framing == State::Framing::UntilClose) return s.Finish();
      if (s.framing == State::Framing::Length) {
        return s.Fail("Transferred a partial file: end of response with " + std::to_string(s.left) +
                      " bytes missing");
      }
      return s.Fail("Transferred a partial file: the answer ends inside a chunk");
    }
    const char* data = buf;
    std::size_t size = static_cast<std::size_t>(n);
    // Loops because one read may hold an interim answer, the final head and the start of the body
    // together.
    while (s.step == Step::Head && size > 0) {
      const std::size_t had = s.head.size();
      // `had` is at most kMaxHead here, since a longer head without an end has already failed, so
      // the subtraction cannot wrap.
      s.head.append(data, std::min(size, kMaxHead + 4 - had));
      // The whole buffer is searched, so a blank line split between two reads is still found. Bare
      // newlines are accepted as well, and the earlier of the two endings counts.
      std::size_t end = s.head.find("\r\n\r\n");
      std::size_t endLen = 4;
      const std::size_t bare = s.head.find("\n\n");
      if (bare != std::string::npos && (end == std::string::npos || bare < end)) {
        end = bare;
        endLen = 2;
      }
      if (end == std::string::npos) {
        if (s.head.size() > kMaxHead) return s.Fail("Weird server reply: the answer's head is too long");
        size = 0;
        break;
      }
      // The first `had` bytes came from earlier reads. With 10 bytes held and "\r\n\r\n" found at
      // 20, this read gave 20 + 4 - 10 = 14 bytes to the head and the rest belongs to what
      // follows.
      const std::size_t used = end + endLen - had;  // of this read
      data += used;
      size -= used;
      Head h;
      bool chunked = false;
      std::string why;
      if (!ParseHead(std::string_view(s.head).substr(0, end + endLen), h, chunked, why)) return s.Fail(why);
      s.head.clear();
      if (h.status < 200) continue;  // an interim answer; the real one follows
      // Redirects and error statuses reach the caller like a 200 does; nothing is followed or
      // retried here.
      if (onHead && !onHead(h)) return s.Fail("Failed writing received data to disk/application");
      // These two statuses have no body even if a length is given, so waiting for one would end in
      // a false "partial file".
      if (h.status == 204 || h.status == 304) return s.Finish();
      s.framing = chunked                ? State::Framing::Chunked
                  : h.contentLength >= 0 ? State::Framing::Length
                                         : State::Framing::UntilClose;
      s.left = s.framing == State::Framing::Length ? h.contentLength : 0;
      s.step = Step::Body;
      // An empty body has no byte that would trigger the finish in `body`, so it must end here;
      // otherwise the next read would wait for the close and report a partial file.
      if (s.framing == State::Framing::Length && s.left == 0) return s.Finish();
    }
    // What the read held beyond the head is the start of the body and would be lost if not passed
    // on now.
    if (s.step == Step::Body && size > 0) body(data, size);
  }
}
