/*
 * Runs the launcher screen: StartUp prepares fonts and language, checks the network and server
 * status, brings in the content, then loads the next scene or stays here. Each stage is awaited,
 * so later ones can use what earlier ones stored, such as the content address ApplyServerStatus
 * leaves in GLOBAL for BeginUpdate. BeginUpdate plans the downloads, alternates DownloadPass and
 * OpenArchives until nothing is missing, then saves the hashes. A failure either makes StartUp
 * return early or parks a nested routine forever, so that StartUp never resumes.
 */
#include "app/launcher/Launcher.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <system_error>

#include "app/StartLanguage.h"
#include "app/launcher/OnWifiRecomend.h"
#include "app/launcher/ServerStatus.h"
#include "core/language/LocalHelper.h"
#include "core/resources/AssetBundleManager.h"
#include "core/resources/ResourceMgrEx.h"
#include "core/resources/ResourcePathConverter.h"
#include "core/state/ClientVersion.h"
#include "core/state/GLOBAL.h"
#include "core/state/SharedObject2.h"
#include "core/ui/SceneLookup.h"
#include "net/web/WebNet.h"
#include "net/web/WebNetRoutine.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/JsonInput.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Resources.h"
#include "platform/Runtime.h"
#include "platform/Scenes.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/Time.h"

using engine::Log;

namespace {

constexpr std::string_view kNetworkUnavailable = " ******** Launcher :: Network unavaliable *******";

bool OnIOS() { return engine::Services::Device()->Platform() == engine::RuntimePlatform::IPhonePlayer; }
const char* OsName() { return OnIOS() ? "ios" : "android"; }

void PrepareFonts() {
  for (const auto& font : engine::Resources::LoadAll<engine::Font>("2D/font")) {
    font->style = engine::FontStyle::Normal;
    font->dynamicFont = "Arial";
  }
}

}  // namespace

void Launcher::Start() { StartCoroutine(StartUp(), "StartUp"); }

void Launcher::ShowPopup(std::string_view name, bool show) { scenelookup::SetActive(name, "Camera", show); }

// Never finishes, so a routine that awaits it goes no further and its popup stays up. Callers set
// outcome_ first, as nothing after the wait runs.
engine::Routine Launcher::WaitForever() {
  for (;;) co_await engine::NextFrame();
}

void Launcher::SetBar(float value) {
  if (progressBar) progressBar->SetValue(value);
}
// Reads 0 when there is no bar, and then the full-bar check at the end of StartUp does not pass.
float Launcher::BarValue() const { return progressBar ? progressBar->value() : 0.0f; }
void Launcher::SetLabel(const std::string& text) {
  if (updateNumber) updateNumber->text = text;
}

// For "1.2_Split" the piece after the last underscore is "Split", which matches once lowered.
// Without an underscore the whole text is compared. The lambda takes unsigned char because tolower
// is undefined for negative values other than EOF.
bool Launcher::IsDataSplit(std::string_view appVersion) {
  const std::size_t cut = appVersion.rfind('_');
  std::string last(cut == std::string_view::npos ? appVersion : appVersion.substr(cut + 1));
  std::transform(last.begin(), last.end(), last.begin(), [](unsigned char c) { return std::tolower(c); });
  return last == "split";
}

void Launcher::SetupResourcesScheme() {
  ResourceMgrEx& mgr = ResourceMgrEx::Instance();
  for (int i = 0; i < kResourceIdxCount; ++i) {
    const auto idx = static_cast<RESOURCE_IDX>(i);
    if (!mgr.ContainsKey(idx)) mgr.AddResourceBundle(idx, ResourcePathConverter::GetBasePath(idx));
  }
}

