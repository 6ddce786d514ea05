/*
 * Provides the base fixture and the sample content for tests that run the launcher. SetUp starts
 * the server, points the settings at it, resets shared statics and installs the client. A test
 * then chooses the content source, queues the server's answers and calls RunLauncher, which loads
 * the scene and steps frames until a condition holds. Each SetUp makes a new server and device, so
 * routes and reachability have to be set after it.
 */
#pragma once
// The shipped launcher scene (its content source chosen by the test) against a local HTTPS
// status endpoint and content server that want the test client certificate.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/launcher/ArchiveUpdate.h"
#include "app/launcher/Launcher.h"
#include "app/launcher/OnWifiRecomend.h"
#include "core/resources/ResourceFixture.h"
#include "core/state/GLOBAL.h"
#include "main/ClientRoot.h"
#include "net/web/WebNet.h"
#include "platform/AssetArchiveWriter.h"
#include "platform/Device.h"
#include "platform/Prefs.h"
#include "platform/Services.h"
#include "testpeers/ContentRoutes.h"
#include "testpeers/HttpsTestServer.h"
#include "testpeers/TestPki.h"

namespace launchertest {

namespace fs = std::filesystem;
using testpeers::HttpsRoute;
using testpeers::HttpsTestServer;

// Reads in binary mode so that archive bytes compare exactly; a file that cannot be opened gives
// an empty string.
inline std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

/// A small archive for each of the downloadable names, and the manifest archive listing them.
struct Content {
  std::map<std::string, std::string> archives;
  engine::ArchiveManifest manifest;
  std::string manifestArchive;

  // The extra names go into the archives and the manifest although kArchiveSlots does not list
  // them, which lets a test offer an archive the launcher does not know.
  static Content Make(const std::vector<std::string>& extraNames = {}) {
    Content c;
    std::vector<std::string> names;
    for (const ArchiveSlot& s : kArchiveSlots) names.emplace_back(s.file);
    names.insert(names.end(), extraNames.begin(), extraNames.end());
    for (const std::string& name : names) {
      // The name is part of the text, so the archives differ in bytes and one put in another's
      // place does not match.
      auto bytes = engine::BuildArchive({{"about", engine::AssetKind::Text, "content of " + name, ""}});
      c.archives[name] = *bytes;
      c.manifest.Add(name, engine::ContentHash(*bytes));
    }
    // Packed once from the finished list; a later change to manifest does not reach
    // manifestArchive until it is built again.
    c.manifestArchive = *engine::BuildManifestArchive(c.manifest);
    return c;
  }
};

class LauncherTest : public testenv::ResourceTest {
 protected:
  // The "/cdn/" base announced by OpenStatus plus the platform's folder.
  static constexpr const char* kFolder = "/cdn/android/";

  void SetUp() override {
    ResourceTest::SetUp();
    const testpeers::TestPki& pki = testpeers::TestPki::Shared();
    server = std::make_unique<HttpsTestServer>(pki.serverCert, pki.serverKey, pki.caCert);
    ASSERT_TRUE(server->ready());
    engine::Settings::Set("web.ca_file", pki.caCert);
    engine::Settings::Set("web.client_cert", pki.clientCert);
    engine::Settings::Set("web.client_key", pki.clientKey);
    engine::Settings::Set("server.status_url", server->Url() + "/");
    device = std::make_shared<engine::FakeDevice>();
    engine::Services::SetDevice(device);
    WebNet::timeout = 30000;
    WebNet::cert.reset();
    // A static that outlives the fixture: consent given in one test would otherwise let the next
    // one download over mobile data without asking.
    OnWifiRecomend::isAllow = false;
    // Comes last, so that the client starts with the settings and the device already in place.
    InstallClient();
  }
  void TearDown() override {
    UninstallClient();
    WebNet::cert.reset();
    WebNet::timeout = 30000;
    server.reset();
    ResourceTest::TearDown();
  }

  /// An assets folder that is a copy of the shipped one with the launcher's content source replaced.
  void UseLauncherScheme(ResourceManagementScheme scheme) {
    const fs::path real = TW_ASSETS_DIR;
    const testenv::TempDir& temp = UseTempAssets();
    // The copy below does not overwrite, so a file already in the folder would make it fail.
    for (const auto& entry : fs::directory_iterator(temp.path())) fs::remove_all(entry.path());
    fs::copy(real, temp.path(), fs::copy_options::recursive);
    std::string text = ReadText(real / "scenes" / "Launcher.scene");
    const std::string from = "resourceScheme = 1";
    const auto at = text.find(from);
    // Stops the test if the shipped scene no longer contains this exact text, rather than running
    // it with the wrong content source.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, from.size(), "resourceScheme = " + std::to_string(static_cast<int>(scheme)));
    WriteAsset("scenes/Launcher.scene", text);
  }

  void ServeStatus(std::vector<HttpsRoute> answers) {
    server->RouteSequence(testpeers::kStatusPath, std::move(answers));
  }
  static HttpsRoute Json(const std::string& body) { return HttpsRoute{200, "OK", "application/json", body}; }
  std::string OpenStatus() const { return testpeers::OpenStatus("127.0.0.1", 9000, server->Url() + "/cdn/"); }

  /// Loads the launcher scene and steps frames (with a little wall time each) until `done`.
  Launcher* RunLauncher(const std::function<bool(Launcher&)>& done) {
    auto op = engine::Scenes::LoadSceneAsync("Launcher");
    Step(2);
    EXPECT_TRUE(op->succeeded);
    engine::GameObject* obj = engine::GameObject::Find("Launcher");
    if (!obj) return nullptr;
    Launcher* launcher = obj->GetComponent<Launcher>();
    // Network work proceeds in real time, so the number of frames needed is not fixed and the end
    // is found by polling.
    RunUntil([&] { return done(*launcher); });
    return launcher;
  }
  static Launcher* RunLauncherToEnd(LauncherTest& t) {
    return t.RunLauncher([](Launcher& l) { return l.outcome() != Launcher::Outcome::Running; });
  }
  // Gives up after 30 seconds of real time. The short sleep leaves the server's threads time to
  // answer between frames. A failed assertion leaves only this helper, so the caller goes on to
  // its own checks.
  void RunUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done() && std::chrono::steady_clock::now() < until) {
      Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << "the launcher did not get there in time";
  }

  static bool Shown(const std::string& popup) {
    return engine::GameObject::Find(popup + "/Camera") != nullptr;
  }
  int RequestsFor(const std::string& path) const {
    int n = 0;
    // Matches the beginning of the path, so a request with something after the given path counts
    // too.
    for (const auto& r : server->Requests()) n += r.path.rfind(path, 0) == 0 ? 1 : 0;
    return n;
  }
  static std::shared_ptr<engine::Prefs> Prefs() { return engine::Services::Preferences(); }

  std::unique_ptr<HttpsTestServer> server;
  std::shared_ptr<engine::FakeDevice> device;
};

}  // namespace launchertest
