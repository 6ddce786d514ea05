/*
 * Drives WebNet downloads a step at a time against a local HTTPS test server and checks what each
 * one leaves behind. A test puts a canned answer on the server, builds a WebNet for its address
 * and hands it to RunToEnd, which calls MoveNext until it returns false; the assertions then read
 * the step records, the downloader's public fields and the requests the server noted. The client
 * certificate and the timeout are static members of WebNet, so the Download fixture sets them
 * afresh before each of its tests. The tests after that fixture need no server and arrange their
 * own state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "net/NetTestSupport.h"
#include "net/web/WebNet.h"
#include "platform/Log.h"
#include "support/TestEnv.h"
#include "testpeers/HttpsTestServer.h"
#include "testpeers/TestPki.h"

using nettest::ScopedSetting;
using testpeers::HttpsRoute;
using testpeers::HttpsTestServer;
using testpeers::TestPki;

namespace {

// State read right after one MoveNext call. `recived` is what that single step took in, so its sum
// over the records is the number of body bytes read.
struct StepRecord {
  bool more;
  bool isDone;
  std::string error;
  std::int64_t recived;
};

/// Runs the download to its end, a step at a time, and returns what each step left behind.
std::vector<StepRecord> RunToEnd(WebNet& web) {
  std::vector<StepRecord> steps;
  // The deadline is looked at after a step, so a download that never ends comes back with `more`
  // still true in its last record instead of hanging the test.
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  for (;;) {
    bool more = web.MoveNext();
    // Recorded before the exit check, so the list holds at least one record and callers may use
    // back() without looking.
    steps.push_back({more, web.isDone, web.error, web.recivedBytes});
    if (!more || std::chrono::steady_clock::now() > until) return steps;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));  // the next frame
  }
}

/// A test CA and an HTTPS endpoint that wants the test client certificate.
class Download : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Made once for the suite. Both objects must exist before a fixture is constructed, because
    // its member initialisers read pki_; gtest runs this function ahead of the first construction.
    dir_ = new testenv::TempDir();
    pki_ = new TestPki(TestPki::Generate(dir_->path()));
  }
  static void TearDownTestSuite() {
    delete pki_;
    delete dir_;
  }
  void SetUp() override {
    server = std::make_unique<HttpsTestServer>(pki().serverCert, pki().serverKey, pki().caCert);
    ASSERT_TRUE(server->ready());
    // Static, so a changed value outlives its test: SlowAnswerTimesOut lowers it to 200 and leaves
    // it to this line to raise it again.
    WebNet::timeout = 30000;
    WebNet::cert.reset();
    // Reads the certificate settings, which the ScopedSetting members put in place during
    // construction, before SetUp runs.
    ASSERT_TRUE(WebNet::LoadCertFromSettings());
  }
  void TearDown() override { WebNet::cert.reset(); }
  static const TestPki& pki() { return *pki_; }

  // The settings are declared ahead of the server, so on destruction the server goes first and the
  // overrides end after it.
  ScopedSetting ca{"web.ca_file", pki_->caCert};
  ScopedSetting clientCert{"web.client_cert", pki_->clientCert};
  ScopedSetting clientKey{"web.client_key", pki_->clientKey};
  std::unique_ptr<HttpsTestServer> server;

 private:
  static inline testenv::TempDir* dir_ = nullptr;
  static inline TestPki* pki_ = nullptr;
};

}  // namespace

TEST_F(Download, BodyArrivesWithTheClientCertificatePresented) {
  const std::string body = R"({"code":0,"ip":"127.0.0.1","port":9000})";
  server->Route("/status.json", HttpsRoute{200, "OK", "application/json", body});
  engine::LogCapture log;
  WebNet web(server->Url() + "/status.json");
  auto steps = RunToEnd(web);
  EXPECT_FALSE(steps.back().more);
  EXPECT_TRUE(web.isDone);
  EXPECT_EQ(web.error, "");
  EXPECT_EQ(web.text(), body);
  EXPECT_EQ(web.recivedTotalBytes, static_cast<std::int64_t>(body.size()));
  // The route keeps its default of announcing the length, so this is the announced size. Without a
  // length the field holds the cap instead, as the large body test shows.
  EXPECT_EQ(web.contentByteLength, static_cast<std::int64_t>(body.size()));
  auto requests = server->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].method, "GET");
  // The subject comes from the server's side of the connection, so the certificate was really
  // presented and not just loaded.
  EXPECT_EQ(requests[0].clientSubject, "tidewake test client");
  EXPECT_NE(requests[0].headers["cache-control"].find("no-cache"), std::string::npos);
  // Matched letter for letter behind the colour tag, and expected once for the whole download
  // however many steps it takes.
  for (const char* line :
       {"Download request", "Cert request", "Verify request", "Check result : ", "Donwloading..."}) {
    EXPECT_EQ(log.Count(std::string("<color='cyan'>WebNet : ") + line), 1) << line;
  }
}

TEST_F(Download, CertificateAndKeyInOneBlobWork) {
  std::string bundle = testenv::ReadFile(pki().clientBundle);
  // Drops the pair that SetUp loaded, so a successful handshake can come from the bundle alone.
  WebNet::cert.reset();
  WebNet::SetCert(std::vector<std::uint8_t>(bundle.begin(), bundle.end()));
  server->Route("/a", HttpsRoute{200, "OK", "text/plain", "hello"});
  // The host is given explicitly, so the server certificate has to be valid for this one too.
  WebNet web(server->Url("127.0.0.1") + "/a");
  RunToEnd(web);
  EXPECT_EQ(web.error, "");
  EXPECT_EQ(web.text(), "hello");
}

TEST_F(Download, LargeBodyIsReadAtMostOneBufferPerStep) {
  // Three full buffers and a remainder cannot be taken in with fewer than four reads, which is the
  // lower bound checked below.
  std::string body(3 * WebNet::PUBLIC_BUFFER_LENGTH + 12345, '\0');
  // The second term keeps the bytes from repeating every 256 positions: index 0 gives 0, while
  // index 1024 gives 31744 + 1, which is 1 as a byte. A misplaced chunk therefore shows up in the
  // comparison.
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 31 + i / 977);
  server->Route("/archive.twk", HttpsRoute{200, "OK", "application/octet-stream", body, false});
  // Declared before `web` because its callback writes to them by reference.
  std::vector<bool> completes;
  std::int64_t lastTotal = -1;
  WebNet web(server->Url() + "/archive.twk",
             [&](bool isComplete, std::int64_t, std::int64_t total, std::int64_t,
                 const std::vector<std::uint8_t>& bytes, const std::string&) {
               completes.push_back(isComplete);
               lastTotal = total;
               if (isComplete) {
                 EXPECT_EQ(bytes.size(), body.size());
               }
             });
  auto steps = RunToEnd(web);
  EXPECT_EQ(web.error, "");
  EXPECT_EQ(std::string(web.bytes.begin(), web.bytes.end()), body);
  EXPECT_EQ(web.contentByteLength, WebNet::PUBLIC_MAX_FILE_LENGTH);  // no length given: the file cap
  int reads = 0;
  for (const auto& s : steps) {
    EXPECT_LE(s.recived, WebNet::PUBLIC_BUFFER_LENGTH);
    reads += s.recived > 0 ? 1 : 0;
  }
  EXPECT_GE(reads, 4);
  ASSERT_FALSE(completes.empty());
  EXPECT_TRUE(completes.back());
  // Completion is reported once, and the check above makes it the last call.
  EXPECT_EQ(std::count(completes.begin(), completes.end(), true), 1);
  EXPECT_EQ(lastTotal, static_cast<std::int64_t>(body.size()));
}

TEST_F(Download, BodyWithoutLengthIsCappedByItsType) {
  const auto text = static_cast<std::size_t>(WebNet::PUBLIC_MAX_TEXT_LENGTH);
  struct Case {
    const char* path;
    const char* type;
    std::size_t size;
    bool ok;
  };
  // The first two rows lie on either side of the text cap, and the charset suffix does not stop
  // the type from counting as text. The third has the size that fails as text but passes as raw
  // bytes, so the type picks the cap.
  const std::vector<Case> cases = {
      {"/text-at-cap", "text/plain; charset=utf-8", text, true},
      {"/text-over-cap", "text/plain", text + 1, false},
      {"/bytes-over-text-cap", "application/octet-stream", text + 1, true},
  };
  for (const auto& c : cases) {
    server->Route(c.path, HttpsRoute{200, "OK", c.type, std::string(c.size, 'a'), false});
    WebNet web(server->Url() + c.path);
    RunToEnd(web);
    EXPECT_EQ(web.error.empty(), c.ok) << c.path << ": " << web.error;
    // A refused body leaves nothing behind, not even the part read before the cap was passed.
    EXPECT_EQ(web.bytes.size(), c.ok ? c.size : 0u) << c.path;
    EXPECT_TRUE(web.isDone);
  }
}

TEST_F(Download, FileCapAppliesToRawBytes) {
  ScopedSetting cap("web.max_file_bytes", "5000");
  // One byte over the cap set above, with no length sent, so the excess can be noticed only while
  // reading.
  server->Route("/big", HttpsRoute{200, "OK", "application/octet-stream", std::string(5001, 'b'), false});
  WebNet web(server->Url() + "/big");
  RunToEnd(web);
  EXPECT_NE(web.error.find("longer than 5000"), std::string::npos) << web.error;
  EXPECT_TRUE(web.bytes.empty());
}

// Each request brings its own cap: a body announced as larger is refused at the headers, before
// any of it is read; one without a length is cut off as soon as it passes the cap.
TEST_F(Download, ARequestsOwnCapRefusesALargerBodyAtTheHeaders) {
  constexpr std::int64_t kCap = 64 * 1024;
  struct Case {
    const char* path;
    std::size_t size;
    bool announced;
    std::int64_t cap;  // 0: the type's
    const char* error;
  };
  // Used by the row whose own cap is 0: its 200000 announced bytes exceed 100000. That row is sent
  // as JSON, so JSON goes by the file cap.
  ScopedSetting fileCap("web.max_file_bytes", "100000");
  const std::vector<Case> cases = {
      {"/status-announced", 4 << 20, true, kCap, "the content length 4194304 is over 65536"},
      {"/status-unannounced", 4 << 20, false, kCap, "the body is longer than 65536 bytes"},
      {"/file-announced", 200000, true, 0, "the content length 200000 is over 100000"},
      {"/status-at-cap", kCap, true, kCap, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    server->Route(c.path, HttpsRoute{200, "OK", "application/json", std::string(c.size, ' '), c.announced});
    engine::LogCapture log;
    WebNet web(server->Url() + c.path, c.cap);
    const auto steps = RunToEnd(web);
    EXPECT_EQ(web.error, c.error);
    // error[0] is the terminating zero when no error is expected, which selects the full size;
    // otherwise the body must be empty.
    EXPECT_EQ(web.bytes.size(), c.error[0] ? 0u : c.size);
    std::int64_t read = 0;
    for (const auto& step : steps) read += step.recived;
    if (c.announced && c.error[0]) {
      EXPECT_EQ(read, 0);  // nothing of the body was taken in
      EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("WebNet refused ") + server->Url()), 1);
    }
    // An unannounced body may overshoot the cap before it is cut off, but 131072 bytes is the most
    // accepted here, far below the 4 MiB on offer.
    EXPECT_LE(read, kCap * 2);
  }
}

TEST_F(Download, StatusOtherThanOkEndsWithItsNameAfterOneMoreStep) {
  server->Route("/missing", HttpsRoute{404, "Not Found", "text/html", "<h1>no</h1>"});
  WebNet web(server->Url() + "/missing");
  auto steps = RunToEnd(web);
  // Finds the first step that reports an error. If none does, `first` ends at the list's size and
  // the assertion below stops the test before the list is indexed past its end.
  std::size_t first = 0;
  while (first < steps.size() && steps[first].error.empty()) ++first;
  ASSERT_LT(first + 1, steps.size());
  EXPECT_EQ(steps[first].error, "NotFound");
  EXPECT_TRUE(steps[first].more);
  EXPECT_FALSE(steps[first].isDone);
  EXPECT_FALSE(steps[first + 1].more);
  EXPECT_TRUE(steps[first + 1].isDone);
  // The step that sets the error and the one that finishes are the last two; nothing follows them.
  EXPECT_EQ(first + 2, steps.size());
  EXPECT_TRUE(web.bytes.empty());
}

TEST_F(Download, UntrustedOrMisnamedServerIsRefused) {
  // Signed by the CA the client accepts but issued for another host name, so the name check is
  // what has to fail.
  HttpsTestServer wrongHost(pki().wrongHostCert, pki().wrongHostKey, pki().caCert);
  wrongHost.Route("/a", HttpsRoute{200, "OK", "text/plain", "secret"});
  server->Route("/a", HttpsRoute{200, "OK", "text/plain", "secret"});
  struct Case {
    const char* name;
    std::string url;
    std::string caFile;
  };
  const std::vector<Case> cases = {
      {"unknown CA", server->Url() + "/a", pki().otherCaCert},
      {"system store only", server->Url() + "/a", ""},
      {"other host name", wrongHost.Url() + "/a", pki().caCert},
  };
  for (const auto& c : cases) {
    // Hides the fixture's member of the same name and overrides the setting for this round; it
    // must be in force before the WebNet is built.
    ScopedSetting ca("web.ca_file", c.caFile);
    WebNet web(c.url);
    RunToEnd(web);
    EXPECT_FALSE(web.error.empty()) << c.name;
    EXPECT_TRUE(web.bytes.empty()) << c.name;
    EXPECT_TRUE(web.isDone) << c.name;
  }
  // The connection failed before any HTTP request was sent, so neither server had a path to
  // answer.
  EXPECT_TRUE(server->Requests().empty());
  EXPECT_TRUE(wrongHost.Requests().empty());
}

TEST_F(Download, ServerRefusesAClientWithoutCertificate) {
  WebNet::cert.reset();
  server->Route("/a", HttpsRoute{200, "OK", "text/plain", "secret"});
  WebNet web(server->Url() + "/a");
  RunToEnd(web);
  EXPECT_FALSE(web.error.empty());
  EXPECT_TRUE(web.bytes.empty());
  // The refusal happens in the handshake: had it been an HTTP status, a request would be listed
  // here.
  EXPECT_TRUE(server->Requests().empty());
}

TEST_F(Download, SlowAnswerTimesOut) {
  WebNet::timeout = 200;
  server->Route("/slow", HttpsRoute{200, "OK", "text/plain", "late", true, 5000});
  WebNet web(server->Url() + "/slow");
  auto started = std::chrono::steady_clock::now();
  RunToEnd(web);
  // The limit lies below the server's delay of 5000, so passing it means the client gave up and
  // did not wait for the answer.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
  EXPECT_NE(web.error.find("Timeout"), std::string::npos) << web.error;
  EXPECT_TRUE(web.bytes.empty());
}

TEST_F(Download, OnlyHttpAndHttpsAreFetched) {
  struct Case {
    const char* url;
    const char* error;
  };
  // The two file rows show that the scheme is recognised in upper case and without slashes. An
  // empty `error` marks schemes for which just the "Unsupported protocol" text is looked for.
  for (const Case& c :
       {Case{"file:///etc/passwd", "Not support file"}, Case{"FILE:/etc/hosts", "Not support file"},
        Case{"ftp://127.0.0.1/x", ""}, Case{"dict://127.0.0.1/x", ""}}) {
    int calls = 0;
    bool lastComplete = false;
    WebNet web(c.url, [&](bool isComplete, auto, auto, auto, const auto&, const auto&) {
      ++calls;
      lastComplete = isComplete;
    });
    auto steps = RunToEnd(web);
    if (*c.error != '\0') {
      EXPECT_EQ(web.error, c.error) << c.url;
      EXPECT_EQ(steps.size(), 1u) << c.url;  // ends at once, nothing requested
      EXPECT_EQ(calls, 1) << c.url;
    } else {
      EXPECT_NE(web.error.find("Unsupported protocol"), std::string::npos) << c.url << ": " << web.error;
    }
    EXPECT_TRUE(lastComplete) << c.url;
    EXPECT_TRUE(web.isDone) << c.url;
  }
}

TEST(WebNetStatus, SymbolicNames) {
  struct Case {
    long code;
    const char* name;
  };
  // The name depends on the code alone and has no spaces. A code without a name, such as 299,
  // comes back as its digits.
  for (const Case& c :
       {Case{200, "OK"}, Case{301, "MovedPermanently"}, Case{403, "Forbidden"}, Case{404, "NotFound"},
        Case{500, "InternalServerError"}, Case{503, "ServiceUnavailable"}, Case{299, "299"}}) {
    EXPECT_EQ(WebNet::StatusName(c.code), c.name);
  }
}

TEST(WebNetCert, SettingsWithoutFilesLoadNothing) {
  WebNet::cert.reset();
  {
    ScopedSetting none("web.client_cert", "");
    EXPECT_FALSE(WebNet::LoadCertFromSettings());
  }
  // Starts after the inner scope, so the one expected error belongs to the missing file and not to
  // the empty setting.
  engine::LogCapture log;
  ScopedSetting missing("web.client_cert", "/nonexistent/client.pem");
  EXPECT_FALSE(WebNet::LoadCertFromSettings());
  EXPECT_EQ(log.Count(engine::LogLevel::Error, "/nonexistent/client.pem"), 1);
  EXPECT_FALSE(WebNet::cert.has_value());
  // An empty blob does not count as a certificate and leaves the optional unset.
  WebNet::SetCert({});
  EXPECT_FALSE(WebNet::cert.has_value());
}

TEST(WebNetScheme, PlainHttpOnlyWhenASettingAllowsIt) {
  {
    engine::LogCapture log;
    WebNet web("http://127.0.0.1:1/status");
    RunToEnd(web);
    EXPECT_NE(web.error.find("plain http is not allowed"), std::string::npos) << web.error;
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "only https addresses are fetched"), 1);
  }
  {
    ScopedSetting allow("web.allow_http", "true");
    engine::LogCapture log;
    // Two downloads in a row may log the warning once at most; no warning passes as well. The
    // connection itself need not succeed, since just the refusal text is ruled out.
    for (int i = 0; i < 2; ++i) {
      WebNet web("http://127.0.0.1:1/status");
      RunToEnd(web);
      EXPECT_EQ(web.error.find("plain http is not allowed"), std::string::npos) << web.error;
    }
    EXPECT_LE(log.Count(engine::LogLevel::Warning, "without encryption"), 1);
  }
}