engine::Routine Launcher::StartUp() {
  PrepareFonts();
  SharedObject2::GetInstance()->SetResourceScheme(resourceScheme);
  engine::Screen::SetSleepTimeout(engine::Screen::kNeverSleep);
  if (clean_playerprefs) {
    if (auto prefs = engine::Services::Preferences()) prefs->DeleteAll();
  }
  ChooseStartLanguage(languageConfigBy, languageOnManual);
  // The client certificate comes from the settings; a build carries no key of its own.
  WebNet::LoadCertFromSettings();
  co_await engine::EndOfFrame();

  GLOBAL::enum_JoinServer = _JoinServer;
  GLOBAL::Initialize();
  if (engine::Services::Device()->NetworkReachability() == engine::Reachability::NotReachable) {
    Log::Warning(" ******** Launcher :: Network unavaliable *******");
    ShowPopup("Popup_Net_Confirm");
    outcome_ = Outcome::NoNetwork;
    co_return;
  }
  Log::Debug("Init Server");
  co_await InitNetService();
  // InitNetService returns only after a readable verdict, so ApplyServerStatus has set both this
  // flag and the store-update flag tested next.
  if (GLOBAL::isCloseServer) {
    Log::Warning(" ******** Launcher :: Server is down *******");
    ShowPopup("Popup_Server_Close");
    outcome_ = Outcome::ServerClosed;
    co_return;
  }
  if (GLOBAL::isGotoStoreUpdate) {
    Log::Warning(" ******** Launcher :: Goto Store Update *******");
    ShowPopup("Popup_Version_Noti");
    outcome_ = Outcome::StoreUpdate;
    co_return;
  }

  if (luncherTip) luncherTip->LoadRandomFish();
  const bool split = IsDataSplit(engine::Services::Device()->AppVersion());
  Log::Debug("Version : " + ClientVersion::Current().ToString() + " , IsDataSplit " +
             (split ? "True" : "False"));
  if (resourceScheme == ResourceManagementScheme::RESOURCES) {
    SetupResourcesScheme();
    co_await engine::NextFrame();
  } else {
    co_await BeginUpdate();
  }
  // Split data runs the bar itself, whichever scheme supplied the content. Without it the built-in
  // scheme fills the bar here, while BeginUpdate has already left it at 1.
  if (split) {
    co_await ProcessSplitData(3.5f);
  } else if (resourceScheme == ResourceManagementScheme::RESOURCES) {
    SetBar(1);
    SetLabel("100%");
  }
  if (luncherTip) luncherTip->EnteringMsg();
  co_await engine::EndOfFrame();
  LocalHelper::Init(GameSaver::localLanguage());
  co_await engine::EndOfFrame();

  // Loading needs both a full bar and the flag, which ProcessSplitData sets by whether the main
  // expansion file was found. Otherwise the routine ends and this screen stays.
  if (BarValue() >= 1.0f && checkExtraConditionForSceneLoad) {
    Log::Debug("Load New Scene .. From Launcher");
    engine::Scenes::LoadSceneAsync("SceneManager");
    SharedObject2::GetInstance()->IsSceneMove = true;
    outcome_ = Outcome::SceneLoad;
  } else {
    outcome_ = Outcome::NoExpansionFile;
  }
  co_await engine::EndOfFrame();
}

engine::Routine Launcher::InitNetService() {
  // The timeout is shared by the whole WebNet class, so the short value for status tries must be
  // replaced after the loop; otherwise the archive downloads would run under it too.
  WebNet::timeout = kStatusTimeoutMs;
  bool answered = false;
  for (statusTries_ = 1; statusTries_ <= kStatusTries; ++statusTries_) {
    const std::string url = GLOBAL::GetCheckServerStatusURL();
    WebNet web(url, static_cast<std::int64_t>(engine::JsonInput::MaxBytes(engine::JsonKind::StatusAnswer)));
    co_await RunWebNet(web);
    if (!web.error.empty()) {
      Log::Warning("server status try " + std::to_string(statusTries_) + " failed: " + web.error);
      // A failed request uses up one try, and the next one starts without a pause.
      continue;
    }
    const std::string text = web.text();
    Log::Debug(url + " " + engine::BoundedForLog(text));
    // An answer without a verdict counts as a failed try.
    if (ApplyServerStatus(text, OnIOS()) != ServerStatusVerdict::Unreadable) {
      answered = true;
      break;
    }
  }
  // When every try fails, the loop leaves the counter at 6; this brings it back to the 5 tries
  // really made.
  statusTries_ = std::min(statusTries_, kStatusTries);
  WebNet::timeout = kLaterTimeoutMs;
  if (!answered) {
    ShowPopup("Popup_Net_Confirm");
    outcome_ = Outcome::StatusUnreachable;
    co_await WaitForever();
  }
  Log::Debug("CDNUrl : " + GLOBAL::CDNUrl.value_or(""));
}

