/*
 * Runs the launcher against a local content server and checks which archives it requests, stores,
 * remembers and opens, and with which outcome it ends. Two things carry over from one start to the
 * next: the files in the download folder and the hashes kept in the preferences. A test serves its
 * content, runs the launcher to its end, and may call NewProcess and serve again to look at a
 * second start. The ArchivePlan tests need no server and call the planning, hash text and progress
 * functions directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/launcher/LauncherFixture.h"
#include "core/resources/AssetBundleManager.h"
#include "platform/Files.h"
#include "platform/Log.h"

using launchertest::Content;
using launchertest::LauncherTest;
using testpeers::Fault;
using Outcome = Launcher::Outcome;

namespace {

class ArchiveUpdate : public LauncherTest {
 protected:
  void SetUp() override {
    LauncherTest::SetUp();
    // The scheme is written into a copy of the scene file, so it has to be chosen before the
    // launcher scene is loaded.
    UseLauncherScheme(ResourceManagementScheme::ASSETBUNDLE);
    ServeStatus({Json(OpenStatus())});
    content = Content::Make();
  }
  // Publishes the content member as it stands at the time of the call. Call it again after
  // changing content and after NewProcess, which starts a new server without these routes.
  void Serve(const std::map<std::string, Fault>& faults = {}) {
    testpeers::ServeContent(*server, kFolder, "android", content.manifestArchive, content.archives, faults);
  }
  /// Forgets what this run registered, as a new process would.
  void NewProcess() {
    // Rebuilds the server, device and client but calls the base SetUp, not the one of this class,
    // so content is not made anew and keeps any change the test made. Stored files and preferences
    // stay as well, which the second-start tests depend on.
    TearDown();
    LauncherTest::SetUp();
    UseLauncherScheme(ResourceManagementScheme::ASSETBUNDLE);
    ServeStatus({Json(OpenStatus())});
  }
  // Counts requests, not distinct files, so a retried archive counts once per try. The manifest's
  // path has no .twk ending and is left out.
  int ArchiveRequests() const {
    int n = 0;
    for (const auto& r : server->Requests()) n += r.path.ends_with(".twk") ? 1 : 0;
    return n;
  }
  Content content;
};

}  // namespace

TEST_F(ArchiveUpdate, FirstStartFetchesEveryArchiveThenRemembersTheHashes) {
  Serve();
  Launcher* launcher = RunLauncherToEnd(*this);
  ASSERT_EQ(launcher->outcome(), Outcome::SceneLoad);
  EXPECT_EQ(ArchiveRequests(), 13);
  EXPECT_EQ(AssetBundleManager::assetBundles.size(), kArchiveSlots.size());
  for (const ArchiveSlot& s : kArchiveSlots) {
    EXPECT_TRUE(std::filesystem::exists(DownloadFolder() / s.file)) << s.file;
  }
  // The downloads are the user's only, as the rest of the data folder.
  EXPECT_EQ(std::filesystem::status(DownloadFolder()).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_all);
  const HashMap remembered = ReadRememberedHashes(Prefs()->GetString(kRememberedHashesKey));
  EXPECT_EQ(remembered.size(), kArchiveSlots.size());
  EXPECT_EQ(remembered.at("fish.twk"), *content.manifest.HashOf("fish.twk"));

  // Next start: the same hashes and files, so only the manifest is fetched.
  NewProcess();
  Serve();
  // Set after NewProcess, which installs a new device. With nothing to download, the launcher has
  // to finish without the mobile data question; if it waited for an answer here, the run would
  // time out.
  device->reachability = engine::Reachability::ReachableViaCarrierDataNetwork;
  ASSERT_EQ(RunLauncherToEnd(*this)->outcome(), Outcome::SceneLoad);
  EXPECT_EQ(ArchiveRequests(), 0);
  EXPECT_EQ(RequestsFor(std::string(kFolder) + "android"), 1);
}

// Separates two cases for an archive missing from the manifest: a stored copy that matches its
// remembered hash is opened with a warning, and one that does not match ends the start as
// ArchivesMissing.
TEST_F(ArchiveUpdate, AnArchiveTheManifestStopsListingOpensFromTheStoredCopy) {
  Serve();
  ASSERT_EQ(RunLauncherToEnd(*this)->outcome(), Outcome::SceneLoad);
  const std::string rodHash = *content.manifest.HashOf("rod.twk");

  // The next manifest leaves "rod.twk" out; the copy stored under its remembered hash serves.
  NewProcess();
  engine::ArchiveManifest without;
  for (const auto& e : content.manifest.entries()) {
    if (e.name != "rod.twk") without.Add(e.name, e.hash);
  }
  // The launcher reads the packed manifest, so the shortened list has to be packed again before
  // Serve. The server still offers rod.twk itself; zero archive requests therefore prove that the
  // stored copy was used.
  content.manifestArchive = *engine::BuildManifestArchive(without);
  Serve();
  engine::LogCapture log;
  ASSERT_EQ(RunLauncherToEnd(*this)->outcome(), Outcome::SceneLoad);
  EXPECT_EQ(ArchiveRequests(), 0);
  EXPECT_EQ(AssetBundleManager::assetBundles.size(), kArchiveSlots.size());
  EXPECT_EQ(log.Count(engine::LogLevel::Warning, "the manifest no longer lists archive rod.twk"), 1);
  // The hash stays remembered, so a later start can check the stored copy against it again.
  EXPECT_EQ(ReadRememberedHashes(Prefs()->GetString(kRememberedHashesKey)).at("rod.twk"), rodHash);

  // A stored copy that does not match the hash remembered for it is not opened.
  NewProcess();
  // A well-formed archive with other contents, so it is the hash comparison that rejects it and
  // not a failure to read the file.
  ASSERT_TRUE(engine::Files::WriteAtomic(DownloadFolder() / "rod.twk", content.archives.at("ui_jp.twk")));
  Serve();
  EXPECT_EQ(RunLauncherToEnd(*this)->outcome(), Outcome::ArchivesMissing);
}

TEST_F(ArchiveUpdate, WrongHashIsNeverStoredAndEndsAtTheNetworkPopupAfterTheLastPass) {
  // A recognisable old value. Finding it unchanged at the end shows that an incomplete update does
  // not write the remembered hashes, even though the other archives were served correctly.
  Prefs()->SetString(kRememberedHashesKey, R"({"old.twk":"00"})");
  Serve({{"rod.twk", Fault::WrongHash}});
  engine::LogCapture log;
  Launcher* launcher = RunLauncherToEnd(*this);
  EXPECT_EQ(launcher->outcome(), Outcome::ArchivesMissing);
  EXPECT_EQ(launcher->updatePasses(), Launcher::kUpdatePasses);
  EXPECT_TRUE(Shown("Popup_Net_Confirm"));
  EXPECT_FALSE(std::filesystem::exists(DownloadFolder() / "rod.twk"));
  // The bad archive is asked for once in each pass.
  EXPECT_EQ(RequestsFor(std::string(kFolder) + "rod.twk"), Launcher::kUpdatePasses);
  EXPECT_EQ(Prefs()->GetString(kRememberedHashesKey), R"({"old.twk":"00"})");
  EXPECT_GE(log.Count("rod.twk does not match the manifest"), 1);
}

TEST_F(ArchiveUpdate, DamagedDownloadsAreRetriedWithinThePasses) {
  Serve();
  const std::string good = content.archives.at("item.twk");
  // item.twk is cut short in the first pass, has the wrong hash in the second and is good in the
  // third. ui_jp.twk is refused once and then arrives slowly. The slower of the two to succeed
  // sets the count, hence three passes.
  server->RouteSequence(std::string(kFolder) + "item.twk", {testpeers::FaultyAnswer(good, Fault::Truncated),
                                                            testpeers::FaultyAnswer(good, Fault::WrongHash),
                                                            testpeers::FaultyAnswer(good, Fault::None)});
  server->RouteSequence(std::string(kFolder) + "ui_jp.twk",
                        {testpeers::FaultyAnswer(good, Fault::Refused),
                         testpeers::FaultyAnswer(content.archives.at("ui_jp.twk"), Fault::Slow, 300)});
  Launcher* launcher = RunLauncherToEnd(*this);
  EXPECT_EQ(launcher->outcome(), Outcome::SceneLoad);
  EXPECT_EQ(launcher->updatePasses(), 3);
  EXPECT_EQ(AssetBundleManager::assetBundles.size(), kArchiveSlots.size());
}

TEST_F(ArchiveUpdate, AnEarlierFileThatNoLongerMatchesIsFetchedAgain) {
  Serve();
  ASSERT_EQ(RunLauncherToEnd(*this)->outcome(), Outcome::SceneLoad);
  {
    // The block closes the stream, so the damaged text is on disk before the next start reads it.
    // The remembered hash still equals the one in the manifest, so only a look at the file itself
    // can reveal the damage.
    std::ofstream spoil(DownloadFolder() / "doc_en.twk", std::ios::binary | std::ios::trunc);
    spoil << "damaged";
  }
  NewProcess();
  Serve();
  ASSERT_EQ(RunLauncherToEnd(*this)->outcome(), Outcome::SceneLoad);
  EXPECT_EQ(ArchiveRequests(), 1);
  EXPECT_EQ(launchertest::ReadText(DownloadFolder() / "doc_en.twk"), content.archives.at("doc_en.twk"));
}

TEST_F(ArchiveUpdate, OnMobileDataNothingDownloadsUntilTheQuestionIsAnswered) {
  Serve();
  device->reachability = engine::Reachability::ReachableViaCarrierDataNetwork;
  Launcher* launcher = RunLauncher([](Launcher&) { return Shown("Popup_WiFi_Confirm"); });
  // Extra frames in which a download that did not wait for the answer would show up as a request.
  Step(20);
  EXPECT_EQ(ArchiveRequests(), 0);
  EXPECT_EQ(launcher->outcome(), Outcome::Running);
  engine::GameObject::Find("Popup_WiFi_Confirm/Camera/Anchor/bt_ok")
      ->GetComponent<OnWifiRecomend>()
      ->OnClick();
  RunUntil([&] { return launcher->outcome() != Outcome::Running; });
  EXPECT_EQ(launcher->outcome(), Outcome::SceneLoad);
  EXPECT_FALSE(Shown("Popup_WiFi_Confirm"));
  EXPECT_EQ(ArchiveRequests(), 13);
}

TEST_F(ArchiveUpdate, UnreachableManifestEndsAtTheNetworkPopup) {
  // Only the manifest is refused, and the outcome is a different one from ArchivesMissing although
  // the same popup is shown.
  server->Route(std::string(kFolder) + "android", testpeers::FaultyAnswer("", Fault::Refused));
  Launcher* launcher = RunLauncherToEnd(*this);
  EXPECT_EQ(launcher->outcome(), Outcome::ManifestUnreachable);
  EXPECT_TRUE(Shown("Popup_Net_Confirm"));
  EXPECT_EQ(ArchiveRequests(), 0);
}

// Compares the manifest with different sets of remembered hashes: none gives every archive in the
// table, an equal set gives nothing, and one changed or absent entry gives just that archive.
TEST(ArchivePlan, DownloadListFromRememberedHashes) {
  const Content c = Content::Make({"extra.twk"});
  const std::string fish = *c.manifest.HashOf("fish.twk");
  HashMap allSame;
  for (const ArchiveSlot& s : kArchiveSlots) allSame[std::string(s.file)] = *c.manifest.HashOf(s.file);
  HashMap oneChanged = allSame;
  // Stands for an outdated hash; it only has to differ from the one in the manifest.
  oneChanged["rod.twk"] = "ffffffffffffffffffffffffffffffff";
  HashMap oneForgotten = allSame;
  oneForgotten.erase("ui_jp.twk");

  engine::LogCapture log;
  EXPECT_EQ(PlanDownloads(c.manifest, {}).downloads.size(), kArchiveSlots.size());
  EXPECT_TRUE(PlanDownloads(c.manifest, allSame).downloads.empty());
  EXPECT_EQ(PlanDownloads(c.manifest, oneChanged).downloads, std::vector<std::string>{"rod.twk"});
  EXPECT_EQ(PlanDownloads(c.manifest, oneForgotten).downloads, std::vector<std::string>{"ui_jp.twk"});
  // An archive outside the table is neither fetched nor remembered.
  const DownloadPlan plan = PlanDownloads(c.manifest, {});
  EXPECT_EQ(plan.updated.count("extra.twk"), 0u);
  EXPECT_EQ(plan.updated.at("fish.twk"), fish);
  EXPECT_GE(log.Count("unknown archive"), 1);

  // Missing and unreadable text both read as no hashes, which by the plan above means that
  // everything is downloaded again.
  EXPECT_TRUE(ReadRememberedHashes("").empty());
  EXPECT_TRUE(ReadRememberedHashes("{broken").empty());
  EXPECT_EQ(ReadRememberedHashes(WriteRememberedHashes(allSame)), allSame);
}

TEST(ArchivePlan, ProgressAndItsLabel) {
  struct Case {
    int i, n;
    long long received, expected;
    float current, bar;
  };
  // The bar is the finished archives plus the received share of the current one, divided by the
  // number of archives. Row two has a share of 0.01, raised to 0.1, and 0.1 / 4 = 0.025. Row three
  // gives (1 + 0.5) / 4 = 0.375. Row four gives (2 + 0.1) / 4 = 0.525, which is below the current
  // 0.9, so 0.9 stays.
  const Case cases[] = {
      {0, 4, 0, 0, 0, 0},           // length unknown: nothing of this archive yet
      {0, 4, 1, 100, 0, 0.025f},    // at least a tenth of the archive
      {1, 4, 50, 100, 0, 0.375f},   // a quarter done and half of the second
      {2, 4, 10, 100, 0.9f, 0.9f},  // never moves back
      {3, 4, 100, 100, 0, 1.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(DownloadProgress(c.i, c.n, c.received, c.expected, c.current), c.bar) << c.i;
  }
  EXPECT_EQ(ProgressLabel(0), "0.00%");
  EXPECT_EQ(ProgressLabel(0.375f), "37.50%");
  EXPECT_EQ(ProgressLabel(1), "100.00%");
}
