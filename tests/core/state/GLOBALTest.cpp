/*
 * Exercises the process-wide configuration in GLOBAL and its helpers that build status queries,
 * document paths and store or mail links, and that load documents, models and fish. Inputs reach
 * those helpers through GLOBAL's own fields, LocalHelper::langIDX, engine::Settings, a FakeDevice
 * installed in engine::Services, and the archives or temporary asset folders a test registers.
 * Outcomes are read from return values, from the addresses the device recorded, and from log lines
 * gathered by a LogCapture, which must be alive before the call it observes. Tests with many
 * inputs loop over a table of cases, so a new case there is usually one more row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/resources/ResourceFixture.h"
#include "core/state/GLOBAL.h"
#include "platform/Animation.h"
#include "platform/ComponentRegistry.h"
#include "platform/Device.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Services.h"
#include "platform/Settings.h"

using engine::AssetKind;
using engine::GameObject;
using engine::LogCapture;
using engine::LogLevel;

namespace {

class GlobalConfig : public testenv::ResourceTest {
 protected:
  // The base set-up runs first and the device is installed after it, so the FakeDevice made here
  // is the last one handed to Services before the test body starts.
  void SetUp() override {
    ResourceTest::SetUp();
    device = std::make_shared<engine::FakeDevice>();
    engine::Services::SetDevice(device);
  }
  // Shared with engine::Services: a test changes platform or reads openedUrls through this
  // pointer, and the code under test sees the same object.
  std::shared_ptr<engine::FakeDevice> device;
};

constexpr auto kArchive = ResourceManagementScheme::ASSETBUNDLE;
constexpr auto kBuiltin = ResourceManagementScheme::RESOURCES;
// Matches neither of the two schemes above, so a lookup given this value has to take its path for
// an unknown scheme.
const auto kBadScheme = static_cast<ResourceManagementScheme>(7);

}  // namespace

// These values are process-wide, and other tests here overwrite some of them (storeURL,
// enum_Platform, enum_JoinServer). The checks therefore hold only if such changes are undone
// between tests.
TEST_F(GlobalConfig, StartValues) {
  EXPECT_EQ(GLOBAL::m_WSAClientVersion.GetVersion(), "1.0.0");
  // The version number is text too, and equals the version without its dots: "1.0.0" gives "100".
  EXPECT_EQ(GLOBAL::m_WSAClientVersion.GetVersionNumber(), "100");
  EXPECT_EQ(GLOBAL::iLevelUpValue, 0);
  EXPECT_FALSE(GLOBAL::isCloseServer);
  EXPECT_FALSE(GLOBAL::isGotoStoreUpdate);
  EXPECT_EQ(GLOBAL::enum_JoinServer, eJOINSERVER::RealServer);
  EXPECT_EQ(GLOBAL::enum_ABPath, eABPATH::CDNServer);
  // CDNUrl and ServerInfo are tested for being set at all, whereas storeURL further down is
  // present but empty.
  EXPECT_FALSE(GLOBAL::CDNUrl);
  EXPECT_FALSE(GLOBAL::ServerInfo);
  EXPECT_EQ(GLOBAL::enum_Platform, eRUNPLATFORM::None);
  EXPECT_EQ(GLOBAL::strMarketType, "G");
  EXPECT_EQ(GLOBAL::strIdentificationNumber, "uuid=null");
  EXPECT_EQ(GLOBAL::storeURL, "");
}

// Each platform code may satisfy at most one of the five specific tests. None and MacEditor
// satisfy none of them, so code that branches on these tests needs a path for "no match".
TEST_F(GlobalConfig, PlatformTestsFollowThePlatformCode) {
  struct Case {
    eRUNPLATFORM platform;
    bool window, android, ios, wsaStore, wsaPhone;
  };
  const std::vector<Case> cases = {
      {eRUNPLATFORM::None, false, false, false, false, false},
      {eRUNPLATFORM::WindowEditor, true, false, false, false, false},
      {eRUNPLATFORM::MacEditor, false, false, false, false, false},
      {eRUNPLATFORM::Android, false, true, false, false, false},
      {eRUNPLATFORM::iOS, false, false, true, false, false},
      {eRUNPLATFORM::WSAStore, false, false, false, true, false},
      {eRUNPLATFORM::WSAPhone, false, false, false, false, true},
  };
  for (const auto& c : cases) {
    GLOBAL::enum_Platform = c.platform;
    // The loop shares its expectations between rows, so the platform's name is added to tell which
    // row failed.
    const std::string what = EnumName(c.platform);
    EXPECT_EQ(GLOBAL::IsRunningWindow(), c.window) << what;
    EXPECT_EQ(GLOBAL::IsRunningAndroid(), c.android) << what;
    EXPECT_EQ(GLOBAL::IsRunningiOS(), c.ios) << what;
    EXPECT_EQ(GLOBAL::IsRunningWSAStore(), c.wsaStore) << what;
    EXPECT_EQ(GLOBAL::IsRunningWSAPhone(), c.wsaPhone) << what;
    // Not a column of its own, because it follows from two others: IsRunningWSA must be true for
    // WSAStore and for WSAPhone, and false for the other five codes.
    EXPECT_EQ(GLOBAL::IsRunningWSA(), c.wsaStore || c.wsaPhone) << what;
  }
}

// FormatCheckServerStatusURL gets its whole input as arguments, so no setting or device is
// prepared. The version goes into client_ver, the iPhone flag picks os=ios or os=android, and the
// server picks type=real or type=test.
TEST_F(GlobalConfig, StatusQueryTextForEachServerAndPlatform) {
  struct Case {
    eJOINSERVER server;
    bool iPhone;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {eJOINSERVER::RealServer, false,
       "https://status.test/tidewake2.php?client_ver=1018&os=android&type=real"},
      {eJOINSERVER::TestServer, false,
       "https://status.test/tidewake2.php?client_ver=1018&os=android&type=test"},
      {eJOINSERVER::RealServer, true, "https://status.test/tidewake2.php?client_ver=1018&os=ios&type=real"},
      {eJOINSERVER::TestServer, true, "https://status.test/tidewake2.php?client_ver=1018&os=ios&type=test"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GLOBAL::FormatCheckServerStatusURL("https://status.test/", 1018, c.iPhone, c.server),
              c.expected);
  }
  // A base address set without its final "/" still gives a valid query.
  EXPECT_EQ(GLOBAL::FormatCheckServerStatusURL("https://status.test/api", 7, false, eJOINSERVER::RealServer),
            "https://status.test/api/tidewake2.php?client_ver=7&os=android&type=real");
}

// GetCheckServerStatusURL gathers the arguments for the query by itself. The steps change its
// sources one after another: first the defaults, then the address setting and the join choice, and
// last the device's platform.
TEST_F(GlobalConfig, StatusQueryUsesTheSettingAndTheJoinChoice) {
  // The expected text joins the default address directly to the file name, so it matches only
  // while kStatusUrlDefault ends in "/". A fresh FakeDevice counts as android here.
  EXPECT_EQ(GLOBAL::GetCheckServerStatusURL(),
            std::string(GLOBAL::kStatusUrlDefault) + "tidewake2.php?client_ver=1018&os=android&type=real");
  engine::Settings::Set(std::string(GLOBAL::kStatusUrlSetting), "https://127.0.0.1:8443/");
  GLOBAL::enum_JoinServer = eJOINSERVER::TestServer;
  // The function was already called once with the default address, so this also shows that the
  // setting is read again on each call and not kept from the first one.
  EXPECT_EQ(GLOBAL::GetCheckServerStatusURL(),
            "https://127.0.0.1:8443/tidewake2.php?client_ver=1018&os=android&type=test");
  // The engine's platform decides the os, not the platform code.
  device->platform = engine::RuntimePlatform::IPhonePlayer;
  EXPECT_EQ(GLOBAL::GetCheckServerStatusURL(),
            "https://127.0.0.1:8443/tidewake2.php?client_ver=1018&os=ios&type=test");
}

// Three rules are covered. Android drops the last part of the persistent path, so "/data/x/files"
// gives "/data/x/a.txt". The iPhone result is the persistent path plus the file name. The Linux
// and Windows players use the parent of the application data path, so "/opt/tw/Data" gives
// "/opt/tw/a.txt".
TEST_F(GlobalConfig, DocumentsFilePathByPlatform) {
  struct Case {
    engine::RuntimePlatform platform;
    std::string persistent, appData, expected;
  };
  const std::vector<Case> cases = {
      {engine::RuntimePlatform::Android, "/data/x/files", "/apk/assets", "/data/x/a.txt"},
      {engine::RuntimePlatform::IPhonePlayer, "/var/app/ABC/Documents", "/app/Data",
       "/var/app/ABC/Documents/a.txt"},
      {engine::RuntimePlatform::LinuxPlayer, "/home/u/.local/share/tw", "/opt/tw/Data", "/opt/tw/a.txt"},
      {engine::RuntimePlatform::WindowsPlayer, "/p/q", "/game/Data", "/game/a.txt"},
  };
  for (const auto& c : cases) {
    // Every row sets the platform and both paths, so nothing is left over from the row before, and
    // a rule that reads the wrong path yields a visibly different result.
    device->platform = c.platform;
    engine::Settings::Set("paths.persistent_data", c.persistent);
    engine::Settings::Set("paths.application_data", c.appData);
    EXPECT_EQ(GLOBAL::GetPathForDocumentsFile("a.txt"), c.expected) << c.persistent;
  }
}

TEST_F(GlobalConfig, StorePageOpensOnlyWhenSetAndOnlyWithAWebScheme) {
  LogCapture log;
  GLOBAL::MovePlayStore();
  // The log line is written even while storeURL is empty, so its presence does not mean that a
  // page was opened; the device's list is what shows that.
  EXPECT_EQ(log.Count("Open URL "), 1);
  EXPECT_TRUE(device->openedUrls.empty());

  // The device's list grows across the three calls, so the single comparison below covers them
  // together: the https address must be in it once, and the javascript and file addresses must be
  // absent.
  GLOBAL::storeURL = "https://store.test/app?id=1";
  GLOBAL::MovePlayStore();
  GLOBAL::storeURL = "javascript:alert(1)";
  GLOBAL::MovePlayStore();
  GLOBAL::storeURL = "file:///etc/passwd";
  GLOBAL::MovePlayStore();
  EXPECT_EQ(device->openedUrls, std::vector<std::string>{"https://store.test/app?id=1"});
  EXPECT_EQ(log.Count("Open URL https://store.test/app?id=1"), 1);
}

// Without an address OpenCustomer opens nothing and logs one warning that names the setting to
// fill in. With one, it puts "mailto:" in front of the address and passes it to the device.
TEST_F(GlobalConfig, SupportMailOpensTheSetAddress) {
  LogCapture log;
  GLOBAL::OpenCustomer();
  EXPECT_TRUE(device->openedUrls.empty());
  EXPECT_EQ(log.Count(LogLevel::Warning, "support.mail"), 1);

  engine::Settings::Set(std::string(GLOBAL::kSupportMailSetting), "help@tidewake.test");
  GLOBAL::OpenCustomer();
  EXPECT_EQ(device->openedUrls, std::vector<std::string>{"mailto:help@tidewake.test"});
}

// Both archives hold a document called "setting", so the text returned shows which archive was
// used. The first lookup relies on the language starting as DOC_EN, since langIDX is not set
// before it.
TEST_F(GlobalConfig, DocumentsComeFromTheArchiveOfTheCurrentLanguage) {
  AssetBundleManager::addAsseBundle(RESOURCE_IDX::DOC_EN,
                                    Archive({{"setting", AssetKind::Text, "en,1"}}, "doc_en"));
  AssetBundleManager::addAsseBundle(RESOURCE_IDX::DOC_JP,
                                    Archive({{"setting", AssetKind::Text, "jp,1"}}, "doc_jp"));
  LogCapture log;
  EXPECT_EQ(GLOBAL::GetBundleDocumentsData("setting", kArchive).text, "en,1");
  // The language index is also the key under which the archive was added, so changing it redirects
  // the very next lookup without registering anything again.
  LocalHelper::langIDX = RESOURCE_IDX::DOC_JP;
  EXPECT_EQ(GLOBAL::GetBundleDocumentsData("setting", kArchive).text, "jp,1");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(GlobalConfig, BuiltinDocumentsAreFreshCopiesOfTheCurrentLanguage) {
  UseTempAssets();
  WriteAsset("ResourceBundle/doc/en/Language.csv", "key,text\n0,Hello\n");
  WriteAsset("ResourceBundle/doc/kr/Language.csv", "key,text\n0,KR\n");
  // Makes the written folders known to the built-in scheme. The document lookups below depend on
  // it, as the tests that leave it out get empty text or null.
  RegisterBuiltinFolders();
  LogCapture log;
  engine::TextAsset first = GLOBAL::GetBundleDocumentsData("Language", kBuiltin);
  EXPECT_EQ(first.text, "key,text\n0,Hello\n");
  // Empties the caller's copy. If the lookup handed out shared text, the next call would come back
  // empty instead of with the full table.
  first.text.clear();
  EXPECT_EQ(GLOBAL::GetBundleDocumentsData("Language", kBuiltin).text, "key,text\n0,Hello\n");
  LocalHelper::langIDX = RESOURCE_IDX::DOC_KR;
  EXPECT_EQ(GLOBAL::GetBundleDocumentsData("Language", kBuiltin).text, "key,text\n0,KR\n");
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// A failed document lookup gives empty text rather than an exception or a null, so the log is the
// way to tell a missing document from an empty one. Each failed call must add one "Not Found
// Bundle" line, whatever the cause.
TEST_F(GlobalConfig, MissingDocumentsGiveEmptyTextWithTheirLogLines) {
  AssetBundleManager::addAsseBundle(RESOURCE_IDX::DOC_EN,
                                    Archive({{"setting", AssetKind::Text, "en,1"},
                                             {"loading_tip", AssetKind::Template, testenv::ModelText("tip")}},
                                            "doc_en"));
  struct Case {
    const char* what;
    RESOURCE_IDX language;
    ResourceManagementScheme scheme;
    std::string name;
    // True where a "Handle null" line is expected in addition. Among these rows that is the case
    // only when the current language has no archive; an unregistered built-in folder and an
    // unknown scheme go without it.
    bool handleLine;
  };
  const std::vector<Case> cases = {
      {"document the archive lacks", RESOURCE_IDX::DOC_EN, kArchive, "mainquest", false},
      {"a template of that name is no document", RESOURCE_IDX::DOC_EN, kArchive, "loading_tip", false},
      {"no archive for the language", RESOURCE_IDX::DOC_KR, kArchive, "setting", true},
      {"no built-in folder registered", RESOURCE_IDX::DOC_EN, kBuiltin, "setting", false},
      {"unknown scheme", RESOURCE_IDX::DOC_EN, kBadScheme, "setting", false},
  };
  for (const auto& c : cases) {
    LocalHelper::langIDX = c.language;
    // Created inside the loop so that counts start at zero for each row; the 1 and 2 expected
    // below are counts for one row.
    LogCapture log;
    EXPECT_EQ(GLOBAL::GetBundleDocumentsData(c.name, c.scheme).text, "") << c.what;
    // Checked between the two lookups, because a row with handleLine set expects exactly one such
    // line for a single call.
    EXPECT_EQ(log.Count(LogLevel::Error, "Error : GetBundleDocumentsData Handle null : " + c.name),
              c.handleLine ? 1 : 0)
        << c.what;
    EXPECT_EQ(log.Count(LogLevel::Error, "Error : Not Found Bundle : " + c.name), 1) << c.what;
    // Nothing is remembered: asking again logs again.
    EXPECT_EQ(GLOBAL::GetBundleDocumentsData(c.name, c.scheme).text, "") << c.what;
    EXPECT_EQ(log.Count(LogLevel::Error, "Error : Not Found Bundle : " + c.name), 2) << c.what;
  }
}

// The root objects in the templates are called "rod_root" and "float_root", so a name such as
// "rod_01" on the result can only come from the loader renaming the new object to the requested
// file name.
TEST_F(GlobalConfig, ModelsAreNamedExactlyAsRequested) {
  UseTempAssets();
  WriteAsset("ResourceBundle/Rod/rod_01.prefab", testenv::ModelText("rod_root"));
  RegisterBuiltinFolders();
  AssetBundleManager::addAsseBundle(
      RESOURCE_IDX::FLOAT,
      Archive({{"float_01", AssetKind::Template, testenv::ModelText("float_root")}}, "float"));

  LogCapture log;
  GameObject* rod = GLOBAL::GetBundlePrefabData(eABRES::Rod, "rod_01", kBuiltin);
  ASSERT_NE(rod, nullptr);
  EXPECT_EQ(rod->name(), "rod_01");
  EXPECT_NE(rod->FindChild("Body"), nullptr);
  GameObject* second = GLOBAL::GetBundlePrefabData(eABRES::Rod, "rod_01", kBuiltin);
  ASSERT_NE(second, nullptr);
  // Two requests for the same model must give two separate objects. Both carry the plain name,
  // with no suffix on the second, so a search by name cannot tell them apart.
  EXPECT_NE(second, rod);
  EXPECT_EQ(second->name(), "rod_01");

  // The same call with the other scheme: eABRES::Float is looked up in the archive added under
  // RESOURCE_IDX::FLOAT, while the rod came from the "Rod" folder.
  GameObject* floatModel = GLOBAL::GetBundlePrefabData(eABRES::Float, "float_01", kArchive);
  ASSERT_NE(floatModel, nullptr);
  EXPECT_EQ(floatModel->name(), "float_01");
  EXPECT_NE(floatModel->FindChild("Body"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// Whatever goes wrong, the caller gets null and one error line with the kind and file name. The
// first three rows ask for "rod_01", which does exist as a rod, so they fail because of the kind
// and not because of a missing file.
TEST_F(GlobalConfig, ModelFailuresLogOneCaughtLineAndGiveNothing) {
  UseTempAssets();
  WriteAsset("ResourceBundle/Rod/rod_01.prefab", testenv::ModelText("rod_root"));
  RegisterBuiltinFolders();
  // This entry is present but its template text is damaged. The "broken" row therefore fails later
  // than the "missing" row, for which the archive has no entry at all.
  AssetBundleManager::addAsseBundle(
      RESOURCE_IDX::STAGE, Archive({{"broken", AssetKind::Template, "object \"a\" nonsense=(\n"}}, "stage"));
  struct Case {
    eABRES kind;
    std::string file;
    ResourceManagementScheme scheme;
  };
  const std::vector<Case> cases = {
      {eABRES::Fish, "rod_01", kBuiltin},       // fish are not served here
      {eABRES::Doc, "rod_01", kBuiltin},        //
      {eABRES::MAX, "rod_01", kBuiltin},        //
      {eABRES::Rod, "rod_99", kBuiltin},        // no such model
      {eABRES::Rod, "rod_01", kArchive},        // no archive registered
      {eABRES::Items, "cos_M_H_01", kArchive},  //
      {eABRES::Stage, "broken", kArchive},      // a damaged template
      {eABRES::Stage, "missing", kArchive},     //
      {eABRES::Rod, "rod_01", kBadScheme},      //
  };
  for (const auto& c : cases) {
    LogCapture log;
    EXPECT_EQ(GLOBAL::GetBundlePrefabData(c.kind, c.file, c.scheme), nullptr) << EnumName(c.kind) << c.file;
    // The expected text stops at "catch Error: ", so the detail that follows may differ from cause
    // to cause without breaking the test.
    EXPECT_EQ(log.Count(LogLevel::Error,
                        "eABRES id: " + EnumName(c.kind) + " filename: " + c.file + " catch Error: "),
              1)
        << EnumName(c.kind) << " " << c.file;
  }
  // A failed request must not leave an object behind in the scene. The name is worth checking
  // because the file for it really exists.
  EXPECT_EQ(GameObject::Find("rod_01"), nullptr);
}

// Fish have their own loader, and its log differs from the one for documents: a built-in folder
// that is not registered also gives the "Handle null" line here. Once the folder is there, a
// missing model gives just the caught line.
TEST_F(GlobalConfig, FishWithoutAFolderOrModelGiveNothing) {
  UseTempAssets();
  struct Case {
    const char* what;
    ResourceManagementScheme scheme;
    bool registerFolders;
    bool handleLine;
  };
  const std::vector<Case> cases = {
      {"no built-in folder", kBuiltin, false, true},
      {"no archive", kArchive, false, true},
      {"model missing from the folder", kBuiltin, true, false},
      {"unknown scheme", kBadScheme, true, false},
  };
  for (const auto& c : cases) {
    // Has to come before the optional registration, because registerFolders describes the state in
    // which the row's lookup starts.
    ResetClientState();
    if (c.registerFolders) RegisterBuiltinFolders();
    LogCapture log;
    EXPECT_EQ(GLOBAL::GetFishPrefabData("f101", c.scheme), nullptr) << c.what;
    EXPECT_EQ(log.Count(LogLevel::Error, "Error : GetFishPrefabData Handle null : f101"),
              c.handleLine ? 1 : 0)
        << c.what;
    EXPECT_EQ(log.Count(LogLevel::Error, "GetFishPrefabData filename: f101 catch Error: "), 1) << c.what;
  }
}

TEST_F(GlobalConfig, FishAreNamedAndSwimming) {
  // The templates below name their Animation component as text, so the built-in component types
  // are registered before a model is made from them.
  engine::RegisterBuiltinComponents();
  // Automatic play is off, so a playing clip must have been started by GetFishPrefabData. The flap
  // clip is listed first on purpose for the checks below: simply starting the first clip would
  // play the wrong one.
  const std::string swimming =
      "object \"fish_root\"\n  component Animation\n    playAutomatically = false\n"
      "    clips = [[\"f101_fishflap\", 1.0, \"once\"], [\"f101_fishswim\", 2.0, \"loop\"]]\n";
  UseTempAssets();
  WriteAsset("ResourceBundle/Fish/f101.prefab", swimming);
  WriteAsset("ResourceBundle/Fish/f102.prefab", testenv::ModelText("still"));
  RegisterBuiltinFolders();
  AssetBundleManager::addAsseBundle(RESOURCE_IDX::FISH_MODEL,
                                    Archive({{"f101", AssetKind::Template, swimming}}, "fish.twk"));

  // Both schemes hold the same template for f101, so name, playing clip and silent error log must
  // agree whether the fish comes from the folder or from the archive.
  for (auto scheme : {kBuiltin, kArchive}) {
    LogCapture log;
    GameObject* fish = GLOBAL::GetFishPrefabData("f101", scheme);
    ASSERT_NE(fish, nullptr) << EnumName(scheme);
    EXPECT_EQ(fish->name(), "f101");
    auto* animation = fish->GetComponent<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying("f101_fishswim")) << EnumName(scheme);
    EXPECT_FALSE(animation->IsPlaying("f101_fishflap"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << EnumName(scheme);
  }

  // A model that cannot swim is logged and still handed out, already named.
  LogCapture log;
  GameObject* still = GLOBAL::GetFishPrefabData("f102", kBuiltin);
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->name(), "f102");
  // The line has the same beginning as the one logged when null is returned, so this message alone
  // does not prove that the caller got no fish.
  EXPECT_EQ(log.Count(LogLevel::Error, "GetFishPrefabData filename: f102 catch Error: "), 1);
}

// The helpers work on the "Camera" child below "LoadingCircle", and it is the child's own active
// flag that changes.
TEST_F(GlobalConfig, IndicatorSwitchesTheLoadingCircleCamera) {
  GameObject* circle = GameObject::Create("LoadingCircle");
  GameObject* camera = GameObject::Create("Camera", circle);
  // Starts switched off, so that finding it active after the first call proves that
  // ShowAndroidIndicator did it.
  camera->SetActive(false);
  GLOBAL::ShowAndroidIndicator();
  EXPECT_TRUE(camera->activeSelf());
  GLOBAL::HideAndroidIndicator();
  EXPECT_FALSE(camera->activeSelf());
  // Without the indicator in the scene nothing happens.
  engine::DestroyImmediate(circle);
  // No expectation follows; the test passes here as long as the call returns normally with the
  // circle and its camera gone.
  GLOBAL::ShowAndroidIndicator();
}

// Initialize and OpenNotice must stay silent: with three calls made, the one captured line has to
// be ReStart's.
TEST_F(GlobalConfig, RestartOnlyLogs) {
  LogCapture log;
  GLOBAL::Initialize();
  GLOBAL::OpenNotice();
  GLOBAL::ReStart();
  // An ASSERT and not an EXPECT, because the next line reads element 0 and must not run on an
  // empty list.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].text, "============= GLOBAL.Restart() =============");
}