engine::Routine Launcher::ProcessSplitData(float duration) {
  // Holds the scene load back until the expansion file has been looked for below.
  checkExtraConditionForSceneLoad = false;
  float t = 0;
  while (t <= duration) {
    t += engine::Time::deltaTime();
    // With a duration of 3.5, t = 1.75 gives 0.5 and the label "50.00". The loop ends only once t
    // has passed the duration, so the last clamped factor is exactly 1, the full bar StartUp asks
    // for. The duration must be above zero, as it is the divisor.
    const float factor = std::clamp(t / duration, 0.0f, 1.0f);
    SetBar(factor);
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(factor) * 100.0);
    SetLabel(text);
    co_await engine::NextFrame();
  }
  auto files = engine::Services::ExpansionFiles();
  const std::string folder = files ? files->ExpansionFolder() : std::string();
  const std::string main = files ? files->MainExpansionFile(folder) : std::string();
  // Without an expansion-file service the path stays empty, which counts the same as a missing
  // file.
  checkExtraConditionForSceneLoad = !main.empty();
}

engine::Routine Launcher::BeginUpdate() {
  std::string baseURL = GLOBAL::CDNUrl.value_or("");
  if (baseURL.empty()) {
    baseURL = engine::Settings::GetString(kDefaultContentFolderSetting, kDefaultContentFolder);
  }
  auto prefs = engine::Services::Preferences();
  const HashMap remembered =
      ReadRememberedHashes(prefs ? prefs->GetString(kRememberedHashesKey) : std::string());

  // Declared outside the block so that the archive is still held after the request is destroyed at
  // the block's end.
  std::shared_ptr<const engine::AssetArchive> manifestArchive;
  {
    // The manifest is the file named after the system, "ios" or "android". Names are appended as
    // they are, so the base address has to end with a slash.
    WebNet web(baseURL + OsName());
    co_await RunWebNet(web);
    if (web.error.empty()) {
      auto req = web.assetbundleCreateReq();
      co_await engine::WaitFor(req);
      manifestArchive = req->assetBundle;
    } else {
      Log::Error("manifest download failed: " + web.error);
    }
  }
  std::optional<engine::ArchiveManifest> manifest;
  if (manifestArchive) manifest = engine::ArchiveManifest::FromArchive(*manifestArchive);
  if (!manifest) {
    Log::Warning(kNetworkUnavailable);
    ShowPopup("Popup_Net_Confirm");
    outcome_ = Outcome::ManifestUnreachable;
    co_await WaitForever();
  }

  const DownloadPlan plan = PlanDownloads(*manifest, remembered);
  const auto reach = engine::Services::Device()->NetworkReachability();
  // The question is asked only when something must be fetched over mobile data; with an empty
  // download list the update goes on without it.
  if (!plan.downloads.empty() && reach == engine::Reachability::ReachableViaCarrierDataNetwork) {
    Log::Warning(" ******** Launcher :: Wi-fi Check *******");
    // Cleared before the popup shows, so that an earlier click cannot answer this question. The
    // wait has no time limit: only the button's click ends it.
    OnWifiRecomend::isAllow = false;
    ShowPopup("Popup_WiFi_Confirm");
    co_await engine::WaitUntil([] { return OnWifiRecomend::isAllow; });
    ShowPopup("Popup_WiFi_Confirm", false);
  }
  SetBar(0);

  std::vector<std::string> list = plan.downloads;
  // The first pass takes the changed archives, and later ones take whatever OpenArchives could not
  // open. An empty list downloads nothing and goes straight to opening the stored copies. If files
  // are still missing after pass 3, the update gives up.
  for (updatePasses_ = 1;; ++updatePasses_) {
    co_await DownloadPass(list, *manifest, baseURL);
    SetBar(1);
    SetLabel("100%");
    const std::vector<std::string> missing = OpenArchives(plan.updated);
    if (missing.empty()) break;
    if (updatePasses_ >= kUpdatePasses) {
      Log::Warning(kNetworkUnavailable);
      ShowPopup("Popup_Net_Confirm");
      outcome_ = Outcome::ArchivesMissing;
      co_await WaitForever();
    }
    list = missing;
    SetBar(0);
  }
  // Saved only after every archive has opened. If the start-up stops earlier, the old hashes
  // remain and the changed archives are planned again next time.
  if (prefs) {
    prefs->SetString(kRememberedHashesKey, WriteRememberedHashes(plan.updated));
    prefs->Save();
  }
  co_await engine::NextFrame();
}

