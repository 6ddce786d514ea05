// Pictures over the web path, against a loopback HTTPS endpoint: a PNG arrives as a texture; a
// missing, damaged, oversized or plain-http picture is an error.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "net/NetTestSupport.h"
#include "net/web/WebNet.h"
#include "net/web/WebPictureFetcher.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"
#include "testpeers/HttpsTestServer.h"
#include "testpeers/TestPki.h"

using nettest::ScopedSetting;
using testpeers::HttpsRoute;
using testpeers::HttpsTestServer;
using testpeers::TestPki;

namespace {

// Has no behaviour of its own; Fetch needs a component on which to start the coroutine.
class Host : public engine::Component {};

// Holds its settings by pointer, unlike a fixture with plain ScopedSetting members, so that they
// are applied after EngineTest::SetUp instead of during construction.
class WebPictures : public testenv::EngineTest {
 protected:
  static void SetUpTestSuite() {
    dir_ = new testenv::TempDir();
    pki_ = new TestPki(TestPki::Generate(dir_->path()));
  }
  static void TearDownTestSuite() {
    delete pki_;
    delete dir_;
  }
  void SetUp() override {
    EngineTest::SetUp();
    ca = std::make_unique<ScopedSetting>("web.ca_file", pki_->caCert);
    clientCert = std::make_unique<ScopedSetting>("web.client_cert", pki_->clientCert);
    clientKey = std::make_unique<ScopedSetting>("web.client_key", pki_->clientKey);
    server = std::make_unique<HttpsTestServer>(pki_->serverCert, pki_->serverKey, pki_->caCert);
    ASSERT_TRUE(server->ready());
    WebNet::ResetForTests();
    // Must follow the three settings above, since it reads the certificate and key from them.
    ASSERT_TRUE(WebNet::LoadCertFromSettings());
  }
  void TearDown() override {
    WebNet::ResetForTests();
    // The server stops before the engine is torn down. The setting overrides last longer: they end
    // when the fixture itself is destroyed.
    server.reset();
    EngineTest::TearDown();
  }
  /// Fetches `url` in a routine, stepping frames (bounded by wall time) until it ends.
  std::shared_ptr<engine::PictureResult> Fetch(const std::string& url) {
    // Shared between the routine, which fills it in while frames are stepped, and the caller, who
    // reads it afterwards.
    auto out = std::make_shared<engine::PictureResult>();
    auto* host = engine::GameObject::Create("Host")->AddComponent<Host>();
    engine::Coroutine run = host->StartCoroutine(fetcher.Fetch(url, out));
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (run.IsRunning() && std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Fails when the loop left through the deadline; the result returned in that case may be
    // incomplete.
    EXPECT_FALSE(run.IsRunning());
    return out;
  }

  WebPictureFetcher fetcher;
  std::unique_ptr<ScopedSetting> ca, clientCert, clientKey;
  std::unique_ptr<HttpsTestServer> server;

 private:
  static inline testenv::TempDir* dir_ = nullptr;
  static inline TestPki* pki_ = nullptr;
};

std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

TEST_F(WebPictures, APngOverHttpsArrivesAsATexture) {
  // Width and height differ, so a texture with the two swapped would not pass.
  server->Route("/mika.png", HttpsRoute{200, "OK", "image/png", Text(testenv::SolidPng(5, 3))});
  auto picture = Fetch(server->Url() + "/mika.png");
  ASSERT_NE(picture->texture, nullptr) << picture->error;
  EXPECT_EQ(picture->texture->width, 5);
  EXPECT_EQ(picture->texture->height, 3);
  EXPECT_EQ(picture->error, "");
}

TEST_F(WebPictures, AMissingDamagedOversizedOrPlainHttpPictureIsAnError) {
  std::string damaged = Text(testenv::SolidPng(8, 8));
  // Half the file keeps the start of the PNG but loses the rest, so the download succeeds and the
  // decoding has to fail.
  damaged.resize(damaged.size() / 2);
  server->Route("/damaged.png", HttpsRoute{200, "OK", "image/png", damaged});
  server->Route("/huge.png",
                HttpsRoute{200, "OK", "image/png", std::string(engine::kMaxPictureBytes + 1, 'x')});
  // The first address has no route on the server, the second delivers a cut picture, the third is
  // one byte over the size limit and the last uses plain http. The same outcome is required of
  // each: no texture and a non-empty error.
  for (const std::string& url : {server->Url() + "/gone.png", server->Url() + "/damaged.png",
                                 server->Url() + "/huge.png", std::string("http://127.0.0.1:9/mika.png")}) {
    SCOPED_TRACE(url);
    auto picture = Fetch(url);
    EXPECT_EQ(picture->texture, nullptr);
    EXPECT_NE(picture->error, "");
  }
}

}  // namespace
