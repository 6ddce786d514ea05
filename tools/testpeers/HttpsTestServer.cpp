/*
 * Answers one HTTPS request per connection from a table of paths. The constructor prepares the TLS
 * context and starts accepting; the base class then runs Serve on a thread per connection, which
 * does the handshake, reads the header, records the request, picks a route and writes the answer.
 * The mutex guards the routes, the recorded requests and the handshake count, which test and
 * connection threads share.
 */
#include "testpeers/HttpsTestServer.h"

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <sstream>

namespace testpeers {
namespace {

std::string Lower(std::string s) {
  // The cast matters: tolower is undefined for negative char values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// "\r" counts as blank because getline leaves it at the end of each header line.
std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r");
  auto e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

bool WriteAll(SSL* ssl, const std::string& data) {
  std::size_t at = 0;
  while (at < data.size()) {
    // SSL_write takes an int length, so each call is capped at 1 MiB and the loop continues from
    // what was accepted.
    int n =
        SSL_write(ssl, data.data() + at, static_cast<int>(std::min<std::size_t>(data.size() - at, 1 << 20)));
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

HttpsTestServer::HttpsTestServer(const std::string& certFile, const std::string& keyFile,
                                 const std::string& clientCaFile, Family family)
    : PeerServer(family) {
  // A client that hangs up mid-answer must not end the test process.
  std::signal(SIGPIPE, SIG_IGN);
  ctx_ = SSL_CTX_new(TLS_server_method());
  bool loaded = ctx_ != nullptr && SSL_CTX_use_certificate_chain_file(ctx_, certFile.c_str()) == 1 &&
                SSL_CTX_use_PrivateKey_file(ctx_, keyFile.c_str(), SSL_FILETYPE_PEM) == 1;
  if (loaded && !clientCaFile.empty()) {
    loaded = SSL_CTX_load_verify_locations(ctx_, clientCaFile.c_str(), nullptr) == 1;
    // This list only tells clients which CAs are accepted; the locations loaded above do the
    // verifying. The flags below make a missing certificate fail the handshake too.
    SSL_CTX_set_client_CA_list(ctx_, SSL_load_client_CA_file(clientCaFile.c_str()));
    SSL_CTX_set_verify(ctx_, SSL_VERIFY_PEER | SSL_VERIFY_FAIL_IF_NO_PEER_CERT, nullptr);
  }
  if (!loaded) {
    if (ctx_ != nullptr) SSL_CTX_free(ctx_);
    ctx_ = nullptr;
    return;
  }
  // Comes last, since a connection may use the context at once. After a failed load it is never
  // reached, so nothing is accepted.
  Start();
}

HttpsTestServer::~HttpsTestServer() {
  // Must happen here and not just in the base destructor: running Serve threads still use the
  // context, routes and mutex of this class.
  Stop();
  if (ctx_ != nullptr) SSL_CTX_free(ctx_);
}

void HttpsTestServer::Route(const std::string& path, HttpsRoute route) {
  std::lock_guard lock(mutex_);
  // Replaces whatever was due for the path, including the rest of a sequence.
  routes_[path] = {std::move(route)};
}

void HttpsTestServer::RouteSequence(const std::string& path, std::vector<HttpsRoute> answers) {
  // Serve takes the front of the list, so an empty one must never be stored.
  if (answers.empty()) return;
  std::lock_guard lock(mutex_);
  routes_[path] = std::move(answers);
}

std::string HttpsTestServer::Url(const std::string& name) const {
  const bool literal6 = name.find(':') != std::string::npos;
  return "https://" + (literal6 ? "[" + name + "]" : name) + ":" + std::to_string(port());
}

std::vector<HttpsRequest> HttpsTestServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int HttpsTestServer::FailedHandshakes() const {
  std::lock_guard lock(mutex_);
  return failedHandshakes_;
}

void HttpsTestServer::Serve(int fd) {
  SSL* ssl = SSL_new(ctx_);
  SSL_set_fd(ssl, fd);
  if (SSL_accept(ssl) != 1) {
    ERR_clear_error();
    SSL_free(ssl);
    std::lock_guard lock(mutex_);
    ++failedHandshakes_;
    return;
  }
  std::string head;
  char buf[4096];
  // Reads up to the blank line, the client's hang-up or about 64 KiB; a request body is not
  // interpreted.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    int n = SSL_read(ssl, buf, sizeof buf);
    if (n <= 0) break;
    head.append(buf, static_cast<std::size_t>(n));
  }
  HttpsRequest req;
  std::istringstream lines(head);
  std::string line;
  std::getline(lines, line);
  std::istringstream first(line);
  first >> req.method >> req.path;
  while (std::getline(lines, line) && Trim(line).size() > 0) {
    auto colon = line.find(':');
    // Splits at the first colon only, so "Host: localhost:8443" keeps its port in the value.
    if (colon != std::string::npos)
      req.headers[Lower(Trim(line.substr(0, colon)))] = Trim(line.substr(colon + 1));
  }
  if (X509* peer = SSL_get1_peer_certificate(ssl)) {
    char cn[256] = {};
    X509_NAME_get_text_by_NID(X509_get_subject_name(peer), NID_commonName, cn, sizeof cn);
    req.clientSubject = cn;
    // The get1 call returned a reference of our own, which has to be released.
    X509_free(peer);
  }
  HttpsRoute route;
  {
    std::lock_guard lock(mutex_);
    // A client that drops the connection after the handshake (it rejected our
    // certificate late, as TLS 1.3 allows) sent no request.
    if (!req.method.empty()) requests_.push_back(req);
    auto it = routes_.find(req.path);
    // "/a?x=1" falls back to "/a"; without a query this repeats the same lookup.
    if (it == routes_.end()) it = routes_.find(req.path.substr(0, req.path.find('?')));
    if (it != routes_.end()) {
      // Copied so that the delay and the writing run without the lock. The last answer is not
      // erased, so the list never becomes empty.
      route = it->second.front();
      if (it->second.size() > 1) it->second.erase(it->second.begin());
    } else {
      route = HttpsRoute{404, "Not Found", "text/plain", "no such path"};
    }
  }
  if (!req.method.empty() && (route.headerDelayMs <= 0 || WaitOrStop(route.headerDelayMs))) {
    std::string answer = "HTTP/1.1 " + std::to_string(route.status) + " " + route.reason + "\r\n";
    answer += "Content-Type: " + route.contentType + "\r\n";
    // Computed before the body is cut below, so a truncated answer announces its full size.
    if (route.sendContentLength) answer += "Content-Length: " + std::to_string(route.body.size()) + "\r\n";
    answer += "Connection: close\r\n\r\n";
    if (route.truncateAt >= 0 && static_cast<std::size_t>(route.truncateAt) < route.body.size()) {
      route.body.resize(static_cast<std::size_t>(route.truncateAt));
    }
    if (WriteAll(ssl, answer) && WriteAll(ssl, route.body) && route.closeNotify) SSL_shutdown(ssl);
  }
  ERR_clear_error();
  SSL_free(ssl);
}

}  // namespace testpeers