// The names and the address are taken by value, so the routine has its own copies across frames.
// The manifest is only referenced and must outlive the routine, which holds because BeginUpdate
// awaits each pass.
engine::Routine Launcher::DownloadPass(std::vector<std::string> names,
                                       const engine::ArchiveManifest& manifest, std::string baseURL) {
  const int n = static_cast<int>(names.size());
  const std::filesystem::path folder = DownloadFolder();
  for (int i = 0; i < n; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    {
      WebNet web(baseURL + name);
      while (web.MoveNext()) {
        // The bar's present value is passed as the lower bound, so progress never drops within a
        // pass; BeginUpdate resets the bar to 0 between passes.
        SetBar(DownloadProgress(i, n, web.recivedTotalBytes, web.contentByteLength, BarValue()));
        SetLabel(ProgressLabel(BarValue()));
        co_await engine::NextFrame();
      }
      if (!web.error.empty()) {
        // A failed download does not end the pass. The remaining names are still tried, and
        // OpenArchives decides afterwards what is missing.
        Log::Error("archive " + name + " not downloaded: " + web.error);
      } else {
        StoreArchive(folder, name, web.bytes, manifest);
      }
    }
    // Moves to the full share of the finished files, such as 0.5 after 2 of 4, even when this one
    // failed or its length was unknown.
    SetBar(static_cast<float>(i + 1) / static_cast<float>(n));
    SetLabel(ProgressLabel(BarValue()));
  }
}

void Launcher::StoreArchive(const std::filesystem::path& folder, const std::string& name,
                            const std::vector<std::uint8_t>& bytes, const engine::ArchiveManifest& manifest) {
  // A view over the downloaded bytes, without a copy, valid only while the caller keeps the
  // vector.
  const std::string_view body(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // The check comes before any write, so a body that does not match leaves the folder untouched.
  if (!manifest.Verify(name, body)) {
    Log::Error("archive " + name + " does not match the manifest and is not stored");
    return;
  }
  if (!engine::Files::CreateFolder(folder) || !engine::Files::WriteAtomic(folder / name, body))
    Log::Error("archive " + name + " not stored");
}

std::vector<std::string> Launcher::OpenArchives(const HashMap& hashes) {
  std::vector<std::string> missing;
  const std::filesystem::path folder = DownloadFolder();
  for (const ArchiveSlot& slot : kArchiveSlots) {
    // Archives registered by an earlier pass are skipped, so a repeated call tries only those that
    // did not open before.
    if (AssetBundleManager::assetBundles.contains(slot.idx)) continue;
    const std::string file(slot.file);
    // An archive neither the manifest nor an earlier store vouches for is not opened.
    std::unique_ptr<engine::AssetArchive> archive;
    if (auto hash = hashes.find(file); hash != hashes.end()) {
      archive = engine::AssetArchive::OpenInFolder(folder, file, hash->second);
    } else {
      Log::Error("archive " + file + " is not in the manifest");
    }
    if (archive) {
      AssetBundleManager::addAsseBundle(slot.idx, std::move(archive));
    } else {
      // An archive without a hash is reported here as well, so it too keeps the update from
      // finishing.
      missing.push_back(file);
    }
  }
  return missing;
}
