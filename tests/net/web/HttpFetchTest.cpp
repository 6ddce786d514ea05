#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "net/web/HttpFetch.h"
#include "testpeers/LoopbackListener.h"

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

Outcome Fetch(const std::string& url) {
  HttpFetch::Request r;
  r.url = url;
  r.allowHttp = true;
  HttpFetch f(r);
  Outcome o;
  f.onHead = [&o](const HttpFetch::Head& h) {
    o.status = h.status;
    o.length = h.contentLength;
    return true;
  };
  f.onBody = [&o](const char* data, std::size_t n) {
    o.body.append(data, n);
    return true;
  };
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!f.done() && std::chrono::steady_clock::now() < until) {
    f.Perform();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  o.failure = f.done() ? f.failure() : "still running";
  return o;
}

// How the answer's head and body framing are read, whole and split into one-byte pieces.
TEST(HttpFetch, AnswersAreFramedByLengthChunksOrTheClose) {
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
      {"chunks with an extension and a trailer",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5;x=1\r\nhello\r\nA\r\n, world!!!\r\n0\r\nT: "
       "1\r\n\r\n",
       200, -1, "hello, world!!!", ""},
      {"chunks override a length",
       "HTTP/1.1 200 OK\r\nContent-Length: 99\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nok\r\n0\r\n\r\n", 200,
       -1, "ok", ""},
      {"an interim answer first",
       "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", 404, 2, "no",
       ""},
      {"bare line ends", "HTTP/1.0 200 OK\nContent-Length: 3\n\nabc", 200, 3, "abc", ""},
      {"no content", "HTTP/1.1 204 No Content\r\n\r\n", 204, -1, "", ""},
      {"closed before the length", "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nhalf", 200, 10, "half",
       "6 bytes missing"},
      {"closed inside a chunk", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n9\r\nhal", 200, -1,
       "hal", "partial"},
      {"a chunk longer than its size",
       "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2\r\nabc\r\n0\r\n\r\n", 200, -1, "ab",
       "Weird server reply"},
      {"a chunk size not in hex", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\n", 200, -1, "",
       "Weird server reply"},
      {"not HTTP", "SSH-2.0-OpenSSH\r\n\r\n", 0, -2, "", "Weird server reply"},
      {"two lengths", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 0, -2, "",
       "Weird server reply"},
      {"a length that is not a number", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", 0, -2, "",
       "Weird server reply"},
      {"a head over the limit", bigHead, 0, -2, "", "too long"},
      {"nothing at all", "", 0, -2, "", "nothing"},
      {"closed inside the head", "HTTP/1.1 200 OK\r\nContent-", 0, -2, "", "inside its head"},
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

TEST(HttpFetch, OnlyWellFormedHttpAndHttpsAddressesOfAListeningServerAreFetched) {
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

}  // namespace
