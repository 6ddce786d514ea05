#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "net/web/HttpGet.h"
#include "support/TestEnv.h"
#include "testpeers/HttpsTestServer.h"
#include "testpeers/LoopbackListener.h"
#include "testpeers/TestPki.h"

using net::HttpGet;

namespace {

/// Answers every connection with the same bytes, sent in pieces of `piece` bytes, then closes.
class RawAnswer : public testpeers::PeerServer {
 public:
  RawAnswer(std::string answer, std::size_t piece)
      : PeerServer(testpeers::Family::IPv4), answer_(std::move(answer)), piece_(piece) {
    Start();
  }
  ~RawAnswer() override { Stop(); }

 protected:
  void Serve(int fd) override {
    std::string head;
    char buf[1024];
    while (head.find("\r\n\r\n") == std::string::npos) {
      const ssize_t n = recv(fd, buf, sizeof buf, 0);
      if (n <= 0) return;
      head.append(buf, static_cast<std::size_t>(n));
    }
    for (std::size_t at = 0; at < answer_.size(); at += piece_) {
      if (send(fd, answer_.data() + at, std::min(piece_, answer_.size() - at), MSG_NOSIGNAL) < 0) return;
      if (piece_ < answer_.size()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    shutdown(fd, SHUT_WR);
  }

 private:
  std::string answer_;
  std::size_t piece_;
};

struct Outcome {
  long status = 0;
  std::int64_t length = -2;
  std::string body;
  std::string failure;
};

/// Runs one fetch to its end (or 10 s), collecting what its callbacks were given.
Outcome Run(const HttpGet::Options& options) {
  Outcome o;
  HttpGet get(
      options,
      [&o](long status, std::int64_t length, const std::string&) {
        o.status = status;
        o.length = length;
        return true;
      },
      [&o](const std::uint8_t* data, std::size_t n) {
        o.body.append(reinterpret_cast<const char*>(data), n);
        return true;
      });
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!get.done() && std::chrono::steady_clock::now() < until) {
    get.Perform();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  o.failure = get.done() ? get.error() : "still running";
  return o;
}

Outcome Fetch(const std::string& url) {
  HttpGet::Options options;
  options.url = url;
  options.allowHttp = true;
  options.timeoutMs = 5000;
  return Run(options);
}

TEST(HttpGetUrl, SplitsAddressesAndRefusesWhatCouldReachTheRequestUnchecked) {
  struct Case {
    const char* url;
    bool allowHttp;
    const char* host;  // nullptr: refused
    int port;
    const char* target;
    const char* hostHeader;
    const char* error;  // a part of the refusal
  };
  const std::vector<Case> cases = {
      {"https://example.com/status?os=aos", false, "example.com", 443, "/status?os=aos", "example.com", ""},
      {"HTTPS://Example.com", false, "Example.com", 443, "/", "Example.com", ""},
      {"https://127.0.0.1:8443?x=1#top", false, "127.0.0.1", 8443, "/?x=1", "127.0.0.1:8443", ""},
      {"https://[::1]:9000/a", false, "::1", 9000, "/a", "[::1]:9000", ""},
      {"http://host/a", true, "host", 80, "/a", "host", ""},
      {"http://host/a", false, nullptr, 0, "", "", "Unsupported protocol"},
      {"ftp://host/a", true, nullptr, 0, "", "", "Unsupported protocol"},
      {"host/a", false, nullptr, 0, "", "", "no scheme"},
      {"https://host:0/", false, nullptr, 0, "", "", "port"},
      {"https://host:65536/", false, nullptr, 0, "", "", "port"},
      {"https://host:8x/", false, nullptr, 0, "", "", "port"},
      {"https://user:pw@host/", false, nullptr, 0, "", "", "credentials"},
      {"https:///path", false, nullptr, 0, "", "", "no host"},
      {"https://[::1/", false, nullptr, 0, "", "", "unclosed"},
      {"https://[localhost]/", false, nullptr, 0, "", "", "not an IPv6 address"},
      {"https://ho%0ast/", false, nullptr, 0, "", "", "host name"},
      {"https://host/a b", false, nullptr, 0, "", "", "space"},
      {"https://host/a\r\nX-Injected: 1", false, nullptr, 0, "", "", "bad/illegal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    HttpGet::Url url;
    std::string error;
    const bool ok = HttpGet::ParseUrl(c.url, c.allowHttp, url, error);
    ASSERT_EQ(ok, c.host != nullptr) << error;
    if (!ok) {
      EXPECT_NE(error.find(c.error), std::string::npos) << error;
      continue;
    }
    EXPECT_EQ(url.host, c.host);
    EXPECT_EQ(url.port, c.port);
    EXPECT_EQ(url.target, c.target);
    EXPECT_EQ(url.hostHeader, c.hostHeader);
  }
}

// How the answer's head and body framing are read, whole and split into one-byte pieces.
TEST(HttpGetTransfer, AnswersAreFramedByLengthChunksOrTheClose) {
  struct Case {
    const char* name;
    std::string answer;
    long status;
    std::int64_t length;
    std::string body;
    std::string failure;  // a part of the failure text, "" when none
  };
  const std::string bigHead = "HTTP/1.1 200 OK\r\nX-Pad: " + std::string(200 * 1024, 'p') + "\r\n\r\nbody";
  const std::vector<Case> cases = {
      {"length", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello and more", 200, 5, "hello", ""},
      {"no length: until the close", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\nall of it", 200, -1,
       "all of it", ""},
      {"chunks with an extension",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=1\r\nhello\r\nA\r\n, world!!!\r\n0\r\n\r\n",
       200, -1, "hello, world!!!", ""},
      {"chunks override a length",
       "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", 200,
       -1, "ok", ""},
      {"an interim answer first",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", 404, 2, "no",
       ""},
      {"bare line ends", "HTTP/1.0 200 OK\nContent-Length: 3\n\nabc", 0, -2, "", "Failure when receiving"},
      {"no content", "HTTP/1.1 204 No Content\r\n\r\n", 204, -1, "", ""},
      {"closed before the length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", 200, 10, "half",
       "Failure when receiving"},
      {"closed inside a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nhal", 200, -1,
       "hal", "Failure when receiving"},
      {"a chunk size not in hex", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 200, -1, "",
       "Failure when receiving"},
      {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", 0, -2, "", "Failure when receiving"},
      {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 0, -2, "",
       "Weird server reply"},
      {"the same length twice", "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Length: 2\r\n\r\nab", 200, 2,
       "ab", ""},
      {"a length that is not a number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", 0, -2, "",
       "Weird server reply"},
      {"a coding other than chunks",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip, chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", 0, -2, "",
       "Weird server reply"},
      {"a head over the limit", bigHead, 0, -2, "", "Failure when receiving"},
      {"nothing at all", "", 0, -2, "", "Failure when receiving"},
      {"closed inside the head", "HTTP/1.1 200 OK\r\nContent-", 0, -2, "", "Failure when receiving"},
  };
  for (const Case& c : cases) {
    for (const std::size_t piece : {std::size_t{1} << 20, std::size_t{1}}) {
      if (piece == 1 && c.answer.size() > 4096) continue;
      SCOPED_TRACE(std::string(c.name) + (piece == 1 ? ", a byte at a time" : ""));
      RawAnswer server(c.answer, piece);
      ASSERT_TRUE(server.ok());
      const Outcome o = Fetch("http://127.0.0.1:" + std::to_string(server.port()) + "/p?q=1#frag");
      EXPECT_EQ(o.status, c.status);
      EXPECT_EQ(o.length, c.length);
      EXPECT_EQ(o.body, c.body);
      if (c.failure.empty()) {
        EXPECT_EQ(o.failure, "");
      } else {
        EXPECT_NE(o.failure.find(c.failure), std::string::npos) << o.failure;
      }
    }
  }
}

TEST(HttpGetTransfer, OnlyWellFormedHttpAndHttpsAddressesOfAListeningServerAreFetched) {
  struct Case {
    const char* url;
    const char* failure;
  };
  for (const Case& c : {
           Case{"ftp://127.0.0.1/x", "Unsupported protocol"},
           Case{"127.0.0.1/x", "bad/illegal format"},
           Case{"http://user:secret@127.0.0.1/", "credentials"},
           Case{"http://[::1/", "unclosed"},
           Case{"http://[localhost]/", "not an IPv6 address"},
           Case{"http://127.0.0.1:70000/", "port"},
           Case{"http://127.0.0.1:8x/", "port"},
           Case{"http:///path", "no host"},
           Case{"http://127.0.0.1/a b", "space"},
       }) {
    const Outcome o = Fetch(c.url);
    EXPECT_NE(o.failure.find(c.failure), std::string::npos) << c.url << ": " << o.failure;
    EXPECT_EQ(o.status, 0) << c.url;
  }
  int closedPort = 0;
  {
    RawAnswer gone("", 1);
    closedPort = gone.port();
  }
  EXPECT_NE(Fetch("http://127.0.0.1:" + std::to_string(closedPort) + "/").failure.find("Couldn't connect"),
            std::string::npos);
}

Outcome FetchOverTls(const std::string& url) {
  const testpeers::TestPki& pki = testpeers::TestPki::Shared();
  const std::string bundle = testenv::ReadFile(pki.clientBundle);
  HttpGet::Options options;
  options.url = url;
  options.caFile = pki.caCert;
  options.cert = HttpGet::ClientCert{std::vector<std::uint8_t>(bundle.begin(), bundle.end()), {}, false, ""};
  return Run(options);
}

// Servers often just close the connection after a body sent without length; one sent with a
// length must still arrive whole.
TEST(HttpGetTransfer, AConnectionClosedWithoutTlsEndEndsOnlyABodyWithoutLength) {
  const testpeers::TestPki& pki = testpeers::TestPki::Shared();
  testpeers::HttpsTestServer server(pki.serverCert, pki.serverKey, pki.caCert);
  ASSERT_TRUE(server.ready());
  testpeers::HttpsRoute unannounced{200, "OK", "text/plain", "all of it", false};
  unannounced.closeNotify = false;
  testpeers::HttpsRoute cut{200, "OK", "text/plain", "0123456789"};
  cut.truncateAt = 4;
  cut.closeNotify = false;
  server.Route("/unannounced", unannounced);
  server.Route("/cut", cut);
  const Outcome whole = FetchOverTls(server.Url() + "/unannounced");
  EXPECT_EQ(whole.failure, "");
  EXPECT_EQ(whole.body, "all of it");
  const Outcome part = FetchOverTls(server.Url() + "/cut");
  EXPECT_EQ(part.length, 10);
  EXPECT_EQ(part.body, "0123");
  EXPECT_NE(part.failure, "");
}

// The request runs on a worker: an owner that leaves mid-transfer is not held up by it, and the
// next transfer is served while the abandoned one waits out its server.
TEST(HttpGetTransfer, AnOwnerLeavingMidTransferIsNotHeldUp) {
  using Clock = std::chrono::steady_clock;
  const testpeers::TestPki& pki = testpeers::TestPki::Shared();
  testpeers::HttpsTestServer server(pki.serverCert, pki.serverKey, pki.caCert);
  ASSERT_TRUE(server.ready());
  server.Route("/slow", testpeers::HttpsRoute{200, "OK", "text/plain", "late", true, 3000});
  server.Route("/a", testpeers::HttpsRoute{200, "OK", "text/plain", "hello"});
  const std::string bundle = testenv::ReadFile(pki.clientBundle);
  auto options = [&](const std::string& path) {
    HttpGet::Options o;
    o.url = server.Url() + path;
    o.caFile = pki.caCert;
    o.cert = HttpGet::ClientCert{std::vector<std::uint8_t>(bundle.begin(), bundle.end()), {}, false, ""};
    return o;
  };
  std::string body;
  auto onHeaders = [](long, std::int64_t, const std::string&) { return true; };
  auto onBody = [&](const std::uint8_t* data, std::size_t size) {
    body.append(reinterpret_cast<const char*>(data), size);
    return true;
  };
  const auto left = Clock::now();
  {
    HttpGet slow(options("/slow"), onHeaders, onBody);
    for (int i = 0; i < 20; ++i) {
      slow.Perform();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_FALSE(slow.done());
  }
  EXPECT_LT(Clock::now() - left, std::chrono::milliseconds(500));
  HttpGet next(options("/a"), onHeaders, onBody);
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (!next.done() && Clock::now() < until) {
    next.Perform();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(next.ok()) << next.error();
  EXPECT_EQ(body, "hello");
}

}  // namespace
